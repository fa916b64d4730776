#include "inifile.h"

#include "apperror.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The part of text[begin, end) without blanks at either side.
std::pair<std::size_t, std::size_t> trimmed(const std::string &text, std::size_t begin, std::size_t end)
{
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return {begin, end};
}

bool isBlankLine(const std::string &text)
{
    return trimmed(text, 0, text.size()).first == text.size();
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Optional sign, then decimal digits or "$" and hexadecimal digits, nothing
// else. Decimal must lie in the 32-bit range; hexadecimal may use all 32 bits
// ("$FFFFFFFF" is -1), as a colour written in hexadecimal would.
std::optional<std::int32_t> parseInteger(std::string text)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text = "$" + text.substr(2);

    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const bool hex = at < text.size() && text[at] == '$';
    if (hex)
        ++at;
    if (at == text.size())
        return std::nullopt;

    const std::uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    const unsigned base = hex ? 16 : 10;
    std::uint64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const int digit = hex ? hexDigit(text[at]) : (text[at] >= '0' && text[at] <= '9' ? text[at] - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + static_cast<unsigned>(digit);
        if (magnitude > limit)
            return std::nullopt;
    }
    // Two's complement of the 32 bits, so the hexadecimal bit patterns and
    // -2147483648 come out right.
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative)
        bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

// A value must stay on its line, or it would make lines of its own.
std::string onOneLine(std::string value)
{
    for (char &c : value) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return value;
}

enum class ReadResult { Read, Unreadable, TooLarge };

// Reads the whole file, at most `limit` bytes of it. A missing file reads as
// empty; a file that exists but cannot be read as a regular file is
// Unreadable; a larger one is TooLarge and reads as empty.
ReadResult readWholeFile(const std::string &path, std::string &content, std::size_t limit)
{
    content.clear();
    // Non-blocking, so that a pipe put in the file's place cannot stall the
    // start; anything but a regular file is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Read : ReadResult::Unreadable;
    struct stat info {};
    ReadResult result = ReadResult::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        result = ReadResult::Unreadable;
    else if (static_cast<unsigned long long>(info.st_size) > limit)
        result = ReadResult::TooLarge;
    char buffer[16384];
    while (result == ReadResult::Read) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            result = ReadResult::Unreadable;
        else if (got == 0)
            break;
        else if (content.size() + static_cast<std::size_t>(got) > limit)
            result = ReadResult::TooLarge; // it grew while being read
        else
            content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (result != ReadResult::Read)
        content.clear();
    return result;
}

bool writeAll(int fd, const std::string &content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(fd, content.data() + done, content.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// The file that a save replaces: the target of a symbolic link rather than
// the link, so that the link survives.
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

std::string directoryOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

const char *const TemporaryMark = ".tmp";

// Creates a new, empty file beside `target` for the new contents; returns its
// descriptor and name, or -1.
int createTemporaryBeside(const std::string &target, std::string &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + TemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The process id in a temporary file's name: `name` is `base` + ".tmp" +
// digits + "-" + digits. Returns 0 for any other name.
pid_t temporaryFileProcess(const std::string &name, const std::string &base)
{
    const std::string prefix = base + TemporaryMark;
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

void IniFile::removeStaleTemporaryFiles(const std::string &path)
{
    if (path.empty())
        return;
    // save() makes its temporary files beside the file it replaces.
    const std::string target = replacedFile(path);
    const std::string directory = directoryOf(target);
    const std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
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

IniFile::IniFile(std::string path) : path_(std::move(path))
{
    std::string content;
    unreadable_ = readWholeFile(path_, content, MaxFileSize) == ReadResult::Unreadable;

    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        std::string ending;
        std::size_t next;
        if (end == std::string::npos) {
            end = content.size();
            next = end;
        } else {
            next = end + 1;
            ending = "\n";
            if (end > start && content[end - 1] == '\r') {
                --end;
                ending = "\r\n";
            }
        }
        if (lines_.empty() && !ending.empty())
            newline_ = ending;
        lines_.push_back(parseLine(content.substr(start, end - start), std::move(ending)));
        start = next;
    }
    // A byte order mark before the first section does not belong to its name.
    static const std::string bom = "\xEF\xBB\xBF";
    if (!lines_.empty() && lines_.front().text.compare(0, bom.size(), bom) == 0) {
        Line &first = lines_.front();
        Line meaning = parseLine(first.text.substr(bom.size()), first.ending);
        meaning.text = first.text;
        meaning.valueStart += bom.size();
        first = std::move(meaning);
    }
}

IniFile::Line IniFile::parseLine(std::string text, std::string ending)
{
    Line line;
    line.text = std::move(text);
    line.ending = std::move(ending);
    const std::string &t = line.text;
    const auto [begin, end] = trimmed(t, 0, t.size());
    if (begin == end)
        return line;

    if (t[begin] == '[') {
        const std::size_t close = t.rfind(']', end - 1);
        if (close != std::string::npos && close > begin) {
            const auto [nameBegin, nameEnd] = trimmed(t, begin + 1, close);
            line.kind = Kind::Section;
            line.name = t.substr(nameBegin, nameEnd - nameBegin);
            return line;
        }
    }
    const std::size_t equals = t.find('=', begin);
    if (equals == std::string::npos || equals >= end)
        return line; // no key: ignored when reading, kept when writing
    const auto [keyBegin, keyEnd] = trimmed(t, begin, equals);
    const auto [valueBegin, valueEnd] = trimmed(t, equals + 1, end);
    line.kind = Kind::Key;
    line.name = t.substr(keyBegin, keyEnd - keyBegin);
    line.valueStart = valueBegin;
    line.valueLength = valueEnd - valueBegin;
    return line;
}

std::size_t IniFile::findSection(const std::string &section) const
{
    // The first of several sections of the same name is the one that counts.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section && sameName(lines_[i].name, section))
            return i;
    }
    return kNotFound;
}

std::size_t IniFile::sectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < lines_.size() && lines_[i].kind != Kind::Section)
        ++i;
    return i;
}

std::size_t IniFile::findKey(const std::string &section, const std::string &key) const
{
    const std::size_t header = findSection(section);
    if (header == kNotFound)
        return kNotFound;
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Kind::Key && sameName(lines_[i].name, key))
            return i;
    }
    return kNotFound;
}

