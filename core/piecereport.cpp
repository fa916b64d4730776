/*
 * Turns a worked-out piece into text. The outputs are a climate description, a cut list whose
 * lines carry each part's design answer and warnings, a per-state results table, and plain,
 * tab-separated and CSV exports. Every export indexes result.parts by the piece's part index, so
 * the result must come from evaluatePiece on the same piece. cutList builds its lines afresh on
 * each call, and answerOf picks the sentence from whichever design answer is set. csvText reuses
 * the tab-separated text field by field instead of building its own layout.
 */
#include "core/piecereport.h"

#include "core/csvfield.h"
#include "core/numberformat.h"
#include "core/plannerreport.h"
#include "core/text.h"

namespace piece {

namespace {

using planner::LengthUnit;

// A width of 1 never pads, so this is just the value with fixed decimals.
std::string percent(float value, int decimals)
{
    return formatFixed(value, 1, decimals);
}

std::string length(float value, LengthUnit unit)
{
    return planner::formatLength(value, unit);
}

// Three decimals for inches and two for millimetres, matching the decimals used when lengths are
// converted between units.
int decimalsOf(LengthUnit unit)
{
    return unit == LengthUnit::Inches ? 3 : 2;
}

// A plain decimal for the CSV; changes signed.
std::string plain(float value, LengthUnit unit, bool signedChange = false)
{
    // Example: 0.25 mm of change becomes "+0.25" when signed.
    std::string text = formatFixed(value, 1, decimalsOf(unit));
    // A value that rounds to zero at these decimals has no digit from 1 to 9 and, when slightly
    // negative, would read "-0.00". It is replaced by the unsigned zero, and this happens before
    // the plus is added, so a tiny positive change never gets a "+".
    if (text.find_first_of("123456789") == std::string::npos)
        return formatFixed(0, 1, decimalsOf(unit)); // no "-0.000"
    if (signedChange && value > 0)
        text = "+" + text;
    return text;
}

// A listed species shows its name. Custom totals have no name, so their two percents are shown
// with one decimal instead.
std::string speciesText(const Species &species)
{
    if (!species.custom())
        return species.name;
    return fillText(coreText("PieceReport", "Custom (radial %1 %, tangential %2 %)"),
                    {percent(species.radial, 1), percent(species.tangential, 1)});
}

// A season index counts from the first season, which sits one past the made-at state in states.
const std::string &seasonName(const PartResult &result, int season)
{
    return result.states.at(static_cast<std::size_t>(season) + 1).name;
}

// Names the driest and most humid seasons as the ends of the movement, with the swing between the
// widest and narrowest season widths as the amount.
std::string swingText(const PartResult &result, LengthUnit unit)
{
    return fillText(
        coreText("PieceReport", "Moves %1 in width between %2 and %3."),
        {length(result.swing, unit), seasonName(result, result.driest), seasonName(result, result.mostHumid)});
}

// Checks the design answers in a fixed order: panel, breadboard, opening, then glued-up. If none
// applies, it falls back to the seasonal swing. Only the role's own answer is set, so at most one
// branch applies to a part.
std::string answerOf(const Part &part, const PartResult &result, LengthUnit unit)
{
    // In inches, room and gaps are rounded up, while cut widths and groove engagement are rounded
    // down, and the text says which.
    auto up = [unit](float value) { return formatSafeLength(value, unit, FractionRounding::Up); };
    auto down = [unit](float value) { return formatSafeLength(value, unit, FractionRounding::Down); };
    // The width the part grows to, rounded down as the gap beside it is
    // rounded up, so that the two make up the opening.
    auto widest = [unit](float value) { return planner::formatRoundedSize(value, unit, FractionRounding::Down); };
    if (result.panel) {
        const planner::PanelInGroove &panel = *result.panel;
        const std::string room = up(panel.clearancePerSide);
        const std::string &driest = seasonName(result, result.driest);
        const std::string depth = length(panel.grooveDepth, unit);
        // A shrink too small to show at the unit's decimals counts as none, so the sentences that
        // mention shrinking are not used.
        const bool shrinks = !planner::shownAsZero(panel.shrinkPerSide, unit);
        // A panel that never grows, or pulls out without shrinking, is
        // told in the Movement Planner's words: no "Leave 0" or "shrinks 0".
        if (panel.clearancePerSide <= 0) {
            const std::string noRoom =
                coreText("PlannerReport",
                         "The panel never grows wider than it is made, so it needs no room at the groove bottoms");
            // When the panel pulls out but shows no shrink, the message says its edges do not
            // reach the groove at all.
            if (panel.pullsOut && !shrinks)
                return fillText(coreText("PlannerReport", "%1. Warning: its edges do not reach into the %2 groove; "
                                                          "cut the groove deeper."),
                                {noRoom, depth});
            if (panel.pullsOut)
                return fillText(coreText("PlannerReport", "%1. Warning: by %2 it shrinks %3 each side and pulls out "
                                                          "of the %4 groove; cut the groove deeper."),
                                {noRoom, driest, length(panel.shrinkPerSide, unit), depth});
            return fillText(coreText("PlannerReport",
                                     "%1; by %2 it shrinks %3 each side and each edge still sits %4 in the %5 groove."),
                            {noRoom, driest, length(panel.shrinkPerSide, unit), down(panel.driestEngagement), depth});
        }
        // The room sentence is built first and passed in as %1, so the Movement Planner's warning
        // wording can be reused around it.
        if (panel.pullsOut && !shrinks)
            return fillText(coreText("PlannerReport", "%1. Warning: its edges do not reach into the %2 groove; "
                                                      "cut the groove deeper."),
                            {fillText(coreText("PlannerReport", "Leave %1 at each groove bottom: the panel grows %1 "
                                                                "each side by %2"),
                                      {room, seasonName(result, result.mostHumid)}),
                             depth});
        if (panel.pullsOut)
            return fillText(coreText("PieceReport",
                                     "Leave %1 at each groove bottom. Warning: by %2 it shrinks %3 each side and "
                                     "pulls out of the %4 groove; cut the groove deeper."),
                            {room, driest, length(panel.shrinkPerSide, unit), length(panel.grooveDepth, unit)});
        // The usual case: room is left at each groove bottom and each edge still sits in the
        // groove in the driest season.
        return fillText(
            coreText("PieceReport", "Leave %1 at each groove bottom; by %2 each edge still sits %3 in the %4 groove."),
            {room, driest, down(panel.driestEngagement), length(panel.grooveDepth, unit)});
    }
    if (result.breadboard) {
        const PartResult::Breadboard &slot = *result.breadboard;
        // The peg diameter is rounded up like the slot and the room, while the peg distance is
        // shown at its plain length.
        return fillText(coreText("PieceReport",
                                 "Make the outer peg slots %1 long for the %2 pegs %3 from the centre peg; at assembly "
                                 "leave %4 between each outer peg and its slot's end toward the centre."),
                        {up(slot.slotLength), planner::formatRoundedSize(slot.pegDiameter, unit, FractionRounding::Up),
                         length(slot.pegDistance, unit), up(slot.roomTowardCentre)});
    }
    if (result.opening) {
        const planner::OpeningFit &fit = *result.opening;
        const std::string cut = down(fit.cutWidth);
        const std::string gap = up(fit.gap);
        const std::string opening = length(result.openingWidth, unit);
        // Compared by name: when the widest state is the made-at one, the part is already at its
        // widest and no growth is mentioned.
        if (fit.widestState == result.states.front().name)
            return fillText(
                coreText("PieceReport", "Cut it %1 wide today: it is at its widest now, leaving %2 in the %3 opening."),
                {cut, gap, opening});
        return fillText(
            coreText("PieceReport", "Cut it %1 wide today: by %2 it grows to %3, leaving %4 in the %5 opening."),
            {cut, fit.widestState, widest(fit.widestAllowed), gap, opening});
    }
    // Board widths are listed as a sum; three boards give "a + b + c". The board count picks the
    // singular or plural sentence.
    if (part.role.kind == RoleKind::GluedUp) {
        std::string widths;
        for (std::size_t i = 0; i < result.boardWidths.size(); ++i)
            widths += (i == 0 ? "" : " + ") + length(result.boardWidths[i], unit);
        return fillText(part.boards.size() == 1 ? coreText("PieceReport", "%1 board (%2). %3")
                                                : coreText("PieceReport", "%1 boards (%2). %3"),
                        {std::to_string(part.boards.size()), widths, swingText(result, unit)});
    }
    return swingText(result, unit);
}

// Gives one warning per mismatch. Boards are numbered from 1 in the text, so left index 0 reads as
// "boards 1 and 2". at() throws if the part's boards do not match the result.
std::vector<std::string> warningsOf(const Part &part, const PartResult &result)
{
    std::vector<std::string> warnings;
    for (const BoardMismatch &mismatch : result.mismatches) {
        const auto left = static_cast<std::size_t>(mismatch.left);
        const GluedBoard &a = part.boards.at(left);
        const GluedBoard &b = part.boards.at(left + 1);
        warnings.push_back(fillText(
            coreText("PieceReport", "Warning: boards %1 and %2 (%3, %4; %5, %6) differ strongly in movement: "
                                    "%7 % and %8 % across the width, one moving %9 times as much as the other; "
                                    "the joint may open or the part cup."),
            {std::to_string(left + 1), std::to_string(left + 2), speciesText(a.species), a.cut.name(),
             speciesText(b.species), b.cut.name(), percent(result.boardShrinkage[left], 2),
             percent(result.boardShrinkage[left + 1], 2), formatFixed(mismatch.ratio, 1, 2)}));
    }
    return warnings;
}

} // namespace

// Millimetres and nearest rounding both fall back to the plain length. Only an inch length that
// rounds up or down gets the rounding note.
std::string formatSafeLength(float length, LengthUnit unit, FractionRounding rounding)
{
    if (unit != LengthUnit::Inches || rounding == FractionRounding::Nearest)
        return planner::formatLength(length, unit);
    std::string text = formatInches(length, 3, false, rounding);
    // formatInches ends with the 64th in parentheses: name the rounding there.
    text.pop_back();
    return text + (rounding == FractionRounding::Up ? coreText("PieceReport", ", rounded up)")
                                                    : coreText("PieceReport", ", rounded down)"));
}

// A moisture-content state has no temperature or humidity to show, and its EMC is not repeated.
std::string describeState(const planner::WoodState &state, bool celsius, float emc)
{
    if (state.byMoistureContent)
        return fillText(coreText("PieceReport", "%1 % moisture content"), {formatPlain(state.moistureContent, 2)});
    return fillText(celsius ? coreText("PieceReport", "%1 deg C and %2 % RH (EMC %3 %)")
                            : coreText("PieceReport", "%1 deg F and %2 % RH (EMC %3 %)"),
                    {formatPlain(state.temperature, 2), formatPlain(state.relativeHumidity, 2), percent(emc, 2)});
}

std::vector<std::string> describeClimate(const Piece &piece, const PieceResult &result)
{
    // The EMCs are the same for every part: the first part's states give them.
    auto emcOf = [&](std::size_t state) {
        if (!result.parts.empty())
            return result.parts.front().states.at(state).emc;
        // With no parts, each EMC is worked out from the climate directly, so the description
        // still has its numbers.
        return planner::stateEmc(state == 0 ? piece.madeAt : piece.seasons.at(state - 1).state, piece.celsius);
    };
    std::vector<std::string> lines{coreText("PieceReport", "Made at: ") +
                                   describeState(piece.madeAt, piece.celsius, emcOf(0))};
    for (std::size_t i = 0; i < piece.seasons.size(); ++i)
        lines.push_back(piece.seasons[i].name + ": " +
                        describeState(piece.seasons[i].state, piece.celsius, emcOf(i + 1)));
    return lines;
}

// Produces one line per part. A glued-up part shows "Glued-up" as its species, and its cut column
// lists each board's species and cut, separated by semicolons.
std::vector<CutListLine> cutList(const Piece &piece, const PieceResult &result)
{
    std::vector<CutListLine> lines;
    for (std::size_t i = 0; i < piece.parts.size(); ++i) {
        const Part &part = piece.parts[i];
        const PartResult &partResult = result.parts.at(i);
        CutListLine line;
        line.part = part.name;
        line.quantity = part.quantity;
        if (part.role.kind == RoleKind::GluedUp) {
            line.species = coreText("PieceReport", "Glued-up");
            line.cut = "";
            for (std::size_t b = 0; b < part.boards.size(); ++b)
                line.cut +=
                    (b == 0 ? "" : "; ") + speciesText(part.boards[b].species) + " " + part.boards[b].cut.name();
        } else {
            line.species = speciesText(part.species);
            line.cut = part.cut.name();
        }
        // A part that fits an opening is listed at the width to cut, rounded down; every other
        // part at its made-at width.
        line.width = partResult.opening
                         ? formatSafeLength(partResult.opening->cutWidth, piece.unit, FractionRounding::Down)
                         : length(partResult.width, piece.unit);
        line.thickness = length(partResult.thickness, piece.unit);
        line.answer = answerOf(part, partResult, piece.unit);
        line.warnings = warningsOf(part, partResult);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Warnings follow the answer on the same line, each after a space.
std::string cutListText(const CutListLine &line)
{
    std::string text = fillText(
        coreText("PieceReport", "%1 x %2: %3, %4, %5 wide, %6 thick. %7"),
        {std::to_string(line.quantity), line.part, line.species, line.cut, line.width, line.thickness, line.answer});
    for (const std::string &warning : line.warnings)
        text += " " + warning;
    return text;
}

// Makes one row per part and state, parts in order. The made-at row leaves both change columns
// empty.
ResultsTable resultsTable(const Piece &piece, const PieceResult &result)
{
    ResultsTable table;
    table.header = {coreText("PieceReport", "Part"),
                    coreText("PieceReport", "State"),
                    coreText("PieceReport", "EMC (%)"),
                    coreText("PieceReport", "Width"),
                    coreText("PieceReport", "Width change"),
                    coreText("PieceReport", "Thickness"),
                    coreText("PieceReport", "Thickness change")};
    const LengthUnit unit = piece.unit;
    for (std::size_t i = 0; i < piece.parts.size(); ++i) {
        const PartResult &part = result.parts.at(i);
        for (std::size_t s = 0; s < part.states.size(); ++s) {
            const planner::StateResult &state = part.states[s];
            const bool madeAt = s == 0;
            table.rows.push_back({piece.parts[i].name, state.name, percent(state.emc, 2), length(state.width, unit),
                                  madeAt ? "" : planner::formatChange(state.widthChange, unit),
                                  length(state.thickness, unit),
                                  madeAt ? "" : planner::formatChange(state.thicknessChange, unit)});
        }
    }
    return table;
}

// Unlike the table, the header is not translated, and the made-at row keeps its change columns.
// Numbers are plain decimals with no unit text, and each row ends with CRLF; only names go through
// csvField.
std::string resultsCsv(const Piece &piece, const PieceResult &result)
{
    std::string text = "Part,State,EMC (%),Width,Width change,Thickness,Thickness change\r\n";
    const LengthUnit unit = piece.unit;
    for (std::size_t i = 0; i < piece.parts.size(); ++i)
        for (const planner::StateResult &state : result.parts.at(i).states)
            text += csvField(piece.parts[i].name) + "," + csvField(state.name) + "," + percent(state.emc, 2) + "," +
                    plain(state.width, unit) + "," + plain(state.widthChange, unit, true) + "," +
                    plain(state.thickness, unit) + "," + plain(state.thicknessChange, unit, true) + "\r\n";
    return text;
}

// The layout is the piece's name, a blank line, the climate lines, then the cut list heading and
// one line per part.
std::string reportText(const Piece &piece, const PieceResult &result)
{
    std::string text = piece.name + "\n\n";
    for (const std::string &line : describeClimate(piece, result))
        text += line + "\n";
    text += "\n" + coreText("PieceReport", "Cut list") + "\n";
    for (const CutListLine &line : cutList(piece, result))
        text += cutListText(line) + "\n";
    return text;
}

// Each part's warnings are joined into its answer column so the part stays one row. The results
// table follows after a blank line.
std::string tabSeparatedText(const Piece &piece, const PieceResult &result)
{
    std::string text = piece.name + "\n";
    for (const std::string &line : describeClimate(piece, result))
        text += line + "\n";
    text += "\n" + coreText("PieceReport", "Part") + "\t" + coreText("PieceReport", "Quantity") + "\t" +
            coreText("PieceReport", "Species") + "\t" + coreText("PieceReport", "Cut") + "\t" +
            coreText("PieceReport", "Width to cut") + "\t" + coreText("PieceReport", "Thickness") + "\t" +
            coreText("PieceReport", "Answer") + "\n";
    for (const CutListLine &line : cutList(piece, result)) {
        std::string answer = line.answer;
        for (const std::string &warning : line.warnings)
            answer += " " + warning;
        text += line.part + "\t" + std::to_string(line.quantity) + "\t" + line.species + "\t" + line.cut + "\t" +
                line.width + "\t" + line.thickness + "\t" + answer + "\n";
    }
    const ResultsTable table = resultsTable(piece, result);
    text += "\n";
    auto row = [&text](const std::vector<std::string> &fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            text += (i == 0 ? "" : "\t") + fields[i];
        text += "\n";
    };
    row(table.header);
    for (const auto &fields : table.rows)
        row(fields);
    return text;
}

// Rebuilds the tab-separated text as CSV. A tab ends a field with a comma, a newline ends a row
// with CRLF, and every field goes through csvField. A blank line becomes a row with one empty
// field. The tab-separated text always ends with a newline, so no field is left over after the
// loop.
std::string csvText(const Piece &piece, const PieceResult &result)
{
    const std::string tabbed = tabSeparatedText(piece, result);
    std::string text;
    std::string field;
    for (const char c : tabbed) {
        if (c == '\t' || c == '\n') {
            text += csvField(field) + (c == '\t' ? "," : "\r\n");
            field.clear();
        } else {
            field += c;
        }
    }
    return text;
}

} // namespace piece
