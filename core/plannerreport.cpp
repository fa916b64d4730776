#include "core/plannerreport.h"

#include "core/csvfield.h"
#include "core/fractionformat.h"
#include "core/numberformat.h"

#include <cmath>

namespace planner {

namespace {

// Percentages and moisture contents as the planner shows them.
std::string percent(float value, int decimals)
{
    return formatFixed(value, 1, decimals);
}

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
    for (std::size_t end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}


} // namespace

namespace {

// How a state was given: "70 deg F, 45 % RH" or "8 % moisture content".
std::string givenAs(const WoodState &state, bool celsius)
{
    if (state.byMoistureContent)
        return formatPlain(state.moistureContent, 2) + " % moisture content";
    return formatPlain(state.temperature, 1) + (celsius ? " deg C, " : " deg F, ") +
           formatPlain(state.relativeHumidity, 2) + " % RH";
}

// The season's name with what it is in the plan, unless the name says so.
std::string seasonName(const std::string &name, const std::string &role)
{
    std::string lower;
    for (const char c : name)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.find(role) == std::string::npos ? name + " (" + role + ")" : name;
}

bool shownAsZero(float value, LengthUnit unit)
{
    const std::string digits = formatFixed(value, 1, unit == LengthUnit::Inches ? 3 : 2);
    return digits.find_first_of("123456789") == std::string::npos;
}

void addDataTable(const Plan &plan, LengthUnit unit, Report &report)
{
    const bool inches = unit == LengthUnit::Inches;
    const std::string unitName = inches ? " (in)" : " (mm)";
    const int decimals = inches ? 3 : 2;
    const std::string degrees = plan.celsius ? "Temperature (deg C)" : "Temperature (deg F)";
    report.dataHeader = {"State", degrees, "Relative humidity (%)", "Moisture content given (%)", "EMC (%)"};
    for (const char *column : {"Width", "Thickness", "Width change", "Thickness change"}) {
        report.dataHeader.push_back(column + unitName);
        if (inches)
            report.dataHeader.push_back(std::string(column) + " (fraction)");
    }
    auto add = [&](const StateResult &state, const std::string &name, bool changes) {
        std::vector<std::string> &row = report.dataRows.emplace_back();
        const WoodState &given = state.given;
        row = {name, given.byMoistureContent ? "" : formatPlain(given.temperature, 1),
               given.byMoistureContent ? "" : formatPlain(given.relativeHumidity, 2),
               given.byMoistureContent ? formatPlain(given.moistureContent, 2) : "", percent(state.emc, 2)};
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
    add(plan.madeAt, plan.madeAt.name, false);
    for (std::size_t i = 0; i < plan.seasons.size(); ++i)
        add(plan.seasons[i], report.rows[i + 1][0], true);
}

} // namespace

Report describePlan(const Plan &plan, const Board &board, const ReportNames &names, LengthUnit unit)
{
    auto length = [unit](float value) { return formatLength(value, unit); };
    Report report;
    report.date = names.date;
    report.species = names.species + ": radial " + percent(board.radialShrinkage, 1) + " %, tangential " +
                     percent(board.tangentialShrinkage, 1) + " %";
    report.cut = names.cut + ", growth rings at " + formatPlain(board.ringAngle, 2) +
                 " deg to the face; the width moves with " + percent(plan.widthShrinkage, 2) +
                 " % and the thickness with " + percent(plan.thicknessShrinkage, 2) + " % from green to oven-dry";
    report.board = length(board.width) + " wide, " + length(board.thickness) + " thick";
    report.madeAt = names.madeAt + " (EMC " + percent(plan.madeAt.emc, 2) + " %)";
    report.header = {"State", "Given as", "EMC (%)", "Width", "Thickness", "Width change", "Thickness change"};
    report.rows.push_back({"Made at", givenAs(plan.madeAt.given, plan.celsius), percent(plan.madeAt.emc, 2),
                           length(plan.madeAt.width), length(plan.madeAt.thickness), "", ""});
    for (std::size_t i = 0; i < plan.seasons.size(); ++i) {
        const StateResult &state = plan.seasons[i];
        std::string name = state.name;
        if (static_cast<int>(i) == plan.driest)
            name = seasonName(name, "driest");
        else if (static_cast<int>(i) == plan.mostHumid)
            name = seasonName(name, "most humid");
        report.rows.push_back({name, givenAs(state.given, plan.celsius), percent(state.emc, 2), length(state.width),
                               length(state.thickness), formatChange(state.widthChange, unit),
                               formatChange(state.thicknessChange, unit)});
    }
    addDataTable(plan, unit, report);
    report.swing = length(plan.swing) + " in width between " + plan.seasons.at(std::size_t(plan.driest)).name +
                   " and " + plan.seasons.at(std::size_t(plan.mostHumid)).name;
    return report;
}

namespace {

std::string panelSentence(const Plan &plan, const DesignLength &grooveDepth, LengthUnit unit)
{
    auto length = [unit](float value, FractionRounding rounding = FractionRounding::Nearest) {
        return formatLength(value, unit, rounding);
    };
    const std::string &driest = plan.seasons.at(std::size_t(plan.driest)).name;
    const std::string &humid = plan.seasons.at(std::size_t(plan.mostHumid)).name;
    const std::optional<float> &groove = grooveDepth.value;
    if (!groove && !grooveDepth.empty)
        return {};
    const PanelInGroove panel = panelAnswer(plan, groove.value_or(0));
    const bool grows = !shownAsZero(panel.swellPerSide, unit);
    const bool shrinks = !shownAsZero(panel.shrinkPerSide, unit);
    // The growth is the clearance: both shown alike, rounded up.
    const std::string clearance = length(panel.clearancePerSide, FractionRounding::Up);
    const std::string room =
        grows ? "Leave " + clearance + " at each groove bottom: the panel grows " + clearance + " each side by " + humid
              : "The panel never grows wider than it is made, so it needs no room at the groove bottoms";
    if (!groove)
        return room + ". Give the groove depth to check the driest season.";
    const std::string inGroove = " the " + length(*groove) + " groove";
    if (panel.pullsOut && shrinks)
        return room + ". Warning: by " + driest + " it shrinks " + length(panel.shrinkPerSide) +
               " each side and pulls out of" + inGroove + "; cut the groove deeper.";
    if (panel.pullsOut)
        return room + ". Warning: its edges do not reach into" + inGroove + "; cut the groove deeper.";
    const std::string engagement = length(panel.driestEngagement, FractionRounding::Down);
    if (shrinks)
        return room + "; by " + driest + " it shrinks " + length(panel.shrinkPerSide) +
               " each side and each edge still sits " + engagement + " in" + inGroove + ".";
    return room + "; it never gets narrower than it is made, and each edge sits " + engagement + " in" + inGroove + ".";
}

// `length` in inches raised to the next 1/64 (a billionth of an inch over
// one counts as that one); other units as they are.
long double roomFor(float length, LengthUnit unit)
{
    if (unit != LengthUnit::Inches)
        return length;
    return std::ceil(static_cast<long double>(length) * 64 - 64e-9L) / 64;
}

std::string breadboardSentence(const Plan &plan, const DesignInputs &inputs, LengthUnit unit)
{
    auto length = [unit](float value, FractionRounding rounding = FractionRounding::Nearest) {
        return formatLength(value, unit, rounding);
    };
    const std::optional<float> &diameter = inputs.pegDiameter.value;
    const std::optional<float> &distance = inputs.pegDistance.value;
    if (!diameter || !distance)
        return inputs.pegDiameter.empty || inputs.pegDistance.empty
                   ? "Give the peg diameter and the outer peg's distance from the centre peg."
                   : "";
    const BreadboardSlot slot = breadboardAnswer(plan, *diameter, *distance);
    const std::string &driest = plan.seasons.at(std::size_t(plan.driest)).name;
    const std::string &humid = plan.seasons.at(std::size_t(plan.mostHumid)).name;
    // The room on each side of the peg, each a whole 1/64 for inches, so
    // that the slot marked out from the fractions holds both.
    const long double centreRoom = roomFor(slot.outward, unit);
    const long double outerRoom = roomFor(slot.inward, unit);
    const float slotLength = static_cast<float>(*diameter + centreRoom + outerRoom);
    const bool outward = !shownAsZero(slot.outward, unit);
    const bool inward = !shownAsZero(slot.inward, unit);
    const std::string start = "Make the outermost peg slots " + length(slotLength, FractionRounding::Up) +
                              " long: the " + length(*diameter) + " peg";
    const std::string at = " At " + length(*distance) + " from the fixed centre peg the board ";
    const std::string centreSide = length(static_cast<float>(centreRoom), FractionRounding::Up);
    const std::string outerSide = length(static_cast<float>(outerRoom), FractionRounding::Up);
    if (!outward && !inward)
        return start + " with no room for movement: at " + length(*distance) +
               " from the fixed centre peg the board hardly moves.";
    if (!inward)
        return start + " plus " + centreSide +
               " of room on its centre side; set each peg against the slot's outer end." + at + "only moves outward, " +
               length(slot.outward) + " by " + humid + ".";
    if (!outward)
        return start + " plus " + outerSide +
               " of room on its outer side; set each peg against the slot's centre-side "
               "end." +
               at + "only moves inward, " + length(slot.inward) + " by " + driest + ".";
    return start + " plus " + centreSide + " of room on its centre side and " + outerSide + " on its outer side." + at +
           "moves " + length(slot.outward) + " outward by " + humid + " and " + length(slot.inward) + " inward by " +
           driest + ".";
}

std::string openingSentence(const Plan &plan, const DesignInputs &inputs, LengthUnit unit)
{
    auto length = [unit](float value, FractionRounding rounding = FractionRounding::Nearest) {
        return formatLength(value, unit, rounding);
    };
    const std::optional<float> &opening = inputs.opening.value;
    if (!opening || !inputs.clearanceUsable)
        return inputs.opening.empty ? "Give the opening width to get the width to cut." : "";
    const OpeningFit fit = openingAnswer(plan, *opening, inputs.clearance);
    const std::string cut = "Cut it " + length(fit.cutWidth, FractionRounding::Down) + " wide today: ";
    const std::string leaving =
        ", leaving " + length(fit.gap, FractionRounding::Up) + " in the " + length(*opening) + " opening.";
    if (fit.widestState == plan.madeAt.name)
        return cut + "it is at its widest now" + leaving;
    return cut + "by " + fit.widestState + " it grows to " + length(fit.widestAllowed) + leaving;
}

} // namespace

void answerDesign(const Plan &plan, const DesignInputs &inputs, LengthUnit unit, Report &report)
{
    report.panel = panelSentence(plan, inputs.grooveDepth, unit);
    report.breadboard = breadboardSentence(plan, inputs, unit);
    report.opening = openingSentence(plan, inputs, unit);
}

std::string describeHumidity(const HumidityAnswer &answer, float moistureContent, const std::string &temperature)
{
    const std::string moisture = percent(moistureContent, 2);
    switch (answer.reach) {
    case HumidityAnswer::Reach::AboveFullHumidity:
        return moisture + " % is out of reach at " + temperature + ": even 100 % RH keeps wood at " +
               percent(answer.emcAtFullHumidity, 2) + " %.";
    case HumidityAnswer::Reach::BelowZero:
        return moisture + " % is out of reach: no air keeps wood below 0 %.";
    case HumidityAnswer::Reach::Found:
        break;
    }
    return "Wood stays at " + moisture + " % moisture content at " + temperature + " in " +
           percent(answer.relativeHumidity, 2) + " % RH.";
}

std::vector<ReportLine> reportFacts(const Report &report)
{
    std::vector<ReportLine> facts;
    if (!report.date.empty())
        facts.push_back({"Date", report.date});
    for (ReportLine line : {ReportLine{"Species", report.species}, ReportLine{"Cut", report.cut},
                            ReportLine{"Board", report.board}, ReportLine{"Made at", report.madeAt}})
        facts.push_back(std::move(line));
    if (!report.climateLog.empty())
        facts.push_back({"Climate log", report.climateLog});
    return facts;
}

std::vector<ReportLine> reportAnswers(const Report &report)
{
    std::vector<ReportLine> answers;
    for (ReportLine line :
         {ReportLine{"Seasonal swing", report.swing}, ReportLine{"Panel in a groove", report.panel},
          ReportLine{"Breadboard end", report.breadboard}, ReportLine{"Fit an opening", report.opening},
          ReportLine{"Humidity for a moisture content", report.humidity}})
        if (!line.text.empty())
            answers.push_back(std::move(line));
    return answers;
}

std::string tabSeparatedText(const Report &report)
{
    std::string text;
    auto line = [&text](const std::string &fields) { text += fields + '\n'; };
    for (const ReportLine &fact : reportFacts(report))
        line(fact.title + '\t' + fact.text);
    line("");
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
    std::string text;
    for (const std::string &line : lines) {
        std::vector<std::string> fields = split(line, '\t');
        for (std::string &field : fields)
            field = csvField(field);
        text += join(fields, ",") + "\r\n";
    }
    return text;
}

} // namespace planner
