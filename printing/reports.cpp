#include "reports.h"

#include "numberformat.h"
#include "texttosingle.h"

#include <cmath>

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

// The number of a humidity title such as " 5%" or "95%": the title without
// its last character, leading blanks skipped.
float TitleHumidity(const QString &title)
{
    return TextToSingle(title.left(title.size() - 1).toStdString());
}

// The whole number at the start of a row label such as " 70 F" (leading
// blanks skipped; the unit is not part of it).
long RowTemperature(const QString &label)
{
    qsizetype i = 0;
    while (i < label.size() && label.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < label.size() && (label.at(i) == QLatin1Char('-') || label.at(i) == QLatin1Char('+'))) {
        negative = label.at(i) == QLatin1Char('-');
        ++i;
    }
    long value = 0;
    while (i < label.size() && label.at(i).isDigit() && value < 100000000) {
        value = value * 10 + label.at(i).digitValue();
        ++i;
    }
    return negative ? -value : value;
}

// A table cell's text read back and written 8:d. The window writes a tiny
// shrinkage as "-0.000", which reads back as a negative zero; the printout
// keeps its sign, so that it shows the digits the window shows.
QString PrintedCell(const QString &cell, int decimals)
{
    const float value = TextToSingle(cell.toStdString());
    if (value == 0 && std::signbit(value))
        return (QLatin1Char('-') + Fixed(0, 1, decimals)).rightJustified(8);
    return Fixed(value, 8, decimals);
}

// Heading, rule, empty line and the 19 data lines of a table in the table
// font, an empty line after every third data row from row 3 on. The first
// humidity field is `firstFieldWidth` wide, the others 7, each followed by "%".
void AddTable(PrintDocument &document, const GridTexts &grid, bool celsius,
              int firstFieldWidth, int cellDecimals)
{
    QString heading = grid.titles[0];
    for (int column = 1; column < 20; ++column) {
        const int width = column == 1 ? firstFieldWidth : 7;
        heading += Fixed(TitleHumidity(grid.titles[column]), width, 0) + QLatin1Char('%');
    }
    document.push_back(Line(heading, FontRole::Table));
    document.push_back(Line(QString(158, QLatin1Char('_')), FontRole::Table));
    AddEmptyLines(document, 1);

    const QString unit = celsius ? QStringLiteral(" C") : QStringLiteral(" F");
    for (int row = 0; row < 19; ++row) {
        QString line = Fixed(RowTemperature(grid.cells[0][row]), 4, 0) + unit;
        for (int column = 1; column < 20; ++column)
            line += PrintedCell(grid.cells[column][row], cellDecimals);
        document.push_back(Line(line, FontRole::Table));
        if (row > 0 && row % 3 == 0)
            AddEmptyLines(document, 1);
    }
}

PrintDocument ShrinkagePage(const ShrinkageReportData &data, const QString &direction,
                            const QString &lengthText, const GridTexts &grid)
{
    PrintDocument page;
    AddEmptyLines(page, 6);
    page.push_back(Line("Estimated " + direction + " Length Change for " + data.woodName));
    AddEmptyLines(page, 1);
    page.push_back(Line("Initial " + direction + " Length = " + lengthText));
    if (data.tempRHMode) {
        page.push_back(Line("Initial Temperature = " + data.initTempText + TemperatureUnit(data.celsius)));
        page.push_back(Line("Initial Relative Humidity = " + data.initRHText + "%"));
    } else {
        const float moistureContent = static_cast<float>(data.initMCValue);
        page.push_back(Line("Initial Equilibrium Moisture Content = " + Fixed(moistureContent, 4, 2)));
    }
    AddEmptyLines(page, 3);
    AddTable(page, grid, data.celsius, 6, 3);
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
        report.push_back(PrintLine{{item + "Initial Temperature: " + data.initTemp, FontRole::Normal},
                                   {unit, FontRole::Normal}});
        report.push_back(Line(item + "Initial Relative Humidity: " + data.initRH + "%"));
    }
    report.push_back(Line(item + "Initial Equilibrium Moisture Content: " + data.initMC + "%"));
    report.push_back(Line(item + "Initial Radial Length: " + data.initRadial));
    report.push_back(Line(item + "Initial Tangential Length: " + data.initTangential));
    AddEmptyLines(report, 2);
    report.push_back(Line(heading + "FINAL CONDITIONS:"));
    AddEmptyLines(report, 1);
    if (data.tempRHMode) {
        report.push_back(PrintLine{{item + "Final Temperature: " + data.finalTemp, FontRole::Normal},
                                   {unit, FontRole::Normal}});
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
    return {ShrinkagePage(data, "Radial", data.radialLengthText, data.radial),
            ShrinkagePage(data, "Tangential", data.tangentialLengthText, data.tangential)};
}

PrintDocument EMCTableReport(const EMCReportData &data)
{
    PrintDocument page;
    AddEmptyLines(page, 6);
    page.push_back(Line("Estimated Equilibrium Moisture Content as a Function of Temperature and Relative Humidity"));
    AddEmptyLines(page, 3);
    AddTable(page, data.emc, data.celsius, 7, 1);
    return page;
}
