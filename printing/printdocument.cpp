/*
 * Joins the piece texts of each line and puts a newline before every line but the first; an empty
 * document gives an empty string.
 */
#include "printing/printdocument.h"

QString documentText(const PrintDocument &document)
{
    QString text;
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        for (const PrintPiece &piece : document[i])
            text += piece.text;
    }
    return text;
}
