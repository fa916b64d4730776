// Reading climate logs as the exports write them: one small fixture per
// family of export, the date order of slashed dates, merging and pairing,
// the report of skipped lines and each refusal. Expected times are worked
// out by hand as days since 1970-01-01: 2025-01-01 is day 20089.
#include "core/climatelog.h"
#include "core/climatelogtime.h"

#include <QtTest>
#include <cmath>

using namespace climatelog;

Q_DECLARE_METATYPE(climatelog::DateOrderSource)

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(TEST_FIXTURES "/") + QLatin1String(name);
}

constexpr std::int64_t Day = 86400;
constexpr std::int64_t January1st2025 = 20089 * Day;

std::int64_t at(std::int64_t dayOf2025, int hour, int minute = 0, int second = 0)
{
    return January1st2025 + (dayOf2025 - 1) * Day + hour * 3600 + minute * 60 + second;
}

ReadResult readText(const QByteArray &text, const ReadOptions &options = {})
{
    return readLogText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), options);
}

} // namespace

class TestClimateLog : public QObject {
    Q_OBJECT
private slots:
    void exportFamilies_data();
    void exportFamilies();
    void dateOrder_data();
    void dateOrder();
    void timeForms_data();
    void timeForms();
    void sortsAndMergesReadings();
    void pairsHistorySensors();
    void asksWhichSensors();
    void asksForTheUnit();
    void skippedLinesAreReported();
    void refusals_data();
    void refusals();
    void refusesAFileLargerThanOneGigabyte();
    void refusalsOfWhatIsNoFile_data();
    void refusalsOfWhatIsNoFile();
    void readsInChunksAndCancels();
};

void TestClimateLog::exportFamilies_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<ReadOptions>("options");
    QTest::addColumn<int>("readings");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("temperatureName");
    QTest::addColumn<qint64>("firstTime");
    QTest::addColumn<float>("firstTemperature");
    QTest::addColumn<float>("firstHumidity");
    QTest::addColumn<qint64>("lastTime");
    QTest::addColumn<int>("skipped");

    // Byte-order mark, unit in the name, a dew point that is not the
    // temperature.
    QTest::newRow("phone app") << fixture("phone_app.csv") << ReadOptions{} << 11 << false << "Temperature_Fahrenheit"
                               << qint64(at(1, 0)) << 68.2f << 41.0f << qint64(at(1, 10)) << 0;
    // Quoted fields, CRLF, ISO times with fractions, Z and offsets (read,
    // not applied): 2025-03-01 is day 60 of 2025.
    QTest::newRow("sensor cloud") << fixture("sensor_cloud.csv") << ReadOptions{} << 10 << true << "temperature_C"
                                  << qint64(at(60, 0)) << 19.5f << 48.0f << qint64(at(60, 1, 30)) << 0;
    // A title line, Latin-1 degree sign, a running number, event columns,
    // empty trailing columns, month-first 2-digit years with AM/PM; the
    // event row without values is skipped. 11:00 AM of 2025-01-15 first,
    // 07:00 PM last.
    QTest::newRow("logger, month first") << fixture("logger_month_first.csv") << ReadOptions{} << 9 << false
                                         << QString::fromUtf8("Temp, \u00B0F (LGR S/N: 20123456, SEN S/N: 20123456)")
                                         << qint64(at(15, 11)) << 64.512f << 38.201f << qint64(at(15, 19)) << 1;
    // Preamble lines and a blank line, semicolons, decimal commas, UTF-8
    // degree sign, day-first dates (31/01 tells), a missing value "NC".
    QTest::newRow("logger, day first") << fixture("logger_day_first.csv") << ReadOptions{} << 8 << true
                                       << QString::fromUtf8("Celsius(\u00B0C)") << qint64(at(31, 22)) << 18.5f << 52.1f
                                       << qint64(at(32, 6)) << 1;
    // Tabs, times without seconds: 2025-06-01 is day 152.
    QTest::newRow("logger, tabs") << fixture("logger_tabs.txt") << ReadOptions{} << 10 << true
                                  << QString::fromUtf8("Temperature (\u00B0C)") << qint64(at(152, 12)) << 24.1f << 61.0f
                                  << qint64(at(152, 12, 45)) << 0;
    // A home-automation history: the unit is given, the sensors told apart
    // by their names; pairing is checked in pairsHistorySensors.
    ReadOptions celsius;
    celsius.celsius = true;
    QTest::newRow("home automation") << fixture("home_automation.csv") << celsius << 4 << true << "" << qint64(at(1, 0))
                                     << 20.5f << 40.0f << qint64(at(1, 5)) << 0;
}

