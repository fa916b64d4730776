// The season chart: the value axis's ticks chosen from the room there is, so
// that no two labels overprint, and the chart painted into any room without
// spilling out of it.
#include "printing/seasonchart.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

class TestSeasonChart : public QObject {
    Q_OBJECT
private slots:
    void ticksFitTheRoom_data();
    void ticksFitTheRoom();
    void paintsWithinItsArea_data();
    void paintsWithinItsArea();
};

void TestSeasonChart::ticksFitTheRoom_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // 203.4 to 211.8 mm in 140 pixels, labels 21 apart: at most 6
    // intervals. A step of 1 needs 203..212, 9 of them; 2 needs 202..212, 5.
    QTest::newRow("millimetres in a small chart") << 203.4 << 211.8 << 140.0 << 21.0 << 2.0 << 202.0 << 212.0;
    // The same in 600 pixels: 28 intervals allowed; 0.5 needs 203..212, 18;
    // 0.2 would need 203.4..211.8, 42.
    QTest::newRow("millimetres in a large chart") << 203.4 << 211.8 << 600.0 << 21.0 << 0.5 << 203.0 << 212.0;
    // 8.215 to 8.338 inches in 200 pixels, 20 apart: 10 intervals; 0.01
    // needs 8.21..8.34, 13; 0.02 needs 8.20..8.34, 7.
    QTest::newRow("inches") << 8.215 << 8.338 << 200.0 << 20.0 << 0.02 << 8.20 << 8.34;
    // All alike: a range of 0.01 either side, in 10 intervals of 0.002.
    QTest::newRow("one width") << 10.0 << 10.0 << 200.0 << 20.0 << 0.002 << 9.99 << 10.01;
    // No room at all: one interval. A step of 10 needs 200..220, two; 20
    // needs 200..220, one.
    QTest::newRow("no room") << 203.4 << 211.8 << 5.0 << 21.0 << 20.0 << 200.0 << 220.0;
}

void TestSeasonChart::ticksFitTheRoom()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, length);
    QFETCH(double, spacing);
    QFETCH(double, step);
    QFETCH(double, min);
    QFETCH(double, max);
    const ValueTicks ticks = chooseValueTicks(low, high, length, spacing);
    QVERIFY2(std::abs(ticks.step - step) < 1e-9, qPrintable(QString::number(ticks.step)));
    QVERIFY2(std::abs(ticks.min - min) < 1e-9, qPrintable(QString::number(ticks.min)));
    QVERIFY2(std::abs(ticks.max - max) < 1e-9, qPrintable(QString::number(ticks.max)));
    QVERIFY(ticks.min <= std::min(low, high) && ticks.max >= std::max(low, high));
    // No two labels closer than the spacing, unless there is room for one
    // interval only.
    const std::vector<double> values = ticks.values();
    const double intervals = static_cast<double>(values.size()) - 1;
    QVERIFY(intervals <= std::max(1.0, std::floor(length / spacing)));
}

void TestSeasonChart::paintsWithinItsArea_data()
{
    QTest::addColumn<int>("seasons");
    QTest::addColumn<QSize>("size");
    QTest::newRow("none") << 0 << QSize(300, 200);
    QTest::newRow("two") << 2 << QSize(300, 200);
    QTest::newRow("twelve in a narrow strip") << 12 << QSize(160, 90);
    QTest::newRow("twelve, long names") << 12 << QSize(500, 300);
}

void TestSeasonChart::paintsWithinItsArea()
{
    QFETCH(int, seasons);
    QFETCH(QSize, size);
    SeasonChart chart;
    chart.title = "Width through the seasons";
    chart.valueAxis = "Width (mm)";
    chart.widthLegend = "Width in each season";
    chart.madeAtLegend = "Made at";
    chart.madeAt = 200;
    for (int i = 0; i < seasons; ++i) {
        chart.seasons << QString("Month %1 of a very long name indeed").arg(i + 1);
        chart.widths.push_back(200 + 3 * std::sin(i));
    }
    // Painted in the middle of a larger image, which must stay untouched
    // around it.
    QImage image(size + QSize(40, 40), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        paintSeasonChart(painter, QRectF(QPointF(20, 20), QSizeF(size)), chart, QFont(),
                         {Qt::white, Qt::black, Qt::gray, Qt::blue, QColor(200, 90, 0)});
    }
    for (int x = 0; x < image.width(); ++x)
        for (int y : {0, 19, image.height() - 20, image.height() - 1})
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::magenta));
    for (int y = 0; y < image.height(); ++y)
        for (int x : {0, 19, image.width() - 20, image.width() - 1})
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::magenta));
}

QTEST_MAIN(TestSeasonChart)
#include "tst_seasonchart.moc"
