// The settings file, whatever it holds. LoadSettings gives the values that a
// plain reading of the INI rules finds (first section of a name, first key
// of a name in it, names without regard to case, values trimmed and cut at
// a NUL; integers in decimal or with "$", "0x", "0X" in hexadecimal, anything
// else the default; font sizes outside 1 to 512 the default; a file above
// 64 KB is not read at all). SaveSettings over that same file, with settings
// taken from the input too, writes values that LoadSettings reads back
// unchanged (as far as the file can carry them), keeps every other key's
// value of a file it read, leaves no temporary file behind, and writes the
// same bytes when saved twice.

#include "core/apperror.h"
#include "fuzzsupport.h"
#include "data/inifile.h"
#include "data/settings.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string trim(const std::string &text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

bool sameName(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The file as the INI rules read it.
class ReferenceIni {
public:
    explicit ReferenceIni(std::string content)
    {
        if (content.rfind("\xEF\xBB\xBF", 0) == 0)
            content.erase(0, 3);
        std::size_t start = 0;
        while (start < content.size()) {
            std::size_t end = content.find('\n', start);
            if (end == std::string::npos)
                end = content.size();
            std::string text = content.substr(start, end - start);
            start = end + 1;
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            text = trim(text);

            Line line;
            const std::size_t close = text.rfind(']');
            if (!text.empty() && text[0] == '[' && close != std::string::npos && close > 0) {
                line.section = true;
                line.name = trim(text.substr(1, close - 1));
            } else if (const std::size_t equals = text.find('='); equals != std::string::npos) {
                line.key = true;
                line.name = trim(text.substr(0, equals));
                line.value = trim(text.substr(equals + 1));
            }
            lines_.push_back(std::move(line));
        }
    }

    std::optional<std::string> value(const std::string &section, const std::string &key) const
    {
        std::size_t i = 0;
        while (i < lines_.size() && !(lines_[i].section && sameName(lines_[i].name, section)))
            ++i;
        for (++i; i < lines_.size() && !lines_[i].section; ++i) {
            if (lines_[i].key && sameName(lines_[i].name, key))
                return trim(lines_[i].value.substr(0, lines_[i].value.find('\0')));
        }
        return std::nullopt;
    }

    // Every (section, key) that has a value, the first of each.
    std::vector<std::pair<std::string, std::string>> keys() const
    {
        std::vector<std::pair<std::string, std::string>> keys;
        std::string section;
        bool inSection = false;
        for (const Line &line : lines_) {
            if (line.section) {
                section = line.name;
                inSection = true;
            } else if (line.key && inSection) {
                keys.emplace_back(section, line.name);
            }
        }
        return keys;
    }

private:
    struct Line {
        bool section = false;
        bool key = false;
        std::string name, value;
    };
    std::vector<Line> lines_;
};

std::optional<std::int32_t> referenceInteger(const std::string &text)
{
    std::string digits = text;
    bool negative = false, hex = false;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        hex = true;
        digits.erase(0, 2);
    } else {
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
            negative = digits[0] == '-';
            digits.erase(0, 1);
        }
        if (!digits.empty() && digits[0] == '$') {
            hex = true;
            digits.erase(0, 1);
        }
    }
    const char *allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
    if (digits.empty() || digits.find_first_not_of(allowed) != std::string::npos)
        return std::nullopt;
    const std::size_t significant = digits.find_first_not_of('0');
    if (significant != std::string::npos && digits.size() - significant > 16)
        return std::nullopt; // far out of range
    const unsigned long long magnitude = std::strtoull(digits.c_str(), nullptr, hex ? 16 : 10);
    if (hex) {
        if (magnitude > 0xFFFFFFFFull)
            return std::nullopt;
        const std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    if (magnitude > (negative ? 2147483648ull : 2147483647ull))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude));
}

struct ExpectedReader {
    const ReferenceIni &ini;

    std::int32_t integer(const char *section, const char *key, std::int32_t fallback) const
    {
        const auto text = ini.value(section, key);
        const auto value = text ? referenceInteger(*text) : std::nullopt;
        return value ? *value : fallback;
    }
    std::string text(const char *section, const char *key, const char *fallback) const
    {
        const auto text = ini.value(section, key);
        return text && !text->empty() ? *text : fallback;
    }
    std::uint8_t orientation(const char *key, std::uint8_t fallback) const
    {
        const auto cut = static_cast<std::uint8_t>(integer("Orientation", key, fallback) & 0xFF);
        return cut <= 1 ? cut : fallback;
    }
    std::int32_t size(const char *section, std::int32_t fallback) const
    {
        const std::int32_t size = integer(section, "Size", fallback);
        return size >= MinFontPointSize && size <= MaxFontPointSize ? size : fallback;
    }
    FontSettings font(const char *section, const FontSettings &fallback) const
    {
        return {integer(section, "Color", fallback.color),
                integer(section, "Height", fallback.height),
                text(section, "Name", fallback.name.c_str()),
                integer(section, "Pitch", fallback.pitch),
                size(section, fallback.size),
                integer(section, "Style", fallback.style)};
    }
    Settings all() const
    {
        const Settings defaults;
        Settings s;
        s.normalFont = font("NormalFont", defaults.normalFont);
        s.tableFont = font("TableFont", defaults.tableFont);
        s.normalOrientation = orientation("Normal", defaults.normalOrientation);
        s.tableOrientation = orientation("Table", defaults.tableOrientation);
        s.celsius = integer("Miscellaneous", "Celsius", 0) != 0;
        return s;
    }
};

