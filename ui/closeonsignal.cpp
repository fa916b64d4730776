#include "ui/closeonsignal.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int HandledSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Shared with the signal handler, which may touch nothing else.
int pipeEnds[2] = {-1, -1};
// Lock-free, so safe in a handler. Any thread may take a signal sent to the
// process, and two may take two at once: only an atomic test-and-set lets
// exactly one of them be the first.
std::atomic_flag signalReceived = ATOMIC_FLAG_INIT;

// The errors written by reportOnStandardError since the handlers were put in
// place (the main thread's alone).
QStringList reportedErrors;

extern "C" void onEndSignal(int signalNumber)
{
    if (signalReceived.test_and_set()) {
        // Asked twice: end now, as the signal would have without us.
        std::signal(signalNumber, SIG_DFL);
        ::raise(signalNumber);
        return;
    }
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

void setAction(int signalNumber, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

bool reportOnStandardError(const QWidget *window, const QString &message)
{
    if (!window || !window->property(ClosingOnSignal).toBool())
        return false;
    // The planner closes with the main window and meets the same settings
    // file: one line says it.
    if (!reportedErrors.contains(message)) {
        reportedErrors << message;
        std::fprintf(stderr, "tarvello: %s\n", message.toLocal8Bit().constData());
    }
    return true;
}

CloseOnSignal::CloseOnSignal(QWidget &mainWindow, QObject *parent) : QObject(parent), mainWindow_(&mainWindow)
{
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    signalReceived.clear();
    reportedErrors.clear();
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (::read(pipeEnds[0], &byte, 1) > 0) {
        }
        closeProgram();
    });
    for (const int signalNumber : HandledSignals)
        setAction(signalNumber, onEndSignal);
}

CloseOnSignal::~CloseOnSignal()
{
    if (!notifier_)
        return;
    for (const int signalNumber : HandledSignals)
        setAction(signalNumber, SIG_DFL);
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

bool CloseOnSignal::closeFailed() const
{
    return !reportedErrors.isEmpty();
}

void CloseOnSignal::closeProgram()
{
    // The modal windows first, innermost first: each runs a nested event
    // loop over the main window, and the main window's close must not wait
    // for a person to answer them.
    for (int guard = 0; guard < 16; ++guard) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == mainWindow_)
            break;
        modal->close();
        if (modal->isVisible())
            modal->hide(); // a window that refuses to close is hidden all the same
    }
    if (mainWindow_) {
        mainWindow_->setProperty(ClosingOnSignal, true);
        mainWindow_->close();
    }
}
