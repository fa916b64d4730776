#pragma once
// The lines of the three text printouts, made from the texts that the result
// windows and the main window show. Nothing is computed again: the table
// cells are read back from their texts and written in the printout's fields.

#include "printdocument.h"

#include <QString>
#include <array>
#include <vector>

// The results report: the species, the initial and final conditions and the
// estimated changes, all in the printer font.
struct ResultsReportData {
    QString woodName;
    bool tempRHMode = true;
    bool celsius = false;
    // Texts of the main window's temperature and humidity fields, as typed.
    QString initTemp, initRH, finalTemp, finalRH;
    // Texts of the results window's fields, as shown.
    QString initMC, initRadial, initTangential;
    QString finalMC, finalRadial, finalTangential;
    QString radialChange, tangentialChange;
};

PrintDocument ResultsReport(const ResultsReportData &data);

// The texts of a table window's grid: 20 columns, a title row and 19 data
// rows. cells[col][dataRow]; column 0 holds the row labels.
struct GridTexts {
    std::array<QString, 20> titles;
    std::array<std::array<QString, 19>, 20> cells;
};

struct ShrinkageReportData {
    QString woodName;
    QString radialLengthText, tangentialLengthText; // as the window shows them
    bool tempRHMode = true;
    bool celsius = false;
    QString initTempText, initRHText; // the main window's fields, as typed
    double initMCValue = 0;           // the main window's moisture content
    GridTexts radial, tangential;
};

// Two documents: the radial table's page, then the tangential table's.
std::vector<PrintDocument> ShrinkageTableReport(const ShrinkageReportData &data);

struct EMCReportData {
    bool celsius = false;
    GridTexts emc;
};

PrintDocument EMCTableReport(const EMCReportData &data);
