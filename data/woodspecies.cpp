#include "data/woodspecies.h"

#include "core/apperror.h"
#include "core/text.h"
#include "data/safefile.h"
#include "data/texttosingle.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char EndOfFileMark = 26; // Ctrl-Z: the text ends here

// Unicode code points of the bytes 0x80 to 0x9F in Windows-1252; the bytes
// the code page leaves undefined keep their own number.
constexpr char32_t Windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Removes leading and trailing characters with codes 0 to 32.
std::string_view trimmed(std::string_view text)
{
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Splits one line into its three fields and stores them as entry `index`.
void storeLine(SpeciesTable &table, int index, std::string_view line)
{
    std::string_view name;
    std::size_t tab = line.find('\t');
    if (tab != std::string_view::npos) {
        name = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    std::string_view radial;
    tab = line.find('\t');
    if (tab != std::string_view::npos) {
        radial = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    const auto i = static_cast<std::size_t>(index);
    table.names[i] = windows1252ToUtf8(trimmed(name));
    table.radial[i] = textToSingle(trimmed(radial));
    table.tangential[i] = textToSingle(trimmed(line));
}

[[noreturn]] void raiseInOutError(int systemError)
{
    throw AppError(inOutErrorMessage(systemError));
}

// Reads one group's file into `table` (see SpeciesFileReader).
void loadSpeciesFile(SpeciesTable &table, const std::string &path, const char *fileName,
                     std::vector<TruncatedFile> &truncated)
{
    // A file far larger than a table can use is refused before it is read:
    // reading gigabytes would stall the start or run out of memory.
    const WholeFile file = readWholeFile(path, MaxSpeciesFileSize);
    switch (file.status) {
    case WholeFile::Status::Read:
        break;
    case WholeFile::Status::TooLarge:
        throw AppError(fillText(
            coreText("SpeciesFile", "%1 is larger than 16 MB: no species file is that large, so it was not read"),
            {path}));
    default:
        raiseInOutError(file.systemError);
    }

    SpeciesFileReader reader(table);
    reader.read(file.content);
    const long long linesLeftOut = reader.finish();
    if (linesLeftOut > 0)
        truncated.push_back({fileName, linesLeftOut});
}

} // namespace

void SpeciesFileReader::finishLine()
{
    if (lineCount_ < MaxSpeciesPerGroup)
        storeLine(table_, static_cast<int>(lineCount_), line_);
    ++lineCount_;
    line_.clear();
    lineStarted_ = false;
}

bool SpeciesFileReader::read(std::string_view piece)
{
    if (endOfText_)
        return false;
    const char *next = piece.data();
    const char *const end = next + piece.size();
    if (afterCarriageReturn_ && next < end) {
        afterCarriageReturn_ = false;
        if (*next == LineFeed)
            ++next;
    }
    while (next < end) {
        const char *stop = next;
        while (stop < end && *stop != CarriageReturn && *stop != EndOfFileMark)
            ++stop;
        if (stop > next) {
            lineStarted_ = true;
            if (lineCount_ < MaxSpeciesPerGroup)
                line_.append(next, stop);
        }
        if (stop == end)
            break;
        if (*stop == EndOfFileMark) {
            endOfText_ = true;
            return false;
        }
        finishLine();
        next = stop + 1;
        if (next == end)
            afterCarriageReturn_ = true;
        else if (*next == LineFeed)
            ++next;
    }
    return true;
}

long long SpeciesFileReader::finish()
{
    if (lineStarted_)
        finishLine();
    table_.count = static_cast<std::int32_t>(std::min<long long>(lineCount_, MaxSpeciesPerGroup));
    return lineCount_ > MaxSpeciesPerGroup ? lineCount_ - MaxSpeciesPerGroup : 0;
}

WoodSpecies SpeciesTable::entry(int i) const
{
    const auto index = static_cast<std::size_t>(i);
    return {names.at(index), radial.at(index), tangential.at(index)};
}

std::string inOutErrorMessage(int systemError)
{
    switch (systemError) {
    case ENOENT:
    case ENOTDIR:
        return coreText("SpeciesFile", "File not found");
    case EACCES:
    case EPERM:
    case EISDIR:
        return coreText("SpeciesFile", "File access denied");
    case EMFILE:
    case ENFILE:
        return coreText("SpeciesFile", "Too many open files");
    case ENAMETOOLONG:
    case EINVAL:
        return coreText("SpeciesFile", "Invalid filename");
    case ENOSPC:
    case EDQUOT:
        return coreText("SpeciesFile", "Disk full");
    default:
        return fillText(coreText("SpeciesFile", "I/O error %1"), {std::to_string(systemError)});
    }
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0)
            continue;
        if (byte >= 0x80 && byte <= 0x9F)
            appendUtf8(out, Windows1252High[byte - 0x80]);
        else
            appendUtf8(out, byte);
    }
    return out;
}

std::string applicationDirectory()
{
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0)
            raiseInOutError(errno);
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            break;
        }
        path.resize(path.size() * 2); // the link may have been cut short
    }
    return path.substr(0, path.rfind('/') + 1);
}

void loadSpeciesTables(SpeciesTables &tables, const std::string &directory)
{
    tables.truncated.clear();
    for (int g = 0; g < WoodGroupCount; ++g) {
        const auto index = static_cast<std::size_t>(g);
        loadSpeciesFile(tables.groups[index], directory + SpeciesFileNames[index], SpeciesFileNames[index],
                        tables.truncated);
    }
}

void loadSpeciesTables(SpeciesTables &tables)
{
    loadSpeciesTables(tables, applicationDirectory());
}
