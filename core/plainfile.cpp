/*
 * Opens a named file with O_NONBLOCK so that a pipe or device cannot stall the open, then fstats
 * the same descriptor to report a folder, a regular file and the size. FileDescriptor owns the
 * descriptor and closes it on destruction, on move-assignment or on an explicit close. readSome
 * repeats a read that a signal cut short.
 */
#include "core/plainfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileDescriptor::~FileDescriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

int FileDescriptor::close()
{
    // fd_ is cleared before the close, so the destructor does not close the number again, even
    // when the close fails.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
}

OpenedFile openPlainFile(const std::string &path)
{
    OpenedFile file;
    file.descriptor = FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.descriptor.get() < 0) {
        file.error = errno;
        return file;
    }
    struct stat info {};
    if (::fstat(file.descriptor.get(), &info) != 0) {
        file.error = errno;
        file.descriptor = FileDescriptor();
        return file;
    }
    if (S_ISDIR(info.st_mode))
        file.error = EISDIR;
    file.plain = S_ISREG(info.st_mode);
    file.size = static_cast<std::int64_t>(info.st_size);
    return file;
}

ssize_t readSome(int fd, char *buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}
