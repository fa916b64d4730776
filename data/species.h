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

// File name of each group, in group order.
inline constexpr std::array<const char *, WoodGroupCount> SpeciesFileNames{
    "HardwoodTable.txt", "SoftwoodTable.txt", "ImportedWoodTable.txt"};

struct WoodSpecies {
    std::string SpeciesName; // UTF-8 (the files are Windows-1252 text)
    float RadialShrinkage = 0;
    float TangentialShrinkage = 0;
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

// The folder of the running executable, ending with '/'. The working
// directory plays no part. Raises AppError when the system cannot tell where
// the executable lies.
std::string ApplicationDirectory();

// Reads the three files from `directory` (ending with '/') into `tables`, in
// group order. A file that cannot be opened or read raises an AppError
// ("File not found", "File access denied", ...): the groups read before keep
// their entries, the failing group keeps the count it had, later groups are
// not read.
void LoadSpeciesTables(SpeciesTables &tables, const std::string &directory);

// The same from ApplicationDirectory().
void LoadSpeciesTables(SpeciesTables &tables);

// Message of the input/output error for a system error number (errno): "File
// not found", "File access denied", "Too many open files", "Invalid filename",
// "Disk full", or "I/O error <number>" for any other cause.
std::string InOutErrorMessage(int systemError);

// A name from a species file (Windows-1252 bytes) as UTF-8. Bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control
// characters of the same number; NUL bytes are left out, so that a name is
// always a valid C string.
std::string Windows1252ToUtf8(std::string_view bytes);
