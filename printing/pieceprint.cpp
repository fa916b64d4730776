/*
 * Builds the piece printout as a QTextDocument and prints it. pieceDocument sets a 9-point default
 * font and writes, in order, a 14-point bold title, the print date in ISO form, one block per
 * climate line, then a Cut list table and a Results table under 11-point headings, each table made
 * by addTable with one bold header row. printPiece checks the printer, sets portrait orientation
 * and hands the finished document to QTextDocument::print, which does the page layout.
 */
#include "printing/pieceprint.h"

#include "core/apperror.h"
#include "core/text.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

void addTable(QTextCursor &cursor, const std::vector<std::string> &header,
              const std::vector<std::vector<std::string>> &rows)
{
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorder(0.5);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The table gets rows.size() + 1 rows so the header has its own row; setHeaderRowCount(1)
    // makes Qt repeat that row at the top of each page the table spans.
    QTextTable *table = cursor.insertTable(static_cast<int>(rows.size() + 1), static_cast<int>(header.size()), format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (std::size_t c = 0; c < header.size(); ++c)
        table->cellAt(0, static_cast<int>(c)).firstCursorPosition().insertText(text(header[c]), bold);
    // Cells beyond the header's width are dropped, and a row shorter than the header leaves its
    // last cells empty.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size() && c < header.size(); ++c)
            table->cellAt(static_cast<int>(r + 1), static_cast<int>(c)).firstCursorPosition().insertText(text(rows[r][c]));
    // insertTable leaves the cursor in the first cell, so it is moved past the table; otherwise
    // the next insertBlock would land inside the table.
    cursor.movePosition(QTextCursor::End);
}

} // namespace

std::unique_ptr<QTextDocument> pieceDocument(const piece::Piece &piece, const piece::PieceResult &result,
                                             const QDate &date)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font = document->defaultFont();
    font.setPointSizeF(9);
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());
    QTextCharFormat title;
    title.setFontPointSize(14);
    title.setFontWeight(QFont::Bold);
    QTextCharFormat heading;
    heading.setFontPointSize(11);
    heading.setFontWeight(QFont::Bold);
    const QTextCharFormat plain;

    // An empty name prints a translated placeholder, so the title line is never blank.
    cursor.insertText(
        piece.name.empty() ? QCoreApplication::translate("PiecePrint", "Untitled piece") : text(piece.name), title);
    cursor.insertBlock();
    cursor.insertText(QCoreApplication::translate("PiecePrint", "Printed %1").arg(date.toString(Qt::ISODate)), plain);
    for (const std::string &line : piece::describeClimate(piece, result)) {
        cursor.insertBlock();
        cursor.insertText(text(line), plain);
    }
    // Two block breaks in a row leave one empty line between the climate text and the Cut list
    // heading.
    cursor.insertBlock();
    cursor.insertBlock();
    cursor.insertText(text(coreText("PieceReport", "Cut list")), heading);
    std::vector<std::vector<std::string>> cutRows;
    for (const piece::CutListLine &line : piece::cutList(piece, result)) {
        // Each warning is appended after a space, so an answer "ok" with warnings "a" and "b"
        // shows as "ok a b" in one cell.
        std::string answer = line.answer;
        for (const std::string &warning : line.warnings)
            answer += " " + warning;
        cutRows.push_back({line.part, std::to_string(line.quantity), line.species, line.cut, line.width,
                           line.thickness, answer});
    }
    addTable(cursor,
             {coreText("PieceReport", "Part"), coreText("PieceReport", "Quantity"), coreText("PieceReport", "Species"),
              coreText("PieceReport", "Cut"), coreText("PieceReport", "Width to cut"),
              coreText("PieceReport", "Thickness"), coreText("PieceReport", "Answer")},
             cutRows);
    cursor.insertBlock();
    cursor.insertText(QCoreApplication::translate("PiecePrint", "Results"), heading);
    const piece::ResultsTable table = piece::resultsTable(piece, result);
    addTable(cursor, table.header, table.rows);
    return document;
}

void printPiece(QPrinter &printer, const QTextDocument &document)
{
    if (!printer.isValid())
        throw AppError(
            QCoreApplication::translate("Printing", "There is no default printer currently selected").toStdString());
    // Upright, whatever an earlier printout left the printer at; laid out
    // again on a copy for the printer's page and numbered.
    printer.setPageOrientation(QPageLayout::Portrait);
    document.print(&printer);
}
