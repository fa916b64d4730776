// The settings file: its name, the fifteen keys with their defaults, the
// reading rules of each kind of key, and saves that keep what is not ours.
#include "core/apperror.h"
#include "data/settings.h"

#include <QtTest>

#include <climits>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Holds input files and the exact bytes expected after a save, so saves are compared byte for
// byte.
const QString Fixtures = QStringLiteral(TEST_FIXTURES "/settings/");

// A missing file yields a marker naming its path, not empty bytes, so a missing fixture fails the
// comparison visibly.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable " + path.toUtf8() + ">";
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Comparing the written count makes a short write fail the test at this point.
    QCOMPARE(file.write(bytes), bytes.size());
}

QString dump(const FontSettings &font)
{
    return QStringLiteral("Color=%1 Height=%2 Name=[%3] Pitch=%4 Size=%5 Style=%6")
        .arg(font.color)
        .arg(font.height)
        .arg(QString::fromStdString(font.name))
        .arg(font.pitch)
        .arg(font.size)
        .arg(font.style);
}

// Every value, so that a comparison names the one that differs.
QString dump(const Settings &settings)
{
    // The two-argument arg fills %1 and %2 in one pass, so text in the first font's dump is not
    // replaced again by the second.
    return QStringLiteral("NormalFont: %1\nTableFont: %2\nNormal=%3 Table=%4 Celsius=%5")
        .arg(dump(settings.normalFont), dump(settings.tableFont))
        .arg(settings.normalOrientation)
        .arg(settings.tableOrientation)
        .arg(settings.celsius);
}

// The defaults changed by `change`.
QString defaultsWith(const std::function<void(Settings &)> &change)
{
    // Starts from the defaults of Settings{}, so each expected value lists only what its row
    // changes.
    Settings settings;
    change(settings);
    return dump(settings);
}

// A choice of every value away from its default.
Settings chosen()
{
    Settings settings;
    // The values follow the order the dump prints them in: colour, height, name, pitch, size and
    // style.
    settings.normalFont = {0x00336699, -19, "DejaVu Serif", 1, 14, 3};
    settings.tableFont = {0x000000FF, -13, "DejaVu Sans Mono", 2, 10, 0};
    settings.normalOrientation = 1;
    settings.tableOrientation = 0;
    settings.celsius = true;
    return settings;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void settingsFilePath_data();
    void settingsFilePath();
    void settingsFileOfRunningProgram();
    void missingFileGivesDefaults();
    void saveCreatesEveryKey();
    void load_data();
    void load();
    void saveKeepsWhatIsNotOurs_data();
    void saveKeepsWhatIsNotOurs();
    void roundTrip_data();
    void roundTrip();
    void unwritableFile_data();
    void unwritableFile();
    void oversizedFileIsReplaced_data();
    void oversizedFileIsReplaced();
    void staleTemporaryFilesAreRemoved();
};

void TestSettings::settingsFilePath_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no extension") << "/opt/tarvello/tarvello"
                                  << "/opt/tarvello/tarvello.ini";
    QTest::newRow("extension replaced") << "/opt/Tarvello.exe"
                                        << "/opt/Tarvello.ini";
    // Only the last extension is replaced: "tarvello.1.2" becomes "tarvello.1.ini".
    QTest::newRow("only the last extension") << "/opt/tarvello.1.2"
                                             << "/opt/tarvello.1.ini";
    // A point in a folder name is not an extension, so ".ini" is appended to the last name.
    QTest::newRow("point in a folder name only") << "/opt/tarvello.d/tarvello"
                                                 << "/opt/tarvello.d/tarvello.ini";
    // A name that ends in a point has an empty extension, which is replaced.
    QTest::newRow("name ends in a point") << "/opt/tarvello."
                                          << "/opt/tarvello.ini";
    // A leading point also starts an extension, so the whole name ".tarvello" is replaced and only
    // ".ini" is left.
    QTest::newRow("name is all extension") << "/opt/.tarvello"
                                           << "/opt/.ini";
    QTest::newRow("blanks kept") << "/my apps/Tar vello.bin"
                                 << "/my apps/Tar vello.ini";
    QTest::newRow("no folder") << "tarvello"
                               << "tarvello.ini";
}

