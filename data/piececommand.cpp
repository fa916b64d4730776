#include "data/piececommand.h"

#include "core/apperror.h"
#include "data/piecefile.h"
#include "core/piecereport.h"

#include <ostream>

int reportPiece(const QString &path, bool csv, const SpeciesTables &species, std::ostream &out, std::ostream &err)
{
    std::string text;
    try {
        const piece::Piece piece = readPieceFile(path, species);
        const piece::PieceResult result = piece::evaluatePiece(piece);
        text = csv ? piece::resultsCsv(piece, result) : piece::reportText(piece, result);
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
    }
    out << text << std::flush;
    return ReportDone;
}
