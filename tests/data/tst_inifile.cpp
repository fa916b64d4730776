// The INI file: Windows lookup rules, integer syntax, writing back without
// losing what the program does not own, and saves that fail cleanly.
#include "core/apperror.h"
#include "data/inifile.h"

#include <QtTest>

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

std::string toStd(const QString &text)
{
    return text.toStdString();
}

// Every name in the folder, so that a stray temporary file shows.
QStringList folderListing(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void readString_data();
    void readString();
    void readInteger_data();
    void readInteger();
    void readBool_data();
    void readBool();
    void missingFileReadsDefaults();
    void write_data();
    void write();
    void hostileContent_data();
    void hostileContent();
    void oversizedFileIsNotRead_data();
    void oversizedFileIsNotRead();
    void saveFailure_data();
    void saveFailure();
    void failedWriteLeavesOldFile();
    void saveKeepsPermissions();
    void saveKeepsSymbolicLink();
};

void TestIniFile::readString_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("plain") << QByteArray("[Font]\nName=Arial\n") << "Font"
                           << "Name" << QByteArray("Arial");
    QTest::newRow("section and key in any case") << QByteArray("[nORMALfONT]\nnAmE=Arial\n") << "NormalFont"
                                                 << "Name" << QByteArray("Arial");
    QTest::newRow("blanks around key and value trimmed, comma kept")
        << QByteArray("[Font]\n \t Name \t=  Arial, Narrow \t\n") << "Font"
        << "Name" << QByteArray("Arial, Narrow");
    QTest::newRow("CR LF line ends") << QByteArray("[Font]\r\nName=Arial\r\nSize=9\r\n") << "Font"
                                     << "Name" << QByteArray("Arial");
    QTest::newRow("last line without line end") << QByteArray("[Font]\r\nName=Arial") << "Font"
                                                << "Name" << QByteArray("Arial");
    QTest::newRow("value raw: quotes, escapes, semicolon")
        << QByteArray("[Font]\nName=\"A\\tB\" ; not a comment\n") << "Font"
        << "Name" << QByteArray("\"A\\tB\" ; not a comment");
    QTest::newRow("equals sign inside the value") << QByteArray("[Font]\nName=a=b\n") << "Font"
                                                  << "Name" << QByteArray("a=b");
    QTest::newRow("empty value is empty, not the default") << QByteArray("[Font]\nName=\n") << "Font"
                                                           << "Name" << QByteArray("");
    QTest::newRow("missing section") << QByteArray("[Other]\nName=Arial\n") << "Font"
                                     << "Name" << QByteArray("DEF");
    QTest::newRow("missing key") << QByteArray("[Font]\nSize=9\n") << "Font"
                                 << "Name" << QByteArray("DEF");
    QTest::newRow("key in the next section does not count") << QByteArray("[Font]\n[Other]\nName=Arial\n") << "Font"
                                                            << "Name" << QByteArray("DEF");
    QTest::newRow("key before any section does not count") << QByteArray("Name=Arial\n[Font]\n") << "Font"
                                                           << "Name" << QByteArray("DEF");
    QTest::newRow("duplicated section: the first wins")
        << QByteArray("[Font]\nName=First\n[Other]\n[FONT]\nName=Second\n") << "Font"
        << "Name" << QByteArray("First");
    QTest::newRow("duplicated section: only the first is searched")
        << QByteArray("[Font]\nSize=9\n[Font]\nName=Second\n") << "Font"
        << "Name" << QByteArray("DEF");
    QTest::newRow("duplicated key: the first wins") << QByteArray("[Font]\nName=First\nNAME=Second\n") << "Font"
                                                    << "Name" << QByteArray("First");
    QTest::newRow("line without equals sign is no key") << QByteArray("[Font]\nName\nName Arial\n") << "Font"
                                                        << "Name" << QByteArray("DEF");
    QTest::newRow("line without equals sign before the key") << QByteArray("[Font]\nName\nName=Arial\n") << "Font"
                                                             << "Name" << QByteArray("Arial");
    QTest::newRow("blanks inside the brackets and text after them")
        << QByteArray("  [ Font ] trailing\nName=Arial\n") << "Font"
        << "Name" << QByteArray("Arial");
    QTest::newRow("bracket without its close is no section") << QByteArray("[Font]\n[Font\nName=Arial\n") << "Font"
                                                             << "Name" << QByteArray("Arial");
    QTest::newRow("byte order mark before the first section")
        << QByteArray("\xEF\xBB\xBF[Font]\nName=Arial\n") << "Font"
        << "Name" << QByteArray("Arial");
    QTest::newRow("value ends at a NUL byte") << QByteArray("[Font]\nName=Ari\0al\n", 19) << "Font"
                                              << "Name" << QByteArray("Ari");
    QTest::newRow("blanks before a NUL byte are trailing blanks")
        << QByteArray("[Font]\nName=Ari \t\0al\n", 21) << "Font"
        << "Name" << QByteArray("Ari");
    QTest::newRow("lone CR is no line end") << QByteArray("[Font]\nSize=9\rName=Arial\n") << "Font"
                                            << "Size" << QByteArray("9\rName=Arial");
    QTest::newRow("UTF-8 name") << QByteArray("[Font]\nName=Fraktur \xC3\xBC\n") << "Font"
                                << "Name" << QByteArray("Fraktur \xC3\xBC");
}