bool operator==(const FontSettings &a, const FontSettings &b)
{
    return a.color == b.color && a.height == b.height && a.name == b.name && a.pitch == b.pitch && a.size == b.size &&
           a.style == b.style;
}

bool operator==(const Settings &a, const Settings &b)
{
    return a.normalFont == b.normalFont && a.tableFont == b.tableFont && a.normalOrientation == b.normalOrientation &&
           a.tableOrientation == b.tableOrientation && a.celsius == b.celsius;
}

std::string printable(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && c != '\\') {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        }
    }
    return out;
}

std::string describe(const FontSettings &f)
{
    return std::to_string(f.color) + " " + std::to_string(f.height) + " \"" + printable(f.name) + "\" " +
           std::to_string(f.pitch) + " " + std::to_string(f.size) + " " + std::to_string(f.style);
}

// Settings side by side on standard error, to show what a failed check saw.
bool sameSettings(const Settings &actual, const Settings &expected)
{
    if (actual == expected)
        return true;
    for (const Settings *s : {&actual, &expected}) {
        std::fprintf(stderr, "%s: [%s] [%s] %d %d %d\n", s == &actual ? "actual" : "expected",
                     describe(s->normalFont).c_str(), describe(s->tableFont).c_str(), s->normalOrientation,
                     s->tableOrientation, s->celsius);
    }
    return false;
}

FontSettings fuzzedFont(FuzzedDataProvider &input)
{
    FontSettings font;
    font.color = input.ConsumeIntegral<std::int32_t>();
    font.height = input.ConsumeIntegral<std::int32_t>();
    font.name = input.ConsumeRandomLengthString(40);
    font.pitch = input.ConsumeIntegral<std::int32_t>();
    font.size = input.ConsumeIntegral<std::int32_t>();
    font.style = input.ConsumeIntegral<std::int32_t>();
    return font;
}

// What a settings value becomes on its way through the file: a face name
// stays on one line, ends at a NUL, loses its blanks at either end and, if
// nothing is left, reads as the default; an orientation other than 0 or 1
// and a font size outside 1 to 512 read as the default.
Settings asStored(Settings s)
{
    const Settings defaults;
    const auto storedName = [](std::string name, const std::string &fallback) {
        name = name.substr(0, name.find('\0'));
        for (char &c : name) {
            if (c == '\r' || c == '\n')
                c = ' ';
        }
        name = trim(name);
        return name.empty() ? fallback : name;
    };
    s.normalFont.name = storedName(s.normalFont.name, defaults.normalFont.name);
    s.tableFont.name = storedName(s.tableFont.name, defaults.tableFont.name);
    const auto storedSize = [](std::int32_t size, std::int32_t fallback) {
        return size >= MinFontPointSize && size <= MaxFontPointSize ? size : fallback;
    };
    s.normalFont.size = storedSize(s.normalFont.size, defaults.normalFont.size);
    s.tableFont.size = storedSize(s.tableFont.size, defaults.tableFont.size);
    if (s.normalOrientation > 1)
        s.normalOrientation = defaults.normalOrientation;
    if (s.tableOrientation > 1)
        s.tableOrientation = defaults.tableOrientation;
    return s;
}

bool isOwnKey(const std::string &section, const std::string &key)
{
    static const char *const fontKeys[] = {"Color", "Height", "Name", "Pitch", "Size", "Style"};
    for (const char *fontSection : {"NormalFont", "TableFont"}) {
        if (!sameName(section, fontSection))
            continue;
        for (const char *fontKey : fontKeys) {
            if (sameName(key, fontKey))
                return true;
        }
    }
    return (sameName(section, "Orientation") && (sameName(key, "Normal") || sameName(key, "Table"))) ||
           (sameName(section, "Miscellaneous") && sameName(key, "Celsius"));
}

std::string readFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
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
    const std::string content(reinterpret_cast<const char *>(data), size);
    const std::string path = scratch->path() + "tarvello.ini";
    scratch->clear();
    scratch->write("tarvello.ini", content);

    // A file above the size that is read counts as empty.
    const bool read = content.size() <= IniFile::MaxFileSize;
    const ReferenceIni before(read ? content : std::string());
    const Settings loaded = loadSettings(path);
    FUZZ_CHECK(sameSettings(loaded, ExpectedReader{before}.all()));

    FuzzedDataProvider input(data, size);
    Settings wanted;
    wanted.normalFont = fuzzedFont(input);
    wanted.tableFont = fuzzedFont(input);
    wanted.normalOrientation = input.ConsumeIntegral<std::uint8_t>();
    wanted.tableOrientation = input.ConsumeIntegral<std::uint8_t>();
    wanted.celsius = input.ConsumeBool();

    try {
        saveSettings(path, wanted);
    } catch (const AppError &) {
        // Only a file the reader would refuse as too large is not written,
        // and then the old one stays as it was.
        FUZZ_CHECK(content.size() + 2048 > IniFile::MaxFileSize);
        FUZZ_CHECK(readFile(path) == content);
        FUZZ_CHECK(scratch->fileCount() == 1);
        return 0;
    }
    FUZZ_CHECK(scratch->fileCount() == 1);
    FUZZ_CHECK(sameSettings(loadSettings(path), asStored(wanted)));

    const std::string saved = readFile(path);
    const ReferenceIni after(saved);
    for (const auto &[section, key] : before.keys()) {
        if (!isOwnKey(section, key))
            FUZZ_CHECK(before.value(section, key) == after.value(section, key));
    }

    saveSettings(path, wanted);
    FUZZ_CHECK(readFile(path) == saved);
    return 0;
}
