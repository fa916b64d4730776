/*
 * Keeps one optional translator for the core's texts and fills numbered placeholders in them.
 */
#include "core/text.h"

#include <vector>

namespace {

TextTranslator translator = nullptr;

} // namespace

void setTextTranslator(TextTranslator newTranslator)
{
    translator = newTranslator;
}

std::string coreText(const char *context, const char *source)
{
    return translator ? translator(context, source) : std::string(source);
}

std::string fillText(const std::string &pattern, std::initializer_list<std::string> arguments)
{
    const std::vector<std::string> values(arguments);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A % counts only before a digit within the argument count, so "%3" with two arguments or
        // "50 %" stays as written; inserted text is never rescanned.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && std::size_t(next - '1') < values.size()) {
            text += values[std::size_t(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
