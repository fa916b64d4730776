#pragma once
// The Movement Planner's results as its window shows them: the states table,
// the seasonal swing and the three design answers, the message line and the
// chart. Works on controls its window owns; every text comes from the
// planner's report (plannerreport.h).

#include "core/plannerreport.h"
#include "printing/seasonchart.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class Dialogs;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class SeasonChartView;

// Shows `text` in `label` in the words of `title` ("Seasonal swing: %1."),
// or nothing for an empty text. A screen reader hears the answer itself; an
// empty one keeps the label's caption.
void showAnswer(QLabel *label, const QString &title, const std::string &text);

struct PlannerResultsControls {
    QTableWidget *table;
    QLabel *swingLabel;
    QLabel *panelAnswerLabel;
    QLabel *breadboardAnswerLabel;
    QLabel *openingAnswerLabel;
    QLabel *messageLine;
    SeasonChartView *chart;
    std::vector<QPushButton *> resultButtons; // enabled only while results are shown
};

class PlannerResultsView {
    Q_DECLARE_TR_FUNCTIONS(PlannerResultsView)
public:
    // `chart` makes the chart of the results shown, or the empty chart when
    // there are none. A fault while drawing is shown through `dialogs` over
    // `window`.
    PlannerResultsView(const PlannerResultsControls &controls, Dialogs &dialogs, QWidget *window,
                       std::function<SeasonChart()> chart);

    // The problems in red; without problems, the note (an extrapolation).
    void showMessage(const QString &note, const QStringList &problems);
    QString messageText() const;

    // The report's table and answers at once, its chart when the typing
    // pauses.
    void show(const planner::Report &report);
    // No results, and no stale width on the chart, not even for a moment.
    void clear();

private:
    void showChart();

    PlannerResultsControls controls_;
    std::function<SeasonChart()> chart_;
    QTimer chartTimer_;
};