void TestIniFile::readString()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    writeBytes(path, content);
    const IniFile file(toStd(path));
    const std::string value = file.readString(toStd(section), toStd(key), "DEF");
    QCOMPARE(QByteArray(value.data(), qsizetype(value.size())), expected);
}

void TestIniFile::readInteger_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");

    // The default is 42.
    QTest::newRow("decimal") << QByteArray("12") << 12;
    QTest::newRow("negative") << QByteArray("-16") << -16;
    QTest::newRow("plus sign") << QByteArray("+5") << 5;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    QTest::newRow("blanks trimmed") << QByteArray("  7 \t") << 7;
    QTest::newRow("dollar hex") << QByteArray("$1F") << 31;
    QTest::newRow("negative dollar hex") << QByteArray("-$10") << -16;
    QTest::newRow("0x hex") << QByteArray("0x1") << 1;
    QTest::newRow("0X hex mixed case digits") << QByteArray("0XaB") << 171;
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483647 - 1);
    QTest::newRow("hex uses all 32 bits") << QByteArray("0xFFFFFFFF") << -1;
    QTest::newRow("hex sign bit") << QByteArray("$80000000") << int(-2147483647 - 1);
    QTest::newRow("hex many leading zeros") << QByteArray("$00000000000000FF") << 255;

    QTest::newRow("empty") << QByteArray("") << 42;
    QTest::newRow("word") << QByteArray("yes") << 42;
    QTest::newRow("trailing letters") << QByteArray("12abc") << 42;
    QTest::newRow("decimal point") << QByteArray("1.5") << 42;
    QTest::newRow("inner blank") << QByteArray("1 2") << 42;
    QTest::newRow("sign alone") << QByteArray("-") << 42;
    QTest::newRow("dollar alone") << QByteArray("$") << 42;
    QTest::newRow("0x alone") << QByteArray("0x") << 42;
    QTest::newRow("bad hex digit") << QByteArray("$1G") << 42;
    QTest::newRow("0x after a sign") << QByteArray("-0x10") << 42;
    QTest::newRow("sign after dollar") << QByteArray("$-10") << 42;
    QTest::newRow("one above the range") << QByteArray("2147483648") << 42;
    QTest::newRow("one below the range") << QByteArray("-2147483649") << 42;
    QTest::newRow("far above the range") << QByteArray("99999999999999999999999999") << 42;
    QTest::newRow("far below the range") << QByteArray("-99999999999999999999999999") << 42;
    QTest::newRow("hex above 32 bits") << QByteArray("0x100000000") << 42;
    QTest::newRow("negative hex above 32 bits") << QByteArray("-$100000000") << 42;
    QTest::newRow("100000 digits") << QByteArray(100000, '9') << 42;
}

