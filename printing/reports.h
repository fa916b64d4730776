#pragma once
// The lines of the three text printouts, made from what the result windows
// show: the results window's texts, the main window's fields and the tables
// as the table windows got them from the core. Nothing is computed again.

#include "climatetables.h"
#include "printdocument.h"

#include <QString>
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

PrintDocument resultsReport(const ResultsReportData &data);

struct ShrinkageReportData {
    QString woodName;
    bool tempRHMode = true;
    QString initTempText, initRHText; // the main window's fields, as typed
    double initMCValue = 0;           // the main window's moisture content
    ShrinkageTables table;            // the unit, the initial lengths and the cells
};

// Two documents: the radial table's page, then the tangential table's.
std::vector<PrintDocument> shrinkageTableReport(const ShrinkageReportData &data);

PrintDocument emcTableReport(const EmcTable &table);
