#include "reports.h"

#include "numberformat.h"

namespace {

PrintLine Line(const QString &text, FontRole role = FontRole::Normal)
{
    return PrintLine{PrintPiece{text, role}};
}

void AddEmptyLines(PrintDocument &document, int count)
{
    for (int i = 0; i < count; ++i)
        document.push_back(PrintLine{});
}

QString Fixed(long double value, int width, int decimals)
{
    return QString::fromStdString(FormatFixed(value, width, decimals));
}

QString TemperatureUnit(bool celsius)
{
    return celsius ? QStringLiteral(" deg C") : QStringLiteral(" deg F");
}

// Heading, rule, empty line and the 19 data lines of a table in the table
// font, an empty line after every third data row from row 3 on. The first
// humidity field is `firstFieldWidth` wide, the others 7, each followed by
// "%". `cell(row, step)` is the value at a row temperature and humidity step.
template <typename Cell>
void AddTable(PrintDocument &document, bool celsius, int firstFieldWidth, int cellDecimals, Cell cell)
{
    QString heading = QStringLiteral("RH -->");
    for (int step = 1; step <= HumidityCount; ++step) {
        const int width = step == 1 ? firstFieldWidth : 7;
        heading += Fixed(StepHumidity(step), width, 0) + QLatin1Char('%');
    }
    document.push_back(Line(heading, FontRole::Table));
    document.push_back(Line(QString(158, QLatin1Char('_')), FontRole::Table));
    AddEmptyLines(document, 1);

    const QString unit = celsius ? QStringLiteral(" C") : QStringLiteral(" F");
    for (int row = 0; row < TemperatureCount; ++row) {
        QString line = Fixed(RowTemperature(celsius, row), 4, 0) + unit;
        for (int step = 1; step <= HumidityCount; ++step)
            line += Fixed(cell(row, step), 8, cellDecimals);
        document.push_back(Line(line, FontRole::Table));
        if (row > 0 && row % 3 == 0)
            AddEmptyLines(document, 1);
    }
}

template <typename Change>
PrintDocument ShrinkagePage(const ShrinkageReportData &data, const QString &direction, float initialLength,
                            Change change)
{
    PrintDocument page;
    AddEmptyLines(page, 6);
    page.push_back(Line("Estimated " + direction + " Length Change for " + data.woodName));
    AddEmptyLines(page, 1);
    page.push_back(Line("Initial " + direction + " Length = " + Fixed(initialLength, 1, 3)));
    if (data.tempRHMode) {
        page.push_back(Line("Initial Temperature = " + data.initTempText + TemperatureUnit(data.table.celsius)));
        page.push_back(Line("Initial Relative Humidity = " + data.initRHText + "%"));
    } else {
        const float moistureContent = static_cast<float>(data.initMCValue);
        page.push_back(Line("Initial Equilibrium Moisture Content = " + Fixed(moistureContent, 4, 2)));
    }
    AddEmptyLines(page, 3);
    AddTable(page, data.table.celsius, 6, 3, change);
    return page;
}

} // namespace

PrintDocument ResultsReport(const ResultsReportData &data)
{
    const QString heading(10, QLatin1Char(' '));
    const QString item(15, QLatin1Char(' '));
    const QString unit = TemperatureUnit(data.celsius);

    PrintDocument report;
    AddEmptyLines(report, 3);
    report.push_back(Line(heading + "Initial to Final Shrinkage for " + data.woodName));
    AddEmptyLines(report, 2);
    report.push_back(Line(heading + "INITIAL CONDITIONS:"));
    AddEmptyLines(report, 1);
    if (data.tempRHMode) {
        report.push_back(
            PrintLine{{item + "Initial Temperature: " + data.initTemp, FontRole::Normal}, {unit, FontRole::Normal}});
        report.push_back(Line(item + "Initial Relative Humidity: " + data.initRH + "%"));
    }
    report.push_back(Line(item + "Initial Equilibrium Moisture Content: " + data.initMC + "%"));
    report.push_back(Line(item + "Initial Radial Length: " + data.initRadial));
    report.push_back(Line(item + "Initial Tangential Length: " + data.initTangential));
    AddEmptyLines(report, 2);
    report.push_back(Line(heading + "FINAL CONDITIONS:"));
    AddEmptyLines(report, 1);
    if (data.tempRHMode) {
        report.push_back(
            PrintLine{{item + "Final Temperature: " + data.finalTemp, FontRole::Normal}, {unit, FontRole::Normal}});
        report.push_back(Line(item + "Final Relative Humidity: " + data.finalRH + "%"));
    }
    report.push_back(Line(item + "Final Equilibrium Moisture Content: " + data.finalMC + "%"));
    report.push_back(Line(item + "Final Radial Length: " + data.finalRadial));
    report.push_back(Line(item + "Final Tangential Length: " + data.finalTangential));
    AddEmptyLines(report, 2);
    report.push_back(Line(heading + "ESTIMATED SHRINKAGE:"));
    AddEmptyLines(report, 1);
    report.push_back(Line(item + "Change in Radial Length: " + data.radialChange));
    report.push_back(Line(item + "Change in Tangential Length: " + data.tangentialChange));
    return report;
}

std::vector<PrintDocument> ShrinkageTableReport(const ShrinkageReportData &data)
{
    const ShrinkageTables &table = data.table;
    return {ShrinkagePage(data, "Radial", table.wood.initialRadialLength,
                          [&table](int row, int step) { return table.Cell(row, step).radialChange; }),
            ShrinkagePage(data, "Tangential", table.wood.initialTangentialLength,
                          [&table](int row, int step) { return table.Cell(row, step).tangentialChange; })};
}

PrintDocument EMCTableReport(const EmcTable &table)
{
    PrintDocument page;
    AddEmptyLines(page, 6);
    page.push_back(Line("Estimated Equilibrium Moisture Content as a Function of Temperature and Relative Humidity"));
    AddEmptyLines(page, 3);
    AddTable(page, table.celsius, 7, 1, [&table](int row, int step) { return table.Emc(row, step); });
    return page;
}
