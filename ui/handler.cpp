#include "handler.h"

#include <QApplication>
#include <new>

void ReportError(QWidget *parent, const std::exception &error)
{
    // The library's own text for want of memory ("std::bad_alloc") means
    // nothing to a user.
    if (dynamic_cast<const std::bad_alloc *>(&error)) {
        MessageBoxes::ShowError(parent, QStringLiteral("Out of memory"));
        return;
    }
    MessageBoxes::ShowError(parent, QString::fromUtf8(error.what()));
}
