#include "core/climatelogtext.h"

#include <charconv>

namespace climatelog {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The length of the valid UTF-8 sequence starting at `i`, or 0.
std::size_t utf8Length(std::string_view bytes, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (i + length > bytes.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

bool validUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8Length(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

} // namespace

char separatorOf(std::string_view line)
{
    int tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted) {
            tabs += c == '\t';
            semicolons += c == ';';
            commas += c == ',';
        }
    }
    if (tabs > semicolons && tabs > commas)
        return '\t';
    if (semicolons > commas)
        return ';';
    return ',';
}

void splitFields(std::string_view line, char separator, std::vector<std::string_view> &fields, std::string &scratch)
{
    fields.clear();
    scratch.clear();
    // Unquoted fields point into the line; a field with doubled quotes is
    // rebuilt in the scratch text, reserved up front so views stay valid.
    scratch.reserve(line.size());
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i < line.size() && line[i] == '"') {
            const std::size_t start = ++i;
            std::size_t end = line.find('"', start);
            bool doubled = false;
            while (end != std::string_view::npos && end + 1 < line.size() && line[end + 1] == '"') {
                doubled = true;
                end = line.find('"', end + 2);
            }
            if (end == std::string_view::npos)
                end = line.size();
            std::string_view field = line.substr(start, end - start);
            if (doubled) {
                const std::size_t from = scratch.size();
                for (std::size_t k = 0; k < field.size(); ++k) {
                    scratch += field[k];
                    if (field[k] == '"')
                        ++k;
                }
                field = std::string_view(scratch).substr(from);
            }
            fields.push_back(field);
            i = line.find(separator, std::min(end + 1, line.size()));
        } else {
            const std::size_t end = line.find(separator, i);
            fields.push_back(trimmed(line.substr(i, end == std::string_view::npos ? line.size() - i : end - i)));
            i = end;
        }
        if (i == std::string_view::npos || i >= line.size())
            break;
        ++i;
    }
}

std::optional<float> readNumber(std::string_view field, bool decimalComma)
{
    field = trimmed(field);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    if (field.empty() || field.size() > 40)
        return std::nullopt;
    char buffer[48];
    std::size_t length = 0;
    for (char c : field) {
        if (c == ',' && decimalComma)
            c = '.';
        // Only a plain number: no "inf", "nan" or hexadecimal forms.
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E'))
            return std::nullopt;
        buffer[length++] = c;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(buffer, buffer + length, value);
    if (error != std::errc() || end != buffer + length)
        return std::nullopt;
    return value;
}

std::string displayText(std::string_view bytes, std::size_t maxLength)
{
    std::string text;
    if (validUtf8(bytes)) {
        for (std::size_t i = 0; i < bytes.size() && text.size() < maxLength;) {
            const std::size_t length = utf8Length(bytes, i);
            const char c = bytes[i];
            if (length == 1 && static_cast<unsigned char>(c) < 0x20)
                text += ' ';
            else
                text.append(bytes.substr(i, length));
            i += length;
        }
    } else {
        for (std::size_t i = 0; i < bytes.size() && text.size() < maxLength; ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (c < 0x20)
                text += ' ';
            else if (c < 0x80)
                text += static_cast<char>(c);
            else {
                text += static_cast<char>(0xC0 | (c >> 6));
                text += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
    }
    if (text.size() >= maxLength && bytes.size() > maxLength)
        text += "...";
    return text;
}

bool looksLikeText(std::string_view bytes)
{
    std::size_t controls = 0;
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u == 0)
            return false;
        if (u < 0x20 && c != '\n' && c != '\r' && c != '\t')
            ++controls;
    }
    return controls * 100 <= bytes.size();
}

} // namespace climatelog