void TestClimateLog::exportFamilies()
{
    QFETCH(QString, file);
    QFETCH(ReadOptions, options);
    const ReadResult result = readLogFile(file.toStdString(), options);
    QCOMPARE(QString::fromStdString(result.message), QString());
    QCOMPARE(result.outcome, Outcome::Read);
    const Log &log = result.log;
    QTEST(static_cast<int>(log.readings.size()), "readings");
    QTEST(log.celsius, "celsius");
    QTEST(QString::fromStdString(log.temperatureName), "temperatureName");
    QTEST(qint64(log.readings.front().time), "firstTime");
    QTEST(log.readings.front().temperature, "firstTemperature");
    QTEST(log.readings.front().humidity, "firstHumidity");
    QTEST(qint64(log.readings.back().time), "lastTime");
    QTEST(log.skipped.count, "skipped");
}

void TestClimateLog::dateOrder_data()
{
    QTest::addColumn<QByteArray>("dates");
    QTest::addColumn<std::optional<DateOrder>>("given");
    QTest::addColumn<DateOrderSource>("source");
    QTest::addColumn<qint64>("firstTime");

    // 03/02: March 2nd month-first (day 61), February 3rd day-first (day 34).
    QTest::newRow("first above 12: day-first")
        << QByteArray("03/02/2025 08:00\n13/02/2025 08:00\n") << std::optional<DateOrder>() << DateOrderSource::File
        << qint64(at(34, 8));
    QTest::newRow("second above 12: month-first")
        << QByteArray("03/02/2025 08:00\n03/13/2025 08:00\n") << std::optional<DateOrder>() << DateOrderSource::File
        << qint64(at(61, 8));
    QTest::newRow("ambiguous: month-first assumed")
        << QByteArray("03/02/2025 08:00\n04/02/2025 08:00\n") << std::optional<DateOrder>() << DateOrderSource::Assumed
        << qint64(at(61, 8));
    QTest::newRow("ambiguous, day-first given")
        << QByteArray("03/02/2025 08:00\n04/02/2025 08:00\n") << std::optional(DateOrder::DayFirst)
        << DateOrderSource::Given << qint64(at(34, 8));
    QTest::newRow("points: always day-first")
        << QByteArray("03.02.2025 08:00\n04.02.2025 08:00\n") << std::optional<DateOrder>()
        << DateOrderSource::NotNeeded << qint64(at(34, 8));
    QTest::newRow("ISO: no question") << QByteArray("2025-02-03 08:00\n2025-02-04 08:00\n")
                                      << std::optional<DateOrder>() << DateOrderSource::NotNeeded << qint64(at(34, 8));
}

void TestClimateLog::dateOrder()
{
    QFETCH(QByteArray, dates);
    QFETCH(std::optional<DateOrder>, given);
    QByteArray text = "Date,Temperature (C),Humidity\n";
    for (const QByteArray &line : dates.split('\n'))
        if (!line.isEmpty())
            text += line + ",20,50\n";
    ReadOptions options;
    options.dateOrder = given;
    const ReadResult result = readText(text, options);
    QCOMPARE(result.outcome, Outcome::Read);
    QTEST(result.log.dateOrderSource, "source");
    QTEST(qint64(result.log.readings.front().time), "firstTime");
    QCOMPARE(result.log.readings.size(), std::size_t(2));
}

