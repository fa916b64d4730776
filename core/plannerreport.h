#pragma once
// The movement planner's results in words: the lines the planner window
// shows, the tab-separated text it copies, the CSV file it saves and the
// lines its shop card prints. All of them are made here from one plan and
// its design answers, so that every output says the same.

#include "core/planner.h"

#include <optional>
#include <string>
#include <vector>

namespace planner {

// The plan's inputs as the user named them.
struct ReportNames {
    std::string species; // "Cherry, black (Domestic hardwoods)", "Custom"
    std::string cut;     // "Riftsawn", "Ring angle"
    std::string madeAt;  // "70 deg F and 45 % RH", "8 % moisture content"
    std::string date;    // the day of the report, "2026-03-14"; empty for none
};

// A length a design question takes: its value when it reads well, or
// `empty` when left out, and then the answer asks for it. A length typed
// but unreadable is neither: its answer is left out, as the message line
// already names the field.
struct DesignLength {
    std::optional<float> value;
    bool empty = false;
};

struct DesignInputs {
    DesignLength grooveDepth;
    DesignLength pegDiameter;
    DesignLength pegDistance;
    DesignLength opening;
    float clearance = 0;         // 0 when left empty
    bool clearanceUsable = true; // empty, or readable and less than the opening
};

struct Report {
    std::string date;
    std::string species;
    std::string cut;
    std::string board;
    std::string madeAt;
    std::string climateLog; // the log the seasons came from, when one did
    // The states table as it is shown: lengths with their unit (and 1/64
    // for inches), changes in words. One row per state: made at, then each
    // season.
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    // The same states as plain numbers for a spreadsheet, one value to a
    // column; for inches each length also as a fraction in a column of its
    // own.
    std::vector<std::string> dataHeader;
    std::vector<std::vector<std::string>> dataRows;
    std::string swing;
    // The answers, each empty when there is nothing to say.
    std::string panel;
    std::string breadboard;
    std::string opening;
    std::string humidity;
};

// Whether a length shows as nothing in `unit`'s decimals (0.000" or
// 0.00 mm), as a change too small to name.
bool shownAsZero(float value, LengthUnit unit);

// The species, cut, board and made-at lines, the states table and the
// seasonal swing. Lengths in `unit`.
Report describePlan(const Plan &plan, const Board &board, const ReportNames &names, LengthUnit unit);

// Fills the three design answers of `report`: each one its sentence, a
// request for the lengths it lacks, or nothing when a length is unreadable.
// Their fractions of an inch round the safe way: clearances, gaps and slot
// lengths up, widths to cut and the depth a panel keeps in its groove down.
void answerDesign(const Plan &plan, const DesignInputs &inputs, LengthUnit unit, Report &report);

// The sentence for the humidity that keeps wood at `moistureContent`;
// `temperature` as the user gave it, with its unit ("70 deg F").
std::string describeHumidity(const HumidityAnswer &answer, float moistureContent, const std::string &temperature);

// A titled line of the report.
struct ReportLine {
    std::string title;
    std::string text;
};

// Date (when given), Species, Cut, Board and Made at, and the climate log
// when there is one.
std::vector<ReportLine> reportFacts(const Report &report);
// The seasonal swing and each answer that says something, in the order the
// outputs list them.
std::vector<ReportLine> reportAnswers(const Report &report);

// The report as lines of tab-separated fields, each line ended by "\n":
// the facts, a blank line, the states table in plain numbers, a blank line,
// the answers.
std::string tabSeparatedText(const Report &report);

// The same fields as CSV: fields holding a comma or a quote are quoted
// (quotes doubled), lines end with "\r\n".
std::string csvText(const Report &report);

} // namespace planner
