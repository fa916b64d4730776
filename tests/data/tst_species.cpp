// Reading the three species files: line ends, fields, numbers, names, the
// capacity of a table, and what a failing file leaves behind.
#include "data/woodspecies.h"

#include "core/apperror.h"
#include "commalocale.h"

#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <iconv.h>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Fixture names are appended directly to this folder, which TEST_FIXTURES supplies. The trailing
// slash keeps the folder and the name apart.
const QString FixtureFolder = QStringLiteral(TEST_FIXTURES "/woodfiles/");

// qFatal stops the whole run on a missing fixture instead of failing one row.
QByteArray fixtureBytes(const QString &name)
{
    QFile file(FixtureFolder + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// A failed open or a short write is fatal, so no test reads a file holding less than was meant to
// be written.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The loader is given the folder with a trailing slash. The failures test extends it in the same
// form.
std::string directoryOf(const QTemporaryDir &dir)
{
    return dir.path().toStdString() + '/';
}

// Writes the three files of a data folder.
void writeGroups(const QTemporaryDir &dir, const QByteArray &hardwoods, const QByteArray &softwoods,
                 const QByteArray &imported)
{
    // Contents are listed as hardwoods, softwoods, imported. This order must match
    // SpeciesFileNames, because the loop pairs each content with the name at the same index.
    const QByteArray *contents[WoodGroupCount] = {&hardwoods, &softwoods, &imported};
    for (int g = 0; g < WoodGroupCount; ++g)
        writeFile(dir.filePath(SpeciesFileNames[static_cast<std::size_t>(g)]), *contents[g]);
}

QStringList namesOf(const SpeciesTable &table)
{
    QStringList names;
    // Only the first count slots hold entries, and the slots beyond count are ignored. The two
    // coefficient helpers below do the same.
    for (int i = 0; i < table.count; ++i)
        names << QString::fromStdString(table.names[static_cast<std::size_t>(i)]);
    return names;
}

QList<float> radialOf(const SpeciesTable &table)
{
    return QList<float>(table.radial.begin(), table.radial.begin() + table.count);
}

QList<float> tangentialOf(const SpeciesTable &table)
{
    return QList<float>(table.tangential.begin(), table.tangential.begin() + table.count);
}

// Lines "Species 1\t1.5\t2.25" and so on, CR LF ended.
QByteArray numberedLines(int count)
{
    QByteArray text;
    text.reserve(count * 24);
    for (int i = 1; i <= count; ++i)
        text += "Species " + QByteArray::number(i) + '\t' + QByteArray::number(i % 10) + ".5\t" +
                QByteArray::number(i % 7) + ".25\r\n";
    return text;
}

// These fixed softwood and imported contents hold two entries and one. Their counts show that the
// files around the one under test are read alike.
const QByteArray SoftwoodLines = "Cedar, yellow\t2.8\t6.0\r\nFir, Douglas\t4.8\t7.6\r\n";
const QByteArray ImportedLines = "Teak\t2.5\t5.8\r\n";

// Every group holding a recognisable earlier state, to see what a load keeps.
SpeciesTables earlierTables()
{
    // A count of 7 and the name "earlier" differ from anything a fixture yields, so a group a load
    // never reached still shows them. The single truncated record shows whether a load clears that
    // list.
    SpeciesTables tables;
    for (SpeciesTable &table : tables.groups) {
        table.count = 7;
        table.names[0] = "earlier";
        table.radial[0] = 9.0f;
    }
    tables.truncated.push_back({"earlier.txt", 1});
    return tables;
}

// Lowers the limit of open files and uses up every descriptor left, until
// the end of the scope.
class NoFreeFileDescriptors {
public:
    // The soft limit is capped at 256, so the loop opens at most that many descriptors however
    // high the limit was. Opening /dev/null until open fails leaves none free. The hard limit is
    // untouched, so the destructor can raise the soft limit back.
    NoFreeFileDescriptors()
    {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = std::min<rlim_t>(saved_.rlim_cur, 256);
        setrlimit(RLIMIT_NOFILE, &lowered);
        for (;;) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                break;
            taken_.push_back(fd);
        }
    }
    // Descriptors are closed before the saved limit is restored, leaving the process as it was
    // before construction.
    ~NoFreeFileDescriptors()
    {
        for (const int fd : taken_)
            ::close(fd);
        setrlimit(RLIMIT_NOFILE, &saved_);
    }
    // Copying is deleted, so each taken descriptor is closed by exactly one destructor.
    NoFreeFileDescriptors(const NoFreeFileDescriptors &) = delete;
    NoFreeFileDescriptors &operator=(const NoFreeFileDescriptors &) = delete;

private:
    rlimit saved_{};
    std::vector<int> taken_;
};

} // namespace

