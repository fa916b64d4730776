#include "plannerreport.h"

#include "numberformat.h"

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

std::string csvField(const std::string &field)
{
    if (field.find_first_of(",\"\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

} // namespace

Report describePlan(const Plan &plan, const Board &board, const ReportNames &names, LengthUnit unit)
{
    auto length = [unit](float value) { return formatLength(value, unit); };
    Report report;
    report.species = names.species + ": radial " + percent(board.radialShrinkage, 1) + " %, tangential " +
                     percent(board.tangentialShrinkage, 1) + " %";
    report.cut = names.cut + ", growth rings at " + formatPlain(board.ringAngle, 2) +
                 " deg to the face; the width moves with " + percent(plan.widthShrinkage, 2) +
                 " % and the thickness with " + percent(plan.thicknessShrinkage, 2) + " % from green to oven-dry";
    report.board = length(board.width) + " wide, " + length(board.thickness) + " thick";
    report.madeAt = names.madeAt + " (EMC " + percent(plan.madeAt.emc, 2) + " %)";
    report.header = {"State", "EMC (%)", "Width", "Thickness", "Width change", "Thickness change"};
    report.rows.push_back(
        {"Made at", percent(plan.madeAt.emc, 2), length(plan.madeAt.width), length(plan.madeAt.thickness), "", ""});
    for (std::size_t i = 0; i < plan.seasons.size(); ++i) {
        const StateResult &state = plan.seasons[i];
        std::string name = state.name;
        if (static_cast<int>(i) == plan.driest)
            name += " (driest)";
        else if (static_cast<int>(i) == plan.mostHumid)
            name += " (most humid)";
        report.rows.push_back({name, percent(state.emc, 2), length(state.width), length(state.thickness),
                               formatChange(state.widthChange, unit), formatChange(state.thicknessChange, unit)});
    }
    report.swing = length(plan.swing) + " in width between " + plan.seasons.at(std::size_t(plan.driest)).name +
                   " and " + plan.seasons.at(std::size_t(plan.mostHumid)).name;
    return report;
}

void answerDesign(const Plan &plan, const DesignInputs &inputs, LengthUnit unit, Report &report)
{
    auto length = [unit](float value) { return formatLength(value, unit); };
    const std::string &driest = plan.seasons.at(std::size_t(plan.driest)).name;
    const std::string &humid = plan.seasons.at(std::size_t(plan.mostHumid)).name;

    const std::optional<float> &groove = inputs.grooveDepth.value;
    const PanelInGroove panel = panelAnswer(plan, groove.value_or(0));
    const std::string room = "Leave " + length(panel.clearancePerSide) + " at each groove bottom: the panel grows " +
                             length(panel.swellPerSide) + " each side by " + humid;
    if (groove && panel.pullsOut)
        report.panel = room + ". Warning: by " + driest + " it shrinks " + length(panel.shrinkPerSide) +
                       " each side and pulls out of the " + length(*groove) + " groove; cut the groove deeper.";
    else if (groove)
        report.panel = room + "; by " + driest + " it shrinks " + length(panel.shrinkPerSide) +
                       " each side and each edge still sits " + length(panel.driestEngagement) + " in the " +
                       length(*groove) + " groove.";
    else if (inputs.grooveDepth.empty)
        report.panel = room + ". Give the groove depth to check the driest season.";

    const std::optional<float> &diameter = inputs.pegDiameter.value;
    const std::optional<float> &distance = inputs.pegDistance.value;
    if (diameter && distance) {
        const BreadboardSlot slot = breadboardAnswer(plan, *diameter, *distance);
        report.breadboard = "Make the outermost peg slots " + length(slot.slotLength) + " long: the " +
                            length(*diameter) + " peg plus " + length(slot.movement) + " of seasonal movement at " +
                            length(*distance) + " from the fixed centre peg.";
    } else if (inputs.pegDiameter.empty || inputs.pegDistance.empty) {
        report.breadboard = "Give the peg diameter and the outer peg's distance from the centre peg.";
    }

    const std::optional<float> &opening = inputs.opening.value;
    if (opening && inputs.clearanceUsable) {
        const OpeningFit fit = openingAnswer(plan, *opening, inputs.clearance);
        const std::string leaving = ", leaving " + length(fit.gap) + " in the " + length(*opening) + " opening.";
        if (fit.widestState == plan.madeAt.name)
            report.opening = "Cut it " + length(fit.cutWidth) + " wide today: it is at its widest now" + leaving;
        else
            report.opening = "Cut it " + length(fit.cutWidth) + " wide today: by " + fit.widestState + " it grows to " +
                             length(fit.widestAllowed) + leaving;
    } else if (inputs.opening.empty) {
        report.opening = "Give the opening width to get the width to cut.";
    }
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
    std::vector<ReportLine> facts{
        {"Species", report.species}, {"Cut", report.cut}, {"Board", report.board}, {"Made at", report.madeAt}};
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
    line(join(report.header, "\t"));
    for (const std::vector<std::string> &row : report.rows)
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
