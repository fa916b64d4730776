// The main window's last inputs in their own section of the settings file:
// read back as written, an old file without the section, values out of
// range, and the rest of the file left as it was.
#include "data/inifile.h"
#include "data/mainwindowsettings.h"
#include "data/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// instead of stopping the test.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opened and every byte went out; a short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// All slots share one temporary directory, so each test picks its own file name; rows of a
// data-driven test reuse one name and rewrite it.
class TestMainWindowSettings : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Texts are saved exactly as typed, including fractions such as "8 1/4", a negative number, an
    // empty string and the non-numeric "abc", so neither saving nor loading checks that they are
    // numbers.
    void roundTrip()
    {
        const std::string path = dir_.filePath("roundtrip.ini").toStdString();
        MainWindowSettings saved;
        saved.woodGroup = 2;
        saved.species = "Oak, northern red";
        saved.mode = 1;
        saved.calculation = 3;
        saved.initialTemperature = "70";
        saved.initialHumidity = "45.5";
        saved.initialMoisture = "8";
        saved.initialRadialLength = "7/8";
        saved.initialTangentialLength = "8 1/4";
        saved.finalTemperature = "-10";
        saved.finalHumidity = "";
        saved.finalMoisture = "abc";
        saveMainWindowSettings(path, saved);

        // The section has just been written, so present must be true and every value must come
        // from the file.
        const MainWindowSettings read = loadMainWindowSettings(path);
        QVERIFY(read.present);
        QCOMPARE(read.woodGroup, 2);
        QCOMPARE(read.species, saved.species);
        QCOMPARE(read.mode, 1);
        QCOMPARE(read.calculation, 3);
        QCOMPARE(read.initialTemperature, saved.initialTemperature);
        QCOMPARE(read.initialHumidity, saved.initialHumidity);
        QCOMPARE(read.initialMoisture, saved.initialMoisture);
        QCOMPARE(read.initialRadialLength, saved.initialRadialLength);
        QCOMPARE(read.initialTangentialLength, saved.initialTangentialLength);
        QCOMPARE(read.finalTemperature, saved.finalTemperature);
        QCOMPARE(read.finalHumidity, std::string());
        QCOMPARE(read.finalMoisture, saved.finalMoisture);
    }

    // With no section, loading gives the defaults: woodGroup -1, an empty species, and mode and
    // calculation 0.
    void oldFileStillLoads()
    {
        // A file of an earlier version: the section is absent, and the
        // settings it has read as before.
        const QString path = dir_.filePath("old.ini");
        QVERIFY(QFile::copy(TEST_FIXTURES "/settings/defaults.ini", path));
        const MainWindowSettings read = loadMainWindowSettings(path.toStdString());
        QVERIFY(!read.present);
        QCOMPARE(read.woodGroup, -1);
        QCOMPARE(read.species, std::string());
        QCOMPARE(read.mode, 0);
        QCOMPARE(read.calculation, 0);
        // A file that does not exist also reads as not present, instead of failing.
        QCOMPARE(loadMainWindowSettings(dir_.filePath("missing.ini").toStdString()).present, false);
    }

    void otherSectionsKept()
    {
        // Writing the section leaves every other line as it was, and the
        // classic settings read the same.
        const QString path = dir_.filePath("kept.ini");
        QVERIFY(QFile::copy(TEST_FIXTURES "/settings/foreign.ini", path));
        // Gives the owner read and write permission on the copy, so saving can write to it
        // whatever permissions the fixture has.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray before = contents(path);
        const Settings settingsBefore = loadSettings(path.toStdString());
        MainWindowSettings inputs;
        inputs.species = "Cherry, black";
        saveMainWindowSettings(path.toStdString(), inputs);
        const QByteArray after = contents(path);
        // The old bytes must open the new file unchanged, either with one newline added when the
        // fixture lacked a final newline or as they were. On failure, the message prints the new
        // file.
        QVERIFY2(after.startsWith(before.endsWith('\n') ? before : before + '\n') || after.startsWith(before),
                 after.constData());
        QVERIFY(after.contains("[MainWindow]"));
        QVERIFY(after.contains("Species=Cherry, black"));
        const Settings settingsAfter = loadSettings(path.toStdString());
        QCOMPARE(settingsAfter.celsius, settingsBefore.celsius);
        QCOMPARE(settingsAfter.normalOrientation, settingsBefore.normalOrientation);
        QCOMPARE(settingsAfter.tableOrientation, settingsBefore.tableOrientation);
    }

    // Ranges shown by the rows: WoodGroup from -1 to 2, Mode 0 or 1, and Calculation from 0 to 3.
    // Anything else reads as the default, -1 or 0.
    void outOfRangeReadsAsDefault_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<int>("woodGroup");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("calculation");
        QTest::newRow("in range") << QByteArray("WoodGroup=1\nMode=1\nCalculation=2\n") << 1 << 1 << 2;
        // "0x2", "0X3" and "$1" are all taken as hexadecimal and read as 2, 3 and 1.
        QTest::newRow("hexadecimal") << QByteArray("WoodGroup=0x2\nMode=$1\nCalculation=0X3\n") << 2 << 1 << 3;
        QTest::newRow("too large") << QByteArray("WoodGroup=3\nMode=2\nCalculation=4\n") << -1 << 0 << 0;
        QTest::newRow("too small") << QByteArray("WoodGroup=-2\nMode=-1\nCalculation=-1\n") << -1 << 0 << 0;
        QTest::newRow("not numbers") << QByteArray("WoodGroup=one\nMode=\nCalculation=3.5\n") << -1 << 0 << 0;
        // 4294967297 is 2^32 + 1, which would wrap to 1 if cut to 32 bits. The expected value is
        // -1, so it is refused instead. Mode and Calculation are absent here and read as 0.
        QTest::newRow("beyond 32 bits") << QByteArray("WoodGroup=4294967297\n") << -1 << 0 << 0;
    }

    void outOfRangeReadsAsDefault()
    {
        QFETCH(QByteArray, section);
        QFETCH(int, woodGroup);
        QFETCH(int, mode);
        QFETCH(int, calculation);
        const QString path = dir_.filePath("range.ini");
        // The header is put in front so that present is true and the row's keys are read from the
        // MainWindow section.
        QVERIFY(writeFile(path, "[MainWindow]\n" + section));
        const MainWindowSettings read = loadMainWindowSettings(path.toStdString());
        QVERIFY(read.present);
        QCOMPARE(read.woodGroup, woodGroup);
        QCOMPARE(read.mode, mode);
        QCOMPARE(read.calculation, calculation);
    }

    void textsKeptOnOneLine()
    {
        // A line end would end the value; blanks at the ends would be lost
        // on reading: both are taken out when written.
        const std::string path = dir_.filePath("lines.ini").toStdString();
        MainWindowSettings saved;
        // Each of \r and \n becomes a blank, which gives the two blanks in "Oak  red". The blanks
        // at the ends are then trimmed.
        saved.species = "  Oak\r\nred  ";
        // A lone line end becomes one blank, and trimming leaves it empty.
        saved.initialTemperature = "\n";
        saveMainWindowSettings(path, saved);
        const MainWindowSettings read = loadMainWindowSettings(path);
        QCOMPARE(read.species, std::string("Oak  red"));
        QCOMPARE(read.initialTemperature, std::string());
    }

    void textsCutToWhatAFieldHolds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("read");
        QTest::newRow("80 characters kept") << QByteArray(80, '7') << QByteArray(80, '7');
        // 32767 identical bytes, the largest row, are cut to the 80 that a field holds.
        QTest::newRow("32767 characters cut to 80") << QByteArray(32767, '7') << QByteArray(80, '7');
        // 79 digits, then a 2-byte character across the limit: cut before it.
        QTest::newRow("never inside a character") << QByteArray(79, '1') + "\xc3\xa9" << QByteArray(79, '1');
        // Cut first, then trimmed: no blank is left at the end.
        QTest::newRow("a blank at the limit") << QByteArray(79, '1') + " 5" << QByteArray(79, '1');
    }

    void textsCutToWhatAFieldHolds()
    {
        // Every field's text, however long, is written so that the file can
        // be read again: cut to the 80 bytes a field holds.
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, read);
        const QString path = dir_.filePath("long.ini");
        MainWindowSettings saved;
        // The species is kept short so that comparing it shows cutting the other fields leaves it
        // alone.
        saved.species = "Oak, northern red";
        // Pointers to members let the same text go into all eight text fields and be checked in
        // one loop.
        std::string MainWindowSettings::*const fields[] = {
            &MainWindowSettings::initialTemperature,      &MainWindowSettings::initialHumidity,
            &MainWindowSettings::initialMoisture,         &MainWindowSettings::initialRadialLength,
            &MainWindowSettings::initialTangentialLength, &MainWindowSettings::finalTemperature,
            &MainWindowSettings::finalHumidity,           &MainWindowSettings::finalMoisture};
        for (std::string MainWindowSettings::*field : fields)
            saved.*field = text.toStdString();
        saveMainWindowSettings(path.toStdString(), saved);
        // The size must stay within IniFile::MaxFileSize even when eight fields of 32767 bytes
        // each (262136 bytes uncut) are saved.
        QVERIFY(QFileInfo(path).size() <= qint64(IniFile::MaxFileSize));
        const MainWindowSettings back = loadMainWindowSettings(path.toStdString());
        QCOMPARE(back.species, saved.species);
        for (std::string MainWindowSettings::*field : fields)
            QCOMPARE(QByteArray::fromStdString(back.*field), read);
    }
};

// Runs the slots in the order they are declared, without creating a QApplication.
QTEST_APPLESS_MAIN(TestMainWindowSettings)
#include "tst_mainwindowsettings.moc"
