/*
 * Lays the EMC and shrinkage tables out as rows of text for copying and saving. One shared builder
 * writes the header and each row's temperature, and a lambda for each table picks the number for a
 * cell. The two text writers then join any TextTable, with csvText quoting fields through
 * csvField.
 */
#include "core/tablecsv.h"

#include "core/csvfield.h"
#include "core/numberformat.h"
#include "core/text.h"

namespace {

std::vector<std::string> header(bool celsius)
{
    std::vector<std::string> row{celsius ? coreText("TableCsv", "Temperature (deg C)")
                                         : coreText("TableCsv", "Temperature (deg F)")};
    for (int step = 1; step <= HumidityCount; ++step)
        row.push_back(fillText(coreText("TableCsv", "RH %1%"), {formatFixed(stepHumidity(step), 0, 0)}));
    return row;
}

// The rows of a table computed cell by cell from the top left, as far as
// `completed` cells: a row appears once its first cell is reached, as the
// window writes a row's label before its first cell.
template <typename Cell> TextTable tableText(bool celsius, int completed, int decimals, const Cell &cell)
{
    TextTable table{header(celsius)};
    // Row r appears once r * HumidityCount cells are done, and its cell at a given step once r *
    // HumidityCount + step cells are done. For example, with completed equal to HumidityCount, row
    // 0 is full and row 1 shows only its temperature.
    for (int row = 0; row < TemperatureCount && row * HumidityCount <= completed; ++row) {
        std::vector<std::string> fields{formatFixed(rowTemperature(celsius, row), 0, 0)};
        for (int step = 1; step <= HumidityCount && row * HumidityCount + step <= completed; ++step)
            fields.push_back(formatFixed(cell(row, step), 0, decimals));
        table.push_back(std::move(fields));
    }
    return table;
}


} // namespace

TextTable emcTableText(const EmcTable &table)
{
    return tableText(table.celsius, table.completed, 1, [&table](int row, int step) { return table.emcAt(row, step); });
}

TextTable shrinkageTableText(const ShrinkageTables &table, TableDirection direction)
{
    return tableText(table.celsius, table.completed, 3, [&table, direction](int row, int step) {
        const Movement &cell = table.cell(row, step);
        // One builder serves both directions; the direction only picks which change each cell
        // gives.
        return direction == TableDirection::Radial ? cell.radialChange : cell.tangentialChange;
    });
}

std::string csvText(const TextTable &table)
{
    std::string text;
    for (const std::vector<std::string> &row : table) {
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i > 0 ? "," : "") + csvField(row[i]);
        text += "\r\n";
    }
    return text;
}

std::string tabSeparatedText(const TextTable &table)
{
    std::string text;
    for (const std::vector<std::string> &row : table) {
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i > 0 ? "\t" : "") + row[i];
        text += '\n';
    }
    return text;
}
