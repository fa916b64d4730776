#pragma once
// A whole piece of furniture: several parts that live in one climate, each
// with its own board (or boards glued edge to edge) and its own design
// question. Built on the movement planner (planner.h): every part is a plan
// through the piece's made-at state and seasons, and its role picks the
// planner's design answer it needs.
//
// Lengths are kept as the texts the person wrote, in the piece's unit
// ("18 1/2", "3/8", "254.5"), so that a saved piece reads back as written;
// they are read when the piece is worked out.

#include "core/planner.h"

#include <optional>
#include <string>
#include <vector>

namespace planner {
// Pieces compare their climates state by state (the undo of an edit that
// changes nothing is left out).
inline bool operator==(const Season &a, const Season &b)
{
    return a.name == b.name && a.state == b.state;
}
} // namespace planner

namespace piece {

// A species from the tables (its name as listed) or custom totals (no name).
struct Species {
    std::string name; // empty for custom totals
    float radial = 0;     // total shrinkage, percent
    float tangential = 0; // total shrinkage, percent

    bool custom() const { return name.empty(); }
    bool operator==(const Species &) const = default;
};

enum class CutKind { Flatsawn, Riftsawn, Quartersawn, RingAngle };

struct Cut {
    CutKind kind = CutKind::Flatsawn;
    double ringAngle = 0; // degrees, for CutKind::RingAngle

    // The ring angle of the cut: 0, 45, 90 or the angle given.
    double angle() const;
    // "Flatsawn", "Riftsawn", "Quartersawn" or "Ring angle 30 deg".
    std::string name() const;
    bool operator==(const Cut &) const = default;
};

// One board of a glued-up part.
struct GluedBoard {
    Species species;
    Cut cut;
    std::string width;
    bool operator==(const GluedBoard &) const = default;
};

enum class RoleKind { Free, Panel, Breadboard, Opening, GluedUp };

// What the part is for, and the lengths its design answer needs; the
// lengths of the other roles are kept, so that switching a part's role back
// and forth loses nothing.
struct Role {
    RoleKind kind = RoleKind::Free;
    std::string grooveDepth;        // panel
    std::string pegDiameter;        // breadboard
    std::string outerPegFromCentre; // breadboard
    std::string openingWidth;       // opening
    std::string clearance;          // opening, at the most humid season; empty is none
    bool operator==(const Role &) const = default;
};

struct Part {
    std::string name;
    int quantity = 1;
    Species species; // not used by a glued-up part: its boards have their own
    Cut cut;
    std::string width; // a glued-up part's width is the sum of its boards'
    std::string thickness;
    Role role;
    std::vector<GluedBoard> boards; // glued-up only, in order across the width
    bool operator==(const Part &) const = default;
};

struct Piece {
    std::string name;
    planner::LengthUnit unit = planner::LengthUnit::Millimetres;
    bool celsius = true; // the unit of every temperature of the piece
    planner::WoodState madeAt{false, 20.f, 50.f, 0.f};
    std::vector<planner::Season> seasons;
    std::vector<Part> parts;
    bool operator==(const Piece &) const = default;
};

// The role's name as the file and the window write it: "free", "panel",
// "breadboard", "opening", "glued-up"; and back (nothing for another text).
std::string roleKey(RoleKind kind);
std::optional<RoleKind> roleFromKey(const std::string &key);
// "Free", "Panel in a groove", "Breadboard end", "Fits an opening", "Glued-up".
std::string roleName(RoleKind kind);
// "flatsawn", "riftsawn", "quartersawn"; and back.
std::string cutKey(CutKind kind);
std::optional<CutKind> cutFromKey(const std::string &key);

// Neighbouring boards of a glued-up part move strongly apart when one's
// shrinkage across its width is more than this many times the other's.
inline constexpr double StrongMovementRatio = 1.5;

// A length text read as a number (decimal or fraction): nothing when it is
// empty or unreadable.
std::optional<float> readLength(const std::string &text);

// What is wrong with a part's inputs: the field (as the file names it:
// "width", "boards[2].width", "role.grooveDepth") and why. A field of the
// piece's climate ("madeAt.temperature", "seasons[2].temperature") belongs
// to no part: its partIndex is -1.
struct Problem {
    std::string part; // the part's name
    int partIndex = 0;
    std::string field;
    std::string message;
};

// Two neighbouring boards of a glued-up part that move strongly apart.
struct BoardMismatch {
    int left = 0; // index of the first of the two boards
    double ratio = 0; // larger over smaller shrinkage across the width
};

// A part worked out through every state.
struct PartResult {
    // Made at, then each season, as the planner gives them; for a glued-up
    // part the widths and width changes are its boards' sums and the
    // thickness that of the board moving most in thickness.
    std::vector<planner::StateResult> states;
    int driest = -1;     // index into the seasons (states less the made-at one)
    int mostHumid = -1;
    float swing = 0;     // largest minus smallest season width
    float width = 0;     // made-at width
    float thickness = 0; // made-at thickness
    // The design answers; only the one of the part's role is set.
    std::optional<planner::PanelInGroove> panel;
    // As the planner's breadboardAnswer: the rooms are the movement at the
    // peg, and in inches the slot is the peg and the two rooms, each rounded
    // up to a whole 64th.
    struct Breadboard {
        float slotLength = 0;
        float roomTowardCentre = 0; // room between the peg and the slot's centre end at assembly: the top grows into it
        float roomTowardEdge = 0;   // room on the outer side: the top shrinks into it
        float pegDiameter = 0;
        float pegDistance = 0;
    };
    std::optional<Breadboard> breadboard;
    std::optional<planner::OpeningFit> opening;
    float openingWidth = 0;
    std::vector<float> boardWidths; // glued-up: each board's made-at width
    std::vector<float> boardShrinkage; // glued-up: each board's shrinkage across the width
    std::vector<BoardMismatch> mismatches;
};

struct PieceResult {
    std::vector<PartResult> parts; // one per part, in order
};

// Every problem of the piece's inputs, the climate's first, then in the order
// of the parts; empty when the piece can be worked out. Lengths and
// temperatures keep the planner's rules (inputlimits.h).
std::vector<Problem> checkPiece(const Piece &piece);

// A note for each temperature of the climate outside the range the sorption
// equation was fitted for, as the planner words it: "Note: Made at
// temperature is outside 30 to 210 deg F, the range the equation was fitted
// for: the result is an extrapolation."
std::vector<std::string> temperatureNotes(const Piece &piece);

// The piece in the other length unit, every length that reads converted
// (to 3 decimals for inches, 2 for millimetres), the others kept as typed;
// and in the other temperature unit, every temperature converted.
Piece withLengthUnit(Piece piece, planner::LengthUnit unit);
Piece withTemperatureUnit(Piece piece, bool celsius);

// Works out every part. Raises AppError when the piece has problems
// (checkPiece) or no season, or on a floating-point fault.
PieceResult evaluatePiece(const Piece &piece);

} // namespace piece
