#include "ui/piececlimateform.h"

#include "core/inchfraction.h"
#include "core/numberformat.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

enum Field { NameField, UnitField, TemperatureUnitField, MadeAtField, SeasonsField };
enum SeasonColumn { SeasonName, SeasonTemperature, SeasonHumidity, SeasonMoisture, SeasonColumns };

QString number(float value)
{
    return QString::fromStdString(formatPlain(value, 2));
}

std::optional<float> readNumber(const QString &text)
{
    const std::optional<long double> value = parseDecimalNumber(text.toStdString());
    if (!value || !(std::fabs(*value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*value);
}

void markBad(QWidget *edit, bool bad)
{
    edit->setStyleSheet(bad ? "background-color: #ffd0d0; color: black;" : "");
}

} // namespace

PieceClimateForm::PieceClimateForm(QWidget *parent)
    : QGroupBox(tr("Piece and climate"), parent), nameEdit_(new QLineEdit), unitBox_(new QComboBox),
      temperatureUnitBox_(new QComboBox), madeAtModeBox_(new QComboBox), madeAtTemperatureEdit_(new QLineEdit),
      madeAtHumidityEdit_(new QLineEdit), madeAtMoistureEdit_(new QLineEdit), seasonsTable_(new QTableWidget),
      addSeasonButton_(new QPushButton(tr("Add Season"))), removeSeasonButton_(new QPushButton(tr("Remove Season"))),
      messageLabel_(new QLabel), madeAtTemperatureUnit_(new QLabel), madeAtHumidityUnit_(new QLabel(tr("% RH"))),
      madeAtMoistureUnit_(new QLabel(tr("% MC")))
{
    madeAtTemperatureUnit_->setObjectName("madeAtTemperatureUnit");
    madeAtHumidityUnit_->setObjectName("madeAtHumidityUnit");
    madeAtMoistureUnit_->setObjectName("madeAtMoistureUnit");
    setObjectName("climateForm");
    nameEdit_->setObjectName("pieceNameEdit");
    nameEdit_->setAccessibleName(tr("Piece name"));
    unitBox_->setObjectName("unitBox");
    unitBox_->addItems({tr("Millimetres"), tr("Inches")});
    unitBox_->setAccessibleName(tr("Length unit"));
    temperatureUnitBox_->setObjectName("temperatureUnitBox");
    temperatureUnitBox_->addItems({tr("deg C"), tr("deg F")});
    temperatureUnitBox_->setAccessibleName(tr("Temperature unit"));
    madeAtModeBox_->setObjectName("madeAtModeBox");
    madeAtModeBox_->addItems({tr("Climate"), tr("Moisture content")});
    madeAtModeBox_->setAccessibleName(tr("Made at: given by"));
    madeAtTemperatureEdit_->setObjectName("madeAtTemperatureEdit");
    madeAtTemperatureEdit_->setAccessibleName(tr("Made at temperature"));
    madeAtHumidityEdit_->setObjectName("madeAtHumidityEdit");
    madeAtHumidityEdit_->setAccessibleName(tr("Made at relative humidity, percent"));
    madeAtMoistureEdit_->setObjectName("madeAtMoistureEdit");
    madeAtMoistureEdit_->setAccessibleName(tr("Made at moisture content, percent"));

    seasonsTable_->setObjectName("seasonsTable");
    seasonsTable_->setAccessibleName(tr("Seasons"));
    seasonsTable_->setColumnCount(SeasonColumns);
    seasonsTable_->setHorizontalHeaderLabels({tr("Season"), tr("Temperature"), tr("RH (%)"), tr("or MC (%)")});
    seasonsTable_->setTabKeyNavigation(false);
    seasonsTable_->verticalHeader()->hide();
    seasonsTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    seasonsTable_->horizontalHeader()->setSectionResizeMode(SeasonName, QHeaderView::Stretch);
    seasonsTable_->setMinimumHeight(110);
    addSeasonButton_->setObjectName("addSeasonButton");
    removeSeasonButton_->setObjectName("removeSeasonButton");
    messageLabel_->setObjectName("climateMessage");
    messageLabel_->setWordWrap(true);
    messageLabel_->setAccessibleName(tr("Climate message"));

    auto *units = new QHBoxLayout;
    units->addWidget(unitBox_);
    units->addWidget(temperatureUnitBox_);
    auto *madeAt = new QHBoxLayout;
    madeAt->addWidget(madeAtModeBox_);
    madeAt->addWidget(madeAtTemperatureEdit_);
    madeAt->addWidget(madeAtTemperatureUnit_);
    madeAt->addWidget(madeAtHumidityEdit_);
    madeAt->addWidget(madeAtHumidityUnit_);
    madeAt->addWidget(madeAtMoistureEdit_);
    madeAt->addWidget(madeAtMoistureUnit_);
    auto *form = new QFormLayout;
    form->addRow(tr("&Name:"), nameEdit_);
    form->addRow(tr("&Units:"), units);
    form->addRow(tr("Made &at:"), madeAt);
    qobject_cast<QLabel *>(form->labelForField(units))->setBuddy(unitBox_);
    qobject_cast<QLabel *>(form->labelForField(madeAt))->setBuddy(madeAtModeBox_);
    auto *seasonButtons = new QHBoxLayout;
    seasonButtons->addWidget(addSeasonButton_);
    seasonButtons->addWidget(removeSeasonButton_);
    seasonButtons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(seasonsTable_);
    layout->addLayout(seasonButtons);
    layout->addWidget(messageLabel_);

    connect(nameEdit_, &QLineEdit::textEdited, this, [this](const QString &text) {
        piece_.name = text.toStdString();
        emitEdit(tr("Name"), NameField);
    });
    connect(unitBox_, &QComboBox::activated, this, [this](int index) {
        piece_ = piece::withLengthUnit(piece_, index == 1 ? planner::LengthUnit::Inches : planner::LengthUnit::Millimetres);
        emitEdit(tr("Length Unit"), UnitField);
    });
    connect(temperatureUnitBox_, &QComboBox::activated, this, [this](int index) {
        piece_ = piece::withTemperatureUnit(piece_, index == 0);
        emitEdit(tr("Temperature Unit"), TemperatureUnitField);
    });
    connect(madeAtModeBox_, &QComboBox::activated, this, [this] { readMadeAt(); });
    for (QLineEdit *edit : {madeAtTemperatureEdit_, madeAtHumidityEdit_, madeAtMoistureEdit_})
        connect(edit, &QLineEdit::textEdited, this, [this] { readMadeAt(); });
    connect(seasonsTable_, &QTableWidget::itemChanged, this, [this] {
        if (!showing_)
            readSeasons();
    });
    connect(addSeasonButton_, &QPushButton::clicked, this, [this] { addSeason(); });
    connect(removeSeasonButton_, &QPushButton::clicked, this, [this] { removeSeason(); });
}

void PieceClimateForm::setText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

void PieceClimateForm::setNumber(QLineEdit *edit, float value)
{
    // "20." and "20.50" as typed read as the 20.5 they hold: left alone.
    if (readNumber(edit->text()) != value)
        edit->setText(number(value));
}

void PieceClimateForm::showPiece(const piece::Piece &piece)
{
    piece_ = piece;
    showing_ = true;
    setText(nameEdit_, QString::fromStdString(piece.name));
    unitBox_->setCurrentIndex(piece.unit == planner::LengthUnit::Inches ? 1 : 0);
    temperatureUnitBox_->setCurrentIndex(piece.celsius ? 0 : 1);
    const QString degrees = piece.celsius ? tr("deg C") : tr("deg F");
    madeAtTemperatureEdit_->setPlaceholderText(degrees);
    madeAtTemperatureUnit_->setText(degrees);
    seasonsTable_->setHorizontalHeaderItem(SeasonTemperature, new QTableWidgetItem(degrees));
    madeAtTemperatureEdit_->setAccessibleName(tr("Made at temperature, %1").arg(degrees));
    madeAtHumidityEdit_->setPlaceholderText(tr("% RH"));
    madeAtMoistureEdit_->setPlaceholderText(tr("% MC"));
    const planner::WoodState &madeAt = piece.madeAt;
    madeAtModeBox_->setCurrentIndex(madeAt.byMoistureContent ? 1 : 0);
    if (!problems_.contains(tr("Made at")) ) {
        setNumber(madeAtTemperatureEdit_, madeAt.temperature);
        setNumber(madeAtHumidityEdit_, madeAt.relativeHumidity);
        setNumber(madeAtMoistureEdit_, madeAt.moistureContent);
    }
    showMadeAtFields(madeAt.byMoistureContent);
    if (!problems_.contains(tr("Seasons")))
        showSeasons();
    showing_ = false;
}

void PieceClimateForm::showMadeAtFields(bool byMoistureContent)
{
    for (QWidget *climate : {static_cast<QWidget *>(madeAtTemperatureEdit_), static_cast<QWidget *>(madeAtTemperatureUnit_),
                             static_cast<QWidget *>(madeAtHumidityEdit_), static_cast<QWidget *>(madeAtHumidityUnit_)})
        climate->setVisible(!byMoistureContent);
    madeAtMoistureEdit_->setVisible(byMoistureContent);
    madeAtMoistureUnit_->setVisible(byMoistureContent);
}

void PieceClimateForm::showSeasons()
{
    const QSignalBlocker blocker(seasonsTable_);
    seasonsTable_->setRowCount(static_cast<int>(piece_.seasons.size()));
    for (int row = 0; row < seasonsTable_->rowCount(); ++row) {
        const planner::Season &season = piece_.seasons[static_cast<std::size_t>(row)];
        const QString texts[SeasonColumns] = {
            QString::fromStdString(season.name),
            season.state.byMoistureContent ? QString() : number(season.state.temperature),
            season.state.byMoistureContent ? QString() : number(season.state.relativeHumidity),
            season.state.byMoistureContent ? number(season.state.moistureContent) : QString()};
        for (int column = 0; column < SeasonColumns; ++column) {
            QTableWidgetItem *item = seasonsTable_->item(row, column);
            if (!item)
                seasonsTable_->setItem(row, column, item = new QTableWidgetItem);
            const std::optional<float> shown = readNumber(item->text());
            if (item->text() != texts[column] && !(shown && shown == readNumber(texts[column])))
                item->setText(texts[column]);
        }
    }
    removeSeasonButton_->setEnabled(piece_.seasons.size() > 1);
}

void PieceClimateForm::readMadeAt()
{
    planner::WoodState state = piece_.madeAt;
    state.byMoistureContent = madeAtModeBox_->currentIndex() == 1;
    bool good = true;
    auto read = [&good](QLineEdit *edit, float &value, bool used) {
        const std::optional<float> number = readNumber(edit->text());
        const bool bad = used && (!number || (edit->objectName() != "madeAtTemperatureEdit" && (*number < 0 || *number > 100)));
        markBad(edit, bad);
        if (bad)
            good = false;
        else if (number)
            value = *number;
    };
    read(madeAtTemperatureEdit_, state.temperature, !state.byMoistureContent);
    read(madeAtHumidityEdit_, state.relativeHumidity, !state.byMoistureContent);
    read(madeAtMoistureEdit_, state.moistureContent, state.byMoistureContent);
    problems_.removeAll(tr("Made at"));
    if (!good)
        problems_ << tr("Made at");
    showMessage();
    showMadeAtFields(state.byMoistureContent);
    if (good) {
        piece_.madeAt = state;
        emitEdit(tr("Made At"), MadeAtField);
    }
}

void PieceClimateForm::readSeasons()
{
    std::vector<planner::Season> seasons;
    bool good = true;
    for (int row = 0; row < seasonsTable_->rowCount(); ++row) {
        auto text = [&](int column) {
            const QTableWidgetItem *item = seasonsTable_->item(row, column);
            return item ? item->text().trimmed() : QString();
        };
        planner::Season season;
        season.name = text(SeasonName).toStdString();
        const std::optional<float> moisture = readNumber(text(SeasonMoisture));
        const std::optional<float> temperature = readNumber(text(SeasonTemperature));
        const std::optional<float> humidity = readNumber(text(SeasonHumidity));
        if (!text(SeasonMoisture).isEmpty()) {
            season.state.byMoistureContent = true;
            good = good && moisture && *moisture >= 0 && *moisture <= 100;
            season.state.moistureContent = moisture.value_or(0);
        } else {
            good = good && temperature && humidity && *humidity >= 0 && *humidity <= 100;
            season.state.temperature = temperature.value_or(0);
            season.state.relativeHumidity = humidity.value_or(0);
        }
        seasons.push_back(season);
    }
    problems_.removeAll(tr("Seasons"));
    if (!good)
        problems_ << tr("Seasons");
    showMessage();
    if (good) {
        piece_.seasons = seasons;
        emitEdit(tr("Seasons"), SeasonsField);
    }
}

void PieceClimateForm::addSeason()
{
    planner::Season season{tr("Season %1").arg(piece_.seasons.size() + 1).toStdString(), piece_.madeAt};
    piece_.seasons.push_back(season);
    emitEdit(tr("Add Season"), -1);
}

void PieceClimateForm::removeSeason()
{
    const int row = seasonsTable_->currentRow() >= 0 ? seasonsTable_->currentRow()
                                                      : static_cast<int>(piece_.seasons.size()) - 1;
    if (piece_.seasons.size() <= 1 || row < 0)
        return;
    piece_.seasons.erase(piece_.seasons.begin() + row);
    emitEdit(tr("Remove Season"), -1);
}

void PieceClimateForm::showMessage()
{
    messageLabel_->setText(problems_.isEmpty() ? QString()
                                               : tr("Not a number, or a humidity or moisture content outside 0 to 100 %: %1")
                                                     .arg(problems_.join(", ")));
    messageLabel_->setAccessibleDescription(messageLabel_->text());
}

void PieceClimateForm::emitEdit(const QString &what, int field)
{
    if (!showing_)
        emit edited(piece_, what, field);
}
