// Linked into the start-up benchmarks beside an unchanged main(): ends the
// process as soon as the first main window (a QMainWindow) has been shown
// and painted, and prints the peak resident memory up to then. Timing the
// whole process from outside then gives the start-up time to a painted
// window, without the shutdown.
//
// The watch is installed while the application object is constructed, so
// main() needs no change.
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMetaObject>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            const auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && qobject_cast<const QMainWindow *>(widget->window())) {
                seen_ = true;
                // Queued: the whole window is painted and flushed first.
                QMetaObject::invokeMethod(this, &FirstPaintWatch::finish, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void finish()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak_rss_kb %ld\n", usage.ru_maxrss);
        std::fflush(stdout);
        _exit(0);
    }

    bool seen_ = false;
};

void installFirstPaintWatch()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintWatch(application));
    alarm(60); // a window that never paints ends the run as a failure
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstPaintWatch)