class TestSpecies : public QObject {
    Q_OBJECT
private slots:
    void fileRules_data();
    void fileRules();
    void capacity_data();
    void capacity();
    void longLine();
    void failures_data();
    void failures();
    void numbersUnderCommaLocale();
    void windows1252MatchesCodePage();
    void shippedFiles();
    void applicationDirectoryIgnoresWorkingDirectory();
};

void TestSpecies::fileRules_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<float>>("radial");
    QTest::addColumn<QList<float>>("tangential");

    const QStringList alderAshAsh{"Alder, red", "Ash, black", "Ash, blue"};

    QTest::newRow("CR LF, last line ended")
        << "crlf.txt" << alderAshAsh << QList<float>{4.4f, 5.0f, 3.9f} << QList<float>{7.3f, 7.8f, 6.5f};
    // A lone CR ends a line just as CR LF does.
    QTest::newRow("CR alone ends a line") << "cr_only.txt" << QStringList{"Alder, red", "Ash, black"}
                                          << QList<float>{4.4f, 5.0f} << QList<float>{7.3f, 7.8f};
    // The LFs stay inside one line, so field 3 runs over the rest of the file.
    QTest::newRow("LF alone does not") << "lf_only.txt" << QStringList{"Alder, red"} << QList<float>{4.4f}
                                       << QList<float>{0.0f};
    QTest::newRow("mixed ends, last line unended")
        << "mixed_line_ends.txt" << alderAshAsh << QList<float>{4.4f, 5.0f, 3.9f} << QList<float>{7.3f, 7.8f, 6.5f};
    // Ctrl-Z cuts the file where it stands, dropping the rest of its line. Placed after a line
    // end, it adds no empty entry, unlike the extra line end row below.
    QTest::newRow("Ctrl-Z in a line ends the file") << "ctrl_z_mid_line.txt" << QStringList{"Alder, red", "Ash, black"}
                                                    << QList<float>{4.4f, 5.0f} << QList<float>{7.3f, 7.8f};
    QTest::newRow("Ctrl-Z after a line end")
        << "ctrl_z_after_line_end.txt" << QStringList{"Alder, red"} << QList<float>{4.4f} << QList<float>{7.3f};
    // An empty line is kept as an entry with an empty name and zero coefficients, so later lines
    // keep their positions.
    QTest::newRow("blank line is an empty entry") << "blank_line.txt" << QStringList{"Alder, red", "", "Ash, black"}
                                                  << QList<float>{4.4f, 0, 5.0f} << QList<float>{7.3f, 0, 7.8f};
    QTest::newRow("extra line end adds an entry")
        << "extra_line_end.txt" << QStringList{"Alder, red", ""} << QList<float>{4.4f, 0} << QList<float>{7.3f, 0};
    QTest::newRow("empty file") << "empty.txt" << QStringList{} << QList<float>{} << QList<float>{};
    QTest::newRow("one TAB: radial 0") << "one_tab.txt" << QStringList{"Oak, white"} << QList<float>{0}
                                       << QList<float>{8.8f};
    // With no TAB the whole line is taken as the third field. A lone number gives an entry with an
    // empty name and only a tangential value.
    QTest::newRow("no TAB: the line is tangential")
        << "no_tab.txt" << QStringList{"", ""} << QList<float>{0, 0} << QList<float>{7.5f, 0};
    QTest::newRow("blanks around fields, trailing TAB")
        << "blanks_around_fields.txt" << QStringList{"Oak, northern red"} << QList<float>{4.0f} << QList<float>{8.6f};
    // A fourth field stays part of the third, which then no longer parses and reads as 0.
    QTest::newRow("fourth field spoils the third")
        << "fourth_field.txt" << QStringList{"Oak, white"} << QList<float>{5.6f} << QList<float>{0};
    // Both coefficients read 0 when the fixture writes them with a decimal comma.
    QTest::newRow("decimal comma is malformed")
        << "decimal_comma.txt" << QStringList{"Oak, white"} << QList<float>{0} << QList<float>{0};
    QTest::newRow("exponent and leading point") << "exponent_and_point.txt" << QStringList{"Oak, white", "Birch, paper"}
                                                << QList<float>{4.4f, 0.5f} << QList<float>{10.0f, -0.25f};
    // Codes 0 to 32 go at both ends; an inner NUL is left out of the name.
    QTest::newRow("control characters trimmed")
        << "control_characters.txt" << QStringList{"Oak, white"} << QList<float>{5.6f} << QList<float>{10.5f};
    // Bytes above 127 are characters, never trimmed as blanks.
    QTest::newRow("Windows-1252 names") << "windows1252_names.txt"
                                        << QStringList{QString::fromUtf8("Caf\u00e9"),
                                                       QString::fromUtf8("\u20acuro\u2019s tree\u2026"),
                                                       QString::fromUtf8("Jacarand\u00e1 \u0081"),
                                                       QString::fromUtf8("Pi\u00f1\u00f3n")}
                                        << QList<float>{1.0f, 1.5f, 3.0f, 0} << QList<float>{2.0f, 2.5f, 4.0f, 1.0f};
}

