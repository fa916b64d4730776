// The season chart: the value axis's ticks and the seasons' names chosen from
// the room there is, so that no two labels overprint, the legend whole at any
// width, and the chart painted into any room without spilling out of it.
#include "printing/seasonchart.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

#include <climits>
#include <cmath>
#include <set>

namespace {

// What a chart paints, as asked for before any clipping: each text with the
// rectangle it covers, and each straight line with its colour, in the
// device's coordinates.
class PaintRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        QRectF rect;
        bool turned = false; // drawn at an angle (the value axis's title)
    };
    struct Line {
        QLineF line;
        QColor colour;
    };
    std::vector<Text> texts;
    std::vector<Line> lines;

    QPaintEngine *paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 2000 * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(PaintRecorder &recorder) : QPaintEngine(AllFeatures), recorder_(recorder) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        Type type() const override { return User; }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        using QPaintEngine::drawPolygon;
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        using QPaintEngine::drawLines;
        void drawLines(const QLineF *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                recorder_.lines.push_back({painter()->transform().map(lines[i]), painter()->pen().color()});
        }
        void drawTextItem(const QPointF &origin, const QTextItem &item) override
        {
            const QTransform &transform = painter()->transform();
            const QRectF rect(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            recorder_.texts.push_back({item.text(), transform.mapRect(rect), transform.isRotating()});
        }

    private:
        PaintRecorder &recorder_;
    };
    mutable Engine engine_{*this};
};

const QString WidthLegend = "Width in each season";
const QString MadeAtLegend = "Made at";

SeasonChart chartOf(const QStringList &seasons)
{
    SeasonChart chart;
    chart.title = "Width through the seasons";
    chart.valueAxis = "Width (mm)";
    chart.widthLegend = WidthLegend;
    chart.madeAtLegend = MadeAtLegend;
    chart.madeAt = 200;
    for (qsizetype i = 0; i < seasons.size(); ++i) {
        chart.seasons << seasons[i];
        chart.widths.push_back(200 + 3 * std::sin(static_cast<double>(i)));
    }
    return chart;
}

QStringList months()
{
    QStringList names;
    for (const char *month : {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                              "October", "November", "December"})
        names << QString("%1 2025").arg(month);
    return names;
}

// The program's face (app/programwindows.cpp), 11 pixels at an ordinary
// desktop font.
QFont fontOfPixels(int pixels)
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

// A text without its blanks: a name wrapped over lines reads the same.
QString compact(QString text)
{
    return text.remove(QRegularExpression(R"(\s)"));
}

const SeasonChartColours Colours{Qt::white, Qt::black, Qt::gray, Qt::blue, QColor(200, 90, 0)};

void record(PaintRecorder &recorder, const QRectF &area, const SeasonChart &chart, const QFont &font)
{
    QPainter painter(&recorder);
    paintSeasonChart(painter, area, chart, font, Colours);
}

} // namespace

class TestSeasonChart : public QObject {
    Q_OBJECT
private slots:
    void ticksFitTheRoom_data();
    void ticksFitTheRoom();
    void paintsWithinItsArea_data();
    void paintsWithinItsArea();
    void categoryLabelsFitTheRoom_data();
    void categoryLabelsFitTheRoom();
    void legendIsWhole_data();
    void legendIsWhole();
    void seasonNamesAreReadable_data();
    void seasonNamesAreReadable();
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

void TestSeasonChart::categoryLabelsFitTheRoom_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<double>("slot");
    QTest::addColumn<QStringList>("shown");
    // Ten pixels a letter, five between two names.
    const QStringList shortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // "January 2025" takes 120, "January" 70 and "February" 80 (75 from
    // centre to centre and 5 between, against 40): only the short names fit.
    QTest::newRow("12 months, 40 each") << months() << 40.0 << shortMonths;
    // "Jan" takes 30 against 20: every second month, each 5 off its
    // neighbours ("Jan" kept inside at 0..30, "Mar" at 35..65); "Nov" would
    // overprint "Dec" (195..225 and 210..240), so the last but one is "Sep".
    QTest::newRow("12 months, 20 each") << months() << 20.0 << QStringList{"Jan", "", "Mar", "", "May", "",
                                                                           "Jul", "", "Sep", "", "",    "Dec"};
    // 140 a month: "September 2025", the longest, fills its slot.
    QTest::newRow("12 months, 140 each") << months() << 140.0 << months();
    // The log's states without their dates: "Driest" at 15..75, "Most
    // humid" centred at 135 would reach the row's end at 180, so it sits at
    // 80..180, 5 from "Driest".
    QTest::newRow("the log's states, 90 each")
        << QStringList{"Driest (2025-01-30)", "Most humid (2025-07-28)"} << 90.0 << QStringList{"Driest", "Most humid"};
    // Names that only their numbers tell apart keep them; "Season 1" takes
    // 80 and its neighbour three slots on starts at 65: every fourth, and
    // "Season 9" (215..295) would overprint "Season 12" (270..360).
    QStringList numbered;
    for (int i = 1; i <= 12; ++i)
        numbered << QString("Season %1").arg(i);
    QTest::newRow("numbered seasons, 30 each")
        << numbered << 30.0 << QStringList{"Season 1", "", "", "", "Season 5", "", "", "", "", "", "", "Season 12"};
    // Not even "Win" fits in half of 20: no name at all, rather than a bare
    // ellipsis.
    QTest::newRow("no room") << QStringList{"Winter", "Summer"} << 10.0 << QStringList{"", ""};
}

