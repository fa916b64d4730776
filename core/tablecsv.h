#pragma once
// The climate tables as a spreadsheet takes them: a header row, then one row
// per temperature with the row's temperature in the first column, numbers with
// a decimal point whatever the desktop's language, as many decimals as the
// windows show. Copy Table puts the tab-separated text on the clipboard, Save
// as CSV writes the comma-separated text.

#include "core/climatetables.h"

#include <string>
#include <vector>

// Rows of fields; the first row is the header.
using TextTable = std::vector<std::vector<std::string>>;

enum class TableDirection { Radial, Tangential };

// Header: "Temperature (deg F)" (or C), then "RH 5%" ... "RH 95%". Each row:
// the temperature, then the EMC (percent, one decimal) at each humidity. A
// table stopped by a fault has the rows and cells done before it.
TextTable emcTableText(const EmcTable &table);

// The same layout with the change of the radial or tangential length (three
// decimals, in the unit of the initial lengths; negative is shrinking).
TextTable shrinkageTableText(const ShrinkageTables &table, TableDirection direction);

// RFC 4180: fields joined by commas, lines ended by CR LF; a field holding a
// comma, a quote or a line end is quoted, its quotes doubled.
std::string csvText(const TextTable &table);

// Fields joined by tabs, lines ended by LF, as spreadsheets paste them.
std::string tabSeparatedText(const TextTable &table);
