// The program as started by a user, in a program folder of its own: kill,
// logout and Ctrl+C (SIGTERM, SIGHUP, SIGINT) close it as File > Exit does,
// so that the settings file is written; a second signal ends it at once.
// A save that fails on the way is said on standard error.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// A copy of the program beside the species files: it finds its files and
// writes its settings beside itself.
struct StartedProgram {
    QTemporaryDir dir;
    QString settingsPath = dir.filePath("tarvello.ini");
    QProcess process;

    // QProcess::SeparateChannels keeps the standard error for the test to read.
    bool start(QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        for (const char *name : {"HardwoodTable.txt", "SoftwoodTable.txt", "ImportedWoodTable.txt"})
            if (!QFile::copy(QStringLiteral(SPECIES_DIR "/") + name, dir.filePath(name)))
                return false;
        const QString program = dir.filePath("tarvello");
        if (!QFile::copy(QStringLiteral(TARVELLO_EXECUTABLE), program))
            return false;
        process.setProcessChannelMode(channels);
        process.start(program, {});
        return process.waitForStarted(10000);
    }

    // The files the program may write are at most `bytes` long, as after
    // `ulimit -f` in a shell; the signal that a longer write raises keeps
    // its default action, ending the process, unless the program ignores it.
    void limitFileSize(rlim_t bytes)
    {
        process.setChildProcessModifier([bytes] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }

    // Whether the program has put its own handler on `signalNumber` (the
    // SigCgt mask of /proc), so that a signal sent now is its to answer.
    bool catches(int signalNumber) const
    {
        QFile status(QString("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("SigCgt:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1;
        }
        return false;
    }

    void send(int signalNumber) const { ::kill(pid_t(process.processId()), signalNumber); }
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

int keyCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(file.readAll().count('='));
}

} // namespace

class TestSignals : public QObject {
    Q_OBJECT
private slots:
    void signalClosesAndSaves_data();
    void signalClosesAndSaves();
    void secondSignalEndsAtOnce();
    void failedSaveIsReported();
};

void TestSignals::signalClosesAndSaves_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestSignals::signalClosesAndSaves()
{
    QFETCH(int, signalNumber);
    StartedProgram program;
    QVERIFY(program.start());
    QTRY_VERIFY_WITH_TIMEOUT(program.catches(signalNumber), 20000);
    QVERIFY(!QFile::exists(program.settingsPath));

    program.send(signalNumber);
    QVERIFY(program.process.waitForFinished(20000));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 0);
    // The fifteen settings and the twelve keys of the main window's last inputs.
    QCOMPARE(keyCount(program.settingsPath), 15 + 12);
}

// Two signals before the program could answer the first: the second ends
// it at once, as the signal would without the program's handler. (While the
// program is stopped both wait; they are delivered together on SIGCONT.)
void TestSignals::secondSignalEndsAtOnce()
{
    StartedProgram program;
    QVERIFY(program.start());
    QTRY_VERIFY_WITH_TIMEOUT(program.catches(SIGTERM) && program.catches(SIGINT), 20000);

    program.send(SIGSTOP);
    program.send(SIGTERM);
    program.send(SIGINT);
    program.send(SIGCONT);
    QVERIFY(program.process.waitForFinished(20000));
    QCOMPARE(program.process.exitStatus(), QProcess::CrashExit);
    QVERIFY(!QFile::exists(program.settingsPath));
}

// Settings too large for the program's file-size limit: the save at the
// signal fails instead of the limit's signal ending the program, says so
// once, ends with a status that says it failed, and leaves the old file as
// it was and no temporary file beside it.
void TestSignals::failedSaveIsReported()
{
    StartedProgram program;
    // Lines the program keeps as they are, past the limit of 4 KB.
    const QByteArray oldSettings = "[Notes]\n" + QByteArray("; a line of notes kept as it is\n").repeated(300);
    QFile file(program.settingsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(oldSettings), oldSettings.size());
    file.close();
    program.limitFileSize(4096);
    QVERIFY(program.start(QProcess::SeparateChannels));
    QTRY_VERIFY_WITH_TIMEOUT(program.catches(SIGTERM), 20000);

    program.send(SIGTERM);
    QVERIFY(program.process.waitForFinished(20000));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 3); // a save that failed is no success
    const QString err = QString::fromLocal8Bit(program.process.readAllStandardError());
    QVERIFY2(err.count("tarvello: Unable to write to " + program.settingsPath + ".\n") == 1, qPrintable(err));
    QCOMPARE(contents(program.settingsPath), oldSettings);
    QCOMPARE(QDir(program.dir.path()).entryList({"tarvello.ini*"}, QDir::AllEntries | QDir::Hidden),
             QStringList{"tarvello.ini"});
}

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
