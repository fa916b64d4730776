#pragma once
// The texts the core puts into reports, captions and messages. Each is
// written in English and passed through coreText(context, source), which
// returns it as written unless the program has set a translator (the Qt
// layer sets one that asks Qt's translation system). lupdate reads
// coreText like Qt's translate(): the context and the English source text.
// The core itself stays free of Qt.

#include <initializer_list>
#include <string>

using TextTranslator = std::string (*)(const char *context, const char *source);

// Set once at start-up, before any window is built; nullptr for English.
void setTextTranslator(TextTranslator translator);

std::string coreText(const char *context, const char *source);

// `pattern` with %1 to %9 replaced by the arguments in order, in one pass,
// so that a "%2" inside an argument (a season named so) stays as typed.
// A translation may reorder the placeholders.
std::string fillText(const std::string &pattern, std::initializer_list<std::string> arguments);