std::string IniFile::readString(const std::string &section, const std::string &key,
                                const std::string &defaultValue) const
{
    const std::size_t at = findKey(section, key);
    if (at == kNotFound)
        return defaultValue;
    const Line &line = lines_[at];
    std::string value = line.text.substr(line.valueStart, line.valueLength);
    // The value ends at a NUL byte, as a C string would; blanks before that
    // end are trailing blanks like any other.
    const std::size_t nul = value.find('\0');
    if (nul != std::string::npos)
        value.erase(trimmed(value, 0, nul).second);
    return value;
}

int IniFile::readInteger(const std::string &section, const std::string &key, int defaultValue) const
{
    const std::optional<std::int32_t> value = parseInteger(readString(section, key, ""));
    return value ? *value : defaultValue;
}

bool IniFile::readBool(const std::string &section, const std::string &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const std::string &section, const std::string &key, const std::string &value)
{
    const std::string safeValue = onOneLine(value);
    const std::size_t at = findKey(section, key);
    if (at != kNotFound) {
        // The key keeps its spelling as the file has it.
        Line &line = lines_[at];
        line = parseLine(line.name + "=" + safeValue, line.ending);
        return;
    }

    auto endLastLine = [this] {
        if (!lines_.empty() && lines_.back().ending.empty())
            lines_.back().ending = newline_;
    };
    const std::size_t header = findSection(section);
    if (header != kNotFound) {
        // After the section's last non-blank line, so that blank lines keep
        // separating it from the next section.
        std::size_t insertAt = sectionEnd(header);
        while (insertAt > header + 1 && isBlankLine(lines_[insertAt - 1].text))
            --insertAt;
        if (insertAt == lines_.size())
            endLastLine();
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                      parseLine(key + "=" + safeValue, newline_));
        return;
    }

    endLastLine();
    if (!lines_.empty() && !isBlankLine(lines_.back().text))
        lines_.push_back(parseLine("", newline_));
    lines_.push_back(parseLine("[" + section + "]", newline_));
    lines_.push_back(parseLine(key + "=" + safeValue, newline_));
}

void IniFile::writeInteger(const std::string &section, const std::string &key, int value)
{
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(const std::string &section, const std::string &key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

void IniFile::save() const
{
    const AppError failure("Unable to write to " + path_);
    // A file that is there but could not be read would lose its contents.
    if (path_.empty() || unreadable_)
        throw failure;

    std::string content;
    for (const Line &line : lines_)
        content += line.text + line.ending;

    const std::string target = replacedFile(path_);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        throw failure;

    std::string temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0)
        throw failure;
    bool ok = writeAll(fd, content);
    if (ok && exists)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        throw failure;
    }
    // Make the rename itself durable; the new contents are in place already,
    // so a failure here is not worth an error.
    const int directory = ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
}
