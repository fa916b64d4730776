#include "data/inifile.h"

#include "core/apperror.h"
#include "core/text.h"
#include "data/safefile.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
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

} // namespace

void IniFile::removeStaleTemporaryFiles(const std::string &path)
{
    ::removeStaleTemporaryFiles(path);
}

IniFile::IniFile(std::string path) : path_(std::move(path))
{
    WholeFile file = readWholeFile(path_, MaxFileSize);
    unreadable_ = file.status == WholeFile::Status::NotRegular || file.status == WholeFile::Status::Failed;
    const std::string content = file.status == WholeFile::Status::Read ? std::move(file.content) : std::string();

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
    return NotFound;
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
    if (header == NotFound)
        return NotFound;
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Kind::Key && sameName(lines_[i].name, key))
            return i;
    }
    return NotFound;
}

std::string IniFile::readString(const std::string &section, const std::string &key,
                                const std::string &defaultValue) const
{
    const std::size_t at = findKey(section, key);
    if (at == NotFound)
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
    if (at != NotFound) {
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
    if (header != NotFound) {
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
    const AppError failure(fillText(coreText("SettingsFile", "Unable to write to %1"), {path_}));
    // A file that is there but could not be read would lose its contents.
    if (path_.empty() || unreadable_)
        throw failure;

    std::string content;
    for (const Line &line : lines_)
        content += line.text + line.ending;

    // A file the reader would refuse as too large must never be written.
    if (content.size() > MaxFileSize || replaceFileContents(path_, content) != 0)
        throw failure;
}

std::string iniValue(std::string text, std::size_t limit)
{
    if (text.size() > limit) {
        std::size_t end = limit;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text.resize(end);
    }
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