void TestSeasonChart::categoryLabelsFitTheRoom()
{
    QFETCH(QStringList, names);
    QFETCH(double, slot);
    QFETCH(QStringList, shown);
    const double gap = 5;
    const auto labels = chooseCategoryLabels(
        names, slot, gap, [](const QString &text) { return 10.0 * static_cast<double>(text.size()); });
    QStringList chosen(names.size());
    for (const CategoryLabel &label : labels)
        chosen[label.season] = label.text;
    QCOMPARE(chosen, shown);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i].width, 10.0 * static_cast<double>(labels[i].text.size()));
        QVERIFY(labels[i].left >= 0 && labels[i].left + labels[i].width <= slot * static_cast<double>(names.size()));
        if (i > 0)
            QVERIFY(labels[i - 1].left + labels[i - 1].width + gap <= labels[i].left);
    }
}

void TestSeasonChart::legendIsWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("widthLegend");
    QTest::addColumn<int>("lines");
    // At 11 pixels both entries side by side take some 235 (the two samples
    // and the room around them some 60, the names 105 and 40, the indent 30),
    // with 6 either side: the planner's first widths of 190 to 240 need two
    // lines.
    QTest::newRow("190 pixels") << 190 << 11 << WidthLegend << 2;
    QTest::newRow("201 pixels") << 201 << 11 << WidthLegend << 2;
    QTest::newRow("300 pixels") << 300 << 11 << WidthLegend << 1;
    // At 16 pixels some 300 together.
    QTest::newRow("260 pixels, 16-pixel font") << 260 << 16 << WidthLegend << 2;
    // At 22 pixels "Width in each season" alone takes some 260 with its
    // sample, against 235: it wraps.
    QTest::newRow("260 pixels, 22-pixel font") << 260 << 22 << WidthLegend << 3;
    QTest::newRow("500 pixels, 22-pixel font") << 500 << 22 << WidthLegend << 1;
    // The chart's least width (0 here) holds each entry on a line of its own,
    // 16 lines of 24.6 at 22 pixels (too little for both side by side) ...
    QTest::newRow("least width, 22-pixel font") << 0 << 22 << WidthLegend << 2;
    // ... and a name longer than that, some 285 at 11 pixels.
    QTest::newRow("least width, long name")
        << 0 << 11 << QString("Breite des Brettes in jeder einzelnen Jahreszeit des Jahres") << 2;
}

// Each entry is painted with its whole name and its sample inside the chart,
// on one line when there is room for both, else the second under the first;
// nothing else is painted outside either.
void TestSeasonChart::legendIsWhole()
{
    QFETCH(int, width);
    QFETCH(int, pixels);
    QFETCH(QString, widthLegend);
    QFETCH(int, lines);
    SeasonChart chart = chartOf({"Winter", "Summer"});
    chart.widthLegend = widthLegend;
    const QFont font = fontOfPixels(pixels);
    PaintRecorder recorder;
    const QSizeF least = seasonChartMinimumSize(chart, font, &recorder);
    const QRectF area(10, 10, width > 0 ? width : least.width(), std::max(300.0, least.height()));
    record(recorder, area, chart, font);
    for (const PaintRecorder::Text &text : recorder.texts)
        QVERIFY2(area.contains(text.rect),
                 qPrintable(QString("%1 at %2..%3").arg(text.text).arg(text.rect.left()).arg(text.rect.right())));
    // The legend's lines: the texts that are part of its names.
    const QString names = compact(widthLegend) + compact(MadeAtLegend);
    QString legend;
    std::vector<QRectF> pieces;
    for (const PaintRecorder::Text &text : recorder.texts)
        if (compact(widthLegend).contains(compact(text.text)) || compact(MadeAtLegend).contains(compact(text.text))) {
            legend += compact(text.text);
            pieces.push_back(text.rect);
        }
    QCOMPARE(legend, names);
    std::set<qreal> tops;
    for (const QRectF &piece : pieces)
        tops.insert(std::round(piece.top()));
    QCOMPARE(int(tops.size()), lines);
    if (lines == 1)
        QVERIFY(pieces.back().left() > pieces.front().right());
    else
        QVERIFY(pieces.back().top() >= pieces[pieces.size() - 2].bottom() - 1);
    // The samples too: every line in the made-at colour (the legend's dash and
    // the made-at level across the plot) lies inside.
    int madeAtLines = 0;
    for (const PaintRecorder::Line &line : recorder.lines)
        if (line.colour == Colours.madeAt) {
            ++madeAtLines;
            QVERIFY2(area.contains(line.line.p1()) && area.contains(line.line.p2()),
                     qPrintable(QString("%1..%2").arg(line.line.x1()).arg(line.line.x2())));
        }
    QVERIFY(madeAtLines >= 2);
}