void TestSpecies::fileRules()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, names);
    QFETCH(QList<float>, radial);
    QFETCH(QList<float>, tangential);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The fixture goes into the hardwoods file, the first group, with the fixed softwood and
    // imported contents beside it.
    writeGroups(dir, fixtureBytes(fixture), SoftwoodLines, ImportedLines);

    SpeciesTables tables;
    loadSpeciesTables(tables, directoryOf(dir));

    const SpeciesTable &hardwoods = tables.group(DomesticHardwoods);
    QCOMPARE(namesOf(hardwoods), names);
    QCOMPARE(radialOf(hardwoods), radial);
    QCOMPARE(tangentialOf(hardwoods), tangential);
    // No row here exceeds the table's capacity, so no file is reported as truncated.
    QVERIFY(tables.truncated.empty());
    // The other files are read alike.
    QCOMPARE(tables.group(DomesticSoftwoods).count, 2);
    QCOMPARE(tables.group(ImportedWoods).count, 1);
    // Names must hold no NUL byte; the control-character row carries an inner NUL to test this.
    for (int i = 0; i < hardwoods.count; ++i) {
        const std::string &name = hardwoods.names[static_cast<std::size_t>(i)];
        QCOMPARE(name.find('\0'), std::string::npos);
    }
}

void TestSpecies::capacity_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("linesLeftOut");

    // The table holds 501 entries. Lines past that are counted, not stored: 502 - 501 = 1 and
    // 100000 - 501 = 99499 lines are left out.
    QTest::newRow("500 lines") << 500 << 500 << 0;
    QTest::newRow("501 lines fill the table") << 501 << 501 << 0;
    QTest::newRow("502 lines") << 502 << 501 << 1;
    QTest::newRow("100000 lines") << 100000 << 501 << 99499;
}

