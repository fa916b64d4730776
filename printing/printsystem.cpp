#include "printsystem.h"

#include "apperror.h"

#include <QByteArray>
#include <QPrinter>
#include <QString>
#include <cups/cups.h>
#include <string>

namespace {

// The print system's text without its closing point: the error box adds one.
std::string Reason(const char *text)
{
    std::string reason = text ? text : "";
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? "unknown reason" : reason;
}

// The state of the newest of our own jobs on the queue, or pending when
// there is none to be found.
ipp_jstate_t NewestJobState(const QByteArray &queue)
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    const cups_job_t *newest = nullptr;
    for (int i = 0; i < count; ++i) {
        if (!newest || jobs[i].id > newest->id)
            newest = &jobs[i];
    }
    const ipp_jstate_t state = newest ? newest->state : IPP_JSTATE_PENDING;
    cupsFreeJobs(count, jobs);
    return state;
}

} // namespace

void CheckHandedOverJob(const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return;
    // Qt's last request to the print system, made on this thread, was the one
    // that handed the job over (cupsPrintFile): its answer is still there.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw AppError("The print system refused the job: " + Reason(cupsLastErrorString()));

    // A queue name may carry an instance after a slash; jobs belong to the
    // queue itself.
    const QByteArray queue = printer.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    switch (NewestJobState(queue)) {
    case IPP_JSTATE_ABORTED:
        throw AppError("The print system aborted the job");
    case IPP_JSTATE_CANCELED:
        throw AppError("The print job was cancelled");
    default:
        break;
    }
}
