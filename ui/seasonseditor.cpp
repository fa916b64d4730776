#include "ui/seasonseditor.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

SeasonsEditor::SeasonsEditor(QTableWidget *table, QPushButton *addButton, QPushButton *removeButton, QObject *parent)
    : QObject(parent), table_(table), removeButton_(removeButton)
{
    // Tab and Shift+Tab leave the table for the next control; the arrow keys
    // move between cells.
    table_->setTabKeyNavigation(false);
    connect(table_, &QTableWidget::itemChanged, this, [this] { emit changed(); });
    connect(addButton, &QPushButton::clicked, this, [this] {
        // No more than the settings file keeps.
        if (table_->rowCount() >= MaxPlannerSeasons) {
            emit full();
            return;
        }
        addNextSeason();
        emit changed();
    });
    connect(removeButton, &QPushButton::clicked, this, [this] { removeSeason(); });
}

QTableWidgetItem *SeasonsEditor::item(int row, int column) const
{
    return table_->item(row, column);
}

void SeasonsEditor::addSeason(const PlannerSeasonSettings &season)
{
    const QSignalBlocker blocker(table_);
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, Name, new QTableWidgetItem(QString::fromStdString(season.name)));
    table_->setItem(row, Temperature, new QTableWidgetItem(QString::fromStdString(season.temperature)));
    table_->setItem(row, Humidity, new QTableWidgetItem(QString::fromStdString(season.humidity)));
    table_->setItem(row, Moisture, new QTableWidgetItem(QString::fromStdString(season.moisture)));
    removeButton_->setEnabled(table_->rowCount() > MinSeasons);
}

void SeasonsEditor::addNextSeason()
{
    const int row = table_->rowCount();
    PlannerSeasonSettings season;
    season.name = tr("Season %1").arg(row + 1).toStdString();
    if (row > 0) {
        auto text = [&](int column) {
            const QTableWidgetItem *cell = item(row - 1, column);
            return cell ? cell->text().toStdString() : std::string();
        };
        season.moisture = text(Moisture);
        if (QString::fromStdString(season.moisture).trimmed().isEmpty()) {
            season.moisture.clear();
            season.temperature = text(Temperature);
            season.humidity = text(Humidity);
        }
    }
    addSeason(season);
}

void SeasonsEditor::removeSeason()
{
    if (table_->rowCount() <= MinSeasons)
        return;
    int row = table_->currentRow();
    if (row < 0)
        row = table_->rowCount() - 1;
    table_->removeRow(row);
    removeButton_->setEnabled(table_->rowCount() > MinSeasons);
    emit changed();
}

void SeasonsEditor::setSeasons(const std::vector<PlannerSeasonSettings> &seasons)
{
    {
        const QSignalBlocker blocker(table_);
        table_->setRowCount(0);
    }
    for (const PlannerSeasonSettings &season : seasons)
        addSeason(season);
    while (table_->rowCount() < MinSeasons)
        addSeason({tr("Season %1").arg(table_->rowCount() + 1).toStdString(), "", "", ""});
}

std::vector<PlannerSeasonSettings> SeasonsEditor::seasons() const
{
    std::vector<PlannerSeasonSettings> seasons;
    for (int row = 0; row < table_->rowCount(); ++row) {
        auto text = [&](int column) {
            const QTableWidgetItem *cell = item(row, column);
            return cell ? cell->text().toStdString() : std::string();
        };
        seasons.push_back({text(Name), text(Temperature), text(Humidity), text(Moisture)});
    }
    return seasons;
}

void SeasonsEditor::showUsedCells(int row, bool byMoisture)
{
    const QColor unused = table_->palette().color(QPalette::Disabled, QPalette::Text);
    for (const int column : {Temperature, Humidity}) {
        QTableWidgetItem *cell = item(row, column);
        if (!cell)
            continue;
        const bool shownUnused = cell->data(Qt::ForegroundRole).isValid();
        if (shownUnused == byMoisture)
            continue;
        cell->setData(Qt::ForegroundRole, byMoisture ? QVariant(unused) : QVariant());
        QFont font = table_->font();
        font.setItalic(byMoisture);
        cell->setData(Qt::FontRole, byMoisture ? QVariant(font) : QVariant());
        const QString note =
            byMoisture ? tr("Not used: this season is given by its moisture content. Clear the MC cell to use the "
                            "temperature and humidity.")
                       : QString();
        cell->setToolTip(note);
        cell->setData(Qt::AccessibleDescriptionRole, byMoisture ? tr("not used") : QString());
    }
}

std::optional<std::vector<planner::Season>> SeasonsEditor::read(FieldReading &reading, const FieldRange &moistureRange,
                                                                const FieldRange &humidityRange, const FieldRange &temperatureRange)
{
    std::vector<planner::Season> seasons;
    bool known = true;
    // Marking cells changes them; that is no edit of the user's.
    const QSignalBlocker blocker(table_);
    for (int row = 0; row < table_->rowCount(); ++row) {
        QTableWidgetItem *nameItem = item(row, Name);
        QString name = nameItem ? nameItem->text().trimmed() : QString();
        if (name.isEmpty())
            name = tr("Season %1").arg(row + 1);
        QTableWidgetItem *temperatureItem = item(row, Temperature);
        QTableWidgetItem *humidityItem = item(row, Humidity);
        QTableWidgetItem *moistureItem = item(row, Moisture);
        planner::Season season{name.toStdString(), {}};
        const bool byMoisture = moistureItem && !moistureItem->text().trimmed().isEmpty();
        showUsedCells(row, byMoisture);
        if (byMoisture) {
            markCell(temperatureItem, false);
            markCell(humidityItem, false);
            const auto moisture = reading.cell(moistureItem, tr("%1 moisture content").arg(name), moistureRange);
            if (moisture)
                season.state = {true, 0, 0, *moisture};
            known = known && moisture;
        } else {
            markCell(moistureItem, false);
            const auto temperature = reading.cell(temperatureItem, tr("%1 temperature").arg(name), temperatureRange);
            const auto humidity = reading.cell(humidityItem, tr("%1 relative humidity").arg(name), humidityRange);
            if (temperature && humidity)
                season.state = {false, *temperature, *humidity, 0};
            known = known && temperature && humidity;
        }
        seasons.push_back(std::move(season));
    }
    if (!known)
        return std::nullopt;
    return seasons;
}

void SeasonsEditor::convertTemperatures(bool toCelsius)
{
    const QSignalBlocker blocker(table_);
    for (int row = 0; row < table_->rowCount(); ++row)
        if (QTableWidgetItem *cell = item(row, Temperature))
            if (const std::optional<double> value = parseFieldNumber(cell->text(), false))
                cell->setText(plainFieldNumber(planner::convertedTemperature(*value, toCelsius), 1));
}

void SeasonsEditor::setTemperatureCaption(const QString &unit)
{
    QTableWidgetItem *header = table_->horizontalHeaderItem(Temperature);
    const QString caption = tr("Temperature (%1)").arg(unit);
    if (header && header->text() != caption)
        header->setText(caption);
}
