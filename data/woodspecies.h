#pragma once
// The species tables: three groups read from tab-separated text files that lie
// beside the executable (name, radial and tangential shrinkage in percent).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum WoodGroupIndex : int { DomesticHardwoods = 0, DomesticSoftwoods = 1, ImportedWoods = 2 };
inline constexpr int WoodGroupCount = 3;
inline constexpr int MaxSpeciesPerGroup = 501;
// The largest species file that is read: far more than 501 lines of any
// real species need. A larger file is refused with an input/output error.
inline constexpr unsigned long long MaxSpeciesFileSize = 16ull * 1024 * 1024;

// File name of each group, in group order.
inline constexpr std::array<const char *, WoodGroupCount> SpeciesFileNames{"HardwoodTable.txt", "SoftwoodTable.txt",
                                                                           "ImportedWoodTable.txt"};

struct WoodSpecies {
    std::string name; // UTF-8 (the files are Windows-1252 text)
    float radialShrinkage = 0;
    float tangentialShrinkage = 0;
};

struct SpeciesTable {
    std::int32_t count = 0;
    std::array<std::string, MaxSpeciesPerGroup> names{};
    std::array<float, MaxSpeciesPerGroup> radial{};
    std::array<float, MaxSpeciesPerGroup> tangential{};

    // Entry i; the caller keeps 0 <= i < count.
    WoodSpecies entry(int i) const;
};

// A file with more lines than a table holds: the first MaxSpeciesPerGroup
// lines are kept, the rest are left out and counted here.
struct TruncatedFile {
    std::string fileName;
    long long linesLeftOut = 0;
};

struct SpeciesTables {
    std::array<SpeciesTable, WoodGroupCount> groups{};
    std::vector<TruncatedFile> truncated;

    const SpeciesTable &group(int g) const { return groups.at(static_cast<std::size_t>(g)); }
};

// Reads the text of one species file into a table, piece by piece as the
// file delivers it; a piece may end anywhere, even between a CR and its LF.
// Lines are stored as they are read, but the table's count is set only by
// finish(), so a reader abandoned halfway (a failed read) leaves the count as
// it was. Lines past the table's capacity are counted, not kept.
class SpeciesFileReader {
public:
    explicit SpeciesFileReader(SpeciesTable &table) : table_(table) {}

    // Takes the next piece of the text. Returns false once the end-of-text
    // mark (Ctrl-Z) has been met: the rest of the file is not read.
    bool read(std::string_view piece);

    // Ends the text: stores a last line that has no line end and sets the
    // table's count. Returns the number of lines left out for want of room.
    long long finish();

private:
    void finishLine();

    SpeciesTable &table_;
    long long lineCount_ = 0;
    std::string line_;                 // the current line, while it is to be stored
    bool lineStarted_ = false;         // characters read since the last line end
    bool afterCarriageReturn_ = false; // an LF right here belongs to that line end
    bool endOfText_ = false;
};

// The folder of the running executable, ending with '/'. The working
// directory plays no part. Raises AppError when the system cannot tell where
// the executable lies.
std::string applicationDirectory();

// Reads the three files from `directory` (ending with '/') into `tables`, in
// group order. A file that cannot be opened or read raises an AppError
// ("File not found", "File access denied", ...; a file above
// MaxSpeciesFileSize is named in its message): the groups read before keep
// their entries, the failing group keeps the count it had, later groups are
// not read.
void loadSpeciesTables(SpeciesTables &tables, const std::string &directory);

// The same from applicationDirectory().
void loadSpeciesTables(SpeciesTables &tables);

// Message of the input/output error for a system error number (errno): "File
// not found", "File access denied", "Too many open files", "Invalid filename",
// "Disk full", or "I/O error <number>" for any other cause.
std::string inOutErrorMessage(int systemError);

// A name from a species file (Windows-1252 bytes) as UTF-8. Bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control
// characters of the same number; NUL bytes are left out, so that a name is
// always a valid C string.
std::string windows1252ToUtf8(std::string_view bytes);
