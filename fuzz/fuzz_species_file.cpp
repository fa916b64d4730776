// A species file, whatever it holds. Read from memory in pieces cut
// anywhere (even between a CR and its LF) it gives the same table as read
// whole, and the same as loading it from disk; and every table matches a
// plain reading of the file's rules: the text ends at the first Ctrl-Z;
// CR LF or a lone CR ends a line, a lone LF does not; a last line without a
// line end counts; each line is name TAB radial TAB tangential, each field
// trimmed of codes 0 to 32; at most MaxSpeciesPerGroup lines are kept and the
// others counted. Names are valid UTF-8 without NUL bytes.

#include "fuzzsupport.h"
#include "data/texttosingle.h"
#include "data/woodspecies.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string_view trim(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.remove_suffix(1);
    return text;
}

// The lines of the file as its rules define them.
std::vector<std::string_view> referenceLines(std::string_view text)
{
    text = text.substr(0, text.find('\x1A'));
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t cr = text.find('\r'); cr != std::string_view::npos; cr = text.find('\r', start)) {
        lines.push_back(text.substr(start, cr - start));
        start = cr + 1;
        if (start < text.size() && text[start] == '\n')
            ++start;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

WoodSpecies referenceEntry(std::string_view line)
{
    std::string_view fields[3];
    for (int f = 0; f < 2; ++f) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            break;
        fields[f] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    fields[2] = line;
    return {windows1252ToUtf8(trim(fields[0])), textToSingle(trim(fields[1])), textToSingle(trim(fields[2]))};
}

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool isValidUtf8WithoutNul(const std::string &text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : 0;
        if (lead == 0 || length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

void checkTable(const SpeciesTable &table, const std::vector<std::string_view> &lines)
{
    const std::size_t kept = std::min<std::size_t>(lines.size(), MaxSpeciesPerGroup);
    FUZZ_CHECK(table.count == static_cast<std::int32_t>(kept));
    for (std::size_t i = 0; i < kept; ++i) {
        const WoodSpecies expected = referenceEntry(lines[i]);
        const WoodSpecies entry = table.entry(static_cast<int>(i));
        FUZZ_CHECK(entry.name == expected.name);
        FUZZ_CHECK(isValidUtf8WithoutNul(entry.name));
        FUZZ_CHECK(sameBits(entry.radialShrinkage, expected.radialShrinkage));
        FUZZ_CHECK(sameBits(entry.tangentialShrinkage, expected.tangentialShrinkage));
    }
}

long long linesLeftOut(const std::vector<std::string_view> &lines)
{
    return lines.size() > MaxSpeciesPerGroup ? static_cast<long long>(lines.size()) - MaxSpeciesPerGroup : 0;
}

ScratchDirectory *scratch = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static ScratchDirectory directory;
    scratch = &directory;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string_view> lines = referenceLines(text);

    // Whole.
    auto whole = std::make_unique<SpeciesTable>();
    SpeciesFileReader wholeReader(*whole);
    wholeReader.read(text);
    FUZZ_CHECK(wholeReader.finish() == linesLeftOut(lines));
    checkTable(*whole, lines);

    // In pieces of 0 to 8 bytes, cut where a generator seeded by the input
    // says, so that every input is cut the same way each time it runs.
    auto pieces = std::make_unique<SpeciesTable>();
    SpeciesFileReader pieceReader(*pieces);
    std::minstd_rand cuts(static_cast<std::uint_fast32_t>(std::hash<std::string_view>{}(text)) | 1u);
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t length = std::min<std::size_t>(cuts() % 9, rest.size());
        if (!pieceReader.read(rest.substr(0, length)))
            break;
        rest.remove_prefix(length);
    }
    FUZZ_CHECK(pieceReader.finish() == linesLeftOut(lines));
    checkTable(*pieces, lines);

    // From disk, the same bytes as each of the three files.
    scratch->clear();
    for (const char *name : SpeciesFileNames)
        scratch->write(name, text);
    auto tables = std::make_unique<SpeciesTables>();
    loadSpeciesTables(*tables, scratch->path());
    for (const SpeciesTable &table : tables->groups)
        checkTable(table, lines);
    FUZZ_CHECK(tables->truncated.size() == (linesLeftOut(lines) > 0 ? 3u : 0u));
    for (std::size_t g = 0; g < tables->truncated.size(); ++g) {
        FUZZ_CHECK(tables->truncated[g].fileName == SpeciesFileNames[g]);
        FUZZ_CHECK(tables->truncated[g].linesLeftOut == linesLeftOut(lines));
    }
    return 0;
}
