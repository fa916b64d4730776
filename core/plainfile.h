#pragma once
// Reading a file a person named, which may be anything: opened without
// waiting, so that a named pipe in its place cannot stall the program, and
// read only when it is a plain file. Plain POSIX, shared by the core's
// climate-log reader and the data layer's bounded reader.

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

// A file descriptor, closed when leaving the scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor &&other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return fd_; }
    // Closes now; returns 0 or the errno of the close.
    int close();

private:
    int fd_;
};

struct OpenedFile {
    FileDescriptor descriptor; // -1 when it could not be opened, `error` says why
    int error = 0;             // errno of the open or the fstat; EISDIR for a folder
    bool plain = false;        // a regular file, not a folder, a pipe, a device or a socket
    std::int64_t size = 0;     // as the system tells it: 0 for a file of /proc
};

// Opens `path` for reading without waiting and tells what it is.
OpenedFile openPlainFile(const std::string &path);

// Up to `size` bytes of `fd` into `buffer`, read again when a signal
// interrupts; -1 with errno set on failure, 0 at the end.
ssize_t readSome(int fd, char *buffer, std::size_t size);