void TestSettings::settingsFilePath()
{
    QFETCH(QString, executable);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(::settingsFilePath(executable.toStdString())), expected);
}

void TestSettings::settingsFileOfRunningProgram()
{
    // With no argument the path comes from the running program; this test binary is tst_settings,
    // so the file is tst_settings.ini beside it.
    const QString expected = QCoreApplication::applicationDirPath() + "/tst_settings.ini";
    QCOMPARE(QString::fromStdString(::settingsFilePath()), expected);
}

void TestSettings::missingFileGivesDefaults()
{
    QTemporaryDir dir;
    const Settings settings = loadSettings(dir.filePath("absent.ini").toStdString());
    // Spelled out rather than compared with Settings{}, which could drift too.
    QCOMPARE(dump(settings), QString("NormalFont: Color=0 Height=-16 Name=[Times New Roman] Pitch=0 Size=12 "
                                     "Style=0\n"
                                     "TableFont: Color=0 Height=-11 Name=[Courier New] Pitch=0 Size=8 Style=1\n"
                                     "Normal=0 Table=1 Celsius=0"));
    QCOMPARE(dump(settings), dump(Settings{}));
    // Loading must not create the file; only a save writes it.
    QVERIFY(!QFile::exists(dir.filePath("absent.ini")));
}

void TestSettings::saveCreatesEveryKey()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tarvello.ini");
    // Loading the missing file gives the defaults, and saving them writes every key, which must
    // match defaults.ini byte for byte.
    saveSettings(path.toStdString(), loadSettings(path.toStdString()));
    QCOMPARE(readBytes(path), readBytes(Fixtures + "defaults.ini"));
}

