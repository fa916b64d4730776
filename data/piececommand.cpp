#include "data/piececommand.h"

#include "core/apperror.h"
#include "data/piecefile.h"
#include "core/piecereport.h"

#include <ostream>
#include <vector>

int reportPiece(const QString &path, bool csv, const SpeciesTables &species, std::ostream &out, std::ostream &err)
{
    std::string text;
    std::vector<std::string> notes;
    try {
        const piece::Piece piece = readPieceFile(path, species);
        // A value no piece can have is refused as the file's other faults are.
        const std::vector<piece::Problem> problems = piece::checkPiece(piece);
        if (!problems.empty())
            throw AppError(problemRefusal(path, problems.front()).toStdString());
        const piece::PieceResult result = piece::evaluatePiece(piece);
        text = csv ? piece::resultsCsv(piece, result) : piece::reportText(piece, result);
        notes = piece::temperatureNotes(piece);
    } catch (const AppError &error) {
        err << error.message() << '\n';
        return ReportRefused;
    }
    if (csv) {
        // Lines end as text lines do on this system, not as in a CSV file.
        std::string lines;
        for (const char c : text)
            if (c != '\r')
                lines += c;
        text = lines;
        // The table stays a table: its notes go beside it.
        for (const std::string &note : notes)
            err << note << '\n';
    } else if (!notes.empty()) {
        text += '\n';
        for (const std::string &note : notes)
            text += note + '\n';
    }
    out << text << std::flush;
    return ReportDone;
}
