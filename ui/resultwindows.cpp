#include "resultwindows.h"

#include "aboutbox.h"
#include "credits.h"
#include "emctable.h"
#include "resultsform.h"
#include "rhgraph.h"
#include "shrinkagetable.h"

#include <QDialog>
#include <QPixmapCache>

ResultWindows::ResultWindows(CalculationState &state, ProgramPrinter printer, QWidget *owner)
    : state_(state), printer_(std::move(printer)), owner_(owner)
{
}

std::unique_ptr<TAboutBox> ResultWindows::NewAboutBox() const
{
    return std::make_unique<TAboutBox>(owner_);
}

std::unique_ptr<TCreditsDlg> ResultWindows::NewCreditsDlg() const
{
    return std::make_unique<TCreditsDlg>(owner_);
}

std::unique_ptr<TResults> ResultWindows::NewResults() const
{
    return std::make_unique<TResults>(state_, printer_, owner_);
}

std::unique_ptr<TShrinkTable> ResultWindows::NewShrinkTable() const
{
    return std::make_unique<TShrinkTable>(state_, printer_, owner_);
}

std::unique_ptr<TEMCform> ResultWindows::NewEMCform() const
{
    return std::make_unique<TEMCform>(state_, printer_, owner_);
}

std::unique_ptr<TRHGraphForm> ResultWindows::NewRHGraphForm() const
{
    return std::make_unique<TRHGraphForm>(state_, printer_, owner_);
}

void ResultWindows::ShowModal(QDialog &window)
{
    // A window of fixed size is placed anew at every showing (centred over
    // the main window or on the screen), so only a sizeable one keeps its
    // geometry; restoring it also marks it as placed.
    const bool sizeable = window.minimumSize() != window.maximumSize();
    const QString name = window.objectName();
    if (sizeable) {
        if (const auto saved = geometries_.find(name); saved != geometries_.end())
            window.restoreGeometry(saved->second);
    }
    window.exec();
    if (sizeable)
        geometries_[name] = window.saveGeometry();
    // The style keeps the pictures it drew in Qt's pixmap cache under keys
    // that name the palettes of the window's controls, which a window made
    // anew never shares with the last: without this every showing would add
    // its pictures for good, up to the cache's limit of 10 MB.
    QPixmapCache::clear();
}