void TestClimateLog::timeForms_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<qint64>("expected"); // -1: not a time

    QTest::newRow("ISO, Z, fraction") << QByteArray("2025-01-01T00:00:00.000Z") << qint64(at(1, 0));
    QTest::newRow("ISO, offset read, not applied")
        << QByteArray("2025-07-04T18:30:15-07:00") << qint64(at(185, 18, 30, 15));
    QTest::newRow("ISO, no seconds") << QByteArray("2025-12-31T23:59") << qint64(at(365, 23, 59));
    QTest::newRow("space, seconds") << QByteArray("2024-02-29 06:00:00")
                                    << qint64(January1st2025 - 307 * Day + 6 * 3600);
    QTest::newRow("12 AM is midnight") << QByteArray("01/01/2025 12:00:00 AM") << qint64(at(1, 0));
    QTest::newRow("12 PM is noon") << QByteArray("01/01/2025 12:00:00 PM") << qint64(at(1, 12));
    QTest::newRow("two-digit year") << QByteArray("1/2/25 1:05 PM") << qint64(at(2, 13, 5));
    QTest::newRow("no February 30th") << QByteArray("2025-02-30 00:00") << qint64(-1);
    QTest::newRow("not 2025 a leap year") << QByteArray("2025-02-29") << qint64(-1);
    QTest::newRow("hour 24") << QByteArray("2025-01-01 24:00") << qint64(-1);
    QTest::newRow("13 PM") << QByteArray("01/01/2025 13:00 PM") << qint64(-1);
    QTest::newRow("words") << QByteArray("yesterday") << qint64(-1);
    QTest::newRow("trailing text") << QByteArray("2025-01-01 10:00 local") << qint64(-1);
}

void TestClimateLog::timeForms()
{
    QFETCH(QByteArray, field);
    QFETCH(qint64, expected);
    const std::optional<TimeParts> parts = readTime(std::string_view(field.constData(), field.size()));
    const std::optional<std::int64_t> seconds = parts ? secondsOf(*parts, DateOrder::MonthFirst) : std::nullopt;
    QCOMPARE(seconds ? qint64(*seconds) : qint64(-1), expected);
    if (seconds) // and back, through the packed form readings keep
        QCOMPARE(qint64(*secondsOf(unpackTime(packTime(*parts)), DateOrder::MonthFirst)), expected);
}

void TestClimateLog::sortsAndMergesReadings()
{
    // Out of order, and two readings at 01:00 (lines 3 and 5) merged into
    // their mean: 21 C and 45 %.
    const ReadResult result = readText("time;temperature_C;humidity\n"
                                       "2025-01-01 02:00;22;50\n"
                                       "2025-01-01 01:00;20;40\n"
                                       "2025-01-01 00:00;19;35\n"
                                       "2025-01-01 01:00;22;50\n");
    QCOMPARE(result.outcome, Outcome::Read);
    const std::vector<Reading> &readings = result.log.readings;
    QCOMPARE(readings.size(), std::size_t(3));
    QCOMPARE(qint64(readings[0].time), qint64(at(1, 0)));
    QCOMPARE(qint64(readings[1].time), qint64(at(1, 1)));
    QCOMPARE(readings[1].temperature, 21.f);
    QCOMPARE(readings[1].humidity, 45.f);
    QCOMPARE(qint64(readings[2].time), qint64(at(1, 2)));
    QCOMPARE(result.log.merged, 1);
    QCOMPARE(result.log.dataLines, 4);
}

void TestClimateLog::pairsHistorySensors()
{
    // home_automation.csv by hand, the latest value of each sensor at each
    // change (T temperature, H humidity, - no value):
    //   00:00 T 20.5 H 40 -> reading
    //   01:00 T 20.5 H 42 -> reading
    //   02:00 T 21.0 H 42 -> reading
    //   03:00 T -    H 42 -> none (unavailable)
    //   04:00 T -    H -  -> none
    //   04:30 T -    H 45 -> none
    //   05:00 T 21.5 H 44 -> reading (both change at once)
    // The battery sensor is neither.
    ReadOptions options;
    options.celsius = true;
    const ReadResult result = readLogFile(fixture("home_automation.csv").toStdString(), options);
    QCOMPARE(result.outcome, Outcome::Read);
    const Log &log = result.log;
    QVERIFY(log.history);
    QCOMPARE(QString::fromStdString(log.temperatureEntity), QString("sensor.shop_temperature"));
    QCOMPARE(QString::fromStdString(log.humidityEntity), QString("sensor.shop_humidity"));
    const std::vector<std::array<float, 3>> expected{{0, 20.5f, 40}, {1, 20.5f, 42}, {2, 21.0f, 42}, {5, 21.5f, 44}};
    QCOMPARE(log.readings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(qint64(log.readings[i].time), qint64(at(1, int(expected[i][0]))));
        QCOMPARE(log.readings[i].temperature, expected[i][1]);
        QCOMPARE(log.readings[i].humidity, expected[i][2]);
    }
    QCOMPARE(log.dataLines, 9);
}

