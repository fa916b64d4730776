// A piece file, whatever it holds. The reader either takes it or refuses it
// with an AppError, never anything worse; a piece it takes is written out and
// read back as the same piece, that text writes the same bytes again, and the
// piece is worked out or refused with an AppError.

#include "core/apperror.h"
#include "fuzzsupport.h"
#include "data/piecefile.h"
#include "core/piecereport.h"

#include <QByteArray>

#include <cstdint>

namespace {

// Two species for the names a seed file uses.
SpeciesTables testTables()
{
    SpeciesTables tables;
    SpeciesTable &table = tables.groups[DomesticHardwoods];
    table.count = 2;
    table.names[0] = "Cherry, black";
    table.radial[0] = 3.7f;
    table.tangential[0] = 7.1f;
    table.names[1] = "Maple, sugar";
    table.radial[1] = 4.8f;
    table.tangential[1] = 9.9f;
    return tables;
}

const SpeciesTables Tables = testTables();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    piece::Piece piece;
    try {
        piece = parsePiece(json, Tables, "fuzz.tarvello");
    } catch (const AppError &) {
        return 0;
    }
    const QByteArray written = pieceJson(piece);
    piece::Piece again;
    try {
        again = parsePiece(written, Tables, "written.tarvello");
    } catch (const AppError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        FUZZ_CHECK(!"the written piece is refused");
    }
    FUZZ_CHECK(pieceJson(again) == written);
    try {
        const piece::PieceResult result = piece::evaluatePiece(piece);
        FUZZ_CHECK(result.parts.size() == piece.parts.size());
        const std::string csv = piece::resultsCsv(piece, result);
        const std::string text = piece::reportText(piece, result);
        FUZZ_CHECK(!csv.empty() && !text.empty());
    } catch (const AppError &) {
    }
    return 0;
}
