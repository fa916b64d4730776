#pragma once
// A climate log's summary in words: the lines the command line prints, the
// planner copies, saves and prints on its shop card, and the monthly table
// as text or CSV. All are made here, so that every output says the same.

#include "core/climatelog.h"
#include "core/climatelogsummary.h"

#include <string>
#include <vector>

namespace climatelog {

// Why the smoothing: the source of the reasoning, for every place that
// shows smoothed results.
std::string smoothingLine(double smoothingDays);

// "File: shop.csv", "Period: ...", "Readings: 8760", the unit and where it
// came from, the date order when the file needed one, the sensors of a
// history, the skipped lines, the merged readings, the smoothing, then
// "Driest: 6.10 % on 2025-02-02" and "Most humid: 12.87 % on 2025-08-14",
// or a line saying the log is too short to show a season.
std::vector<std::string> summaryLines(const std::string &fileName, const Log &log, const Summary &summary);

// The monthly table: a header row and a row per month, each a list of
// fields (month, mean temperature, mean RH, mean, lowest and highest
// smoothed EMC).
std::vector<std::vector<std::string>> monthlyTable(const Log &log, const Summary &summary);

// The table's rows as aligned text lines.
std::vector<std::string> alignedRows(const std::vector<std::vector<std::string>> &rows);

// The table as CSV, lines ended by "\r\n" (fields holding a comma or a quote
// quoted, quotes doubled).
std::string csvRows(const std::vector<std::vector<std::string>> &rows);

// "January 2025".
std::string monthName(int year, int month);

} // namespace climatelog
