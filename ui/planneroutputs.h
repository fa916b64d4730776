#pragma once
// The Movement Planner's results taken out of its window: copied as
// tab-separated text, saved as a CSV file, printed as the shop card. Each
// is made from the planner's report, so that it says what the window shows.

#include "core/plannerreport.h"
#include "printing/seasonchart.h"
#include "ui/dialogs.h"
#include "ui/programprinter.h"

#include <QCoreApplication>
#include <QString>

class QDate;
class QPrinter;
class QWidget;

class PlannerOutputs {
    Q_DECLARE_TR_FUNCTIONS(PlannerOutputs)
public:
    // The questions are asked through `dialogs` over `window`.
    PlannerOutputs(ProgramPrinter printer, Dialogs &dialogs, QWidget *window);

    // The name Save as CSV offers: the species and the day, "Cherry, black
    // 2026-03-14.csv".
    static QString suggestedCsvName(const QString &species, const QDate &day);

    static void copy(const planner::Report &report);
    // Asks for a file (offering `suggestedName`) and writes the report's CSV
    // to it; an error is raised as AppError.
    void saveCsv(const planner::Report &report, const QString &suggestedName);
    void printCard(const planner::Report &report, const SeasonChart &chart);
    // The shop card on one page of `printer`, in portrait.
    static void paintCard(QPrinter &printer, const planner::Report &report, const SeasonChart &chart);

private:
    ProgramPrinter printer_;
    Dialogs &dialogs_;
    QWidget *window_;
};
