#pragma once
// The planner's climate log: "Read a logger file..." reads a log of the
// temperature and humidity where the piece will live (a file named on the
// command line or dropped onto the planner is read the same way), shows
// what was read, and hands the planner its seasons: the log's driest and
// most humid smoothed moisture contents, named with their dates, or at the
// user's choice its monthly means. The chart of the year shows the log and
// the board's width through it. The planner's made-at state stays the
// user's.

#include "core/climatelog.h"
#include "core/climatelogsummary.h"
#include "ui/widgets/climateyearchart.h"
#include "data/plannersettings.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Dialogs;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class ClimateLogPanel : public QWidget {
    Q_OBJECT
public:
    ClimateLogPanel(Dialogs &dialogs, QWidget *parent = nullptr);

    // Called with the seasons the log gives whenever they change, and with
    // none when the log is closed.
    void onSeasons(std::function<void(const std::vector<PlannerSeasonSettings> &)> handler);
    // Files dropped onto `window` are read as climate logs.
    void acceptDropsOn(QWidget *window);

    // Asks for a file through the open dialog and reads it.
    void chooseFile();
    // Reads `path`; a log read replaces the one before, a file refused or
    // reading cancelled leaves everything as it was. Returns whether read.
    bool readFile(const QString &path);
    // Forgets the log; the seasons stay as they are.
    void closeLog();

    bool hasLog() const { return log_.has_value(); }
    const std::optional<climatelog::Summary> &summary() const { return summary_; }
    // The log for the planner's Copy, CSV and shop card: the file, its
    // period, the readings used, the skipped lines and the smoothing; empty
    // when no log is read.
    std::string reportText() const;
    QString factsText() const;

    // The board of the planner's result, for the chart; nothing when none.
    void showBoard(std::optional<ClimateYearChart::Board> board);

    enum SeasonChoice { DriestAndMostHumid = 0, MonthlyMeans = 1 };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void summarise();
    void giveSeasons();

    Dialogs &dialogs_;
    std::function<void(const std::vector<PlannerSeasonSettings> &)> seasonsHandler_;
    std::optional<climatelog::Log> log_;
    std::optional<climatelog::Summary> summary_;
    QString fileName_;
    QPushButton *readButton_;
    QPushButton *closeButton_;
    QLabel *factsLabel_;
    QLabel *seasonsLabel_;
    QComboBox *seasonsCombo_;
    QLabel *smoothingLabel_;
    QSpinBox *smoothingSpin_;
    ClimateYearChart *chart_;
};
