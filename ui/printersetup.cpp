/*
 * Shows the page setup dialog for a printer, unless an orientation answer has been queued to be
 * used once instead.
 */
#include "printersetup.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>

namespace PrinterSetup {

namespace {
bool answerQueued = false;
std::optional<quint8> nextAnswer;
} // namespace

void Run(QWidget *parent, QPrinter &printer)
{
    // A queued answer replaces exactly one dialog and is then cleared.
    if (answerQueued) {
        answerQueued = false;
        if (nextAnswer)
            printer.setPageOrientation(*nextAnswer == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
        nextAnswer.reset();
        return;
    }
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

void SetNextAnswer(std::optional<quint8> orientation)
{
    answerQueued = true;
    nextAnswer = orientation;
}

} // namespace PrinterSetup
