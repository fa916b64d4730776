#include "ui/handler.h"

#include "ui/closeonsignal.h"

#include <QCoreApplication>
#include <QWidget>
#include <new>

namespace {

QString messageOf(const std::exception &error)
{
    // The library's own text for want of memory ("std::bad_alloc") means
    // nothing to a user.
    return dynamic_cast<const std::bad_alloc *>(&error) ? QCoreApplication::translate("Handler", "Out of memory")
                                                        : QString::fromUtf8(error.what());
}

} // namespace

void reportError(Dialogs &dialogs, QWidget *parent, const std::exception &error)
{
    dialogs.showError(parent, messageOf(error) + ".");
}

void reportClosingError(Dialogs &dialogs, QWidget *window, const std::exception &error)
{
    if (!reportOnStandardError(window, messageOf(error) + "."))
        reportError(dialogs, window, error);
}
