#pragma once
// The lines of the three text printouts, made from the result values the
// windows got from the core and the texts of the main window's fields.
// Nothing is computed again.

#include "core/calculations.h"
#include "core/climatetables.h"
#include "printing/printdocument.h"

#include <QString>
#include <vector>

// The results report: the species, the initial and final conditions and the
// estimated changes, all in the printer font.
struct ResultsReportData {
    QString woodName;
    bool temperatureHumidityMode = true;
    bool celsius = false;
    // Texts of the main window's temperature and humidity fields, as typed.
    QString initialTemperature, initialHumidity, finalTemperature, finalHumidity;
    InitialFinalResult result; // a whole one
};

// The results' numbers as the results window shows them and its report
// prints them: a moisture content with 2 decimals in at least 4 characters
// ("9.25"), a length or a change with 3 decimals ("10.093", "-0.055").
QString moistureContentText(float moistureContent);
QString lengthText(float length);

PrintDocument resultsReport(const ResultsReportData &data);

struct ShrinkageReportData {
    QString woodName;
    bool temperatureHumidityMode = true;
    QString initialTemperatureText, initialHumidityText; // the main window's fields, as typed
    ShrinkageTables table;            // the unit, the initial state and the cells
};

// Two documents: the radial table's page, then the tangential table's.
std::vector<PrintDocument> shrinkageTableReport(const ShrinkageReportData &data);

PrintDocument emcTableReport(const EmcTable &table);