void TestSeasonChart::seasonNamesAreReadable_data()
{
    QTest::addColumn<QStringList>("seasons");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("least");
    QTest::addColumn<QStringList>("shown"); // when the names are known
    // At 11 pixels a chart 260 wide has a plot of some 205 (6 either side,
    // 15 for the axis's title, 25 for its labels): 17 a month, against 22
    // for "Jan" and 4 between two names, so every second month and the last.
    QTest::newRow("12 months, 260 pixels") << months() << 260 << 11 << 6 << QStringList();
    // 11 a month: every second or third month, the first and the last.
    QTest::newRow("12 months, 190 pixels") << months() << 190 << 11 << 4 << QStringList();
    // 62 a month: "September" takes 54, "September 2025" 80.
    QTest::newRow("12 months, 800 pixels")
        << months() << 800 << 11 << 12
        << QStringList{"January", "February", "March",     "April",   "May",      "June",
                       "July",    "August",   "September", "October", "November", "December"};
    // At 22 pixels 13 a month, against 44 for "Jan" and the room after it.
    QTest::newRow("12 months, 260 pixels, 22-pixel font") << months() << 260 << 22 << 2 << QStringList();
    // 35 a season, against 33 for "Winter" and 32 for "Spring" with 4
    // between them.
    QTest::newRow("4 seasons, 190 pixels") << QStringList{"Winter", "Spring", "Summer", "Autumn"} << 190 << 11 << 4
                                           << QStringList{"Win", "Spr", "Sum", "Aut"};
    // The log's driest and most humid states as the worked case shows them:
    // 73 each, "Driest" 29 and "Most humid" 57 without their dates.
    QTest::newRow("the log's two states, 201 pixels") << QStringList{"Driest (2025-01-30)", "Most humid (2025-07-28)"}
                                                      << 201 << 11 << 2 << QStringList{"Driest", "Most humid"};
}

// The seasons' names under the plot: none overprints another, none is a bare
// ellipsis, each starts as its season's name does, and the first and the last
// season are always named.
void TestSeasonChart::seasonNamesAreReadable()
{
    QFETCH(QStringList, seasons);
    QFETCH(int, width);
    QFETCH(int, pixels);
    QFETCH(int, least);
    QFETCH(QStringList, shown);
    const QRectF area(0, 0, width, 300);
    PaintRecorder recorder;
    const SeasonChart chart = chartOf(seasons);
    record(recorder, area, chart, fontOfPixels(pixels));
    // The names are the lowest row of upright texts that are no tick label.
    auto isName = [](const PaintRecorder::Text &text) {
        bool number = false;
        text.text.toDouble(&number);
        return !text.turned && !number;
    };
    qreal bottom = 0;
    for (const PaintRecorder::Text &text : recorder.texts)
        if (isName(text))
            bottom = std::max(bottom, text.rect.bottom());
    std::vector<PaintRecorder::Text> names;
    for (const PaintRecorder::Text &text : recorder.texts)
        if (isName(text) && std::abs(text.rect.bottom() - bottom) < 0.5)
            names.push_back(text);
    std::sort(names.begin(), names.end(), [](const auto &a, const auto &b) { return a.rect.left() < b.rect.left(); });
    QVERIFY2(int(names.size()) >= least, qPrintable(QString::number(names.size())));
    qsizetype next = 0; // the names are in the seasons' order
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString &text = names[i].text;
        QVERIFY2(area.contains(names[i].rect), qPrintable(text));
        // A name cut short keeps three letters at least.
        QString start = text;
        if (start.endsWith(QChar(0x2026)))
            start.chop(1);
        QVERIFY2(start.trimmed().size() >= 3, qPrintable(text));
        while (next < seasons.size() && !seasons[next].startsWith(start))
            ++next;
        QVERIFY2(next < seasons.size(), qPrintable(text + " is no season's name, or out of order"));
        if (i == 0)
            QCOMPARE(next, 0);
        ++next;
        if (i > 0)
            QVERIFY2(names[i - 1].rect.right() < names[i].rect.left(),
                     qPrintable(names[i - 1].text + " overprints " + text));
    }
    QCOMPARE(next, seasons.size());
    if (!shown.isEmpty()) {
        QStringList texts;
        for (const PaintRecorder::Text &name : names)
            texts << name.text;
        QCOMPARE(texts, shown);
    }
}

QTEST_MAIN(TestSeasonChart)
#include "tst_seasonchart.moc"
