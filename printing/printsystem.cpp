#include "printing/printsystem.h"

#include "core/apperror.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPrinter>
#include <QString>
#include <cups/cups.h>
#include <dlfcn.h>
#include <string>

namespace {

// The print system's library, looked up when a job has been handed to it:
// Qt's print support has loaded it by then. Linked to the program, it would
// be loaded at every start with the encryption and Kerberos libraries it
// needs (3.5 MB of memory before the first window).
struct CupsLibrary {
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&cupsGetJobs2) getJobs = nullptr;
    decltype(&cupsFreeJobs) freeJobs = nullptr;
};

template <typename Function> void lookUp(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
}

// Null when the library or one of its functions cannot be found.
const CupsLibrary *cupsLibrary()
{
    static const CupsLibrary cups = [] {
        CupsLibrary found;
        // Never closed: the library stays for the life of the program.
        if (void *library = dlopen("libcups.so.2", RTLD_LAZY)) {
            lookUp(library, "cupsLastError", found.lastError);
            lookUp(library, "cupsLastErrorString", found.lastErrorString);
            lookUp(library, "cupsGetJobs2", found.getJobs);
            lookUp(library, "cupsFreeJobs", found.freeJobs);
        }
        return found;
    }();
    const bool complete = cups.lastError && cups.lastErrorString && cups.getJobs && cups.freeJobs;
    return complete ? &cups : nullptr;
}

// The print system's text without its closing point: the error box adds one.
std::string reason(const char *text)
{
    std::string reason = text ? text : "";
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? "unknown reason" : reason;
}

// The state of the newest of our own jobs on the queue, or pending when
// there is none to be found.
ipp_jstate_t newestJobState(const CupsLibrary &cups, const QByteArray &queue)
{
    cups_job_t *jobs = nullptr;
    const int count = cups.getJobs(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    const cups_job_t *newest = nullptr;
    for (int i = 0; i < count; ++i) {
        if (!newest || jobs[i].id > newest->id)
            newest = &jobs[i];
    }
    const ipp_jstate_t state = newest ? newest->state : IPP_JSTATE_PENDING;
    cups.freeJobs(count, jobs);
    return state;
}

} // namespace

void checkHandedOverJob(const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return;
    const CupsLibrary *cups = cupsLibrary();
    if (!cups)
        return; // no print system: Qt prints to a native printer through it
    // Qt's last request to the print system, made on this thread, was the one
    // that handed the job over (cupsPrintFile): its answer is still there.
    if (cups->lastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw AppError(QCoreApplication::translate("Printing", "The print system refused the job: %1")
                           .arg(QString::fromStdString(reason(cups->lastErrorString())))
                           .toStdString());

    // A queue name may carry an instance after a slash; jobs belong to the
    // queue itself.
    const QByteArray queue = printer.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    switch (newestJobState(*cups, queue)) {
    case IPP_JSTATE_ABORTED:
        throw AppError(QCoreApplication::translate("Printing", "The print system aborted the job").toStdString());
    case IPP_JSTATE_CANCELED:
        throw AppError(QCoreApplication::translate("Printing", "The print job was cancelled").toStdString());
    default:
        break;
    }
}
