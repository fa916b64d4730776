/*
 * Checks a piece's typed inputs, converts its lengths and temperatures between units, and works
 * each part out through the movement planner. checkPiece gathers every problem. evaluatePiece
 * calls it first and throws on the first problem, so the result builders below dereference
 * readLength without testing it. A glued-up part gets one plan per board, and those plans are
 * summed state by state. Any other part gets a single plan plus the design answer of its role.
 * Lengths stay texts until they are needed here, and each one is read with readLength at that
 * point.
 */
#include "core/piece.h"

#include "core/apperror.h"
#include "core/floatcheck.h"
#include "core/inchfraction.h"
#include "core/inputlimits.h"
#include "core/movement.h"
#include "core/numberformat.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace piece {

namespace {

// Narrows a long double sum to float. The floatcheck flags are cleared just before the cast, so
// the raise call that follows looks at the flags of this cast alone, for instance a sum too large
// for a float.
float clean(long double value)
{
    floatcheck::clear();
    const float single = static_cast<float>(value);
    floatcheck::raise();
    return single;
}

// Carries one part's name, index and unit together with a reference to the shared problem list, so
// each field check files its problem under the right part. It holds references and is built fresh
// inside checkPiece's loop for each part.
struct LengthCheck {
    const Part &part;
    int index;
    bool inches;
    std::vector<Problem> &problems;

