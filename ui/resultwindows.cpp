#include "ui/resultwindows.h"

#include "ui/aboutdialog.h"
#include "ui/creditsdialog.h"
#include "ui/emctabledialog.h"
#include "ui/resultsdialog.h"
#include "ui/shrinkagegraphdialog.h"
#include "ui/shrinkagetabledialog.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QEvent>
#include <QPixmapCache>
#include <QScrollBar>

ResultWindows::ResultWindows(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs, QWidget *owner)
    : state_(state), printer_(std::move(printer)), dialogs_(dialogs), owner_(owner)
{}

std::unique_ptr<AboutDialog> ResultWindows::newAboutDialog() const
{
    return std::make_unique<AboutDialog>(owner_);
}

std::unique_ptr<CreditsDialog> ResultWindows::newCreditsDialog() const
{
    return std::make_unique<CreditsDialog>(owner_);
}

std::unique_ptr<ResultsDialog> ResultWindows::newResultsDialog() const
{
    return std::make_unique<ResultsDialog>(state_, printer_, dialogs_, owner_);
}

std::unique_ptr<ShrinkageTableDialog> ResultWindows::newShrinkageTableDialog() const
{
    return std::make_unique<ShrinkageTableDialog>(state_, printer_, dialogs_, owner_);
}

std::unique_ptr<EmcTableDialog> ResultWindows::newEmcTableDialog() const
{
    return std::make_unique<EmcTableDialog>(state_, printer_, dialogs_, owner_);
}

std::unique_ptr<ShrinkageGraphDialog> ResultWindows::newShrinkageGraphDialog() const
{
    return std::make_unique<ShrinkageGraphDialog>(state_, printer_, dialogs_, owner_);
}

namespace {

// Scrolls the window's tables as they were left, once the window is laid out
// and about to be shown, so that its first paint shows them so.
class ScrollWhenShown : public QObject {
public:
    ScrollWhenShown(QDialog &window, std::map<QString, QPoint> scrolledTo)
        : QObject(&window), scrolledTo_(std::move(scrolledTo))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            for (const auto &[name, position] : scrolledTo_) {
                if (auto *area = watched->findChild<QAbstractScrollArea *>(name)) {
                    area->horizontalScrollBar()->setValue(position.x());
                    area->verticalScrollBar()->setValue(position.y());
                }
            }
        }
        return false;
    }

private:
    std::map<QString, QPoint> scrolledTo_;
};

} // namespace

void ResultWindows::showModal(QDialog &window)
{
    // A window of fixed size is placed anew at every showing (centred over
    // the main window or on the screen), so only a sizeable one keeps its
    // geometry; restoring it also marks it as placed.
    const bool sizeable = window.minimumSize() != window.maximumSize();
    const QString name = window.objectName();
    if (const auto before = left_.find(name); before != left_.end()) {
        if (sizeable && !before->second.geometry.isEmpty())
            window.restoreGeometry(before->second.geometry);
        if (!before->second.scrolledTo.empty())
            new ScrollWhenShown(window, before->second.scrolledTo);
    }

    window.exec();

    Left &left = left_[name];
    if (sizeable)
        left.geometry = window.saveGeometry();
    left.scrolledTo.clear();
    for (const QAbstractScrollArea *area : window.findChildren<QAbstractScrollArea *>()) {
        const QPoint position(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
        if (!area->objectName().isEmpty() && !position.isNull())
            left.scrolledTo[area->objectName()] = position;
    }
    // The style keeps the pictures it drew in Qt's pixmap cache under keys
    // that name the palettes of the window's controls, which a window made
    // anew never shares with the last: without this every showing would add
    // its pictures for good, up to the cache's limit of 10 MB.
    QPixmapCache::clear();
}