void TestSettings::load_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    // Height and Size are read on their own, so a height of -40 and a size of 10 are both kept as
    // given.
    QTest::newRow("size 10 with height -40")
        << QByteArray("[NormalFont]\nHeight=-40\nSize=10\n") << defaultsWith([](Settings &s) {
               s.normalFont.height = -40;
               s.normalFont.size = 10;
           });
    // Any nonzero whole number is true; "yes" is not a number and leaves the default, and
    // hexadecimal "0x0" reads as zero, so false.
    QTest::newRow("celsius 5 is true") << QByteArray("[Miscellaneous]\nCelsius=5\n")
                                       << defaultsWith([](Settings &s) { s.celsius = true; });
    QTest::newRow("celsius yes is the default")
        << QByteArray("[Miscellaneous]\nCelsius=yes\n") << defaultsWith([](Settings &) {});
    QTest::newRow("celsius 0x0 is false")
        << QByteArray("[Miscellaneous]\nCelsius=0x0\n") << defaultsWith([](Settings &) {});
    QTest::newRow("orientation 0x1") << QByteArray("[Orientation]\nNormal=0x1\n")
                                     << defaultsWith([](Settings &s) { s.normalOrientation = 1; });
    // Orientation keeps only its low eight bits: 257 gives 1, 256 gives 0, and -255 (low byte
    // 0x01) gives 1.
    QTest::newRow("orientation 257 cut to 1")
        << QByteArray("[Orientation]\nNormal=257\n") << defaultsWith([](Settings &s) { s.normalOrientation = 1; });
    QTest::newRow("orientation 256 cut to 0")
        << QByteArray("[Orientation]\nTable=256\n") << defaultsWith([](Settings &s) { s.tableOrientation = 0; });
    QTest::newRow("orientation -255 cut to 1")
        << QByteArray("[Orientation]\nNormal=-255\n") << defaultsWith([](Settings &s) { s.normalOrientation = 1; });
    QTest::newRow("orientation 2 is the default")
        << QByteArray("[Orientation]\nNormal=2\nTable=2\n") << defaultsWith([](Settings &) {});
    // "$FF" reads as hexadecimal 255; after the cut, any value other than 0 or 1 leaves the
    // default.
    QTest::newRow("orientation 255 is the default")
        << QByteArray("[Orientation]\nNormal=255\nTable=$FF\n") << defaultsWith([](Settings &) {});
    QTest::newRow("orientation as a word is the default")
        << QByteArray("[Orientation]\nNormal=landscape\nTable=portrait\n") << defaultsWith([](Settings &) {});
    // Section and key names match in any case, blanks around "=" and the value are dropped, and a
    // comma in the name is kept.
    QTest::newRow("odd casing, comma in the name, blanks")
        << QByteArray("[normalfont]\nNAME = Arial, Narrow \nsize=9\n") << defaultsWith([](Settings &s) {
               s.normalFont.name = "Arial, Narrow";
               s.normalFont.size = 9;
           });
    QTest::newRow("empty name is the default")
        << QByteArray("[NormalFont]\nName=\n[TableFont]\nName=   \n") << defaultsWith([](Settings &) {});
    // Values outside the 32-bit range give the default, while INT_MIN is accepted; "$FFFFFFFF"
    // fits in 32 bits and reads as -1, while the nine-digit "0xFFFFFFFFF" does not.
    QTest::newRow("values outside the integer range are defaults")
        << QByteArray("[NormalFont]\nColor=99999999999\nHeight=-2147483649\nSize=2147483648\n"
                      "Style=-2147483648\n[TableFont]\nColor=0xFFFFFFFFF\nPitch=$FFFFFFFF\n")
        << defaultsWith([](Settings &s) {
               s.normalFont.style = INT_MIN;
               s.tableFont.pitch = -1;
           });
    // A very long line does not stop the reader from finding the keys after it.
    QTest::newRow("60 KB line before the keys") << "[TableFont]\n" + QByteArray(60 * 1024, 'x') + "\nSize=9\n"
                                                << defaultsWith([](Settings &s) { s.tableFont.size = 9; });
    // Sizes from 1 to 512 are read; 0, negatives, 513 and 1250 leave the default while the other
    // keys of the same section are still read.
    QTest::newRow("font sizes the font dialog offers")
        << QByteArray("[NormalFont]\nSize=1\n[TableFont]\nSize=512\n") << defaultsWith([](Settings &s) {
               s.normalFont.size = 1;
               s.tableFont.size = 512;
           });
    // A font of a thousand points and more prints nothing at all.
    QTest::newRow("font sizes beyond the font dialog are defaults")
        << QByteArray("[NormalFont]\nSize=1250\n[TableFont]\nSize=513\nStyle=0\n")
        << defaultsWith([](Settings &s) { s.tableFont.style = 0; });
    QTest::newRow("font sizes of 0 and less are defaults")
        << QByteArray("[NormalFont]\nSize=0\nHeight=-40\n[TableFont]\nSize=-8\n")
        << defaultsWith([](Settings &s) { s.normalFont.height = -40; });
    // The header "[Miscellaneous]\nCelsius=1\n" is 26 bytes, so this file is exactly 65 536 bytes;
    // one more newline makes the file too large, and none of it is read.
    QTest::newRow("file of exactly 64 KB is read") << "[Miscellaneous]\nCelsius=1\n" + QByteArray(64 * 1024 - 26, '\n')
                                                   << defaultsWith([](Settings &s) { s.celsius = true; });
    QTest::newRow("file above 64 KB is not read")
        << "[Miscellaneous]\nCelsius=1\n" + QByteArray(64 * 1024 - 25, '\n') << defaultsWith([](Settings &) {});
    QTest::newRow("CR LF file written elsewhere") << readBytes(Fixtures + "crlf.ini") << defaultsWith([](Settings &s) {
        s.normalFont = {255, -40, "Arial", 2, 10, 6};
        s.normalOrientation = 1;
        s.tableOrientation = 1;
        s.celsius = true;
    });
    QTest::newRow("foreign sections and comments")
        << readBytes(Fixtures + "foreign.ini") << defaultsWith([](Settings &s) {
               s.normalFont.name = "Arial, Narrow";
               s.normalFont.size = 9;
               s.normalOrientation = 1;
               s.tableOrientation = 0;
           });
    // When a section appears twice, only its first occurrence is read.
    QTest::newRow("duplicated sections: only the first counts")
        << readBytes(Fixtures + "duplicated.ini") << defaultsWith([](Settings &s) {
               s.normalFont.size = 9;
               s.normalOrientation = 1;
           });
}

