#pragma once
// The piece file (".tarvello"): a piece and its parts as JSON, UTF-8. A
// length is a number or a text in the piece's unit ("18 1/2"); it is written
// back as its text. A species is its name as listed in the species tables or
// an object of custom totals ({"radial": 4.0, "tangential": 8.0}); a cut is
// "flatsawn", "riftsawn", "quartersawn" or a ring angle in degrees. Every
// key the program reads is described in the README.
//
// A file that cannot be taken (not a piece, a newer version, an unknown
// species, a length that is not a number ...) is refused with an AppError
// naming the file, the part and the field; a damaged file never gets further
// than that.

#include "core/piece.h"
#include "data/woodspecies.h"

#include <QByteArray>
#include <QString>

inline constexpr const char *PieceFormat = "tarvello-piece";
inline constexpr int PieceFormatVersion = 1;
inline constexpr const char *PieceFileExtension = ".tarvello";

// The piece in `json`, named `fileName` in refusals; species names are
// looked up in `species`.
piece::Piece parsePiece(const QByteArray &json, const SpeciesTables &species, const QString &fileName);

// Reads the file at `path`: refused as above, and when it cannot be read.
piece::Piece readPieceFile(const QString &path, const SpeciesTables &species);

// A problem checkPiece finds in a piece read from `fileName`, worded as the
// reader's refusals: "table.tarvello: part 1 ("Top"), field "width": is too
// large (at most 100 m, 3937 in)".
QString problemRefusal(const QString &fileName, const piece::Problem &problem);

// The piece as the file holds it: indented JSON, UTF-8, ending with a line end.
QByteArray pieceJson(const piece::Piece &piece);

// Writes the file atomically: the old file stays whole until the new one is
// complete. Raises AppError("Unable to write to " + path) on failure.
void writePieceFile(const QString &path, const piece::Piece &piece);

// The species of `name` in the tables (the first group listing it), or
// nothing.
std::optional<piece::Species> findSpecies(const SpeciesTables &species, const std::string &name);