void TestClimateLog::asksWhichSensors()
{
    const QByteArray text = "entity_id,state,last_changed\n"
                            "sensor.shop_temperature,20,2025-01-01T00:00:00Z\n"
                            "sensor.porch_temperature,5,2025-01-01T00:00:00Z\n"
                            "sensor.shop_humidity,40,2025-01-01T00:00:00Z\n"
                            "sensor.door,unavailable,2025-01-01T00:00:00Z\n";
    ReadOptions options;
    options.celsius = true;
    ReadResult result = readText(text, options);
    QCOMPARE(result.outcome, Outcome::NeedsEntities);
    // Only the sensors with numbers are offered.
    QCOMPARE(result.entities,
             (std::vector<std::string>{"sensor.shop_temperature", "sensor.porch_temperature", "sensor.shop_humidity"}));
    options.temperatureEntity = "sensor.porch_temperature";
    options.humidityEntity = "sensor.shop_humidity";
    result = readText(text, options);
    QCOMPARE(result.outcome, Outcome::Read);
    QCOMPARE(result.log.readings.front().temperature, 5.f);
}

void TestClimateLog::asksForTheUnit()
{
    QByteArray text = "time,temperature,humidity\n";
    for (int hour = 0; hour < 10; ++hour)
        text += "2025-01-01 0" + QByteArray::number(hour) + ":00," + QByteArray::number(66 + hour) + ",45\n";
    ReadResult result = readText(text);
    QCOMPARE(result.outcome, Outcome::NeedsUnit);
    QCOMPARE(result.celsiusGuess, false); // 66 to 75: an indoor climate in Fahrenheit

    ReadOptions options;
    options.celsius = false;
    result = readText(text, options);
    QCOMPARE(result.outcome, Outcome::Read);
    QVERIFY(!result.log.celsius);
    QVERIFY(!result.log.unitFromHeader);
    // Given as Celsius, the same values are read as Celsius.
    options.celsius = true;
    result = readText(text, options);
    QCOMPARE(result.outcome, Outcome::Read);
    QVERIFY(result.log.celsius);
}

void TestClimateLog::skippedLinesAreReported()
{
    // bad_lines.csv: 14 data lines, lines 4, 5, 6, 8, 9 and 11 bad.
    const ReadResult result = readLogFile(fixture("bad_lines.csv").toStdString(), {});
    QCOMPARE(result.outcome, Outcome::Read);
    QCOMPARE(result.log.dataLines, 14);
    QCOMPARE(result.log.readings.size(), std::size_t(8));
    QCOMPARE(QString::fromStdString(result.log.skipped.describe()),
             QString::fromUtf8("Skipped 6 lines: line 4, temperature \"twenty\" is not a number; "
                               "line 5, humidity \"105\" is outside 0 to 100 %; line 6, humidity is missing; "
                               "line 8, time \"yesterday\" is not a time; "
                               "line 9, temperature \"200\" is outside -35 to 125 \u00B0C; and 1 more"));

    // One line, as the report reads when a single one is skipped.
    const ReadResult one = readText("time,temperature_C,humidity\n2025-01-01 00:00,20,50\n"
                                    "2025-01-01 01:00,twenty,50\n2025-01-01 02:00,20,50\n");
    QCOMPARE(QString::fromStdString(one.log.skipped.describe()),
             QString("Skipped 1 line: line 3, temperature \"twenty\" is not a number"));
    // A date the file's order rules out is reported in its place: the file
    // is day-first (31/01), so 01/13 is no date.
    const ReadResult late = readText("time,temperature_C,humidity\n31/01/2025 00:00,20,50\n"
                                     "01/13/2025 00:00,20,50\n01/02/2025 00:00,20,50\n");
    QCOMPARE(QString::fromStdString(late.log.skipped.describe()),
             QString("Skipped 1 line: line 3, the date is not a date when read day first"));
}

