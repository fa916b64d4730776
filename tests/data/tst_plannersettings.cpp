// The movement planner's section of the settings file: its inputs come back
// as typed, the program's own keys stay as they were, and files written
// before the planner existed still load.
#include "core/apperror.h"
#include "data/inifile.h"
#include "data/plannersettings.h"
#include "data/settings.h"

#include <QtTest>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// On failure QVERIFY returns from this helper, not from the calling test, but the failure is still
// recorded.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Every field is held as the text a person typed, so values such as "8 1/4" and "7/8\"" must come
// back unchanged.
PlannerSettings example()
{
    PlannerSettings settings;
    settings.species = "Cherry, black";
    settings.unit = "in";
    settings.width = "8 1/4";
    settings.thickness = "7/8\"";
    settings.cut = "riftsawn";
    settings.ringAngle = "45";
    settings.temperatureUnit = "F";
    settings.madeAtMode = "climate";
    settings.madeAtTemperature = "70";
    settings.madeAtHumidity = "45";
    // The third season gives only its last field, the moisture, and leaves the others empty;
    // roundTrip checks that the empty ones stay empty.
    settings.seasons = {{"Winter", "68", "30", ""}, {"Summer", "80", "75", ""}, {"Damp week", "", "", "14.5"}};
    settings.grooveDepth = "3/8";
    settings.wantedMoisture = "8";
    return settings;
}

} // namespace

class TestPlannerSettings : public QObject {
    Q_OBJECT
private slots:
    void roundTrip();
    void oldFileWithoutSection();
    void programKeysUntouched();
    void seasonsCapped();
    void valuesStayOnOneLine();
    void allSeasonsComeBack();
    void whatIsWrittenIsReadBack();
    void unwritableFileRaises();

private:
    // Shared by all tests of the class; each test writes under its own file name, so none sees
    // another's file.
    QTemporaryDir dir_;
};

void TestPlannerSettings::roundTrip()
{
    const QString path = dir_.filePath("roundtrip.ini");
    savePlannerSettings(path.toStdString(), example());
    const PlannerSettings back = loadPlannerSettings(path.toStdString());
    QVERIFY(back.present);
    QCOMPARE(back.species, std::string("Cherry, black"));
    QCOMPARE(back.width, std::string("8 1/4"));
    QCOMPARE(back.thickness, std::string("7/8\""));
    QCOMPARE(back.cut, std::string("riftsawn"));
    QCOMPARE(back.seasons.size(), std::size_t(3));
    QCOMPARE(back.seasons[2].name, std::string("Damp week"));
    QCOMPARE(back.seasons[2].moisture, std::string("14.5"));
    QCOMPARE(back.seasons[2].temperature, std::string());
    QCOMPARE(back.grooveDepth, std::string("3/8"));
    // Opening is never set in example, so it must come back empty rather than take some other
    // field's value.
    QCOMPARE(back.opening, std::string());
}

void TestPlannerSettings::oldFileWithoutSection()
{
    const QString path = dir_.filePath("old.ini");
    // A file with CR LF line ends and no [MovementPlanner] section, as written before the planner
    // existed.
    writeBytes(path, "[NormalFont]\r\nSize=10\r\n[Miscellaneous]\r\nCelsius=1\r\n");
    const PlannerSettings settings = loadPlannerSettings(path.toStdString());
    QVERIFY(!settings.present);
    QVERIFY(settings.seasons.empty());
    // A file that is not there at all also reads as not present.
    QVERIFY(!loadPlannerSettings(dir_.filePath("missing.ini").toStdString()).present);
    // The program's own keys read as before.
    QCOMPARE(loadSettings(path.toStdString()).normalFont.size, 10);
    QCOMPARE(loadSettings(path.toStdString()).celsius, true);
}

void TestPlannerSettings::programKeysUntouched()
{
    const QString path = dir_.filePath("shared.ini");
    Settings program;
    program.celsius = true;
    program.tableOrientation = 0;
    saveSettings(path.toStdString(), program);
    const QByteArray before = readBytes(path);

    savePlannerSettings(path.toStdString(), example());
    const QByteArray after = readBytes(path);
    // The planner's save adds its section after the program's bytes and leaves those bytes as they
    // were.
    QVERIFY(after.startsWith(before));
    QVERIFY(after.contains("[MovementPlanner]"));

    // And the program's save keeps the planner's section.
    saveSettings(path.toStdString(), program);
    // Saving the program's settings again gives the same bytes, so the program's save keeps the
    // planner section unchanged.
    QCOMPARE(readBytes(path), after);
    QCOMPARE(loadPlannerSettings(path.toStdString()).width, std::string("8 1/4"));
}