void TestSettings::load()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("tarvello.ini");
    writeBytes(path, content);
    QCOMPARE(dump(loadSettings(path.toStdString())), expected);
}

void TestSettings::saveKeepsWhatIsNotOurs_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("foreign sections, comments, odd casing") << "foreign.ini"
                                                            << "foreign.saved.ini";
    QTest::newRow("CR LF line ends") << "crlf.ini"
                                     << "crlf.saved.ini";
    QTest::newRow("duplicated sections") << "duplicated.ini"
                                         << "duplicated.saved.ini";
}

void TestSettings::saveKeepsWhatIsNotOurs()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    QTemporaryDir dir;
    const QString path = dir.filePath("tarvello.ini");
    // Each *.saved.ini fixture holds the exact bytes expected after saving chosen() over the
    // matching input.
    writeBytes(path, readBytes(Fixtures + before));
    saveSettings(path.toStdString(), chosen());
    QCOMPARE(readBytes(path), readBytes(Fixtures + after));
    // The saved file must also read back as chosen(), not only match the fixture.
    QCOMPARE(dump(loadSettings(path.toStdString())), dump(chosen()));
}

void TestSettings::roundTrip_data()
{
    QTest::addColumn<QString>("existing"); // fixture to start from, or empty for no file
    QTest::addColumn<int>("choice");

    QTest::newRow("every value changed, new file") << "" << 0;
    QTest::newRow("every value changed, over a foreign file") << "foreign.ini" << 0;
    // Starts from the CR LF fixture and stores integer extremes and names with unusual characters.
    QTest::newRow("integer extremes and odd names") << "crlf.ini" << 1;
}

void TestSettings::roundTrip()
{
    QFETCH(QString, existing);
    QFETCH(int, choice);

    Settings settings = chosen();
    if (choice == 1) {
        // A name with "=" and ";" must come back whole, so neither is taken as a separator or a
        // comment once the key is found.
        settings.normalFont = {INT_MIN, INT_MAX, "Name = with = equals; and ;", 0, INT_MIN, INT_MAX};
        settings.tableFont = {-1, 0, "  blanks inside  kept", 2, 0, -1};
        settings.tableOrientation = 1;
        settings.celsius = false;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("tarvello.ini");
    if (!existing.isEmpty())
        writeBytes(path, readBytes(Fixtures + existing));
    saveSettings(path.toStdString(), settings);

    if (choice == 1) {
        settings.tableFont.name = "blanks inside  kept"; // blanks at the ends are not kept
        // Sizes the font dialog never offers read as the defaults.
        settings.normalFont.size = Settings{}.normalFont.size;
        settings.tableFont.size = Settings{}.tableFont.size;
    }
    QCOMPARE(dump(loadSettings(path.toStdString())), dump(settings));
}

void TestSettings::unwritableFile_data()
{
    QTest::addColumn<QString>("relativePath"); // within a folder holding "file" and "folder.ini/"

    // Each of these three paths cannot be written.
    QTest::newRow("folder in the file's place") << "folder.ini";
    QTest::newRow("parent is a regular file") << "file/tarvello.ini";
    QTest::newRow("parent missing") << "missing/tarvello.ini";
}

void TestSettings::unwritableFile()
{
    QFETCH(QString, relativePath);

    QTemporaryDir dir;
    writeBytes(dir.filePath("file"), "old\n");
    QVERIFY(QDir(dir.path()).mkdir("folder.ini"));
    const std::string path = dir.filePath(relativePath).toStdString();

    // Loading any of these paths gives the defaults without an error; only the save fails.
    QCOMPARE(dump(loadSettings(path)), dump(Settings{}));
    try {
        saveSettings(path, chosen());
        QFAIL("the save was reported as done");
    } catch (const AppError &error) {
        QCOMPARE(QString::fromStdString(error.message()), "Unable to write to " + QString::fromStdString(path));
    }
    // The failed save leaves the folder as it was: "file" is untouched, the folder stays a folder
    // and no temporary file remains.
    QCOMPARE(readBytes(dir.filePath("file")), QByteArray("old\n"));
    QVERIFY(QFileInfo(dir.filePath("folder.ini")).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"file", "folder.ini"}));
}

