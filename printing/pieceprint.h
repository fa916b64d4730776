#pragma once
// The printout of a piece: its name, the date, the climate, the cut list and
// the results of every part in every state, flowed over as many pages as
// the printer's paper (A4, Letter or any other) needs, numbered.

#include "core/piecereport.h"

#include <QDate>
#include <QString>
#include <memory>

class QPrinter;
class QTextDocument;

// The printout as a document, dated `date`.
std::unique_ptr<QTextDocument> pieceDocument(const piece::Piece &piece, const piece::PieceResult &result,
                                             const QDate &date);

// Paints the document on `printer`, in portrait, as one job: a job for printJob or
// runPrintout (printjob.h), which make it whole or report it. Raises AppError
// when the printer cannot be painted on.
void printPiece(QPrinter &printer, const QTextDocument &document);
