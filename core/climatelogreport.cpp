#include "core/climatelogreport.h"

#include "core/csvfield.h"
#include "core/numberformat.h"
#include "core/text.h"

#include <algorithm>
#include <cstdio>

namespace climatelog {

namespace {

std::string degrees(bool celsius)
{
    return celsius ? "\u00B0C" : "\u00B0F";
}

std::string fixed(double value, int decimals)
{
    return formatFixed(value, 1, decimals);
}

// The width a text takes on a terminal: UTF-8 continuation bytes take none.
std::size_t columnsOf(const std::string &text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string smoothingLine(double smoothingDays)
{
    return fillText(coreText("ClimateLog",
                             "Smoothing: %1 days, exponential; a board's width follows the slow average of the "
                             "climate, not its daily swings (Wood Handbook, FPL-GTR-190, 2010)"),
                    {formatPlain(smoothingDays, 1)});
}

std::vector<std::string> summaryLines(const std::string &fileName, const Log &log, const Summary &summary)
{
    std::vector<std::string> lines;
    lines.push_back(fillText(coreText("ClimateLog", "File: %1"), {fileName}));
    const double days = static_cast<double>(summary.last - summary.first) / SecondsPerDay;
    lines.push_back(fillText(coreText("ClimateLog", "Period: %1 to %2 (%3 days)"),
                             {formatDateTime(summary.first), formatDateTime(summary.last), fixed(days, 1)}));
    lines.push_back(fillText(coreText("ClimateLog", "Readings: %1"), {std::to_string(summary.readings)}));
    lines.push_back(log.unitFromHeader
                        ? fillText(coreText("ClimateLog", "Temperature unit: %1, from the column \"%2\""),
                                   {degrees(log.celsius), log.temperatureName})
                        : fillText(coreText("ClimateLog", "Temperature unit: %1, as given"), {degrees(log.celsius)}));
    const std::string order = log.dateOrder == DateOrder::DayFirst ? coreText("ClimateLog", "day-first")
                                                                   : coreText("ClimateLog", "month-first");
    switch (log.dateOrderSource) {
    case DateOrderSource::NotNeeded:
        break;
    case DateOrderSource::File:
        lines.push_back(fillText(coreText("ClimateLog", "Dates: %1, as the file's dates show"), {order}));
        break;
    case DateOrderSource::Given:
        lines.push_back(fillText(coreText("ClimateLog", "Dates: %1, as given"), {order}));
        break;
    case DateOrderSource::Assumed:
        lines.push_back(
            fillText(coreText("ClimateLog", "Dates: %1, assumed: no date in the file tells the order"), {order}));
        break;
    }
    if (log.history)
        lines.push_back(
            fillText(coreText("ClimateLog", "Sensors: %1 and %2"), {log.temperatureEntity, log.humidityEntity}));
    lines.push_back(log.skipped.describe());
    if (log.merged > 0)
        lines.push_back(fillText(log.merged == 1
                                     ? coreText("ClimateLog", "Merged: %1 reading into another of the same time")
                                     : coreText("ClimateLog", "Merged: %1 readings into another of the same time"),
                                 {std::to_string(log.merged)}));
    lines.push_back(smoothingLine(summary.smoothingDays));
    if (summary.tooShort) {
        lines.push_back(
            fillText(coreText("ClimateLog", "Seasons: none; the log covers %1 days, too short to show a season "
                                            "(at least %2 days with this smoothing)"),
                     {fixed(days, 1), formatPlain(2 * summary.smoothingDays, 1)}));
    } else {
        lines.push_back(fillText(coreText("ClimateLog", "Driest: %1 % on %2"),
                                 {fixed(summary.driest.emc, 2), formatDate(summary.driest.time)}));
        lines.push_back(fillText(coreText("ClimateLog", "Most humid: %1 % on %2"),
                                 {fixed(summary.mostHumid.emc, 2), formatDate(summary.mostHumid.time)}));
    }
    return lines;
}

std::vector<std::vector<std::string>> monthlyTable(const Log &log, const Summary &summary)
{
    std::vector<std::vector<std::string>> rows;
    rows.push_back({coreText("ClimateLog", "Month"),
                    fillText(coreText("ClimateLog", "Mean temperature (%1)"), {degrees(log.celsius)}),
                    coreText("ClimateLog", "Mean RH (%)"), coreText("ClimateLog", "Mean EMC (%)"),
                    coreText("ClimateLog", "Lowest EMC (%)"), coreText("ClimateLog", "Highest EMC (%)")});
    for (const MonthRow &month : summary.months) {
        char name[16];
        std::snprintf(name, sizeof name, "%04d-%02d", month.year, month.month);
        rows.push_back({name, fixed(month.meanTemperature, 1), fixed(month.meanHumidity, 1), fixed(month.meanEmc, 2),
                        fixed(month.lowestEmc, 2), fixed(month.highestEmc, 2)});
    }
    return rows;
}

std::vector<std::string> alignedRows(const std::vector<std::vector<std::string>> &rows)
{
    std::vector<std::size_t> widths;
    for (const auto &row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths.resize(std::max(widths.size(), row.size()));
            widths[i] = std::max(widths[i], columnsOf(row[i]));
        }
    std::vector<std::string> lines;
    for (const auto &row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string padding(widths[i] - columnsOf(row[i]), ' ');
            // The month on the left, numbers on the right of their columns.
            line += i == 0 ? row[i] + padding : "  " + padding + row[i];
        }
        lines.push_back(line);
    }
    return lines;
}

std::string csvRows(const std::vector<std::vector<std::string>> &rows)
{
    std::string text;
    for (const auto &row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i > 0 ? "," : "") + csvField(row[i]);
        text += "\r\n";
    }
    return text;
}

std::string monthName(int year, int month)
{
    const std::string names[] = {
        coreText("ClimateLog", "January"), coreText("ClimateLog", "February"), coreText("ClimateLog", "March"),
        coreText("ClimateLog", "April"),   coreText("ClimateLog", "May"),      coreText("ClimateLog", "June"),
        coreText("ClimateLog", "July"),    coreText("ClimateLog", "August"),   coreText("ClimateLog", "September"),
        coreText("ClimateLog", "October"), coreText("ClimateLog", "November"), coreText("ClimateLog", "December")};
    return names[(month - 1) % 12] + " " + std::to_string(year);
}

} // namespace climatelog