void TestIniFile::readInteger()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    writeBytes(path, "[S]\nK=" + value + "\n");
    QCOMPARE(IniFile(toStd(path)).readInteger("S", "K", 42), expected);
}

void TestIniFile::readBool_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");

    QTest::newRow("1") << QByteArray("1") << false << true;
    QTest::newRow("0") << QByteArray("0") << true << false;
    QTest::newRow("any other integer") << QByteArray("5") << false << true;
    QTest::newRow("negative") << QByteArray("-1") << false << true;
    QTest::newRow("hex zero") << QByteArray("0x0") << true << false;
    QTest::newRow("word gives default false") << QByteArray("yes") << false << false;
    QTest::newRow("word gives default true") << QByteArray("no") << true << true;
    QTest::newRow("out of range gives default") << QByteArray("4294967296") << false << false;
}

void TestIniFile::readBool()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    writeBytes(path, "[S]\nK=" + value + "\n");
    QCOMPARE(IniFile(toStd(path)).readBool("S", "K", defaultValue), expected);
}

void TestIniFile::missingFileReadsDefaults()
{
    QTemporaryDir dir;
    const IniFile file(toStd(dir.filePath("absent.ini")));
    QCOMPARE(file.readString("S", "K", "DEF"), std::string("DEF"));
    QCOMPARE(file.readInteger("S", "K", -16), -16);
    QCOMPARE(file.readBool("S", "K", true), true);
    QVERIFY(!QFile::exists(dir.filePath("absent.ini")));
}

void TestIniFile::write_data()
{
    QTest::addColumn<QByteArray>("before");  // "<none>" for no file
    QTest::addColumn<QStringList>("writes"); // section|key|value
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("new file") << QByteArray("<none>") << QStringList{"A|x|1", "A|y|2", "B|z|3"}
                              << QByteArray("[A]\nx=1\ny=2\n\n[B]\nz=3\n");
    QTest::newRow("value replaced, key and section keep their spelling")
        << QByteArray("[normalfont]\nNAME=Arial, Narrow\nsize = 9\n")
        << QStringList{"NormalFont|Name|Times New Roman", "NormalFont|Size|12"}
        << QByteArray("[normalfont]\nNAME=Times New Roman\nsize=12\n");
    QTest::newRow("foreign sections, keys and comments kept")
        << QByteArray("; written by hand\n[Other]\nKey=1\n\n[A]\n; about x\nx=0\nmine=7\n")
        << QStringList{"A|x|5", "A|y|6"}
        << QByteArray("; written by hand\n[Other]\nKey=1\n\n[A]\n; about x\nx=5\nmine=7\ny=6\n");
    QTest::newRow("new key goes before the blank lines ending the section")
        << QByteArray("[A]\nx=1\n\n\n[B]\nz=3\n") << QStringList{"A|y|2"}
        << QByteArray("[A]\nx=1\ny=2\n\n\n[B]\nz=3\n");
    QTest::newRow("new key in an empty last section")
        << QByteArray("[A]\n") << QStringList{"A|x|1"} << QByteArray("[A]\nx=1\n");
    QTest::newRow("new section after a file without a last line end")
        << QByteArray("[Other]\nKey=1") << QStringList{"A|x|1"} << QByteArray("[Other]\nKey=1\n\n[A]\nx=1\n");
    QTest::newRow("new key after a last line without line end")
        << QByteArray("[A]\nx=1") << QStringList{"A|y|2"} << QByteArray("[A]\nx=1\ny=2\n");
    QTest::newRow("CR LF file stays CR LF") << QByteArray("[A]\r\nx=1\r\n") << QStringList{"A|x|2", "A|y|3", "B|z|4"}
                                            << QByteArray("[A]\r\nx=2\r\ny=3\r\n\r\n[B]\r\nz=4\r\n");
    QTest::newRow("duplicated section: writes go to the first")
        << QByteArray("[A]\nx=1\n[a]\nx=9\ny=9\n") << QStringList{"A|x|2", "A|y|3"}
        << QByteArray("[A]\nx=2\ny=3\n[a]\nx=9\ny=9\n");
    QTest::newRow("lines without equals sign kept, key added")
        << QByteArray("[A]\njunk line\nx\n") << QStringList{"A|x|1"} << QByteArray("[A]\njunk line\nx\nx=1\n");
    QTest::newRow("unowned lines kept byte for byte")
        << QByteArray("[Other]  \r\n\tKey = 1 \n[A]\nx=1\n") << QStringList{"A|x|2"}
        << QByteArray("[Other]  \r\n\tKey = 1 \n[A]\nx=2\n");
    QTest::newRow("line break in a value cannot make a line")
        << QByteArray("<none>") << QStringList{"A|x|1\n[B]\r\ny=2"} << QByteArray("[A]\nx=1 [B]  y=2\n");
    QTest::newRow("empty file") << QByteArray("") << QStringList{"A|x|1"} << QByteArray("[A]\nx=1\n");
}