    // A length that must be read and keep the planner's rule: more than 0
    // (or 0 and more, `zeroAllowed`) and at most 100 m.
    void need(const std::string &text, const std::string &field, bool zeroAllowed = false) const
    {
        // An empty text is told apart from an unreadable one, so each gets its own message and an
        // empty field is never reported as "not a length".
        if (text.empty()) {
            problems.push_back({part.name, index, field, coreText("Piece", "is empty")});
            return;
        }
        const std::optional<float> value = readLength(text);
        if (!value) {
            problems.push_back({part.name, index, field, coreText("Piece", "is not a length: ") + text});
            return;
        }
        // Depth lets 0 through, which an optional clearance needs; every other length must be
        // above 0.
        const auto kind = zeroAllowed ? inputlimits::LengthKind::Depth : inputlimits::LengthKind::Positive;
        if (const std::optional<std::string> rule = inputlimits::lengthProblem(*value, inches, kind))
            problems.push_back({part.name, index, field, *rule});
    }
};

void checkSpecies(const Species &species, const std::string &field, const LengthCheck &check)
{
    // Totals are percents, and both 0 and 100 are refused, as are NaN and infinities. A species
    // with radial 4.5 and tangential 100 fails on the second; one problem is filed for the pair.
    auto bad = [](float total) { return !std::isfinite(total) || total <= 0 || total >= 100; };
    if (bad(species.radial) || bad(species.tangential))
        check.problems.push_back({check.part.name, check.index, field,
                                  coreText("Piece", "needs radial and tangential totals above 0 and below 100 %")});
}

void checkCut(const Cut &cut, const std::string &field, const LengthCheck &check)
{
    // Only a ring-angle cut has an angle of its own to check. The negated range also turns away
    // NaN, which fails both comparisons.
    if (cut.kind == CutKind::RingAngle && !(cut.ringAngle >= 0 && cut.ringAngle <= 90))
        check.problems.push_back(
            {check.part.name, check.index, field, coreText("Piece", "must be a ring angle from 0 to 90 degrees")});
}

// Builds the planner's board from one species, cut and size, and runs it through the piece's
// made-at state and seasons in the piece's temperature unit.
planner::Plan planOf(const Species &species, const Cut &cut, float width, float thickness, const Piece &piece)
{
    const planner::Board board{species.radial, species.tangential, cut.angle(), width, thickness};
    return planner::makePlan(board, piece.madeAt, piece.seasons, piece.celsius);
}

// The seasons' extremes, as the planner finds them, for states made of sums.
void findExtremes(PartResult &result)
{
    // State 0 is the made-at one. driest and mostHumid index the seasons only, so both the search
    // and the subtraction start one past it. With three seasons, the second season is index 1.
    const auto seasonsBegin = result.states.begin() + 1;
    auto byEmc = [](const planner::StateResult &a, const planner::StateResult &b) { return a.emc < b.emc; };
    // minmax_element gives the first smallest and the last largest element. It needs at least one
    // season, which evaluatePiece ensures before any part is worked out.
    const auto [driest, humid] = std::minmax_element(seasonsBegin, result.states.end(), byEmc);
    result.driest = static_cast<int>(driest - seasonsBegin);
    result.mostHumid = static_cast<int>(humid - seasonsBegin);
    auto byWidth = [](const planner::StateResult &a, const planner::StateResult &b) { return a.width < b.width; };
    const auto [narrowest, widest] = std::minmax_element(seasonsBegin, result.states.end(), byWidth);
    // The swing comes from the widest and narrowest seasons by width, found separately from the
    // driest and most humid ones by EMC.
    result.swing = lengthChange(widest->width, narrowest->width);
}

// Adds the boards' plans across the width. Each state's width and width change are sums over all
// boards; every other field comes from the board that shrinks most in thickness.
PartResult gluedUpResult(const Part &part, const Piece &piece)
{
    PartResult result;
    // Every board shares the part's thickness. These dereferences rely on checkPiece having passed
    // this part.
    const float thickness = *readLength(part.thickness);
    std::vector<planner::Plan> plans;
    for (const GluedBoard &board : part.boards) {
        plans.push_back(planOf(board.species, board.cut, *readLength(board.width), thickness, piece));
        // The per-board made-at widths and shrinkages feed the report's list of board widths and
        // its mismatch warnings.
        result.boardWidths.push_back(plans.back().madeAt.width);
        result.boardShrinkage.push_back(plans.back().widthShrinkage);
    }
    // The thickness of the board that moves most in thickness: the one that
    // stands proud of its neighbours.
    const auto thickest = std::max_element(plans.begin(), plans.end(), [](const auto &a, const auto &b) {
        return a.thicknessShrinkage < b.thicknessShrinkage;
    });
    // There is one state more than there are seasons. Index 0 maps to madeAt and s maps to season
    // s-1. Every plan was made with the same seasons, so the first plan's count holds for all.
    const std::size_t stateCount = plans.front().seasons.size() + 1;
    for (std::size_t s = 0; s < stateCount; ++s) {
        auto stateOf = [s](const planner::Plan &plan) -> const planner::StateResult & {
            return s == 0 ? plan.madeAt : plan.seasons[s - 1];
        };
        // Starting from the thickest board's state keeps its name, EMC and thickness values; only
        // the two width fields are then overwritten with the sums.
        planner::StateResult state = stateOf(*thickest);
        // Summed in long double and narrowed once through clean, so a float overflow shows up as a
        // fault, not as an infinite width.
        long double width = 0;
        long double change = 0;
        for (const planner::Plan &plan : plans) {
            width += stateOf(plan).width;
            change += stateOf(plan).widthChange;
        }
        state.width = clean(width);
        state.widthChange = clean(change);
        result.states.push_back(state);
    }
    result.width = result.states.front().width;
    result.thickness = thickness;
    findExtremes(result);
    // Only neighbours are compared, so boards 1 and 3 are never paired. With shrinkages 2 % and
    // 3.2 %, the ratio is 3.2 / 2 = 1.6, which is above 1.5, so a mismatch is recorded with the
    // index of the left board.
    for (std::size_t i = 1; i < plans.size(); ++i) {
        const double a = plans[i - 1].widthShrinkage;
        const double b = plans[i].widthShrinkage;
        const double ratio = std::max(a, b) / std::min(a, b);
        if (ratio > StrongMovementRatio)
            result.mismatches.push_back({static_cast<int>(i - 1), ratio});
    }
    return result;
}

// Works out a single board. The plan's states, extremes and made-at sizes are copied as the
// planner gives them, then the role decides which design answer is filled in; the others stay
// empty.
PartResult boardResult(const Part &part, const Piece &piece)
{
    PartResult result;
    const planner::Plan plan = planOf(part.species, part.cut, *readLength(part.width), *readLength(part.thickness), piece);
    result.states.push_back(plan.madeAt);
    result.states.insert(result.states.end(), plan.seasons.begin(), plan.seasons.end());
    result.driest = plan.driest;
    result.mostHumid = plan.mostHumid;
    result.swing = plan.swing;
    result.width = plan.madeAt.width;
    result.thickness = plan.madeAt.thickness;

    const Role &role = part.role;
    switch (role.kind) {
    case RoleKind::Panel:
        result.panel = planner::panelAnswer(plan, *readLength(role.grooveDepth), piece.unit);
        break;
    case RoleKind::Breadboard: {
        // The slot covers the made-at state as well as every season: the peg
        // goes in on the day the piece is made.
        PartResult::Breadboard slot;
        // Peg diameter and distance are kept in the result so the report can print them beside the
        // slot length.
        slot.pegDiameter = *readLength(role.pegDiameter);
        slot.pegDistance = *readLength(role.outerPegFromCentre);
        const planner::BreadboardSlot answer =
            planner::breadboardAnswer(plan, slot.pegDiameter, slot.pegDistance, piece.unit);
        slot.roomTowardCentre = answer.outward;
        slot.roomTowardEdge = answer.inward;
        slot.slotLength = answer.slotLength;
        result.breadboard = slot;
        break;
    }
    case RoleKind::Opening:
        result.openingWidth = *readLength(role.openingWidth);
        // An empty clearance reads as nothing and counts as 0 room.
        result.opening = planner::openingAnswer(plan, result.openingWidth, readLength(role.clearance).value_or(0));
        break;
    case RoleKind::Free:
    // A glued-up part never reaches here from evaluatePiece, and a free part has no design answer.
    case RoleKind::GluedUp:
        break;
    }
    return result;
}

} // namespace

