#pragma once
// Ends the program as File > Exit does when the system asks it to end: on
// SIGTERM (kill, logout), SIGHUP (the terminal or session went away) and
// SIGINT (Ctrl+C), the open modal windows are closed, then the main window,
// whose close writes the settings file. A second signal before the program
// has ended ends it at once, with the signal's default action.
//
// The signal handler only writes the signal's number to a pipe; the main
// thread reads it through a QSocketNotifier and closes the windows there.
// One instance at a time; it restores the default actions when destroyed.

#include <QObject>
#include <QPointer>
#include <QString>

class QSocketNotifier;
class QWidget;

// Set on the main window (true) before a signal closes it: an error met by
// that close (a settings file that cannot be written) goes to standard
// error, for no one may be there to answer a box.
inline constexpr char ClosingOnSignal[] = "closingOnSignal";

// Writes `message`, an error met while a signal closes `window` (its
// ClosingOnSignal property), on standard error: once, however many windows
// meet the same error as they close. Returns false, writing nothing, when no
// signal closes `window`.
bool reportOnStandardError(const QWidget *window, const QString &message);

class CloseOnSignal : public QObject {
    Q_OBJECT
public:
    explicit CloseOnSignal(QWidget &mainWindow, QObject *parent = nullptr);
    ~CloseOnSignal() override;
    CloseOnSignal(const CloseOnSignal &) = delete;
    CloseOnSignal &operator=(const CloseOnSignal &) = delete;

    // Whether the handlers are in place (a pipe could be made).
    bool isActive() const { return notifier_ != nullptr; }
    // Whether closing on a signal met an error (reportOnStandardError): the
    // program then ends with a status that says it failed.
    bool closeFailed() const;

private:
    void closeProgram();

    QPointer<QWidget> mainWindow_;
    QSocketNotifier *notifier_ = nullptr;
};