void TestSpecies::capacity()
{
    QFETCH(int, lines);
    QFETCH(int, count);
    QFETCH(int, linesLeftOut);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The long file in the middle: the files after it must still be read.
    writeGroups(dir, ImportedLines, numberedLines(lines), ImportedLines);

    // Starting from the earlier state shows that a full load replaces each group's count. It also
    // shows the truncated list is cleared when nothing is left out.
    SpeciesTables tables = earlierTables();
    loadSpeciesTables(tables, directoryOf(dir));

    const SpeciesTable &softwoods = tables.group(DomesticSoftwoods);
    QCOMPARE(softwoods.count, count);
    // For count 501 the last entry is "Species 501". Its radial value is 1 + 0.5 = 1.5 and its
    // tangential value 4 + 0.25 = 4.25, since 501 % 10 = 1 and 501 % 7 = 4.
    const WoodSpecies last = softwoods.entry(count - 1);
    QCOMPARE(QString::fromStdString(last.name), QString("Species %1").arg(count));
    QCOMPARE(last.radialShrinkage, float(count % 10) + 0.5f);
    QCOMPARE(last.tangentialShrinkage, float(count % 7) + 0.25f);
    QCOMPARE(tables.group(ImportedWoods).count, 1);
    QCOMPARE(tables.group(ImportedWoods).names[0], std::string("Teak"));

    if (linesLeftOut == 0) {
        QVERIFY(tables.truncated.empty());
    } else {
        QCOMPARE(tables.truncated.size(), std::size_t(1));
        // The truncation record names the softwood file and the exact number of lines beyond
        // capacity.
        QCOMPARE(tables.truncated[0].fileName, std::string("SoftwoodTable.txt"));
        QCOMPARE(tables.truncated[0].linesLeftOut, static_cast<long long>(linesLeftOut));
    }
}

// A single line of 10 MB is one entry, read whole.
void TestSpecies::longLine()
{
    // 10 MiB stays under the 16 MB limit checked in failures, so this file is read, not refused.
    const int length = 10 * 1024 * 1024;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray longName(length, 'x');
    // The second line has no line end, yet it still counts as an entry.
    writeGroups(dir, longName + "\t1.5\t2.5\r\nOak\t3\t4", SoftwoodLines, ImportedLines);

    SpeciesTables tables;
    loadSpeciesTables(tables, directoryOf(dir));

    const SpeciesTable &hardwoods = tables.group(DomesticHardwoods);
    QCOMPARE(hardwoods.count, 2);
    QCOMPARE(hardwoods.names[0].size(), std::size_t(length));
    QCOMPARE(hardwoods.radial[0], 1.5f);
    QCOMPARE(hardwoods.tangential[0], 2.5f);
    QCOMPARE(hardwoods.names[1], std::string("Oak"));
}

void TestSpecies::failures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("failingGroup");
    QTest::addColumn<QString>("message");

    // The missing file is placed first, in the middle and last. This checks that groups before it
    // load and groups after it are left untouched.
    QTest::newRow("first file missing") << "missing" << 0 << "File not found";
    QTest::newRow("middle file missing") << "missing" << 1 << "File not found";
    QTest::newRow("last file missing") << "missing" << 2 << "File not found";
    QTest::newRow("folder in place of a file") << "folder" << 1 << "File access denied";
    QTest::newRow("file without read permission") << "unreadable" << 1 << "File access denied";
    // A link pointing at itself makes opening fail with ELOOP. The message carries the raw error
    // number.
    QTest::newRow("link loop") << "linkLoop" << 2 << QString("I/O error %1").arg(ELOOP);
    // A 300-byte folder name is longer than the per-name limit of common file systems.
    QTest::newRow("folder name too long") << "longFolderName" << 0 << "Invalid filename";
    QTest::newRow("no free file descriptor") << "noDescriptors" << 0 << "Too many open files";
    // More than any 501 lines need: refused at once, never read into memory.
    // The message names the file (%1 here).
    QTest::newRow("file just above 16 MB")
        << "oversized" << 1 << "%1 is larger than 16 MB: no species file is that large, so it was not read";
}