// The three named cuts map to the planner's fixed angles. Only RingAngle uses the stored
// ringAngle, which is kept but ignored for the other kinds.
double Cut::angle() const
{
    switch (kind) {
    case CutKind::Flatsawn:
        return planner::FlatsawnAngle;
    case CutKind::Riftsawn:
        return planner::RiftsawnAngle;
    case CutKind::Quartersawn:
        return planner::QuartersawnAngle;
    case CutKind::RingAngle:
        break;
    }
    return ringAngle;
}

std::string Cut::name() const
{
    switch (kind) {
    case CutKind::Flatsawn:
        return coreText("Piece", "Flatsawn");
    case CutKind::Riftsawn:
        return coreText("Piece", "Riftsawn");
    case CutKind::Quartersawn:
        return coreText("Piece", "Quartersawn");
    case CutKind::RingAngle:
        break;
    }
    // formatPlain drops trailing zeros, so 30 shows as "Ring angle 30 deg" and 22.5 as "Ring angle
    // 22.5 deg".
    return fillText(coreText("Piece", "Ring angle %1 deg"), {formatPlain(ringAngle, 2)});
}

std::string roleKey(RoleKind kind)
{
    switch (kind) {
    case RoleKind::Free:
        return "free";
    case RoleKind::Panel:
        return "panel";
    case RoleKind::Breadboard:
        return "breadboard";
    case RoleKind::Opening:
        return "opening";
    case RoleKind::GluedUp:
        break;
    }
    return "glued-up";
}

// Searches by asking roleKey for each kind, so the keys are written and read from one place. An
// unknown key, or one in other letter case, gives nothing.
std::optional<RoleKind> roleFromKey(const std::string &key)
{
    for (RoleKind kind :
         {RoleKind::Free, RoleKind::Panel, RoleKind::Breadboard, RoleKind::Opening, RoleKind::GluedUp})
        if (roleKey(kind) == key)
            return kind;
    return std::nullopt;
}

std::string roleName(RoleKind kind)
{
    switch (kind) {
    case RoleKind::Free:
        return coreText("Piece", "Free");
    case RoleKind::Panel:
        return coreText("Piece", "Panel in a groove");
    case RoleKind::Breadboard:
        return coreText("Piece", "Breadboard end");
    case RoleKind::Opening:
        return coreText("Piece", "Fits an opening");
    case RoleKind::GluedUp:
        break;
    }
    return coreText("Piece", "Glued-up");
}