void TestSettings::oversizedFileIsReplaced_data()
{
    QTest::addColumn<QByteArray>("filler");
    // 8 << 20 is 8 388 608 newlines, and the next row has 1 << 20 lines of "k=1\n", 4 MiB; both
    // are far beyond the 64 KB read limit.
    QTest::newRow("8 MB of blank lines") << QByteArray(8 << 20, '\n');
    QTest::newRow("a million keys") << QByteArray("k=1\n").repeated(1 << 20);
}

// A settings file far larger than any the program writes is not read: the
// start takes no longer than usual, every key is its default, and the save
// at close replaces the file with a good one.
void TestSettings::oversizedFileIsReplaced()
{
    QFETCH(QByteArray, filler);
    QTemporaryDir dir;
    const QString path = dir.filePath("tarvello.ini");
    // The Celsius=1 at the start must be ignored, since a file over the limit is not read at all.
    writeBytes(path, "[Miscellaneous]\nCelsius=1\n" + filler);

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(dump(loadSettings(path.toStdString())), dump(Settings{}));
    // 500 ms is the bound for "no longer than usual"; on failure the elapsed time is printed.
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString("%1 ms").arg(timer.elapsed())));

    saveSettings(path.toStdString(), chosen());
    // The save writes a fresh file of under 1 KB rather than editing the oversized one.
    QVERIFY(QFileInfo(path).size() < 1024);
    QCOMPARE(dump(loadSettings(path.toStdString())), dump(chosen()));
}

// A save killed halfway leaves its temporary file ("tarvello.ini.tmp<pid>-<n>")
// behind; the next start removes those of processes that no longer run, and
// nothing else.
void TestSettings::staleTemporaryFilesAreRemoved()
{
    // A process id that surely runs no more: a child that has ended.
    const pid_t child = ::fork();
    // The child exits at once; _exit skips the exit handlers the child would otherwise run as a
    // copy of the test process.
    if (child == 0)
        ::_exit(0);
    QVERIFY(child > 0);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for, so it is no longer running, and its id stands for a process
    // that has ended.
    const QString dead = QString::number(child);
    // The parent of the test process is still running while the test runs, so its id stands for a
    // live process.
    const QString alive = QString::number(::getppid());

    QTemporaryDir dir;
    const QStringList removed{"tarvello.ini.tmp" + dead + "-0", "tarvello.ini.tmp" + dead + "-17"};
    const QStringList kept{"tarvello.ini.tmp" + alive + "-0", // its process runs
                           "tarvello.ini.tmp" + dead,         // not our pattern
                           "tarvello.ini.tmp" + dead + "-1x",
                           "tarvello.ini.tmpx" + dead + "-0",
                           "tarvello.ini.tmp0-0",          // no process 0
                           "other.ini.tmp" + dead + "-0"}; // another file's
    for (const QString &name : removed + kept)
        writeBytes(dir.filePath(name), "[NormalFont]\n");
    // A folder with a matching name must be left in place, since only files are removed.
    QVERIFY(QDir(dir.path()).mkdir("tarvello.ini.tmp" + dead + "-2")); // a folder is not ours

    const QString path = dir.filePath("tarvello.ini");
    // Loading starts the cleanup even though tarvello.ini itself does not exist.
    QCOMPARE(dump(loadSettings(path.toStdString())), dump(Settings{}));

    QStringList expected = kept;
    // The folder made above is expected to remain, together with every name in kept.
    expected << "tarvello.ini.tmp" + dead + "-2";
    expected.sort();
    QStringList present = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    present.sort();
    QCOMPARE(present, expected);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
