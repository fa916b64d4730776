#pragma once
// Whole files read with a size limit and replaced in one step.
//
// A file is read whole or not at all: a file larger than the limit is not
// read (a damaged or wrong file must not stall the program or fill memory).
// A file is written through a new file beside it: every byte written and
// checked, flushed to disk, closed (and the close checked), then renamed over
// the old one. On any failure the new file is removed and the old one is
// left exactly as it was: a full disk, a file-size limit or a kill during the
// write never leaves an empty or cut-off file.

#include <cstddef>
#include <string>
#include <string_view>

struct WholeFile {
    enum class Status {
        Read,       // content holds the whole file
        Missing,    // no such file (or a path through something not a folder)
        NotRegular, // a folder, a pipe or a device in the file's place
        TooLarge,   // larger than the limit; content is empty
        Failed,     // could not be opened or read; systemError says why
    };
    Status status = Status::Missing;
    std::string content;
    int systemError = 0; // errno of Missing and Failed; EISDIR for a folder
};

// Reads the file at `path`, at most `limit` bytes. Never blocks on a named
// pipe put in the file's place.
WholeFile readWholeFile(const std::string &path, std::size_t limit);

// Replaces the file at `path` with `content` as described above. A symbolic
// link stays: the file it points to is replaced (a dangling link is itself
// replaced by the new file). An existing file keeps its permissions. Returns
// 0, or the errno of the step that failed.
int replaceFileContents(const std::string &path, const std::string &content);

// The file that replaceFileContents(path) replaces: the target of a link.
std::string replacedFile(const std::string &path);

// Removes the temporary files that replaceFileContents(path) left behind
// when its process was killed: the names it gives them (the file's name, up
// to 200 bytes of it, ".tmp", the process id, "-" and a number) of processes
// that no longer run. Files of running processes and other names are left
// alone.
void removeStaleTemporaryFiles(const std::string &path);

// Writes the whole of `content` to the open descriptor `fd`, waiting while
// a pipe is full. Returns 0, or the errno of the write that failed; a write
// that makes no progress counts as ENOSPC.
int writeAll(int fd, std::string_view content);

// The system's text for an errno value ("No space left on device").
std::string systemErrorText(int systemError);
