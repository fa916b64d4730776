#include "printing/pdfjob.h"

#include "core/apperror.h"
#include "printing/printquestions.h"
#include "data/safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <cerrno>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file in memory that Qt can open by name, closed when leaving the scope.
class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("tarvello-printout", MFD_CLOEXEC)) {}
    ~MemoryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Opening this name opens the file in memory itself.
    QString name() const { return QStringLiteral("/proc/self/fd/%1").arg(fd_); }

    // The whole content, or false with errno set.
    bool read(std::string &content) const
    {
        struct stat info {};
        if (::fstat(fd_, &info) != 0)
            return false;
        content.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < content.size()) {
            const ssize_t got = ::pread(fd_, content.data() + done, content.size() - done, static_cast<off_t>(done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int fd_;
};

// A PDF that Qt finished ends with its end-of-file mark; one cut off by a
// failed write does not.
bool isCompletePdf(const std::string &content)
{
    std::size_t end = content.size();
    while (end > 0 && (content[end - 1] == '\n' || content[end - 1] == '\r' || content[end - 1] == ' '))
        --end;
    static const std::string mark = "%%EOF";
    return content.compare(0, 5, "%PDF-") == 0 && end >= mark.size() &&
           content.compare(end - mark.size(), mark.size(), mark) == 0;
}

[[noreturn]] void raiseWriteError(const QString &fileName, int systemError)
{
    throw AppError(QCoreApplication::translate("Printing", "Unable to write to %1: %2")
                       .arg(fileName, QString::fromStdString(systemErrorText(systemError)))
                       .toStdString());
}

} // namespace

bool fileNameTaken(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.exists() || info.isSymLink();
}

void printPdfJob(QPrinter &printer, const QString &fileName, const std::function<void(QPrinter &)> &job)
{
    const MemoryFile memory;
    if (!memory.isOpen())
        raiseWriteError(fileName, errno);
    printer.setOutputFileName(memory.name());
    try {
        job(printer);
    } catch (...) {
        printer.setOutputFileName(fileName);
        throw;
    }
    printer.setOutputFileName(fileName);

    std::string content;
    if (!memory.read(content))
        raiseWriteError(fileName, errno);
    if (!isCompletePdf(content))
        raiseWriteError(fileName, content.empty() ? ENODATA : EIO);
    if (const int error = replaceFileContents(QFile::encodeName(fileName).toStdString(), content))
        raiseWriteError(fileName, error);
}

bool mayWrite(PrintQuestions &questions, QWidget *parent, const QString &path)
{
    // A link is a file too, even one that points nowhere.
    return !fileNameTaken(path) || questions.confirmReplace(parent, path);
}