void TestIniFile::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, writes);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    if (before != "<none>")
        writeBytes(path, before);
    IniFile file(toStd(path));
    for (const QString &write : writes) {
        const QStringList parts = write.split('|');
        file.writeString(toStd(parts[0]), toStd(parts[1]), toStd(parts[2]));
    }
    file.save();
    QCOMPARE(readBytes(path), after);
    QCOMPARE(folderListing(dir.path()), QStringList{"t.ini"});

    // What was written reads back through a fresh file.
    const IniFile reread(toStd(path));
    for (const QString &write : writes) {
        const QStringList parts = write.split('|');
        const std::string expected = toStd(QString(parts[2]).replace('\n', ' ').replace('\r', ' '));
        QCOMPARE(reread.readString(toStd(parts[0]), toStd(parts[1]), "DEF"), expected);
    }
}

void TestIniFile::hostileContent_data()
{
    QTest::addColumn<QByteArray>("content");

    // Up to the size that is read: a larger file is not read at all (below).
    const int size = 60 * 1024;
    QTest::newRow("60 KB line") << QByteArray(size, 'x') + "\n";
    QTest::newRow("60 KB key line") << "[S]\n" + QByteArray(size, 'K') + "=1\n";
    QTest::newRow("60 KB value") << "[S]\nK=" + QByteArray(size, '7') + "\n";
    QTest::newRow("60 KB section name") << "[" + QByteArray(size, 'S') + "]\n";
    QTest::newRow("60 KB of brackets") << QByteArray(size, '[') + "\n";
    QTest::newRow("60 KB of equals signs") << "[S]\n" + QByteArray(size, '=') + "\n";
    QTest::newRow("10000 short lines") << QByteArray("[S]\nK\n").repeated(5000);
    QTest::newRow("NUL bytes") << QByteArray("[S]\0\n\0K=\0\n\0\0\0\n", 14);
    QByteArray noise(size, '\0');
    std::mt19937 generator(20240611);
    for (char &c : noise)
        c = static_cast<char>(generator() & 0xFF);
    QTest::newRow("random binary") << noise + "\n";
}

void TestIniFile::hostileContent()
{
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    writeBytes(path, content);
    IniFile file(toStd(path));
    QCOMPARE(file.readInteger("Orientation", "Table", 1), 1);
    QCOMPARE(file.readString("NormalFont", "Name", "Times New Roman"), std::string("Times New Roman"));

    file.writeInteger("Orientation", "Table", 0);
    file.save();
    const QByteArray saved = readBytes(path);
    QVERIFY(saved.startsWith(content));
    QCOMPARE(IniFile(toStd(path)).readInteger("Orientation", "Table", 1), 0);
}

