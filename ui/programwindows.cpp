#include "programwindows.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Sets the application's icon once a widget of the watched window has
// painted for the first time, then goes away.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget *window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || done_)
            return false;
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != window_)
            return false;
        done_ = true;
        qApp->removeEventFilter(this);
        // After the events already queued, which finish the paint and show
        // it.
        QTimer::singleShot(0, this, [this] {
            SetApplicationIcon();
            deleteLater();
        });
        return false;
    }

private:
    QWidget *window_;
    bool done_ = false;
};

} // namespace

void SetUpApplication(QApplication &application)
{
#ifdef __GLIBC__
    // Windows are released when they close. glibc would raise its mmap
    // threshold to the size of the first large block freed (a window's
    // backing store, a grid's picture), and from then on keep such blocks in
    // its heap, resident after they are freed; a fixed threshold hands them
    // back to the system when their window closes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QApplication::setApplicationName(QStringLiteral("Tarvello"));
    QApplication::setApplicationDisplayName(QString());
    // The windows are laid out in pixels for a small sans-serif face.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    application.setFont(font);
}

void SetApplicationIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarvello.svg")));
}

ProgramWindows::ProgramWindows(ProgramFiles files, ProgramPrinter printer, Dialogs &dialogs)
    : mainWindow(std::make_unique<MainWindow>(std::move(files), printer, dialogs))
{}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::ShowMainWindow()
{
    mainWindow->adjustSize();
    if (const QScreen *screen = mainWindow->screen()) {
        QRect frame = mainWindow->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        mainWindow->move(frame.topLeft());
    }
    if (QApplication::windowIcon().isNull())
        new IconAfterFirstPaint(mainWindow.get());
    mainWindow->show();
}
