// The end signals (SIGTERM, SIGHUP, SIGINT) close the program as File > Exit
// does: open modal windows first, then the main window, which writes the
// settings file.
#include "app/programwindows.h"
#include "testsupport.h"
#include "ui/aboutdialog.h"
#include "ui/closeonsignal.h"
#include "ui/movementplannerwindow.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

struct ProgramFolder {
    QTemporaryDir dir;
    QString settingsPath = dir.filePath("tarvello.ini");

    ProgramFolder()
    {
        for (const char *name : {"HardwoodTable.txt", "SoftwoodTable.txt", "ImportedWoodTable.txt"})
            QFile::copy(QStringLiteral(SPECIES_DIR "/") + name, dir.filePath(name));
    }
    ProgramFiles files() const { return {(dir.path() + "/").toStdString(), settingsPath.toStdString()}; }
};

// Standard error goes to a file while this lives; lines() gives what was
// written there.
class CapturedStandardError {
public:
    CapturedStandardError()
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        if (file_.open())
            ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~CapturedStandardError() { restore(); }
    CapturedStandardError(const CapturedStandardError &) = delete;
    CapturedStandardError &operator=(const CapturedStandardError &) = delete;

    QStringList lines()
    {
        restore();
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    QTemporaryFile file_;
    int saved_ = -1;
};

int keyCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(file.readAll().count('='));
}

} // namespace

class TestCloseOnSignal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void closesAndSaves_data();
    void closesAndSaves();
    void saveErrorGoesToStandardError();
    void defaultActionsComeBack();

private:
    TestDialogs dialogs_;
};

void TestCloseOnSignal::initTestCase()
{
    useProgramFont();
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestCloseOnSignal::closesAndSaves_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("modalOpen");
    QTest::newRow("SIGTERM") << SIGTERM << false;
    QTest::newRow("SIGHUP") << SIGHUP << false;
    QTest::newRow("SIGINT") << SIGINT << false;
    QTest::newRow("SIGTERM over the About dialog") << SIGTERM << true;
    QTest::newRow("SIGHUP over the About dialog") << SIGHUP << true;
}

void TestCloseOnSignal::closesAndSaves()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, modalOpen);

    ProgramFolder folder;
    QPrinter printer;
    ProgramWindows windows(folder.files(), printer, dialogs_);
    const CloseOnSignal closeOnSignal(*windows.mainWindow);
    QVERIFY(closeOnSignal.isActive());
    windows.showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(windows.mainWindow.get()));
    QVERIFY(!QFile::exists(folder.settingsPath));

    // The signal comes while the About dialog runs its own event loop, or
    // while only the main window is open.
    bool modalShown = false;
    bool modalReturned = !modalOpen;
    if (modalOpen) {
        QTimer::singleShot(0, windows.mainWindow.get(), [&] {
            QTimer::singleShot(50, windows.mainWindow.get(), [&] {
                const QWidget *about = QApplication::activeModalWidget();
                modalShown = about && about->objectName() == "AboutDialog" && about->isVisible();
                std::raise(signalNumber);
            });
            windows.mainWindow->showAbout();
            modalReturned = true;
        });
    } else {
        std::raise(signalNumber);
    }

    QTRY_VERIFY(!windows.mainWindow->isVisible());
    QTRY_VERIFY(modalReturned);
    QCOMPARE(modalShown, modalOpen);
    QVERIFY(!windows.mainWindow->findChild<QDialog *>("AboutDialog"));
    // The fifteen settings and the twelve keys of the main window's last inputs.
    QCOMPARE(keyCount(folder.settingsPath), 15 + 12);
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    QVERIFY(!closeOnSignal.closeFailed());
}

// A close by a signal that cannot write the settings (their folder is a
// file) reports it on standard error and ends: no box waits for an answer,
// for the main window nor for the planner, and the one file that both could
// not write is named once.
void TestCloseOnSignal::saveErrorGoesToStandardError()
{
    ProgramFolder folder;
    QFile blocker(folder.dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString settingsPath = folder.dir.filePath("blocker/tarvello.ini");
    QPrinter printer;
    ProgramWindows windows(ProgramFiles{(folder.dir.path() + "/").toStdString(), settingsPath.toStdString()}, printer,
                           dialogs_);
    const CloseOnSignal closeOnSignal(*windows.mainWindow);
    windows.showMainWindow();
    windows.mainWindow->showMovementPlanner();
    QVERIFY(QTest::qWaitForWindowExposed(windows.mainWindow.get()));

    // A box would wait for an answer: it is closed here and noted.
    QString boxShown;
    onNextModal([&boxShown](QWidget *modal) { boxShown = modal->metaObject()->className(); });
    CapturedStandardError err;
    std::raise(SIGTERM);
    QTRY_VERIFY(!windows.mainWindow->isVisible());
    QVERIFY(!windows.mainWindow->planner()->isVisible());
    QCOMPARE(boxShown, QString());
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    QCOMPARE(err.lines().filter(QRegularExpression("^tarvello: ")),
             QStringList{"tarvello: Unable to write to " + settingsPath + "."});
    QVERIFY(closeOnSignal.closeFailed());
}

// Once the program no longer listens, a signal does what it would have
// done without it.
void TestCloseOnSignal::defaultActionsComeBack()
{
    QWidget window;
    {
        const CloseOnSignal closeOnSignal(window);
        struct sigaction action {};
        QVERIFY(::sigaction(SIGTERM, nullptr, &action) == 0);
        QVERIFY(action.sa_handler != SIG_DFL);
    }
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction action {};
        QVERIFY(::sigaction(signalNumber, nullptr, &action) == 0);
        QVERIFY(action.sa_handler == SIG_DFL);
    }
}

QTEST_MAIN(TestCloseOnSignal)
#include "tst_closeonsignal.moc"
