#pragma once
// A piece's results in words: the climate, the cut list (one line a part:
// quantity, species, cut, the width to cut today, the thickness and the
// part's design answer), the results table of every part in every state,
// the plain text the command line prints and the CSV it writes. The window,
// Copy, Save CSV and the printout all take their texts from here.
//
// Lengths a person cuts to are rounded the safe way and say so: clearances
// and slots up to the next 1/64", widths to cut down.

#include "core/fractionformat.h"
#include "core/piece.h"

#include <string>
#include <vector>

namespace piece {

// A length in the piece's unit; for inches the 64th is rounded as asked and
// a rounding up or down is named: 0.381" (25/64", rounded up).
std::string formatSafeLength(float length, planner::LengthUnit unit, FractionRounding rounding);

// "70 deg F and 45 % RH (EMC 8.41 %)", "14 % moisture content".
std::string describeState(const planner::WoodState &state, bool celsius, float emc);
// The made-at state and every season, one line each: "Made at: ...",
// "Winter: ...".
std::vector<std::string> describeClimate(const Piece &piece, const PieceResult &result);

struct CutListLine {
    std::string part;
    int quantity = 1;
    std::string species; // "Cherry, black", "Custom (radial 4.0 %, tangential 8.0 %)", "Glued-up: 2 boards"
    std::string cut;
    std::string width; // the width to cut today
    std::string thickness;
    std::string answer;                // the role's design answer
    std::vector<std::string> warnings; // each a sentence starting "Warning:"
};

std::vector<CutListLine> cutList(const Piece &piece, const PieceResult &result);
// The line in one: "2 x Drawer front: Custom (...), Ring angle 30 deg, 4.529" (4 33/64", rounded down)
// wide, 0.750" (3/4") thick. Cut it ..."
std::string cutListText(const CutListLine &line);

// The results table: a header and one row for each part and state.
struct ResultsTable {
    std::vector<std::string> header; // Part, State, EMC (%), Width, Width change, Thickness, Thickness change
    std::vector<std::vector<std::string>> rows;
};
ResultsTable resultsTable(const Piece &piece, const PieceResult &result);

// The CSV of every part and state: the header
// "Part,State,EMC (%),Width,Width change,Thickness,Thickness change", then
// plain decimals in the piece's unit (three decimals for inches, two for
// millimetres), the changes signed. Lines end with "\r\n".
std::string resultsCsv(const Piece &piece, const PieceResult &result);

// The piece as plain text: its name, the climate, the cut list and the
// answers, lines ended with "\n".
std::string reportText(const Piece &piece, const PieceResult &result);

// The cut list and the results table as tab-separated text, for Copy.
std::string tabSeparatedText(const Piece &piece, const PieceResult &result);

// The same fields as CSV, for Save CSV: fields holding a comma or a quote are
// quoted, lines end with "\r\n".
std::string csvText(const Piece &piece, const PieceResult &result);

} // namespace piece
