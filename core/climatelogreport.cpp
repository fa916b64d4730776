#include "core/climatelogreport.h"

#include "core/csvfield.h"
#include "core/numberformat.h"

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
    return "Smoothing: " + formatPlain(smoothingDays, 1) +
           " days, exponential; a board's width follows the slow average of the climate, not its daily swings "
           "(Wood Handbook, FPL-GTR-190, 2010)";
}

std::vector<std::string> summaryLines(const std::string &fileName, const Log &log, const Summary &summary)
{
    std::vector<std::string> lines;
    lines.push_back("File: " + fileName);
    const double days = static_cast<double>(summary.last - summary.first) / SecondsPerDay;
    lines.push_back("Period: " + formatDateTime(summary.first) + " to " + formatDateTime(summary.last) + " (" +
                    fixed(days, 1) + " days)");
    lines.push_back("Readings: " + std::to_string(summary.readings));
    std::string unit = "Temperature unit: " + degrees(log.celsius);
    unit += log.unitFromHeader ? ", from the column \"" + log.temperatureName + "\"" : ", as given";
    lines.push_back(unit);
    const char *order = log.dateOrder == DateOrder::DayFirst ? "day-first" : "month-first";
    switch (log.dateOrderSource) {
    case DateOrderSource::NotNeeded:
        break;
    case DateOrderSource::File:
        lines.push_back(std::string("Dates: ") + order + ", as the file's dates show");
        break;
    case DateOrderSource::Given:
        lines.push_back(std::string("Dates: ") + order + ", as given");
        break;
    case DateOrderSource::Assumed:
        lines.push_back(std::string("Dates: ") + order + ", assumed: no date in the file tells the order");
        break;
    }
    if (log.history)
        lines.push_back("Sensors: " + log.temperatureEntity + " and " + log.humidityEntity);
    lines.push_back(log.skipped.describe());
    if (log.merged > 0)
        lines.push_back("Merged: " + std::to_string(log.merged) + (log.merged == 1 ? " reading" : " readings") +
                        " into another of the same time");
    lines.push_back(smoothingLine(summary.smoothingDays));
    if (summary.tooShort) {
        lines.push_back("Seasons: none; the log covers " + fixed(days, 1) +
                        " days, too short to show a season (at least " + formatPlain(2 * summary.smoothingDays, 1) +
                        " days with this smoothing)");
    } else {
        lines.push_back("Driest: " + fixed(summary.driest.emc, 2) + " % on " + formatDate(summary.driest.time));
        lines.push_back("Most humid: " + fixed(summary.mostHumid.emc, 2) + " % on " +
                        formatDate(summary.mostHumid.time));
    }
    return lines;
}

std::vector<std::vector<std::string>> monthlyTable(const Log &log, const Summary &summary)
{
    std::vector<std::vector<std::string>> rows;
    rows.push_back({"Month", "Mean temperature (" + degrees(log.celsius) + ")", "Mean RH (%)", "Mean EMC (%)",
                    "Lowest EMC (%)", "Highest EMC (%)"});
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
    static constexpr const char *names[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
    return std::string(names[(month - 1) % 12]) + " " + std::to_string(year);
}

} // namespace climatelog