void TestIniFile::oversizedFileIsNotRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("1 MB line") << "[Orientation]\nTable=0\n" + QByteArray(1 << 20, 'x') + "\n";
    QTest::newRow("one byte too many") << "[Orientation]\nTable=0\n" + QByteArray(64 * 1024 - 21, '\n');
}

// A file above 64 KB is no settings file of ours: it reads as empty (every
// key its default), and a save replaces it with the keys written.
void TestIniFile::oversizedFileIsNotRead()
{
    QFETCH(QByteArray, content);
    QVERIFY(content.size() > qsizetype(IniFile::MaxFileSize));
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    writeBytes(path, content);
    IniFile file(toStd(path));
    QCOMPARE(file.readInteger("Orientation", "Table", 1), 1);
    file.writeInteger("Orientation", "Normal", 1);
    file.save();
    QCOMPARE(readBytes(path), QByteArray("[Orientation]\nNormal=1\n"));
}

void TestIniFile::saveFailure_data()
{
    QTest::addColumn<QString>("relativePath"); // within a folder holding "file" and "folder.ini/"

    QTest::newRow("parent is a regular file") << "file/t.ini";
    QTest::newRow("parent missing") << "missing/t.ini";
    QTest::newRow("the file is a folder") << "folder.ini";
    QTest::newRow("the file is a pipe") << "pipe.ini";
}

void TestIniFile::saveFailure()
{
    QFETCH(QString, relativePath);

    QTemporaryDir dir;
    writeBytes(dir.filePath("file"), "keep me\n");
    QVERIFY(QDir(dir.path()).mkdir("folder.ini"));
    QCOMPARE(::mkfifo(toStd(dir.filePath("pipe.ini")).c_str(), 0600), 0);
    const QStringList listing = folderListing(dir.path());

    const std::string path = toStd(dir.filePath(relativePath));
    // Reading must not wait for a writer of the pipe.
    IniFile file(path);
    QCOMPARE(file.readInteger("S", "K", 3), 3);
    file.writeInteger("S", "K", 4);
    try {
        file.save();
        QFAIL("the save was reported as done");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), "Unable to write to " + path);
    }
    QCOMPARE(folderListing(dir.path()), listing);
    QCOMPARE(readBytes(dir.filePath("file")), QByteArray("keep me\n"));
    QVERIFY(QFileInfo(dir.filePath("folder.ini")).isDir());
}

// A disk that fills up during the save: the old file stays whole.
void TestIniFile::failedWriteLeavesOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    const QByteArray old = "; mine\n[S]\nK=1\n";
    writeBytes(path, old);

    IniFile file(toStd(path));
    file.writeString("S", "Long", std::string(100000, 'v'));

    struct rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString message;
    try {
        file.save();
    } catch (const AppError &error) {
        message = QString::fromStdString(error.message());
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(message, "Unable to write to " + path);
    QCOMPARE(readBytes(path), old);
    QCOMPARE(folderListing(dir.path()), QStringList{"t.ini"});
}

void TestIniFile::saveKeepsPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    writeBytes(path, "[S]\nK=1\n");
    QCOMPARE(::chmod(toStd(path).c_str(), 0640), 0);

    IniFile file(toStd(path));
    file.writeInteger("S", "K", 2);
    file.save();
    struct stat info {};
    QCOMPARE(::stat(toStd(path).c_str(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

void TestIniFile::saveKeepsSymbolicLink()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("real.ini");
    const QString link = dir.filePath("link.ini");
    writeBytes(target, "[S]\nK=1\n");
    QVERIFY(QFile::link(target, link));

    IniFile file(toStd(link));
    file.writeInteger("S", "K", 2);
    file.save();
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(target), QByteArray("[S]\nK=2\n"));
    QCOMPARE(folderListing(dir.path()), (QStringList{"link.ini", "real.ini"}));
}

QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
