/*
 * Turns a computed plan into the report's words and tables. describePlan fills the fact lines, the
 * shown states table, a plain-number copy of it for spreadsheets, and the seasonal swing.
 * answerDesign then adds the panel, breadboard and opening sentences, and describeHumidity gives
 * the humidity sentence on its own. Every text is an English source passed through coreText and
 * filled by fillText, so a translation can reorder its placeholders. The exporters read only the
 * finished Report: reportFacts and reportAnswers choose the titled lines, tabSeparatedText lays
 * them out, and csvText splits that text again so both exports carry the same fields.
 */
#include "core/plannerreport.h"

#include "core/csvfield.h"
#include "core/fractionformat.h"
#include "core/numberformat.h"
#include "core/text.h"

namespace planner {

namespace {

// Percentages and moisture contents as the planner shows them.
std::string percent(float value, int decimals)
{
    // The caller chooses the decimals: two for EMC and the plan's shrinkage, one for the species'
    // radial and tangential shrinkage.
    return formatFixed(value, 1, decimals);
}

// Joins with no trailing separator: {"a","b","c"} with "\t" gives "a\tb\tc", and an empty list
// gives an empty string.
std::string join(const std::vector<std::string> &fields, const std::string &separator)
{
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += separator;
        text += fields[i];
    }
    return text;
}

// The parts of `text` between the separators, empty ones kept.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each separator found closes one part, and the search resumes just past it, so "a,,b" yields
    // "a", "" and "b".
    for (std::size_t end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The text after the last separator is always added, so an empty string gives one empty part
    // and a trailing separator gives an empty last part.
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

namespace {

// How a state was given: "70 deg F, 45 % RH" or "8 % moisture content".
std::string givenAs(const WoodState &state, bool celsius)
{
    // A state given by moisture content has no temperature or humidity to show, so only its
    // moisture content is printed.
    if (state.byMoistureContent)
        return fillText(coreText("PlannerReport", "%1 % moisture content"), {formatPlain(state.moistureContent, 2)});
    return fillText(celsius ? coreText("PlannerReport", "%1 deg C, %2 % RH")
                            : coreText("PlannerReport", "%1 deg F, %2 % RH"),
                    {formatPlain(state.temperature, 1), formatPlain(state.relativeHumidity, 2)});
}

// The season's name with what it is in the plan, unless the name says so.
std::string seasonName(const std::string &name, const std::string &role)
{
    std::string lower;
    // Only ASCII capitals are lowered, so the match against `role` ignores their case: "Driest
    // month" already contains "driest" and stays as it is, while "July" becomes "July (driest)".
    for (const char c : name)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.find(role) == std::string::npos ? fillText(coreText("PlannerReport", "%1 (%2)"), {name, role}) : name;
}

void addDataTable(const Plan &plan, LengthUnit unit, Report &report)
{
    // Inches get three decimals and a fraction column beside each length; millimetres get two
    // decimals and no fraction column.
    const bool inches = unit == LengthUnit::Inches;
    const std::string unitName = inches ? " (in)" : " (mm)";
    const int decimals = inches ? 3 : 2;
    const std::string degrees = plan.celsius ? coreText("PlannerReport", "Temperature (deg C)")
                                             : coreText("PlannerReport", "Temperature (deg F)");
    report.dataHeader = {coreText("PlannerReport", "State"), degrees,
                         coreText("PlannerReport", "Relative humidity (%)"),
                         coreText("PlannerReport", "Moisture content given (%)"), coreText("PlannerReport", "EMC (%)")};
    // Each of the four length columns adds one header, or two in inches, so the header has 9
    // columns in millimetres and 13 in inches, matching the rows built below.
    for (const std::string &column :
         {coreText("PlannerReport", "Width"), coreText("PlannerReport", "Thickness"),
          coreText("PlannerReport", "Width change"), coreText("PlannerReport", "Thickness change")}) {
        report.dataHeader.push_back(column + unitName);
        if (inches)
            report.dataHeader.push_back(fillText(coreText("PlannerReport", "%1 (fraction)"), {column}));
    }
    auto add = [&](const StateResult &state, const std::string &name, bool changes) {
        std::vector<std::string> &row = report.dataRows.emplace_back();
        const WoodState &given = state.given;
        // Temperature and humidity are left blank for a state given by moisture content, and the
        // moisture content is left blank otherwise, so each row fills only what the user gave.
        row = {name, given.byMoistureContent ? "" : formatPlain(given.temperature, 1),
               given.byMoistureContent ? "" : formatPlain(given.relativeHumidity, 2),
               given.byMoistureContent ? formatPlain(given.moistureContent, 2) : "", percent(state.emc, 2)};
        // The order of these lengths must match the order of the length columns in the header
        // above.
        for (const float length : {state.width, state.thickness, state.widthChange, state.thicknessChange}) {
            row.push_back(formatFixed(length, 1, decimals));
            if (inches)
                row.push_back(formatSixtyFourths(length));
        }
        // The made-at state is where the changes are counted from.
        if (!changes)
            for (std::size_t i = row.size() - (inches ? 4 : 2); i < row.size(); ++i)
                row[i].clear();
    };
    // The made-at row passes false, so its change fields are emptied: in inches its 13 fields lose
    // the last four (indices 9 to 12), and in millimetres its 9 fields lose the last two.
    add(plan.madeAt, plan.madeAt.name, false);
    for (std::size_t i = 0; i < plan.seasons.size(); ++i)
        add(plan.seasons[i], report.rows[i + 1][0], true);
}

} // namespace

// Formats the value as the data table does and looks for any digit 1 to 9. A sign or a decimal
// point alone doesn't count, so a value printed as "-0.000" counts as zero.
bool shownAsZero(float value, LengthUnit unit)
{
    const std::string digits = formatFixed(value, 1, unit == LengthUnit::Inches ? 3 : 2);
    return digits.find_first_of("123456789") == std::string::npos;
}

Report describePlan(const Plan &plan, const Board &board, const ReportNames &names, LengthUnit unit)
{
    // Shown lengths use formatLength with its default rounding, unlike the design answers, which
    // each pass a rounding direction.
    auto length = [unit](float value) { return formatLength(value, unit); };
    Report report;
    report.date = names.date;
    report.species =
        fillText(coreText("PlannerReport", "%1: radial %2 %, tangential %3 %"),
                 {names.species, percent(board.radialShrinkage, 1), percent(board.tangentialShrinkage, 1)});
    report.cut = fillText(coreText("PlannerReport", "%1, growth rings at %2 deg to the face; the width moves with %3 % "
                                                    "and the thickness with %4 % from green to oven-dry"),
                          {names.cut, formatPlain(board.ringAngle, 2), percent(plan.widthShrinkage, 2),
                           percent(plan.thicknessShrinkage, 2)});
    report.board =
        fillText(coreText("PlannerReport", "%1 wide, %2 thick"), {length(board.width), length(board.thickness)});
    report.madeAt = fillText(coreText("PlannerReport", "%1 (EMC %2 %)"), {names.madeAt, percent(plan.madeAt.emc, 2)});
    report.header = {coreText("PlannerReport", "State"),           coreText("PlannerReport", "Given as"),
                     coreText("PlannerReport", "EMC (%)"),         coreText("PlannerReport", "Width"),
                     coreText("PlannerReport", "Thickness"),       coreText("PlannerReport", "Width change"),
                     coreText("PlannerReport", "Thickness change")};
    // Changes are counted from the made-at state, so its two change cells stay empty.
    report.rows.push_back({coreText("PlannerReport", "Made at"), givenAs(plan.madeAt.given, plan.celsius),
                           percent(plan.madeAt.emc, 2), length(plan.madeAt.width), length(plan.madeAt.thickness), "",
                           ""});
    // Where every season gives the same moisture content, none is the driest.
    const bool seasonsDiffer =
        plan.seasons.at(std::size_t(plan.driest)).emc < plan.seasons.at(std::size_t(plan.mostHumid)).emc;
    for (std::size_t i = 0; i < plan.seasons.size(); ++i) {
        const StateResult &state = plan.seasons[i];
        std::string name = state.name;
        // Only the two indexed seasons get a mark. With equal EMCs, as when one season is both
        // driest and most humid, neither is marked.
        if (seasonsDiffer && static_cast<int>(i) == plan.driest)
            name = seasonName(name, coreText("PlannerReport", "driest"));
        else if (seasonsDiffer && static_cast<int>(i) == plan.mostHumid)
            name = seasonName(name, coreText("PlannerReport", "most humid"));
        report.rows.push_back({name, givenAs(state.given, plan.celsius), percent(state.emc, 2), length(state.width),
                               length(state.thickness), formatChange(state.widthChange, unit),
                               formatChange(state.thicknessChange, unit)});
    }
    // Must come after the loop above, because the data rows take their season names from
    // report.rows.
    addDataTable(plan, unit, report);
    // The swing names the seasons as the user named them, without the driest or most humid marks.
    report.swing = fillText(coreText("PlannerReport", "%1 in width between %2 and %3"),
                            {length(plan.swing), plan.seasons.at(std::size_t(plan.driest)).name,
                             plan.seasons.at(std::size_t(plan.mostHumid)).name});
    return report;
}

namespace {

// Chooses among five outcomes: nothing for an unreadable depth; the room sentence with a request
// for the depth; a warning that the shrunk panel pulls out; a warning that its edges never reach
// in; or how far each edge still sits in the groove.
std::string panelSentence(const Plan &plan, const DesignLength &grooveDepth, LengthUnit unit)
{
    auto length = [unit](float value, FractionRounding rounding = FractionRounding::Nearest) {
        return formatLength(value, unit, rounding);
    };
    const std::string &driest = plan.seasons.at(std::size_t(plan.driest)).name;
    const std::string &humid = plan.seasons.at(std::size_t(plan.mostHumid)).name;
    const std::optional<float> &groove = grooveDepth.value;
    // An unreadable depth gives no sentence. An empty depth still computes the room at the groove
    // bottoms, using a depth of 0.
    if (!groove && !grooveDepth.empty)
        return {};
    const PanelInGroove panel = panelAnswer(plan, groove.value_or(0), unit);
    const bool grows = !shownAsZero(panel.swellPerSide, unit);
    const bool shrinks = !shownAsZero(panel.shrinkPerSide, unit);
    // The growth is the clearance: both shown alike, rounded up.
    const std::string clearance = length(panel.clearancePerSide, FractionRounding::Up);
    const std::string room =
        grows
            ? fillText(coreText("PlannerReport", "Leave %1 at each groove bottom: the panel grows %1 each side by %2"),
                       {clearance, humid})
            : coreText("PlannerReport",
                       "The panel never grows wider than it is made, so it needs no room at the groove bottoms");
    if (!groove)
        return fillText(coreText("PlannerReport", "%1. Give the groove depth to check the driest season."), {room});
    const std::string depth = length(*groove);
    // The shrinking warning is checked first, so the driest season and its shrink are named
    // whenever there is a shrink to show. Without a shrink, a pull-out means the edges miss the
    // groove even at the made width.
    if (panel.pullsOut && shrinks)
        return fillText(coreText("PlannerReport",
                                 "%1. Warning: by %2 it shrinks %3 each side and pulls out of the %4 groove; "
                                 "cut the groove deeper."),
                        {room, driest, length(panel.shrinkPerSide), depth});
    if (panel.pullsOut)
        return fillText(
            coreText("PlannerReport", "%1. Warning: its edges do not reach into the %2 groove; cut the groove deeper."),
            {room, depth});
    // The engagement is rounded down, so the sentence never claims more grip than the panel keeps.
    const std::string engagement = length(panel.driestEngagement, FractionRounding::Down);
    if (shrinks)
        return fillText(coreText("PlannerReport",
                                 "%1; by %2 it shrinks %3 each side and each edge still sits %4 in the %5 groove."),
                        {room, driest, length(panel.shrinkPerSide), engagement, depth});
    return fillText(coreText("PlannerReport",
                             "%1; it never gets narrower than it is made, and each edge sits %2 in the %3 groove."),
                    {room, engagement, depth});
}

// Needs both peg lengths. The slot's two rooms then choose one of four sentences, by which way the
// board moves at the outer peg.
std::string breadboardSentence(const Plan &plan, const DesignInputs &inputs, LengthUnit unit)
{
    auto length = [unit](float value, FractionRounding rounding = FractionRounding::Nearest) {
        return formatLength(value, unit, rounding);
    };
    const std::optional<float> &diameter = inputs.pegDiameter.value;
    const std::optional<float> &distance = inputs.pegDistance.value;
    // Asks for the lengths when either one is empty. When neither is empty but one can't be read,
    // it says nothing.
    if (!diameter || !distance)
        return inputs.pegDiameter.empty || inputs.pegDistance.empty
                   ? coreText("PlannerReport",
                              "Give the peg diameter and the outer peg's distance from the centre peg.")
                   : "";
    const BreadboardSlot slot = breadboardAnswer(plan, *diameter, *distance, unit);
    const std::string &driest = plan.seasons.at(std::size_t(plan.driest)).name;
    const std::string &humid = plan.seasons.at(std::size_t(plan.mostHumid)).name;
    // The sentence names the rooms the slot is made of: in inches any room
    // at all is a whole 1/64, even for a movement that shows as 0.000".
    auto hasRoom = [unit](float room) { return unit == LengthUnit::Inches ? room > 0 : !shownAsZero(room, unit); };
    const bool outward = hasRoom(slot.centreRoom);
    const bool inward = hasRoom(slot.outerRoom);
    // The slot length, both rooms and the peg size all round up, so the slot as cut is never
    // shorter than the peg plus its room.
    const std::string slotText = length(slot.slotLength, FractionRounding::Up);
    const std::string peg = formatRoundedSize(*diameter, unit, FractionRounding::Up);
    const std::string at = length(*distance);
    const std::string centreSide = length(slot.centreRoom, FractionRounding::Up);
    const std::string outerSide = length(slot.outerRoom, FractionRounding::Up);
    // No room either way, so the slot is just the peg.
    if (!outward && !inward)
        return fillText(coreText("PlannerReport",
                                 "Make the outermost peg slots %1 long: the %2 peg with no room for movement: "
                                 "at %3 from the fixed centre peg the board hardly moves."),
                        {slotText, peg, at});
    // Only the centre-side room counts: the board only moves outward, so the sentence names the
    // most humid season.
    if (!inward)
        return fillText(coreText("PlannerReport",
                                 "Make the outermost peg slots %1 long: the %2 peg plus %3 of room on its centre side; "
                                 "set each peg against the slot's outer end. At %4 from the fixed centre peg the board "
                                 "only moves outward, %5 by %6."),
                        {slotText, peg, centreSide, at, length(slot.outward), humid});
    // The mirror case: the board only moves inward, and the sentence names the driest season.
    if (!outward)
        return fillText(coreText("PlannerReport",
                                 "Make the outermost peg slots %1 long: the %2 peg plus %3 of room on its outer side; "
                                 "set each peg against the slot's centre-side end. At %4 from the fixed centre peg the "
                                 "board only moves inward, %5 by %6."),
                        {slotText, peg, outerSide, at, length(slot.inward), driest});
    return fillText(
        coreText("PlannerReport",
                 "Make the outermost peg slots %1 long: the %2 peg plus %3 of room on its centre side and "
                 "%4 on its outer side. At %5 from the fixed centre peg the board moves %6 outward by %7 "
                 "and %8 inward by %9."),
        {slotText, peg, centreSide, outerSide, at, length(slot.outward), humid, length(slot.inward), driest});
}

// Gives the width to cut for an opening and the gap left when the board is at its widest.
std::string openingSentence(const Plan &plan, const DesignInputs &inputs, LengthUnit unit)
{
    auto length = [unit](float value, FractionRounding rounding = FractionRounding::Nearest) {
        return formatLength(value, unit, rounding);
    };
    const std::optional<float> &opening = inputs.opening.value;
    // An opening given with a clearance that can't be used yields nothing; a request appears only
    // when the opening is empty.
    if (!opening || !inputs.clearanceUsable)
        return inputs.opening.empty ? coreText("PlannerReport", "Give the opening width to get the width to cut.") : "";
    const OpeningFit fit = openingAnswer(plan, *opening, inputs.clearance);
    const std::string cut = length(fit.cutWidth, FractionRounding::Down);
    const std::string gap = length(fit.gap, FractionRounding::Up);
    // The width it grows to is rounded down as the gap is rounded up, so
    // that the two make up the opening: 8 27/64" and 5/64" in 8 1/2".
    const std::string widest = formatRoundedSize(fit.widestAllowed, unit, FractionRounding::Down);
    // When the widest state is the made-at state itself, there is no growth to name, so the
    // shorter sentence is used.
    if (fit.widestState == plan.madeAt.name)
        return fillText(
            coreText("PlannerReport", "Cut it %1 wide today: it is at its widest now, leaving %2 in the %3 opening."),
            {cut, gap, length(*opening)});
    return fillText(
        coreText("PlannerReport", "Cut it %1 wide today: by %2 it grows to %3, leaving %4 in the %5 opening."),
        {cut, fit.widestState, widest, gap, length(*opening)});
}

} // namespace

// The three answers are independent, and each field is overwritten, so calling again after the
// inputs change replaces the earlier sentences.
void answerDesign(const Plan &plan, const DesignInputs &inputs, LengthUnit unit, Report &report)
{
    report.panel = panelSentence(plan, inputs.grooveDepth, unit);
    report.breadboard = breadboardSentence(plan, inputs, unit);
    report.opening = openingSentence(plan, inputs, unit);
}

std::string describeHumidity(const HumidityAnswer &answer, float moistureContent, const std::string &temperature)
{
    const std::string moisture = percent(moistureContent, 2);
    // Both out-of-reach cases return early; only a found humidity falls through to the sentence
    // after the switch.
    switch (answer.reach) {
    case HumidityAnswer::Reach::AboveFullHumidity:
        return fillText(coreText("PlannerReport", "%1 % is out of reach at %2: even 100 % RH keeps wood at %3 %."),
                        {moisture, temperature, percent(answer.emcAtFullHumidity, 2)});
    case HumidityAnswer::Reach::BelowZero:
        return fillText(coreText("PlannerReport", "%1 % is out of reach: no air keeps wood below 0 %."), {moisture});
    case HumidityAnswer::Reach::Found:
        break;
    }
    return fillText(coreText("PlannerReport", "Wood stays at %1 % moisture content at %2 in %3 % RH."),
                    {moisture, temperature, percent(answer.relativeHumidity, 2)});
}

// Species, Cut, Board and Made at are always listed, even when empty; Date and Climate log are
// listed only when they have text.
std::vector<ReportLine> reportFacts(const Report &report)
{
    std::vector<ReportLine> facts;
    if (!report.date.empty())
        facts.push_back({coreText("PlannerReport", "Date"), report.date});
    for (ReportLine line : {ReportLine{coreText("PlannerReport", "Species"), report.species},
                            ReportLine{coreText("PlannerReport", "Cut"), report.cut},
                            ReportLine{coreText("PlannerReport", "Board"), report.board},
                            ReportLine{coreText("PlannerReport", "Made at"), report.madeAt}})
        facts.push_back(std::move(line));
    if (!report.climateLog.empty())
        facts.push_back({coreText("PlannerReport", "Climate log"), report.climateLog});
    return facts;
}

std::vector<ReportLine> reportAnswers(const Report &report)
{
    std::vector<ReportLine> answers;
    // Unlike the facts, every line here is dropped when empty, the swing included.
    for (ReportLine line : {ReportLine{coreText("PlannerReport", "Seasonal swing"), report.swing},
                            ReportLine{coreText("PlannerReport", "Panel in a groove"), report.panel},
                            ReportLine{coreText("PlannerReport", "Breadboard end"), report.breadboard},
                            ReportLine{coreText("PlannerReport", "Fit an opening"), report.opening},
                            ReportLine{coreText("PlannerReport", "Humidity for a moisture content"), report.humidity}})
        if (!line.text.empty())
            answers.push_back(std::move(line));
    return answers;
}

// Blank lines separate the facts, the data table and the answers; csvText keeps them as lines of
// their own.
std::string tabSeparatedText(const Report &report)
{
    std::string text;
    auto line = [&text](const std::string &fields) { text += fields + '\n'; };
    for (const ReportLine &fact : reportFacts(report))
        line(fact.title + '\t' + fact.text);
    line("");
    // Only the plain-number table goes here, not the shown table with its words.
    line(join(report.dataHeader, "\t"));
    for (const std::vector<std::string> &row : report.dataRows)
        line(join(row, "\t"));
    line("");
    for (const ReportLine &answer : reportAnswers(report))
        line(answer.title + '\t' + answer.text);
    return text;
}

std::string csvText(const Report &report)
{
    // Every field of the tab-separated text, so that the two never differ;
    // a tab typed into a season's name splits its field in both.
    std::vector<std::string> lines = split(tabSeparatedText(report), '\n');
    // The text ends with a line end, so the last part is empty.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    // Every field of the tab-separated text goes through csvField, and each line ends with CR LF.
    std::string text;
    for (const std::string &line : lines) {
        // A blank line splits into a single empty field.
        std::vector<std::string> fields = split(line, '\t');
        for (std::string &field : fields)
            field = csvField(field);
        text += join(fields, ",") + "\r\n";
    }
    return text;
}

} // namespace planner
