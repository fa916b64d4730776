// The axis scaling of the x-y chart: the range, step and labels an axis
// chooses for its data.
#include "ui/widgets/axisscale.h"

#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(AxisSettings)
Q_DECLARE_METATYPE(std::optional<DataRange>)

namespace {

// The two axes of the graph window: relative humidity 0 to 100 with whole
// labels, and the change in length sized to the data.
const AxisSettings Fixed{false, 0, 100, {2, -1}, 0};
const AxisSettings Sized{true, 0, 1, {2, -1}, -1};

constexpr double Infinity = std::numeric_limits<double>::infinity();

QStringList labels(const AxisScale &scale)
{
    QStringList labels;
    for (const std::string &label : tickLabels(scale))
        labels << QString::fromStdString(label);
    return labels;
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b));
}

} // namespace

class TestAxisScale : public QObject {
    Q_OBJECT

private slots:
    void chooseScale_data();
    void chooseScale();
    void unusableRange_data();
    void unusableRange();
    void everyStepIsOneTwoOrFive();
};

void TestAxisScale::chooseScale_data()
{
    QTest::addColumn<AxisSettings>("settings");
    QTest::addColumn<std::optional<DataRange>>("data");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<QStringList>("labels");

    using Data = std::optional<DataRange>;
    // 500 intervals of the stored step are too many: the largest 1-2-5 step
    // with at least 5 intervals.
    QTest::newRow("fixed axis ignores its data")
        << Fixed << Data{{5, 95}} << 0.0 << 100.0 << 20.0 << QStringList{"0", "20", "40", "60", "80", "100"};
    QTest::newRow("fixed axis without data")
        << Fixed << Data{} << 0.0 << 100.0 << 20.0 << QStringList{"0", "20", "40", "60", "80", "100"};
    QTest::newRow("sized axis without data: design range")
        << Sized << Data{} << 0.0 << 1.0 << 0.2 << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    QTest::newRow("worked case: stored step kept, widened to whole steps")
        << Sized << Data{{-0.224349, 0.413723}} << -0.4 << 0.6 << 0.2
        << QStringList{"-0.4", "-0.2", "0.0", "0.2", "0.4", "0.6"};
    QTest::newRow("values on ticks are not widened")
        << Sized << Data{{-0.4, 0.4}} << -0.4 << 0.4 << 0.1
        << QStringList{"-0.4", "-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2", "0.3", "0.4"};
    QTest::newRow("all zero: spread around zero")
        << Sized << Data{{0, 0}} << -1.0 << 1.0 << 0.2
        << QStringList{"-1.0", "-0.8", "-0.6", "-0.4", "-0.2", "0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    QTest::newRow("all equal: spread by half the value")
        << Sized << Data{{-5, -5}} << -8.0 << -2.0 << 1.0 << QStringList{"-8", "-7", "-6", "-5", "-4", "-3", "-2"};
    QTest::newRow("small values: finer step and more decimals")
        << Sized << Data{{-0.0224349, 0.0413723}} << -0.04 << 0.06 << 0.02
        << QStringList{"-0.04", "-0.02", "0.00", "0.02", "0.04", "0.06"};
    QTest::newRow("tiny values") << Sized << Data{{0, 3e-6}} << 0.0 << 3e-6 << 5e-7
                                 << QStringList{"0.0000000", "0.0000005", "0.0000010", "0.0000015",
                                                "0.0000020", "0.0000025", "0.0000030"};
    QTest::newRow("large values: coarser step")
        << Sized << Data{{-22.4, 41.4}} << -40.0 << 60.0 << 20.0 << QStringList{"-40", "-20", "0", "20", "40", "60"};
    QTest::newRow("millions") << Sized << Data{{1.2e6, 3.9e6}} << 1e6 << 4e6 << 5e5
                              << QStringList{"1000000", "1500000", "2000000", "2500000",
                                             "3000000", "3500000", "4000000"};
}

void TestAxisScale::chooseScale()
{
    QFETCH(AxisSettings, settings);
    QFETCH(std::optional<DataRange>, data);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    const AxisScale scale = ::chooseScale(settings, data, true);

    QVERIFY(scale.usable);
    QVERIFY2(near(scale.min, min), qPrintable(QString::number(scale.min, 'g', 17)));
    QVERIFY2(near(scale.max, max), qPrintable(QString::number(scale.max, 'g', 17)));
    QVERIFY2(near(scale.step, step), qPrintable(QString::number(scale.step, 'g', 17)));
    QTEST(labels(scale), "labels");
    // Between 5 and 20 intervals, and the data inside the range.
    const double intervals = std::round((scale.max - scale.min) / scale.step);
    QVERIFY(intervals >= MinAxisSteps && intervals <= MaxAxisSteps);
    if (data && settings.autoSizing)
        QVERIFY(scale.min <= data->lo && data->hi <= scale.max);
    // The tick at zero is exactly 0: no "-0.0" label.
    for (double tick : tickValues(scale))
        QVERIFY(tick != 0 || !std::signbit(tick));
}

void TestAxisScale::unusableRange_data()
{
    QTest::addColumn<AxisSettings>("settings");
    QTest::addColumn<std::optional<DataRange>>("data");
    QTest::addColumn<bool>("finite");

    using Data = std::optional<DataRange>;
    QTest::newRow("a value not finite") << Sized << Data{{0.1, 0.2}} << false;
    QTest::newRow("infinite bound") << Sized << Data{{-Infinity, 0.1}} << true;
    QTest::newRow("span beyond the double range") << Sized << Data{{-1e308, 1e308}} << true;
    QTest::newRow("fixed axis with a value not finite") << Fixed << Data{{5, 95}} << false;
}

void TestAxisScale::unusableRange()
{
    QFETCH(AxisSettings, settings);
    QFETCH(std::optional<DataRange>, data);
    QFETCH(bool, finite);
    const AxisScale scale = ::chooseScale(settings, data, finite);

    QVERIFY(!scale.usable);
    // The design range stays, so that the empty axes can still be drawn.
    QCOMPARE(scale.min, settings.designMin);
    QCOMPARE(scale.max, settings.designMax);
    QVERIFY(tickValues(scale).empty());
    QVERIFY(tickLabels(scale).empty());
}

void TestAxisScale::everyStepIsOneTwoOrFive()
{
    // Spans over many magnitudes, each giving a 1-2-5 step and 5 to 20 intervals.
    for (double span = 1e-9; span < 1e12; span *= 3.7) {
        const AxisScale scale = ::chooseScale(Sized, DataRange{-span / 3, span}, true);
        QVERIFY(scale.usable);
        const double mantissa = scale.step / std::pow(10.0, std::floor(std::log10(scale.step) + 1e-9));
        QVERIFY2(near(mantissa, 1) || near(mantissa, 2) || near(mantissa, 5), qPrintable(QString::number(scale.step)));
        const double intervals = std::round((scale.max - scale.min) / scale.step);
        QVERIFY2(intervals >= MinAxisSteps && intervals <= MaxAxisSteps, qPrintable(QString::number(span)));
    }
}

QTEST_APPLESS_MAIN(TestAxisScale)
#include "tst_axisscale.moc"
