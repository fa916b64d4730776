// Whole files read with a limit and replaced in one step: what a full disk,
// a file-size limit, links and folders leave behind.
#include "data/safefile.h"
#include "smallfilesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

std::string local(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A limit on the size of the files this process writes, as `ulimit -f`
// sets; the signal it raises is ignored, so that a write fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void replaces();
    void fileSizeLimitKeepsTheOldFile();
    void fullDiskKeepsTheOldFile();
    void links();
    void reading();
    void longNamesAndStaleFiles();
};

void TestSafeFile::replaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    QCOMPARE(replaceFileContents(local(path), "new\n"), 0);
    QCOMPARE(readBytes(path), QByteArray("new\n"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(replaceFileContents(local(path), "newer\n"), 0);
    QCOMPARE(readBytes(path), QByteArray("newer\n"));
    // The new file keeps the old one's permissions.
    QVERIFY(QFile::permissions(path).testFlag(QFileDevice::ReadOwner));
    QVERIFY(!QFile::permissions(path).testFlag(QFileDevice::ReadOther));
    QCOMPARE(entries(dir.path()), QStringList{"out.csv"});
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QCOMPARE(replaceFileContents(local(dir.filePath("folder")), "x"), EISDIR);
    QCOMPARE(replaceFileContents(local(dir.filePath("missing/out.csv")), "x"), ENOENT);
}

// Under a file-size limit the write fails part way: the old file stays whole
// and the cut-off new one is removed.
void TestSafeFile::fileSizeLimitKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.csv");
    writeBytes(path, "the old plan\n");
    int error = 0;
    {
        const FileSizeLimit limit(1000);
        error = replaceFileContents(local(path), std::string(5000, 'x'));
    }
    QCOMPARE(error, EFBIG);
    QCOMPARE(readBytes(path), QByteArray("the old plan\n"));
    QCOMPARE(entries(dir.path()), QStringList{"plan.csv"});
}

void TestSafeFile::fullDiskKeepsTheOldFile()
{
    SmallFilesystem disk(8);
    if (!disk.mounted())
        QSKIP("mounting a small tmpfs needs root");
    const QString path = disk.filePath("plan.csv");
    writeBytes(path, "the old plan\n");
    QCOMPARE(replaceFileContents(local(path), std::string(20000, 'x')), ENOSPC);
    QCOMPARE(readBytes(path), QByteArray("the old plan\n"));
    QCOMPARE(disk.entries(), QStringList{"plan.csv"});
    QCOMPARE(replaceFileContents(local(disk.filePath("new.csv")), std::string(20000, 'x')), ENOSPC);
    QCOMPARE(disk.entries(), QStringList{"plan.csv"});
    QCOMPARE(QString::fromStdString(systemErrorText(ENOSPC)), QString("No space left on device"));
}

// Through a link the file it points to is replaced and the link stays; a
// link that points nowhere is itself replaced, and nothing is made where it
// pointed.
void TestSafeFile::links()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("target.ini"), "old\n");
    QVERIFY(QFile::link(dir.filePath("target.ini"), dir.filePath("link.ini")));
    QCOMPARE(replaceFileContents(local(dir.filePath("link.ini")), "new\n"), 0);
    QVERIFY(QFileInfo(dir.filePath("link.ini")).isSymLink());
    QCOMPARE(readBytes(dir.filePath("target.ini")), QByteArray("new\n"));

    QVERIFY(QFile::link(dir.filePath("gone/away.csv"), dir.filePath("dangling.csv")));
    QCOMPARE(replaceFileContents(local(dir.filePath("dangling.csv")), "data\n"), 0);
    QVERIFY(!QFileInfo(dir.filePath("dangling.csv")).isSymLink());
    QCOMPARE(readBytes(dir.filePath("dangling.csv")), QByteArray("data\n"));
    QVERIFY(!QFileInfo::exists(dir.filePath("gone")));
}

void TestSafeFile::reading()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("small"), "12345");
    WholeFile file = readWholeFile(local(dir.filePath("small")), 5);
    QCOMPARE(int(file.status), int(WholeFile::Status::Read));
    QCOMPARE(QByteArray::fromStdString(file.content), QByteArray("12345"));
    file = readWholeFile(local(dir.filePath("small")), 4);
    QCOMPARE(int(file.status), int(WholeFile::Status::TooLarge));
    QVERIFY(file.content.empty());
    file = readWholeFile(local(dir.filePath("missing")), 4);
    QCOMPARE(int(file.status), int(WholeFile::Status::Missing));
    QCOMPARE(file.systemError, ENOENT);
    file = readWholeFile(local(dir.path()), 4);
    QCOMPARE(int(file.status), int(WholeFile::Status::NotRegular));
    QCOMPARE(file.systemError, EISDIR);
    // A named pipe without a writer is refused, not waited on.
    QCOMPARE(::mkfifo(local(dir.filePath("pipe")).c_str(), 0600), 0);
    file = readWholeFile(local(dir.filePath("pipe")), 4);
    QCOMPARE(int(file.status), int(WholeFile::Status::NotRegular));
    // A file the system gives no size is read to its end.
    file = readWholeFile("/proc/self/status", 65536);
    QCOMPARE(int(file.status), int(WholeFile::Status::Read));
    QVERIFY(QByteArray::fromStdString(file.content).startsWith("Name:"));
    file = readWholeFile(std::string("a\0b", 3), 4);
    QCOMPARE(int(file.status), int(WholeFile::Status::Failed));
    QCOMPARE(file.systemError, EINVAL);
}

// A name as long as a folder holds still gets a temporary file beside it;
// one a killed process left is found and removed.
void TestSafeFile::longNamesAndStaleFiles()
{
    QTemporaryDir dir;
    const QString longName = QString(251, 'o') + ".pdf";
    QCOMPARE(replaceFileContents(local(dir.filePath(longName)), "pdf\n"), 0);
    QCOMPARE(readBytes(dir.filePath(longName)), QByteArray("pdf\n"));

    // No process has the largest id: its temporary file is stale.
    const QString stale = QString(200, 'o') + ".tmp2147483646-0";
    writeBytes(dir.filePath(stale), "half");
    const QString other = QString(200, 'o') + ".tmpx-0";
    writeBytes(dir.filePath(other), "not ours");
    removeStaleTemporaryFiles(local(dir.filePath(longName)));
    QStringList expected{longName, other};
    expected.sort();
    QStringList found = entries(dir.path());
    found.sort();
    QCOMPARE(found, expected);
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