void TestSpecies::failures()
{
    QFETCH(QString, fault);
    QFETCH(int, failingGroup);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Every file starts out readable. One fault is then applied to the file of failingGroup, or to
    // the folder path itself.
    writeGroups(dir, fixtureBytes("crlf.txt"), SoftwoodLines, ImportedLines);
    std::string directory = directoryOf(dir);
    const QString failingPath = dir.filePath(SpeciesFileNames[static_cast<std::size_t>(failingGroup)]);

    if (fault == "missing") {
        QVERIFY(QFile::remove(failingPath));
    } else if (fault == "folder") {
        QVERIFY(QFile::remove(failingPath));
        QVERIFY(QDir().mkdir(failingPath));
    } else if (fault == "unreadable") {
        // Clearing every permission bit stops most users from reading. The open below detects a
        // user who is not stopped, and the row is skipped.
        QVERIFY(QFile::setPermissions(failingPath, QFileDevice::Permissions()));
        const int fd = ::open(failingPath.toLocal8Bit().constData(), O_RDONLY);
        if (fd >= 0) {
            ::close(fd);
            QSKIP("permissions do not stop this user from reading (root); "
                  "the folder row covers the refused access");
        }
    } else if (fault == "linkLoop") {
        QVERIFY(QFile::remove(failingPath));
        // The link names its own path, so resolving it loops.
        QVERIFY(::symlink(failingPath.toLocal8Bit().constData(), failingPath.toLocal8Bit().constData()) == 0);
    } else if (fault == "longFolderName") {
        directory += std::string(300, 'x') + '/';
    } else if (fault == "oversized") {
        QFile file(failingPath); // sparse: no disk space taken
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 16 << 20 is 16777216 bytes, so the sparse file is one byte over the limit.
        QVERIFY(file.resize((16ll << 20) + 1));
    }

    SpeciesTables tables = earlierTables();
    QString raised;
    {
        // Descriptors are taken only for that row and only around the load. The inner block ends,
        // closing them, before the comparison runs.
        std::optional<NoFreeFileDescriptors> noDescriptors;
        if (fault == "noDescriptors")
            noDescriptors.emplace();
        // The error's message is kept. A load that throws nothing leaves raised empty, and the
        // comparison fails.
        try {
            loadSpeciesTables(tables, directory);
        } catch (const AppError &error) {
            raised = QString::fromStdString(error.message());
        }
    }
    // A message holding %1 gets the failing file's full path filled in.
    QCOMPARE(raised, message.contains("%1") ? message.arg(failingPath) : message);

    // crlf.txt gives 3 hardwoods, the softwood lines give 2 and the imported line gives 1. Groups
    // before the failing file load fully.
    const int expectedBefore[WoodGroupCount] = {3, 2, 1};
    for (int g = 0; g < WoodGroupCount; ++g) {
        const SpeciesTable &table = tables.group(g);
        if (g < failingGroup) {
            QCOMPARE(table.count, expectedBefore[g]);
        } else {
            // The failing group keeps its count; later groups are not read.
            QCOMPARE(table.count, 7);
            QCOMPARE(table.names[0], std::string("earlier"));
        }
    }
    // The list seeded by earlierTables is empty even when the first file fails, so a load clears
    // it before reading any file.
    QVERIFY(tables.truncated.empty());
}

void TestSpecies::numbersUnderCommaLocale()
{
    // With the German locale active, points must still parse and a decimal comma must still read
    // as 0.
    const CommaLocale locale;
    if (!locale.active())
        QSKIP("no German locale installed");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeGroups(dir, fixtureBytes("exponent_and_point.txt"), fixtureBytes("decimal_comma.txt"),
                fixtureBytes("crlf.txt"));
    SpeciesTables tables;
    loadSpeciesTables(tables, directoryOf(dir));

    QCOMPARE(radialOf(tables.group(DomesticHardwoods)), (QList<float>{4.4f, 0.5f}));
    QCOMPARE(tangentialOf(tables.group(DomesticHardwoods)), (QList<float>{10.0f, -0.25f}));
    QCOMPARE(radialOf(tables.group(DomesticSoftwoods)), QList<float>{0});
    QCOMPARE(tangentialOf(tables.group(DomesticSoftwoods)), QList<float>{0});
    QCOMPARE(radialOf(tables.group(ImportedWoods)), (QList<float>{4.4f, 5.0f, 3.9f}));
}

