/*
 * Builds the lines of the three text printouts: the results report, the two shrinkage table pages
 * and the EMC table page. Each printout is a PrintDocument, a list of PrintLine made of pieces
 * that each carry a font role, and the helpers here append lines to it. Both table printouts go
 * through addTable, which asks a cell callback for each value. Numbers are formatted with
 * formatFixed through fixed, and the texts the person typed in the main window's fields are
 * printed as they are.
 */
#include "printing/reports.h"

#include "core/numberformat.h"
#include "core/woodstate.h"

#include <QCoreApplication>

namespace {

// A line of one piece in one font role. Table lines pass FontRole::Table so that their columns
// line up in the table font.
PrintLine makeLine(const QString &text, FontRole role = FontRole::Normal)
{
    return PrintLine{PrintPiece{text, role}};
}

// An empty PrintLine is a blank line; a count of 0 adds nothing.
void addEmptyLines(PrintDocument &document, int count)
{
    for (int i = 0; i < count; ++i)
        document.push_back(PrintLine{});
}

// `width` is the least number of characters, so width 1 gives the number unpadded, for example a
// length of 10.0931 with 3 decimals prints as "10.093".
QString fixed(long double value, int width, int decimals)
{
    return QString::fromStdString(formatFixed(value, width, decimals));
}

// The unit's name after one blank, for use after a number or a typed temperature.
QString temperatureUnit(bool celsius)
{
    return QLatin1Char(' ') + QString::fromLatin1(temperatureUnitName(celsius));
}

// Heading, rule, empty line and the 19 data lines of a table in the table
// font, an empty line after every third data row from row 3 on. The first
// humidity field is `firstFieldWidth` wide, the others 7, each followed by
// "%". `cell(row, step)` is the value at a row temperature and humidity step.
template <typename Cell>
void addTable(PrintDocument &document, bool celsius, int firstFieldWidth, int cellDecimals, Cell cell)
{
    // "RH -->" is 6 characters, the same as a row label (a 4-wide temperature plus " C" or " F").
    // Each later humidity is 7 wide plus "%", 8 in all like each cell. A first field of 7 ends its
    // "%" in the same column as the first cell; a first field of 6 ends it one column before.
    QString heading = QCoreApplication::translate("Reports", "RH -->");
    for (int step = 1; step <= HumidityCount; ++step) {
        const int width = step == 1 ? firstFieldWidth : 7;
        heading += fixed(stepHumidity(step), width, 0) + QLatin1Char('%');
    }
    document.push_back(makeLine(heading, FontRole::Table));
    // The rule is always 158 characters, however many humidity steps there are.
    document.push_back(makeLine(QString(158, QLatin1Char('_')), FontRole::Table));
    addEmptyLines(document, 1);

    // Only the letter, not temperatureUnit's name, so every row label stays 6 characters under "RH
    // -->".
    const QString unit = celsius ? QStringLiteral(" C") : QStringLiteral(" F");
    for (int row = 0; row < TemperatureCount; ++row) {
        QString line = fixed(rowTemperature(celsius, row), 4, 0) + unit;
        for (int step = 1; step <= HumidityCount; ++step)
            line += fixed(cell(row, step), 8, cellDecimals);
        document.push_back(makeLine(line, FontRole::Table));
        // Row 0 is left out, so the first blank line comes after row 3, the fourth data line. The
        // first group therefore holds four rows and each later group three.
        if (row > 0 && row % 3 == 0)
            addEmptyLines(document, 1);
    }
}

// The lines that name a table's direction, radial or tangential.
struct Direction {
    QString title;         // %1: the species
    QString initialLength; // %1: the length
};

// One direction's table page. The initial length has the same format as lengthText. The conditions
// come from the typed fields in temperature-humidity mode, else from the table's initial EMC. The
// cells have 3 decimals with a first field 6 wide.
template <typename Change>
PrintDocument shrinkagePage(const ShrinkageReportData &data, const Direction &direction, float initialLength,
                            Change change)
{
    PrintDocument page;
    addEmptyLines(page, 6);
    page.push_back(makeLine(direction.title.arg(data.woodName)));
    addEmptyLines(page, 1);
    page.push_back(makeLine(direction.initialLength.arg(fixed(initialLength, 1, 3))));
    if (data.temperatureHumidityMode) {
        page.push_back(
            makeLine(QCoreApplication::translate("Reports", "Initial Temperature = %1").arg(data.initialTemperatureText) +
                     temperatureUnit(data.table.celsius)));
        page.push_back(
            makeLine(QCoreApplication::translate("Reports", "Initial Relative Humidity = %1%").arg(data.initialHumidityText)));
    } else {
        page.push_back(makeLine(QCoreApplication::translate("Reports", "Initial Equilibrium Moisture Content = %1")
                                    .arg(moistureContentText(data.table.wood.initialEmc))));
    }
    addEmptyLines(page, 3);
    addTable(page, data.table.celsius, 6, 3, change);
    return page;
}

} // namespace

QString moistureContentText(float moistureContent)
{
    return fixed(moistureContent, 4, 2);
}