void TestPlannerSettings::seasonsCapped()
{
    const QString path = dir_.filePath("many.ini");
    // A huge count is cut to MaxPlannerSeasons; only season 1 is named in the file, yet the list
    // still holds the capped number of seasons.
    writeBytes(path, "[MovementPlanner]\nSeasonCount=100000\nSeason1Name=First\n");
    const PlannerSettings settings = loadPlannerSettings(path.toStdString());
    QCOMPARE(int(settings.seasons.size()), MaxPlannerSeasons);
    QCOMPARE(settings.seasons[0].name, std::string("First"));
    // A negative count gives no seasons at all.
    writeBytes(path, "[MovementPlanner]\nSeasonCount=-5\n");
    QVERIFY(loadPlannerSettings(path.toStdString()).seasons.empty());
}

void TestPlannerSettings::valuesStayOnOneLine()
{
    const QString path = dir_.filePath("lines.ini");
    PlannerSettings settings = example();
    // Line breaks here would start a new [Miscellaneous] section and set Celsius=1 if written as
    // they are.
    settings.width = "  8\n[Miscellaneous]\r\nCelsius=1  ";
    savePlannerSettings(path.toStdString(), settings);
    // Each CR and LF becomes a space and blanks at the ends are dropped: "
    // 8\n[Miscellaneous]\r\nCelsius=1  " comes back as "8 [Miscellaneous]  Celsius=1".
    QCOMPARE(loadPlannerSettings(path.toStdString()).width, std::string("8 [Miscellaneous]  Celsius=1"));
    // Celsius stays false, so the text in the value did not become a key of the program.
    QCOMPARE(loadSettings(path.toStdString()).celsius, false);
}

// Every season the planner holds is written and read back.
void TestPlannerSettings::allSeasonsComeBack()
{
    const QString path = dir_.filePath("seasons.ini");
    PlannerSettings settings = example();
    settings.seasons.clear();
    // Exactly MaxPlannerSeasons seasons, the most the reader accepts, so the last one is read back
    // too.
    for (int number = 1; number <= MaxPlannerSeasons; ++number) {
        const std::string n = std::to_string(number);
        settings.seasons.push_back({"Season " + n, n, "50", ""});
    }
    savePlannerSettings(path.toStdString(), settings);
    const PlannerSettings back = loadPlannerSettings(path.toStdString());
    QCOMPARE(int(back.seasons.size()), MaxPlannerSeasons);
    QCOMPARE(back.seasons.back().name, "Season " + std::to_string(MaxPlannerSeasons));
    QCOMPARE(back.seasons.back().temperature, std::to_string(MaxPlannerSeasons));
}

// Every field and every season at its longest (and far beyond: 32 767
// characters, what a line edit holds by default) still makes a file that is
// read back whole, with the program's own keys.
void TestPlannerSettings::whatIsWrittenIsReadBack()
{
    const QString path = dir_.filePath("long.ini");
    Settings program;
    program.celsius = true;
    program.normalFont.size = 20;
    saveSettings(path.toStdString(), program);

    const std::string huge(32767, '9');
    PlannerSettings settings = example();
    settings.width = settings.thickness = settings.opening = huge;
    // 79 ASCII bytes and a two-byte letter: cut before the letter, not in it.
    settings.clearance = std::string(79, 'x') + "\xC3\xA9" + "tail";
    settings.seasons.clear();
    for (int number = 0; number < MaxPlannerSeasons; ++number)
        settings.seasons.push_back({huge, huge, huge, huge});
    savePlannerSettings(path.toStdString(), settings);
    // Every value is cut on saving, so even this input stays within the size the reader accepts,
    // and all of it is read back.
    QVERIFY(QFileInfo(path).size() <= qint64(IniFile::MaxFileSize));

    const PlannerSettings back = loadPlannerSettings(path.toStdString());
    QCOMPARE(back.width, std::string(MaxPlannerTextLength, '9'));
    QCOMPARE(back.clearance, std::string(79, 'x'));
    QCOMPARE(int(back.seasons.size()), MaxPlannerSeasons);
    QCOMPARE(back.seasons.back().name, std::string(MaxPlannerTextLength, '9'));
    // The program's keys, saved before the planner's section, still read as saved.
    QCOMPARE(loadSettings(path.toStdString()).celsius, true);
    QCOMPARE(loadSettings(path.toStdString()).normalFont.size, 20);
}

void TestPlannerSettings::unwritableFileRaises()
{
    // The parent folder does not exist, so the save cannot write and must raise AppError rather
    // than return quietly.
    const std::string path = "/nonexistent-folder/planner.ini";
    QVERIFY_THROWS_EXCEPTION(AppError, savePlannerSettings(path, example()));
}

QTEST_GUILESS_MAIN(TestPlannerSettings)
#include "tst_plannersettings.moc"