void TestClimateLog::refusals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << QByteArray() << "The file is empty.";
    QTest::newRow("blank lines only") << QByteArray("\r\n\n  \n") << "The file is empty.";
    QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                              << "The file is not text: it cannot be a CSV export of a log.";
    QTest::newRow("no time column") << QByteArray("temperature,humidity\n20,50\n") << "The file has no time column.";
    QTest::newRow("no temperature column")
        << QByteArray("time,humidity,pressure\n2025-01-01 00:00,50,1000\n") << "The file has no temperature column.";
    QTest::newRow("no humidity column") << QByteArray("time,temp_C\n2025-01-01 00:00,20\n")
                                        << "The file has no relative humidity column.";
    QTest::newRow("no data") << QByteArray("time,temp_C,humidity\n") << "The file has no data below its header line.";
    QTest::newRow("fewer than half readable")
        << QByteArray("time,temp_C,humidity\n2025-01-01 00:00,20,50\n2025-01-01 01:00,x,50\n"
                      "2025-01-01 02:00,x,50\n")
        << "Only 1 of 3 data lines could be read. Skipped 2 lines: line 3, temperature \"x\" is not a number; "
           "line 4, temperature \"x\" is not a number.";
    QTest::newRow("history without humidity")
        << QByteArray("entity_id,state,last_changed\nsensor.t,20,2025-01-01T00:00:00Z\n")
        << "The history does not hold both a temperature and a humidity sensor with numbers.";
}

void TestClimateLog::refusals()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    ReadOptions options;
    options.celsius = true;
    const ReadResult result = readText(text, options);
    QCOMPARE(result.outcome, Outcome::Refused);
    QVERIFY2(QString::fromStdString(result.message).startsWith(message), result.message.c_str());

    // The same from a file.
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(text);
    file.close();
    const ReadResult fromFile = readLogFile(file.fileName().toStdString(), options);
    QCOMPARE(fromFile.outcome, Outcome::Refused);
    QCOMPARE(fromFile.message, result.message);
}

void TestClimateLog::refusesAFileLargerThanOneGigabyte()
{
    // A sparse file: nothing of it is read.
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write("time,temp_C,humidity\n");
    QVERIFY(file.resize(LargestFile + 1));
    file.close();
    const ReadResult result = readLogFile(file.fileName().toStdString(), {});
    QCOMPARE(result.outcome, Outcome::Refused);
    QVERIFY(QString::fromStdString(result.message).startsWith("The file is larger than 1 GB"));
    QCOMPARE(readLogFile("/nonexistent/log.csv", {}).outcome, Outcome::Refused);
}

// Each refusal gives its true reason: a folder is said to be one, and a file
// the system says is 0 bytes long (those of /proc) is read to its end, and
// refused only for what it holds.
void TestClimateLog::refusalsOfWhatIsNoFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("a folder") << QDir::tempPath() << "The file cannot be read: Is a directory.";
    QTest::newRow("no such file") << "/nonexistent/log.csv"
                                  << "The file cannot be read: No such file or directory.";
    QTest::newRow("a file of /proc") << "/proc/self/status"
                                     << "The file has no time column.";
    QTest::newRow("a device") << "/dev/null"
                              << "The file cannot be read: it is not a plain file.";
}

void TestClimateLog::refusalsOfWhatIsNoFile()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    const ReadResult result = readLogFile(path.toStdString(), {});
    QCOMPARE(result.outcome, Outcome::Refused);
    QVERIFY2(QString::fromStdString(result.message).startsWith(message), result.message.c_str());
}

void TestClimateLog::readsInChunksAndCancels()
{
    // Lines that straddle the reader's 1 MB chunks are read whole: every
    // reading of three megabytes of log comes out once, the last one
    // without a line end.
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write("time,temp_C,humidity\n");
    const int count = 100000;
    for (int i = 0; i < count; ++i) {
        const std::int64_t t = at(1, 0) + 60 * i;
        const CivilDate date = dateOf(t);
        file.write(QString::asprintf("%04d-%02d-%02d %02d:%02d,%d.5,%d%s", date.year, date.month, date.day,
                                     int(t / 3600 % 24), int(t / 60 % 60), 15 + i % 10, 30 + i % 40,
                                     i + 1 < count ? ",padding to make the line long\n" : "")
                       .toLatin1());
    }
    file.close();
    int calls = 0;
    const ReadResult result =
        readLogFile(file.fileName().toStdString(), {}, [&calls](std::int64_t, std::int64_t) { return ++calls > 0; });
    QCOMPARE(result.outcome, Outcome::Read);
    QCOMPARE(int(result.log.readings.size()), count);
    QCOMPARE(result.log.readings.back().humidity, float(30 + (count - 1) % 40));
    QVERIFY(calls >= 3);

    const ReadResult cancelled =
        readLogFile(file.fileName().toStdString(), {}, [](std::int64_t done, std::int64_t) { return done < 2000000; });
    QCOMPARE(cancelled.outcome, Outcome::Cancelled);
}

QTEST_APPLESS_MAIN(TestClimateLog)
#include "tst_climatelog.moc"