// Every byte from 0xA0 up and every defined byte of 0x80 to 0x9F against the
// system's own table of the code page; the five undefined bytes keep their
// number.
void TestSpecies::windows1252MatchesCodePage()
{
    // The system's converter serves as the reference table. Without one the test is skipped.
    const iconv_t converter = iconv_open("UTF-8", "CP1252");
    if (converter == iconv_t(-1))
        QSKIP("the system has no CP1252 converter");

    // Byte 0 is left out. It is dropped from names, as the last check shows, so it has no one-byte
    // result.
    for (int byte = 1; byte <= 0xFF; ++byte) {
        const char in[1] = {static_cast<char>(byte)};
        const std::string ours = windows1252ToUtf8(std::string_view(in, 1));
        // These five bytes have no character in the code page. They come out as the code point of
        // the same number; for example, 0x81 becomes U+0081.
        const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        QString expected;
        if (undefined) {
            expected = QChar(byte);
        } else {
            // iconv advances the pointers it is given and takes non-const ones, so it works on
            // copies. Eight output bytes exceed the longest UTF-8 result of one byte.
            char inCopy[1] = {in[0]};
            char out[8] = {};
            char *inPointer = inCopy;
            char *outPointer = out;
            std::size_t inLeft = 1;
            std::size_t outLeft = sizeof out;
            QVERIFY(iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != std::size_t(-1));
            expected = QString::fromUtf8(out, outPointer - out);
        }
        QVERIFY2(QString::fromStdString(ours) == expected, qPrintable(QString("byte 0x%1").arg(byte, 0, 16)));
    }
    iconv_close(converter);

    // An inner NUL is dropped from the result.
    QCOMPARE(windows1252ToUtf8(std::string_view("O\0ak", 4)), std::string("Oak"));
}

// The data files that ship beside the program.
void TestSpecies::shippedFiles()
{
    SpeciesTables tables;
    // With no folder given, the shipped files are read. Their entry counts are fixed here, so
    // changing the data files means changing these numbers.
    loadSpeciesTables(tables);

    QCOMPARE(tables.group(DomesticHardwoods).count, 72);
    QCOMPARE(tables.group(DomesticSoftwoods).count, 42);
    QCOMPARE(tables.group(ImportedWoods).count, 82);
    QVERIFY(tables.truncated.empty());

    const WoodSpecies alder = tables.group(DomesticHardwoods).entry(0);
    QCOMPARE(alder.name, std::string("Alder, red"));
    QCOMPARE(alder.radialShrinkage, 4.4f);
    QCOMPARE(alder.tangentialShrinkage, 7.3f);

    // A badly read file shows as empty names or zero coefficients.
    for (const SpeciesTable &table : tables.groups) {
        for (int i = 0; i < table.count; ++i) {
            const WoodSpecies species = table.entry(i);
            QVERIFY2(!species.name.empty(), qPrintable(QString("entry %1").arg(i)));
            QVERIFY2(species.radialShrinkage > 0 && species.tangentialShrinkage > species.radialShrinkage,
                     species.name.c_str());
        }
    }
}

void TestSpecies::applicationDirectoryIgnoresWorkingDirectory()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // The working directory is restored before any comparison, so a failure cannot leave later
    // tests inside a folder that is removed at scope end.
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const std::string directory = applicationDirectory();
    QDir::setCurrent(saved);

    // The result ends with a slash, the same form directoryOf produces.
    QCOMPARE(QString::fromStdString(directory), QCoreApplication::applicationDirPath() + '/');
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, which applicationDirPath needs.
QTEST_GUILESS_MAIN(TestSpecies)
#include "tst_species.moc"