QString lengthText(float length)
{
    return fixed(length, 1, 3);
}

PrintDocument resultsReport(const ResultsReportData &data)
{
    // Section headings are indented 10 blanks and their items 15.
    const QString heading(10, QLatin1Char(' '));
    const QString item(15, QLatin1Char(' '));
    const QString unit = temperatureUnit(data.celsius);
    const InitialFinalResult &r = data.result;

    PrintDocument report;
    addEmptyLines(report, 3);
    report.push_back(makeLine(
        heading + QCoreApplication::translate("Reports", "Initial to Final Shrinkage for %1").arg(data.woodName)));
    addEmptyLines(report, 2);
    report.push_back(makeLine(heading + QCoreApplication::translate("Reports", "INITIAL CONDITIONS:")));
    addEmptyLines(report, 1);
    if (data.temperatureHumidityMode) {
        // The typed temperature and its unit go in as two pieces in the same font.
        report.push_back(
            PrintLine{{item + QCoreApplication::translate("Reports", "Initial Temperature: %1").arg(data.initialTemperature),
                       FontRole::Normal},
                      {unit, FontRole::Normal}});
        report.push_back(
            makeLine(item + QCoreApplication::translate("Reports", "Initial Relative Humidity: %1%").arg(data.initialHumidity)));
    }
    report.push_back(makeLine(item + QCoreApplication::translate("Reports", "Initial Equilibrium Moisture Content: %1%")
                                         .arg(moistureContentText(r.initialEmc))));
    report.push_back(makeLine(
        item +
        QCoreApplication::translate("Reports", "Initial Radial Length: %1").arg(lengthText(r.initialRadialLength))));
    report.push_back(makeLine(item + QCoreApplication::translate("Reports", "Initial Tangential Length: %1")
                                         .arg(lengthText(r.initialTangentialLength))));
    addEmptyLines(report, 2);
    report.push_back(makeLine(heading + QCoreApplication::translate("Reports", "FINAL CONDITIONS:")));
    addEmptyLines(report, 1);
    if (data.temperatureHumidityMode) {
        report.push_back(
            PrintLine{{item + QCoreApplication::translate("Reports", "Final Temperature: %1").arg(data.finalTemperature),
                       FontRole::Normal},
                      {unit, FontRole::Normal}});
        report.push_back(
            makeLine(item + QCoreApplication::translate("Reports", "Final Relative Humidity: %1%").arg(data.finalHumidity)));
    }
    report.push_back(makeLine(item + QCoreApplication::translate("Reports", "Final Equilibrium Moisture Content: %1%")
                                         .arg(moistureContentText(r.finalEmc))));
    report.push_back(makeLine(
        item + QCoreApplication::translate("Reports", "Final Radial Length: %1").arg(lengthText(r.finalRadialLength))));
    report.push_back(makeLine(item + QCoreApplication::translate("Reports", "Final Tangential Length: %1")
                                         .arg(lengthText(r.finalTangentialLength))));
    addEmptyLines(report, 2);
    report.push_back(makeLine(heading + QCoreApplication::translate("Reports", "ESTIMATED SHRINKAGE:")));
    addEmptyLines(report, 1);
    report.push_back(makeLine(
        item + QCoreApplication::translate("Reports", "Change in Radial Length: %1").arg(lengthText(r.radialChange))));
    report.push_back(makeLine(
        item +
        QCoreApplication::translate("Reports", "Change in Tangential Length: %1").arg(lengthText(r.tangentialChange))));
    return report;
}

std::vector<PrintDocument> shrinkageTableReport(const ShrinkageReportData &data)
{
    const ShrinkageTables &table = data.table;
    const Direction radial{QCoreApplication::translate("Reports", "Estimated Radial Length Change for %1"),
                           QCoreApplication::translate("Reports", "Initial Radial Length = %1")};
    const Direction tangential{QCoreApplication::translate("Reports", "Estimated Tangential Length Change for %1"),
                               QCoreApplication::translate("Reports", "Initial Tangential Length = %1")};
    // Both lambdas hold `table` by reference. Each page is built in full inside shrinkagePage
    // before this returns, so the references are used only while `data` lives. The radial page
    // comes first.
    return {shrinkagePage(data, radial, table.wood.initialRadialLength,
                          [&table](int row, int step) { return table.cell(row, step).radialChange; }),
            shrinkagePage(data, tangential, table.wood.initialTangentialLength,
                          [&table](int row, int step) { return table.cell(row, step).tangentialChange; })};
}

PrintDocument emcTableReport(const EmcTable &table)
{
    PrintDocument page;
    addEmptyLines(page, 6);
    page.push_back(makeLine(QCoreApplication::translate(
        "Reports", "Estimated Equilibrium Moisture Content as a Function of Temperature and Relative Humidity")));
    addEmptyLines(page, 3);
    // EMC cells print with 1 decimal, and the first humidity field is 7 wide.
    addTable(page, table.celsius, 7, 1, [&table](int row, int step) { return table.emcAt(row, step); });
    return page;
}
