#include "core/piecereport.h"

#include "core/csvfield.h"
#include "core/numberformat.h"

namespace piece {

namespace {

using planner::LengthUnit;

std::string percent(float value, int decimals)
{
    return formatFixed(value, 1, decimals);
}

std::string length(float value, LengthUnit unit)
{
    return planner::formatLength(value, unit);
}

int decimalsOf(LengthUnit unit)
{
    return unit == LengthUnit::Inches ? 3 : 2;
}

// A plain decimal for the CSV; changes signed.
std::string plain(float value, LengthUnit unit, bool signedChange = false)
{
    std::string text = formatFixed(value, 1, decimalsOf(unit));
    if (text.find_first_of("123456789") == std::string::npos)
        return formatFixed(0, 1, decimalsOf(unit)); // no "-0.000"
    if (signedChange && value > 0)
        text = "+" + text;
    return text;
}

std::string speciesText(const Species &species)
{
    if (!species.custom())
        return species.name;
    return "Custom (radial " + percent(species.radial, 1) + " %, tangential " + percent(species.tangential, 1) +
           " %)";
}

const std::string &seasonName(const PartResult &result, int season)
{
    return result.states.at(static_cast<std::size_t>(season) + 1).name;
}

std::string swingText(const PartResult &result, LengthUnit unit)
{
    return "Moves " + length(result.swing, unit) + " in width between " + seasonName(result, result.driest) +
           " and " + seasonName(result, result.mostHumid) + ".";
}

std::string answerOf(const Part &part, const PartResult &result, LengthUnit unit)
{
    auto up = [unit](float value) { return formatSafeLength(value, unit, FractionRounding::Up); };
    auto down = [unit](float value) { return formatSafeLength(value, unit, FractionRounding::Down); };
    if (result.panel) {
        const planner::PanelInGroove &panel = *result.panel;
        const std::string room = "Leave " + up(panel.clearancePerSide) + " at each groove bottom";
        const std::string &driest = seasonName(result, result.driest);
        if (panel.pullsOut)
            return room + ". Warning: by " + driest + " it shrinks " + length(panel.shrinkPerSide, unit) +
                   " each side and pulls out of the " + length(panel.grooveDepth, unit) +
                   " groove; cut the groove deeper.";
        return room + "; by " + driest + " each edge still sits " + down(panel.driestEngagement) + " in the " +
               length(panel.grooveDepth, unit) + " groove.";
    }
    if (result.breadboard) {
        const PartResult::Breadboard &slot = *result.breadboard;
        return "Make the outer peg slots " + up(slot.slotLength) + " long for the " + length(slot.pegDiameter, unit) +
               " pegs " + length(slot.pegDistance, unit) + " from the centre peg; at assembly leave " +
               up(slot.roomTowardCentre) + " between each outer peg and its slot's end toward the centre.";
    }
    if (result.opening) {
        const planner::OpeningFit &fit = *result.opening;
        const std::string cut = "Cut it " + down(fit.cutWidth) + " wide today";
        const std::string leaving = ", leaving " + length(fit.gap, unit) + " in the " +
                                    length(result.openingWidth, unit) + " opening.";
        if (fit.widestState == result.states.front().name)
            return cut + ": it is at its widest now" + leaving;
        return cut + ": by " + fit.widestState + " it grows to " + length(fit.widestAllowed, unit) + leaving;
    }
    if (part.role.kind == RoleKind::GluedUp) {
        std::string widths;
        for (std::size_t i = 0; i < result.boardWidths.size(); ++i)
            widths += (i == 0 ? "" : " + ") + length(result.boardWidths[i], unit);
        return std::to_string(part.boards.size()) + (part.boards.size() == 1 ? " board" : " boards") + " (" +
               widths + "). " + swingText(result, unit);
    }
    return swingText(result, unit);
}

std::vector<std::string> warningsOf(const Part &part, const PartResult &result)
{
    std::vector<std::string> warnings;
    for (const BoardMismatch &mismatch : result.mismatches) {
        const auto left = static_cast<std::size_t>(mismatch.left);
        const GluedBoard &a = part.boards.at(left);
        const GluedBoard &b = part.boards.at(left + 1);
        warnings.push_back("Warning: boards " + std::to_string(left + 1) + " and " + std::to_string(left + 2) +
                           " (" + speciesText(a.species) + ", " + a.cut.name() + "; " + speciesText(b.species) +
                           ", " + b.cut.name() + ") differ strongly in movement: " +
                           percent(result.boardShrinkage[left], 2) + " % and " +
                           percent(result.boardShrinkage[left + 1], 2) +
                           " % across the width, one moving " + formatFixed(mismatch.ratio, 1, 2) +
                           " times as much as the other; the joint may open or the part cup.");
    }
    return warnings;
}

} // namespace

std::string formatSafeLength(float length, LengthUnit unit, FractionRounding rounding)
{
    if (unit != LengthUnit::Inches || rounding == FractionRounding::Nearest)
        return planner::formatLength(length, unit);
    std::string text = formatInches(length, 3, false, rounding);
    // formatInches ends with the 64th in parentheses: name the rounding there.
    text.pop_back();
    return text + (rounding == FractionRounding::Up ? ", rounded up)" : ", rounded down)");
}

std::string describeState(const planner::WoodState &state, bool celsius, float emc)
{
    if (state.byMoistureContent)
        return formatPlain(state.moistureContent, 2) + " % moisture content";
    return formatPlain(state.temperature, 2) + (celsius ? " deg C" : " deg F") + " and " +
           formatPlain(state.relativeHumidity, 2) + " % RH (EMC " + percent(emc, 2) + " %)";
}

std::vector<std::string> describeClimate(const Piece &piece, const PieceResult &result)
{
    // The EMCs are the same for every part: the first part's states give them.
    auto emcOf = [&](std::size_t state) {
        if (!result.parts.empty())
            return result.parts.front().states.at(state).emc;
        return planner::stateEmc(state == 0 ? piece.madeAt : piece.seasons.at(state - 1).state, piece.celsius);
    };
    std::vector<std::string> lines{"Made at: " + describeState(piece.madeAt, piece.celsius, emcOf(0))};
    for (std::size_t i = 0; i < piece.seasons.size(); ++i)
        lines.push_back(piece.seasons[i].name + ": " + describeState(piece.seasons[i].state, piece.celsius, emcOf(i + 1)));
    return lines;
}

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
            line.species = "Glued-up";
            line.cut = "";
            for (std::size_t b = 0; b < part.boards.size(); ++b)
                line.cut += (b == 0 ? "" : "; ") + speciesText(part.boards[b].species) + " " + part.boards[b].cut.name();
        } else {
            line.species = speciesText(part.species);
            line.cut = part.cut.name();
        }
        line.width = partResult.opening ? formatSafeLength(partResult.opening->cutWidth, piece.unit, FractionRounding::Down)
                                        : length(partResult.width, piece.unit);
        line.thickness = length(partResult.thickness, piece.unit);
        line.answer = answerOf(part, partResult, piece.unit);
        line.warnings = warningsOf(part, partResult);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string cutListText(const CutListLine &line)
{
    std::string text = std::to_string(line.quantity) + " x " + line.part + ": " + line.species + ", " + line.cut +
                       ", " + line.width + " wide, " + line.thickness + " thick. " + line.answer;
    for (const std::string &warning : line.warnings)
        text += " " + warning;
    return text;
}

ResultsTable resultsTable(const Piece &piece, const PieceResult &result)
{
    ResultsTable table;
    table.header = {"Part", "State", "EMC (%)", "Width", "Width change", "Thickness", "Thickness change"};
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

std::string reportText(const Piece &piece, const PieceResult &result)
{
    std::string text = piece.name + "\n\n";
    for (const std::string &line : describeClimate(piece, result))
        text += line + "\n";
    text += "\nCut list\n";
    for (const CutListLine &line : cutList(piece, result))
        text += cutListText(line) + "\n";
    return text;
}

std::string tabSeparatedText(const Piece &piece, const PieceResult &result)
{
    std::string text = piece.name + "\n";
    for (const std::string &line : describeClimate(piece, result))
        text += line + "\n";
    text += "\nPart\tQuantity\tSpecies\tCut\tWidth to cut\tThickness\tAnswer\n";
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
