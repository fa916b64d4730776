#include "handler.h"

#include <new>

void reportError(Dialogs &dialogs, QWidget *parent, const std::exception &error)
{
    // The library's own text for want of memory ("std::bad_alloc") means
    // nothing to a user.
    const QString message = dynamic_cast<const std::bad_alloc *>(&error) ? QStringLiteral("Out of memory")
                                                                         : QString::fromUtf8(error.what());
    dialogs.showError(parent, message + ".");
}