std::string cutKey(CutKind kind)
{
    switch (kind) {
    case CutKind::Flatsawn:
        return "flatsawn";
    case CutKind::Riftsawn:
        return "riftsawn";
    case CutKind::Quartersawn:
        return "quartersawn";
    case CutKind::RingAngle:
        break;
    }
    return "angle";
}

// Only the three named cuts are searched, so "angle" and any other text give nothing.
std::optional<CutKind> cutFromKey(const std::string &key)
{
    for (CutKind kind : {CutKind::Flatsawn, CutKind::Riftsawn, CutKind::Quartersawn})
        if (cutKey(kind) == key)
            return kind;
    return std::nullopt;
}

std::optional<float> readLength(const std::string &text)
{
    // Beyond a float's range the value is not a length (and casting it would
    // be undefined).
    const std::optional<long double> value = parseInchFraction(text);
    // NaN fails the comparison too, so it is turned away along with values beyond a float's range.
    if (!value || !(std::fabs(*value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*value);
}

// Collects rather than stops. Every field is checked and each problem appended: the climate's
// first, with partIndex -1, then each part in order.
std::vector<Problem> checkPiece(const Piece &piece)
{
    std::vector<Problem> problems;
    // A state given by its moisture content uses no temperature.
    auto checkTemperature = [&](const planner::WoodState &state, const std::string &field) {
        if (state.byMoistureContent)
            return;
        if (const std::optional<std::string> rule = inputlimits::temperatureProblem(state.temperature, piece.celsius))
            problems.push_back({"", -1, field + ".temperature", *rule});
    };
    checkTemperature(piece.madeAt, "madeAt");
    for (std::size_t i = 0; i < piece.seasons.size(); ++i)
        checkTemperature(piece.seasons[i].state, "seasons[" + std::to_string(i + 1) + "]");
    const bool inches = piece.unit == planner::LengthUnit::Inches;
    for (std::size_t i = 0; i < piece.parts.size(); ++i) {
        const Part &part = piece.parts[i];
        const LengthCheck check{part, static_cast<int>(i), inches, problems};
        // A quantity below 1 is filed, and the rest of the part is still checked.
        if (part.quantity < 1)
            problems.push_back({part.name, check.index, "quantity", coreText("Piece", "must be 1 or more")});
        check.need(part.thickness, "thickness");
        const Role &role = part.role;
        // A glued-up part's own species, cut and width are not checked. Each board's are checked
        // instead, under "boards[n]." field names, and none of the role lengths are checked for
        // it.
        if (role.kind == RoleKind::GluedUp) {
            if (part.boards.empty())
                problems.push_back({part.name, check.index, "boards", coreText("Piece", "needs at least one board")});
            for (std::size_t b = 0; b < part.boards.size(); ++b) {
                const std::string board = "boards[" + std::to_string(b + 1) + "].";
                checkSpecies(part.boards[b].species, board + "species", check);
                checkCut(part.boards[b].cut, board + "cut", check);
                check.need(part.boards[b].width, board + "width");
            }
            continue;
        }
        checkSpecies(part.species, "species", check);
        checkCut(part.cut, "cut", check);
        check.need(part.width, "width");
        switch (role.kind) {
        case RoleKind::Panel:
            check.need(role.grooveDepth, "role.grooveDepth");
            break;
        case RoleKind::Breadboard:
            check.need(role.pegDiameter, "role.pegDiameter");
            check.need(role.outerPegFromCentre, "role.outerPegFromCentre");
            break;
        case RoleKind::Opening: {
            check.need(role.openingWidth, "role.openingWidth");
            // An empty clearance means none and passes; a clearance that is given may be 0.
            if (!role.clearance.empty())
                check.need(role.clearance, "role.clearance", true);
            // Both lengths are read again here because need only files problems and returns
            // nothing. The comparison runs only when both read, so an unreadable opening is
            // reported once. A clearance of 10 in an opening of 10 is refused.
            const std::optional<float> opening = readLength(role.openingWidth);
            const std::optional<float> clearance = readLength(role.clearance);
            if (opening && clearance && *clearance >= *opening)
                problems.push_back(
                    {part.name, check.index, "role.clearance", coreText("Piece", "must be less than the opening")});
            break;
        }
        case RoleKind::Free:
        case RoleKind::GluedUp:
            break;
        }
    }
    return problems;
}

// Gives one note per climate state whose temperature lies outside the fitted range, skipping
// states given by moisture content. The extrapolation wording is built once, in the piece's unit.
std::vector<std::string> temperatureNotes(const Piece &piece)
{
    std::vector<std::string> notes;
    const std::string note = inputlimits::extrapolationNote(piece.celsius);
    auto outside = [&piece](const planner::WoodState &state) {
        return !state.byMoistureContent && inputlimits::outsideFittedRange(state.temperature, piece.celsius);
    };
    if (outside(piece.madeAt))
        notes.push_back(fillText(coreText("Piece", "Note: Made at temperature is %1."), {note}));
    for (const planner::Season &season : piece.seasons)
        if (outside(season.state))
            notes.push_back(fillText(coreText("Piece", "Note: %1 temperature is %2."), {season.name, note}));
    return notes;
}

// Takes the piece by value and returns the converted copy. When the unit is already the requested
// one, the piece comes back untouched, so no text is reformatted.
Piece withLengthUnit(Piece piece, planner::LengthUnit unit)
{
    if (piece.unit == unit)
        return piece;
    piece.unit = unit;
    // A text that does not read is left as typed. One that reads is rewritten as a plain decimal,
    // so a fraction such as "3/8" loses its fraction form.
    auto convert = [unit](std::string &text) {
        if (const std::optional<float> value = readLength(text))
            text = formatPlain(planner::convertedLength(*value, unit), unit == planner::LengthUnit::Inches ? 3 : 2);
    };
    for (Part &part : piece.parts) {
        // The lengths of every role are converted, not only the current role's, so switching role
        // later still finds them in the piece's unit.
        for (std::string *text : {&part.width, &part.thickness, &part.role.grooveDepth, &part.role.pegDiameter,
                                  &part.role.outerPegFromCentre, &part.role.openingWidth, &part.role.clearance})
            convert(*text);
        for (GluedBoard &board : part.boards)
            convert(board.width);
    }
    return piece;
}

Piece withTemperatureUnit(Piece piece, bool celsius)
{
    if (piece.celsius == celsius)
        return piece;
    piece.celsius = celsius;
    auto convert = [celsius](planner::WoodState &state) {
        if (state.byMoistureContent)
            return; // no climate to convert
        // Kept to two decimals, as the fields show them.
        const double degrees = planner::convertedTemperature(state.temperature, celsius);
        // Rounded to hundredths by scaling by 100, rounding, and dividing back, so the stored
        // value matches the two decimals the fields show.
        state.temperature = static_cast<float>(std::round(degrees * 100) / 100);
    };
    convert(piece.madeAt);
    for (planner::Season &season : piece.seasons)
        convert(season.state);
    return piece;
}

// Only the first problem becomes the error message. A climate problem, with partIndex -1, gets no
// part prefix and reads as the field followed by the rule.
PieceResult evaluatePiece(const Piece &piece)
{
    const std::vector<Problem> problems = checkPiece(piece);
    if (!problems.empty()) {
        const Problem &first = problems.front();
        throw AppError((first.partIndex < 0 ? std::string() : "Part \"" + first.part + "\", ") + first.field + " " +
                       first.message);
    }
    // Checked after the problems because checkPiece does not ask for seasons, while findExtremes
    // and the glued-up state loop need at least one.
    if (piece.seasons.empty())
        throw AppError("A piece needs at least one season");
    PieceResult result;
    // One result per part, in order, so result.parts[i] matches piece.parts[i]; the report indexes
    // them that way.
    for (const Part &part : piece.parts)
        result.parts.push_back(part.role.kind == RoleKind::GluedUp ? gluedUpResult(part, piece)
                                                                   : boardResult(part, piece));
    return result;
}

} // namespace piece
