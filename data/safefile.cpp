#include "data/safefile.h"

#include "core/plainfile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {


std::string directoryOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// The start of a temporary file's name for the file named `base`: the name
// cut to leave room for the mark and the numbers in a folder entry's 255
// bytes, then ".tmp".
std::string temporaryPrefix(const std::string &base)
{
    return base.substr(0, 200) + ".tmp";
}

std::string baseName(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return path.substr(slash == std::string::npos ? 0 : slash + 1);
}

// Creates a new, empty file beside `target` for the new contents; returns its
// descriptor and name, or -1 with errno set.
int createTemporaryBeside(const std::string &target, std::string &name)
{
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string prefix = folder + temporaryPrefix(baseName(target));
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The process id in a temporary file's name: `name` is `base` + ".tmp" +
// digits + "-" + digits. Returns 0 for any other name.
pid_t temporaryFileProcess(const std::string &name, const std::string &base)
{
    const std::string prefix = temporaryPrefix(base);
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = prefix.size();
    long long pid = 0;
    const std::size_t pidStart = at;
    while (at < name.size() && isDigit(name[at]) && at - pidStart < 10)
        pid = pid * 10 + (name[at++] - '0');
    if (at == pidStart || at >= name.size() || name[at] != '-')
        return 0;
    const std::size_t numberStart = ++at;
    while (at < name.size() && isDigit(name[at]))
        ++at;
    if (at == numberStart || at != name.size())
        return 0;
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return 0;
    return static_cast<pid_t>(pid);
}

} // namespace

WholeFile readWholeFile(const std::string &path, std::size_t limit)
{
    WholeFile file;
    // An inner NUL would silently cut the path short.
    if (path.find('\0') != std::string::npos) {
        file.status = WholeFile::Status::Failed;
        file.systemError = EINVAL;
        return file;
    }
    // Opened without waiting; anything but a plain file is refused.
    const OpenedFile opened = openPlainFile(path);
    if (opened.descriptor.get() < 0) {
        file.systemError = opened.error;
        file.status = opened.error == ENOENT || opened.error == ENOTDIR ? WholeFile::Status::Missing
                                                                         : WholeFile::Status::Failed;
        return file;
    }
    if (!opened.plain) {
        file.systemError = opened.error ? opened.error : EACCES;
        file.status = WholeFile::Status::NotRegular;
        return file;
    }
    if (static_cast<unsigned long long>(opened.size) > limit) {
        file.systemError = EFBIG;
        file.status = WholeFile::Status::TooLarge;
        return file;
    }
    file.status = WholeFile::Status::Read;
    file.content.reserve(static_cast<std::size_t>(opened.size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = readSome(opened.descriptor.get(), buffer, sizeof buffer);
        if (got < 0) {
            file.systemError = errno;
            file.status = WholeFile::Status::Failed;
            break;
        }
        if (got == 0)
            break;
        if (file.content.size() + static_cast<std::size_t>(got) > limit) { // it grew while being read
            file.systemError = EFBIG;
            file.status = WholeFile::Status::TooLarge;
            break;
        }
        file.content.append(buffer, static_cast<std::size_t>(got));
    }
    if (file.status != WholeFile::Status::Read)
        file.content.clear();
    return file;
}

std::string replacedFile(const std::string &path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char *resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return path;
}

int replaceFileContents(const std::string &path, const std::string &content)
{
    if (path.empty() || path.find('\0') != std::string::npos)
        return EINVAL;
    const std::string target = replacedFile(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return S_ISDIR(old.st_mode) ? EISDIR : EACCES;

    std::string temporary;
    FileDescriptor fd(createTemporaryBeside(target, temporary));
    if (fd.get() < 0)
        return errno;
    int error = writeAll(fd.get(), content);
    if (!error && exists && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        error = errno;
    if (!error && ::fsync(fd.get()) != 0)
        error = errno;
    const int closeError = fd.close();
    if (!error)
        error = closeError;
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // Make the rename itself durable; the new contents are in place already,
    // so a failure here is not worth an error.
    const FileDescriptor directory(::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
    return 0;
}

void removeStaleTemporaryFiles(const std::string &path)
{
    if (path.empty())
        return;
    // Temporary files lie beside the file that is replaced.
    const std::string target = replacedFile(path);
    const std::string directory = directoryOf(target);
    const std::string base = baseName(target);
    DIR *folder = ::opendir(directory.c_str());
    if (!folder)
        return;
    while (const dirent *entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        const pid_t pid = temporaryFileProcess(name, base);
        // kill(pid, 0) sends nothing; ESRCH says that no such process runs.
        if (pid == 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        const std::string file = directory + "/" + name;
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(file.c_str());
    }
    ::closedir(folder);
}

int writeAll(int fd, std::string_view content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(fd, content.data() + done, content.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A pipe left non-blocking by whoever opened it, full for now.
            pollfd writable{fd, POLLOUT, 0};
            if (::poll(&writable, 1, -1) < 0 && errno != EINTR)
                return errno;
            continue;
        }
        if (put < 0)
            return errno;
        // No progress (a file-size limit with SIGXFSZ ignored) is a failure too.
        if (put == 0)
            return ENOSPC;
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

std::string systemErrorText(int systemError)
{
    return std::strerror(systemError);
}
