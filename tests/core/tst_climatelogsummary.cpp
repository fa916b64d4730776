// From a log's readings to the board's year: the smoothing against examples
// worked by hand, the driest and most humid states, the monthly table and
// the summary's lines. The climates are those whose EMC the movement model's
// own cases give: 70 F with 30 %, 50 % and 80 % RH give 6.171729 %,
// 9.246305 % and 15.997029 %.
#include "core/climatelog.h"
#include "core/climatelogreport.h"
#include "core/climatelogsummary.h"

#include <QtTest>
#include <cmath>

using namespace climatelog;

namespace {

constexpr std::int64_t Day = 86400;
constexpr std::int64_t January1st2025 = 20089 * Day;

Log fahrenheitLog(const std::vector<std::pair<double, float>> &daysAndHumidities)
{
    Log log;
    log.celsius = false;
    log.unitFromHeader = true;
    log.temperatureName = "Temperature_Fahrenheit";
    for (const auto &[day, humidity] : daysAndHumidities)
        log.readings.push_back(
            Reading{January1st2025 + static_cast<std::int64_t>(std::llround(day * Day)), 70.f, humidity});
    log.dataLines = static_cast<int>(daysAndHumidities.size());
    return log;
}

bool near(double actual, double expected)
{
    return std::fabs(actual - expected) <= 2e-6 * std::max(1.0, std::fabs(expected));
}

} // namespace

class TestClimateLogSummary : public QObject {
    Q_OBJECT
private slots:
    void smoothingByHand();
    void driestAndMostHumidAfterOneSmoothingTime();
    void tooShortToShowASeason();
    void monthlyTable();
    void summaryLines();
    void chartPointsCoverTheYear();
};

void TestClimateLogSummary::smoothingByHand()
{
    // tau = 1 day; m = 10 at day 0, 16 at day 1, 8 at day 3.
    //   s0 = 10
    //   s1 = 10 + (1 - e^-1)(16 - 10) = 10 + 0.632120559 * 6 = 13.792723353
    //   s2 = s1 + (1 - e^-2)(8 - s1) = 13.792723353 - 0.864664717 * 5.792723353
    //      = 8.783959856
    Smoother smoother(1);
    QCOMPARE(smoother.add(0, 10), 10.0);
    QVERIFY(near(smoother.add(Day, 16), 13.792723353));
    QVERIFY(near(smoother.add(3 * Day, 8), 8.783959856));
}

void TestClimateLogSummary::driestAndMostHumidAfterOneSmoothingTime()
{
    // tau = 1 day; EMC 15.997029 at day 0, 6.171729 at day 2, 9.246305 at
    // day 3:
    //   s0 = 15.997029
    //   s1 = s0 + (1 - e^-2)(6.171729 - s0) = 15.997029 - 0.864664717 * 9.8253
    //      = 7.501439
    //   s2 = s1 + (1 - e^-1)(9.246305 - s1) = 7.501439 + 0.632120559 * 1.744866
    //      = 8.604405
    // s0, the wettest, lies before day 1 and does not count: the driest is
    // s1 on January 3rd, the most humid s2 on January 4th.
    const Log log = fahrenheitLog({{0, 80.f}, {2, 30.f}, {3, 50.f}});
    const Summary summary = summarise(log, 1);
    QVERIFY(!summary.tooShort);
    QVERIFY2(near(summary.driest.emc, 7.501439), std::to_string(summary.driest.emc).c_str());
    QCOMPARE(formatDate(summary.driest.time), std::string("2025-01-03"));
    QVERIFY2(near(summary.mostHumid.emc, 8.604405), std::to_string(summary.mostHumid.emc).c_str());
    QCOMPARE(formatDate(summary.mostHumid.time), std::string("2025-01-04"));
}

void TestClimateLogSummary::tooShortToShowASeason()
{
    // Two smoothing times exactly is enough; a minute less is not.
    const Summary enough = summarise(fahrenheitLog({{0, 50.f}, {14, 50.f}}), 7);
    QVERIFY(!enough.tooShort);
    const Summary shorter = summarise(fahrenheitLog({{0, 50.f}, {14 - 1.0 / 1440, 50.f}}), 7);
    QVERIFY(shorter.tooShort);
    const std::vector<std::string> lines = climatelog::summaryLines(
        "short.csv", fahrenheitLog({{0, 50.f}, {3, 50.f}}), summarise(fahrenheitLog({{0, 50.f}, {3, 50.f}}), 7));
    QVERIFY(std::none_of(lines.begin(), lines.end(), [](const std::string &l) { return l.starts_with("Driest"); }));
    QCOMPARE(QString::fromStdString(lines.back()),
             QString("Seasons: none; the log covers 3.0 days, too short to show a season (at least 14 days with "
                     "this smoothing)"));
}

