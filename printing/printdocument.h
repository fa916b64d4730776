#pragma once
// A text printout as lines of text pieces. Each piece is printed in the
// printer font or in the table font; an empty line is a line end with no text,
// printed in the height of the font last used.

#include <QString>
#include <vector>

enum class FontRole { Normal, Table };

struct PrintPiece {
    QString text;
    FontRole role = FontRole::Normal;
};

using PrintLine = std::vector<PrintPiece>; // empty = empty line
using PrintDocument = std::vector<PrintLine>;

// The document as plain text: the pieces of a line joined, the lines joined by
// "\n" (no line break after the last line).
QString documentText(const PrintDocument &document);
