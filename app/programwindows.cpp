#include "app/programwindows.h"

#include "ui/fontscale.h"
#include "ui/screenplacement.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QFontInfo>
#include <QIcon>
#include <QImageReader>
#include <QScreen>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// Qt 6.4 loads every image format plugin, and Qt SVG and libjpeg with them,
// to read the first image file of the process, even a PNG that Qt reads
// itself. The main window draws two such PNGs from Qt's own resources (the
// menu bar's extension arrow, the group boxes' frames). So Qt finds no
// plugins until the first window has painted; the plugin folders come back
// then, before the application's icon (SVG) needs them, and the plugins are
// loaded as Qt would have loaded them at that paint.
class PluginsAfterFirstPaint : public QObject {
public:
    PluginsAfterFirstPaint() : paths_(QCoreApplication::libraryPaths())
    {
        if (paths_.isEmpty()) {
            released_ = true; // held back already (a second set of windows), or none to hold
            return;
        }
        QApplication::style(); // a style that comes from a plugin is made first
        QCoreApplication::setLibraryPaths({});
        qApp->installEventFilter(this);
    }
    ~PluginsAfterFirstPaint() override { release(); }

    void release()
    {
        if (released_)
            return;
        released_ = true;
        qApp->removeEventFilter(this);
        QCoreApplication::setLibraryPaths(paths_);
        // Qt loads the plugins at the next image it reads; they are loaded
        // now instead, while the program waits for its first input, so that
        // the first window opened after does not wait for them.
        QBuffer nothing;
        QImageReader(&nothing, "png").canRead();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // After every event already queued, which finish the paint.
        if (event->type() == QEvent::Paint && !posted_) {
            posted_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        }
        return false;
    }
    void customEvent(QEvent *) override { release(); }

private:
    QStringList paths_;
    bool posted_ = false;
    bool released_ = false;
};

namespace {

// Sets the application's icon once a widget of the watched window has
// painted for the first time, then goes away.
class IconAfterFirstPaint : public QObject {
public:
    IconAfterFirstPaint(QWidget *window, PluginsAfterFirstPaint &plugins)
        : QObject(window), window_(window), plugins_(plugins)
    {
        qApp->installEventFilter(this);
    }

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
        // At low priority: after every event already queued, which finish
        // the paint and show it.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        return false;
    }

    void customEvent(QEvent *) override
    {
        plugins_.release(); // the icon is read by a plugin
        setApplicationIcon();
        deleteLater();
    }

private:
    QWidget *window_;
    PluginsAfterFirstPaint &plugins_;
    bool done_ = false;
};

} // namespace

void setUpApplication(QApplication &application)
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
    // Names the desktop entry, so that the desktop shows its name and icon
    // for the windows (Wayland matches them by this name).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvello.Tarvello"));
    // The windows are laid out in pixels for a small sans-serif face, which
    // grows when the desktop's font or text scaling is larger than ordinary
    // (the windows then scale their places and sizes with it).
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double logicalDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const int desktopFontPixels = QFontInfo(QApplication::font()).pixelSize();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(programFontPixels(desktopFontPixels, logicalDpi));
    application.setFont(font);
}

void setApplicationIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarvello.svg")));
}

ProgramWindows::ProgramWindows(ProgramFiles files, ProgramPrinter printer, Dialogs &dialogs)
    : pluginsAfterFirstPaint_(std::make_unique<PluginsAfterFirstPaint>()),
      mainWindow(std::make_unique<MainWindow>(std::move(files), printer, dialogs))
{}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::showMainWindow()
{
    mainWindow->adjustSize();
    centreOnScreen(*mainWindow);
    if (QApplication::windowIcon().isNull())
        new IconAfterFirstPaint(mainWindow.get(), *pluginsAfterFirstPaint_);
    mainWindow->show();
}
