#pragma once
// The seasons a board lives through, edited in a table: a name and either a
// climate (temperature and relative humidity) or a moisture content read
// with a meter. A row with a moisture content uses it; its temperature and
// humidity cells are then shown greyed as not used, so that a climate typed
// beside a moisture content is never taken for the one the row uses.

#include "ui/fieldreading.h"
#include "core/planner.h"
#include "data/plannersettings.h"

#include <QObject>

#include <optional>
#include <vector>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class SeasonsEditor : public QObject {
    Q_OBJECT
public:
    enum Column { Name = 0, Temperature = 1, Humidity = 2, Moisture = 3 };
    static constexpr int MinSeasons = 2;

    // Works on `table` and the two buttons, which belong to the window.
    SeasonsEditor(QTableWidget *table, QPushButton *addButton, QPushButton *removeButton, QObject *parent);

    // Adds a row; `season` as given.
    void addSeason(const PlannerSeasonSettings &season);
    // Adds a row named after its place, given the same way as the last row:
    // its climate, or its moisture content, but never both.
    void addNextSeason();
    void removeSeason();
    void setSeasons(const std::vector<PlannerSeasonSettings> &seasons);
    std::vector<PlannerSeasonSettings> seasons() const;

    // The seasons as the planner takes them, or none while a cell is bad
    // (marked, and named in `reading`).
    std::optional<std::vector<planner::Season>> read(FieldReading &reading, const FieldRange &moistureRange,
                                                     const FieldRange &humidityRange,
                                                     const FieldRange &temperatureRange);
    // Shows the temperatures in the other unit, each readable one converted.
    void convertTemperatures(bool toCelsius);
    void setTemperatureCaption(const QString &unit);

signals:
    void changed();
    // "Add season" was pressed with as many seasons as the planner holds.
    void full();

private:
    QTableWidgetItem *item(int row, int column) const;
    // Greys the cells a row does not use.
    void showUsedCells(int row, bool byMoisture);

    QTableWidget *table_;
    QPushButton *removeButton_;
};