void TestClimateLogSummary::monthlyTable()
{
    // January 31st at 30 %, February 1st and 2nd at 80 % and 50 %, tau 1:
    //   Jan: s0 = 6.171729                         mean = low = high
    //   Feb: s1 = 6.171729 + 0.632120559 * 9.825300 = 12.382503
    //        s2 = 12.382503 + 0.632120559 * (9.246305 - 12.382503) = 10.400048
    //        mean (12.382503 + 10.400048) / 2 = 11.391276
    const Log log = fahrenheitLog({{30, 30.f}, {31, 80.f}, {32, 50.f}});
    const Summary summary = summarise(log, 1);
    QCOMPARE(summary.months.size(), std::size_t(2));
    const MonthRow &january = summary.months[0];
    QCOMPARE(january.month, 1);
    QCOMPARE(january.readings, 1);
    QVERIFY(near(january.meanEmc, 6.171729));
    QCOMPARE(january.lowestEmc, january.highestEmc);
    const MonthRow &february = summary.months[1];
    QCOMPARE(february.month, 2);
    QCOMPARE(february.readings, 2);
    QCOMPARE(february.meanHumidity, 65.f);
    QCOMPARE(february.meanTemperature, 70.f);
    QVERIFY2(near(february.highestEmc, 12.382503), std::to_string(february.highestEmc).c_str());
    QVERIFY2(near(february.lowestEmc, 10.400048), std::to_string(february.lowestEmc).c_str());
    QVERIFY2(near(february.meanEmc, 11.391276), std::to_string(february.meanEmc).c_str());

    const auto rows = climatelog::monthlyTable(log, summary);
    QCOMPARE(rows.size(), std::size_t(3));
    QCOMPARE(rows[2], (std::vector<std::string>{"2025-02", "70.0", "65.0", "11.39", "10.40", "12.38"}));
    QCOMPARE(csvRows(rows),
             std::string("Month,Mean temperature (\u00B0F),Mean RH (%),Mean EMC (%),Lowest EMC (%),Highest EMC (%)\r\n"
                         "2025-01,70.0,30.0,6.17,6.17,6.17\r\n"
                         "2025-02,70.0,65.0,11.39,10.40,12.38\r\n"));
}

void TestClimateLogSummary::summaryLines()
{
    Log log = fahrenheitLog({{0, 80.f}, {2, 30.f}, {3, 50.f}});
    log.skipped.add(7, "temperature \"twenty\" is not a number");
    log.dateOrderSource = DateOrderSource::Assumed;
    const std::vector<std::string> lines = climatelog::summaryLines("shop.csv", log, summarise(log, 1));
    const std::vector<std::string> expected{
        "File: shop.csv",
        "Period: 2025-01-01 00:00 to 2025-01-04 00:00 (3.0 days)",
        "Readings: 3",
        "Temperature unit: \u00B0F, from the column \"Temperature_Fahrenheit\"",
        "Dates: month-first, assumed: no date in the file tells the order",
        "Skipped 1 line: line 7, temperature \"twenty\" is not a number",
        smoothingLine(1),
        "Driest: 7.50 % on 2025-01-03",
        "Most humid: 8.60 % on 2025-01-04",
    };
    QCOMPARE(lines, expected);
}

void TestClimateLogSummary::chartPointsCoverTheYear()
{
    // A reading an hour for a year gathered into 500 points: spans of 18
    // hours (8760 / 500 rounded up), 486 of them and a last one of 12. Every
    // full span holds hours of both halves of a day, so its envelope runs
    // from the dry to the humid EMC, round the smoothed line.
    std::vector<std::pair<double, float>> hours;
    for (int h = 0; h < 365 * 24; ++h)
        hours.emplace_back(h / 24.0, h % 24 < 12 ? 30.f : 80.f);
    const Log log = fahrenheitLog(hours);
    std::vector<ChartPoint> points = chartPoints(log, 7, 500);
    QCOMPARE(points.size(), std::size_t(487));
    for (std::size_t i = 1; i < points.size(); ++i)
        QVERIFY(points[i].time > points[i - 1].time);
    // The last span, hours 8748 to 8759, is the humid half of a day.
    QVERIFY(near(points.back().lowestEmc, 15.997029));
    points.pop_back();
    for (const ChartPoint &point : points) {
        QVERIFY(near(point.lowestEmc, 6.171729));
        QVERIFY(near(point.highestEmc, 15.997029));
        QVERIFY(point.smoothedEmc > 6.171729f && point.smoothedEmc < 15.997029f);
    }
}

QTEST_APPLESS_MAIN(TestClimateLogSummary)
#include "tst_climatelogsummary.moc"
