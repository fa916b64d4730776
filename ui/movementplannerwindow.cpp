#include "movementplannerwindow.h"

#include "apperror.h"
#include "climatelogpanel.h"
#include "displaytext.h"
#include "handler.h"
#include "inchfraction.h"
#include "inputlimits.h"
#include "numberformat.h"
#include "pdfjob.h"
#include "planner.h"
#include "plannerreport.h"
#include "printjob.h"
#include "safefile.h"
#include "shopcard.h"
#include "ui_movementplannerwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPrinter>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

enum Cut { Flatsawn = 0, Riftsawn = 1, Quartersawn = 2, RingAngle = 3 };
constexpr double CutAngles[] = {planner::FlatsawnAngle, planner::RiftsawnAngle, planner::QuartersawnAngle};
const char *const CutKeys[] = {"flatsawn", "riftsawn", "quartersawn", "angle"};
enum SeasonColumn { SeasonName = 0, SeasonTemperature = 1, SeasonHumidity = 2, SeasonMoisture = 3 };
enum MadeAtMode { ByClimate = 0, ByMoisture = 1 };
constexpr int MinSeasons = 2;
constexpr int CustomGroup = -1;
constexpr int GroupRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;
constexpr int IndexRole = Qt::UserRole + 2; // the entry within its group
const QString CustomName = QStringLiteral("Custom");

// Recommended average moisture contents for interior use of wood products in
// three regions of the United States, Wood Handbook (FPL-GTR-190, 2010),
// Figure 13-1.
struct Preset {
    const char *region;
    float moisture;
};
constexpr Preset Presets[] = {
    {"Most of the United States", 8.f},
    {"Dry southwestern United States", 6.f},
    {"Damp, warm coastal United States", 11.f},
};
const char *const PresetSource = "Wood Handbook (FPL-GTR-190, 2010), Fig. 13-1";

const char *const GroupNames[] = {"Domestic hardwoods", "Domestic softwoods", "Imported woods"};

// A field's own rule on top of its range (see inputlimits.h).
enum class Limit { None, PositiveLength, Depth, Temperature };

// The rule a number must keep.
struct Range {
    double min;
    double max;
    bool minOpen; // the minimum itself is refused
    const char *rule;
    Limit limit = Limit::None;
};
constexpr double Huge = std::numeric_limits<float>::max();
constexpr Range AnyTemperature{-Huge, Huge, false, "", Limit::Temperature};
constexpr Range Humidity{0, 100, false, "must be from 0 to 100"};
constexpr Range Moisture{0, 30, false, "must be from 0 to 30"};
constexpr Range AnyMoisture{-Huge, Huge, false, ""};
constexpr Range PositiveLength{-Huge, Huge, false, "", Limit::PositiveLength};
constexpr Range Depth{-Huge, Huge, false, "", Limit::Depth};
constexpr Range Angle{0, 90, false, "must be from 0 to 90"};
constexpr Range Shrinkage{0, 99, false, "must be from 0 to 99"};

QLocale numberLocale()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

// A plain decimal number, or with `fractions` a length in inches as a
// woodworker writes it.
std::optional<double> parseNumber(const QString &text, bool fractions)
{
    const QString trimmed = text.trimmed();
    if (fractions) {
        const std::optional<long double> value = parseInchFraction(trimmed.toStdString());
        if (!value || !std::isfinite(static_cast<double>(*value)))
            return std::nullopt;
        return static_cast<double>(*value);
    }
    bool ok = false;
    const double value = numberLocale().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A number for a field, without trailing zeros: 7.874, 209.55, 70.
QString plainNumber(double value, int decimals)
{
    return QString::fromStdString(formatPlain(value, decimals));
}

QColor markColour(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor red(220, 40, 40);
    const double share = base.lightness() > 128 ? 0.3 : 0.45;
    return QColor::fromRgbF(base.redF() + (red.redF() - base.redF()) * share,
                            base.greenF() + (red.greenF() - base.greenF()) * share,
                            base.blueF() + (red.blueF() - base.blueF()) * share);
}

void markEdit(QLineEdit *edit, bool invalid)
{
    QPalette palette = QApplication::palette(edit);
    if (invalid)
        palette.setColor(QPalette::Base, markColour(palette));
    edit->setPalette(palette);
    edit->setProperty("invalid", invalid);
}

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// Reads the fields of one recompute, marking and naming the bad ones.
struct MovementPlannerWindow::Reading {
    QStringList problems;
    QStringList notes; // temperatures outside the range the equation was fitted for
    bool celsius = false;

    std::optional<float> field(QLineEdit *edit, const Range &range, bool fractions, bool optional = false)
    {
        const std::optional<float> value = check(edit->text(), edit->accessibleName(), range, fractions, optional);
        markEdit(edit, !value && !(optional && edit->text().trimmed().isEmpty()));
        return value;
    }

    std::optional<float> cell(QTableWidgetItem *item, const QString &name, const Range &range, bool optional = false)
    {
        const QString text = item ? item->text() : QString();
        const std::optional<float> value = check(text, name, range, false, optional);
        if (item) {
            const bool invalid = !value && !(optional && text.trimmed().isEmpty());
            item->setData(Qt::BackgroundRole, invalid ? QVariant(markColour(QApplication::palette())) : QVariant());
        }
        return value;
    }

private:
    std::optional<float> check(const QString &text, const QString &name, const Range &range, bool fractions,
                               bool optional)
    {
        if (text.trimmed().isEmpty()) {
            if (!optional)
                problems << QObject::tr("%1 is empty").arg(name);
            return std::nullopt;
        }
        const std::optional<double> value = parseNumber(text, fractions);
        if (!value) {
            problems << QObject::tr("%1 is not a number").arg(name);
            return std::nullopt;
        }
        // Lengths typed in inches allow fractions; those in millimetres do not.
        std::optional<std::string> limitProblem;
        if (range.limit == Limit::PositiveLength || range.limit == Limit::Depth)
            limitProblem = inputlimits::lengthProblem(*value, fractions,
                                                      range.limit == Limit::Depth ? inputlimits::LengthKind::Depth
                                                                                  : inputlimits::LengthKind::Positive);
        else if (range.limit == Limit::Temperature)
            limitProblem = inputlimits::temperatureProblem(*value, celsius);
        else if (inputlimits::tooLargeForSingle(*value))
            limitProblem = inputlimits::tooLargeRule();
        if (limitProblem) {
            problems << QObject::tr("%1 %2").arg(name, QString::fromStdString(*limitProblem));
            return std::nullopt;
        }
        if (range.limit == Limit::Temperature && inputlimits::outsideFittedRange(*value, celsius))
            notes << QObject::tr("%1 is %2").arg(name, QString::fromStdString(inputlimits::extrapolationNote(celsius)));
        if (*value < range.min || *value > range.max || (range.minOpen && *value == range.min)) {
            problems << QObject::tr("%1 %2").arg(name, QString::fromLatin1(range.rule));
            return std::nullopt;
        }
        return static_cast<float>(*value);
    }
};

MovementPlannerWindow::MovementPlannerWindow(const SpeciesTables &species, bool celsius, ProgramPrinter printer,
                                             Dialogs &dialogs, std::string settingsPath, QWidget *parent)
    : QWidget(parent, Qt::Window), ui_(std::make_unique<Ui::MovementPlannerWindow>()), species_(species),
      printer_(std::move(printer)), dialogs_(dialogs), settingsPath_(std::move(settingsPath))
{
    ui_->setupUi(this);
    logPanel_ = new ClimateLogPanel(dialogs_, ui_->livesInBox);
    ui_->livesInLayout->addWidget(logPanel_);
    logPanel_->onSeasons([this](const std::vector<PlannerSeasonSettings> &seasons) { replaceSeasons(seasons); });
    logPanel_->acceptDropsOn(this);
    updating_ = true;
    ui_->temperatureUnitCombo->setCurrentIndex(celsius ? 0 : 1);
    lastCelsius_ = celsius;
    ui_->unitCombo->setCurrentIndex(celsius ? 0 : 1);
    lastInches_ = inchesChosen();

    // Rows of one line each; columns sized once per update, not on every
    // cell's change (which would measure every cell again each time).
    for (QTableWidget *table : {ui_->seasonsTable, ui_->resultsTable}) {
        table->verticalHeader()->hide();
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    }
    ui_->seasonsTable->horizontalHeader()->setStretchLastSection(true);
    // The results table asks for room for all its text.
    ui_->resultsTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    ui_->resultsTable->setSelectionMode(QAbstractItemView::NoSelection);
    ui_->widthChart->setMinimumSize(380, 240);
    ui_->speciesList->setMinimumWidth(280);

    fillSpeciesList();
    fillPresets();
    setUpChart();
    connectInputs();

    const PlannerSettings saved = loadPlannerSettings(settingsPath_);
    if (saved.present)
        applyInputs(saved);
    else
        setDefaults();
    updating_ = false;
    recompute();
    ui_->seasonsTable->resizeColumnsToContents();
}

MovementPlannerWindow::~MovementPlannerWindow() = default;

bool MovementPlannerWindow::celsiusChosen() const
{
    return ui_->temperatureUnitCombo->currentIndex() == 0;
}
bool MovementPlannerWindow::inchesChosen() const
{
    return ui_->unitCombo->currentIndex() == 1;
}

void MovementPlannerWindow::fillSpeciesList()
{
    auto *custom = new QListWidgetItem(tr("Custom (type the radial and tangential totals)"), ui_->speciesList);
    custom->setData(GroupRole, CustomGroup);
    custom->setData(NameRole, CustomName);
    for (int group = 0; group < WoodGroupCount; ++group) {
        const SpeciesTable &table = species_.group(group);
        for (int i = 0; i < table.count; ++i) {
            const auto entry = static_cast<std::size_t>(i);
            const QString name = q(table.names[entry]).left(MaxShownNameLength);
            if (name.isEmpty())
                continue;
            auto *item = new QListWidgetItem(tr("%1 (%2; R %3 %, T %4 %)")
                                                 .arg(name, tr(GroupNames[group]), fixed(table.radial[entry], 1, 1),
                                                      fixed(table.tangential[entry], 1, 1)),
                                             ui_->speciesList);
            item->setData(GroupRole, group);
            item->setData(NameRole, name);
            item->setData(IndexRole, i);
        }
    }
}

void MovementPlannerWindow::filterSpecies(const QString &text)
{
    const QString wanted = text.trimmed();
    for (int row = 0; row < ui_->speciesList->count(); ++row) {
        QListWidgetItem *item = ui_->speciesList->item(row);
        const bool custom = item->data(GroupRole).toInt() == CustomGroup;
        item->setHidden(!custom && !wanted.isEmpty() && !item->text().contains(wanted, Qt::CaseInsensitive));
    }
}

void MovementPlannerWindow::fillPresets()
{
    ui_->presetCombo->addItem(tr("No preset"));
    for (const Preset &preset : Presets)
        ui_->presetCombo->addItem(tr("%1: %2 %").arg(tr(preset.region), fixed(preset.moisture, 1, 0)));
    ui_->presetCombo->setToolTip(tr("Recommended average moisture content for interior use, %1").arg(PresetSource));
}

bool MovementPlannerWindow::selectSpecies(const QString &name)
{
    for (int row = 0; row < ui_->speciesList->count(); ++row) {
        QListWidgetItem *item = ui_->speciesList->item(row);
        if (item->data(NameRole).toString() == name) {
            ui_->speciesList->setCurrentItem(item);
            item->setSelected(true);
            ui_->speciesList->scrollToItem(item);
            return true;
        }
    }
    return false;
}

QString MovementPlannerWindow::selectedSpecies() const
{
    const QList<QListWidgetItem *> selected = ui_->speciesList->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(NameRole).toString();
}

void MovementPlannerWindow::connectInputs()
{
    auto recomputeGuarded = guarded(dialogs_, this, [this] { recompute(); });
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        // What a field can mean fits in the settings file: see plannersettings.h.
        edit->setMaxLength(static_cast<int>(MaxPlannerTextLength));
        if (edit != ui_->speciesFilterEdit)
            connect(edit, &QLineEdit::textChanged, this, recomputeGuarded);
    }
    connect(ui_->speciesFilterEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { filterSpecies(text); });
    connect(ui_->speciesList, &QListWidget::itemSelectionChanged, this, recomputeGuarded);
    connect(ui_->seasonsTable, &QTableWidget::itemChanged, this, recomputeGuarded);
    connect(ui_->cutCombo, &QComboBox::currentIndexChanged, this, guarded(dialogs_, this, [this] { cutChanged(); }));
    connect(ui_->madeAtModeCombo, &QComboBox::currentIndexChanged, this,
            guarded(dialogs_, this, [this] { madeAtModeChanged(); }));
    connect(ui_->presetCombo, &QComboBox::activated, this, guarded(dialogs_, this, [this] { presetChosen(); }));
    connect(ui_->unitCombo, &QComboBox::currentIndexChanged, this, guarded(dialogs_, this, [this] { unitChanged(); }));
    connect(ui_->temperatureUnitCombo, &QComboBox::currentIndexChanged, this,
            guarded(dialogs_, this, [this] { temperatureUnitChanged(); }));
    connect(ui_->addSeasonButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this] {
                const int row = ui_->seasonsTable->rowCount();
                // No more than the settings file keeps.
                if (row >= MaxPlannerSeasons) {
                    dialogs_.showMessage(this, tr("The planner holds at most %1 seasons.").arg(MaxPlannerSeasons));
                    return;
                }
                PlannerSeasonSettings season;
                season.name = tr("Season %1").arg(row + 1).toStdString();
                if (row > 0)
                    for (auto [column, field] : {std::pair{SeasonTemperature, &PlannerSeasonSettings::temperature},
                                                 std::pair{SeasonHumidity, &PlannerSeasonSettings::humidity},
                                                 std::pair{SeasonMoisture, &PlannerSeasonSettings::moisture}})
                        if (QTableWidgetItem *item = ui_->seasonsTable->item(row - 1, column))
                            season.*field = item->text().toStdString();
                addSeason(season);
                recompute();
            }));
    connect(ui_->removeSeasonButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { removeSeason(); }));
    connect(ui_->helpButton, &QPushButton::clicked, this,
            guarded(dialogs_, this, [this] { dialogs_.showMessage(this, helpText()); }));
    connect(ui_->copyButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { copyResults(); }));
    connect(ui_->saveButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { saveCsv(); }));
    connect(ui_->printButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { printCard(); }));
    connect(ui_->closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void MovementPlannerWindow::addSeason(const PlannerSeasonSettings &season)
{
    const QSignalBlocker blocker(ui_->seasonsTable);
    const int row = ui_->seasonsTable->rowCount();
    ui_->seasonsTable->insertRow(row);
    ui_->seasonsTable->setItem(row, SeasonName, new QTableWidgetItem(q(season.name)));
    ui_->seasonsTable->setItem(row, SeasonTemperature, new QTableWidgetItem(q(season.temperature)));
    ui_->seasonsTable->setItem(row, SeasonHumidity, new QTableWidgetItem(q(season.humidity)));
    ui_->seasonsTable->setItem(row, SeasonMoisture, new QTableWidgetItem(q(season.moisture)));
    ui_->removeSeasonButton->setEnabled(ui_->seasonsTable->rowCount() > MinSeasons);
}

void MovementPlannerWindow::replaceSeasons(const std::vector<PlannerSeasonSettings> &seasons)
{
    if (seasons.empty()) { // only the log's name in the results changes
        recompute();
        return;
    }
    {
        const QSignalBlocker blocker(ui_->seasonsTable);
        ui_->seasonsTable->setRowCount(0);
    }
    for (const PlannerSeasonSettings &season : seasons)
        addSeason(season);
    ui_->seasonsTable->resizeColumnsToContents();
    recompute();
}

bool MovementPlannerWindow::readClimateLog(const QString &path)
{
    return logPanel_->readFile(path);
}

void MovementPlannerWindow::removeSeason()
{
    if (ui_->seasonsTable->rowCount() <= MinSeasons)
        return;
    int row = ui_->seasonsTable->currentRow();
    if (row < 0)
        row = ui_->seasonsTable->rowCount() - 1;
    ui_->seasonsTable->removeRow(row);
    ui_->removeSeasonButton->setEnabled(ui_->seasonsTable->rowCount() > MinSeasons);
    recompute();
}

void MovementPlannerWindow::cutChanged()
{
    const int cut = ui_->cutCombo->currentIndex();
    const bool fixedAngle = cut >= Flatsawn && cut < RingAngle;
    if (fixedAngle) {
        const QSignalBlocker blocker(ui_->ringAngleEdit);
        ui_->ringAngleEdit->setText(plainNumber(CutAngles[cut], 0));
    }
    ui_->ringAngleEdit->setReadOnly(fixedAngle);
    recompute();
}

void MovementPlannerWindow::madeAtModeChanged()
{
    const bool climate = ui_->madeAtModeCombo->currentIndex() == ByClimate;
    for (QWidget *widget : {static_cast<QWidget *>(ui_->madeAtTempEdit), static_cast<QWidget *>(ui_->madeAtTempLabel),
                            static_cast<QWidget *>(ui_->madeAtRHEdit), static_cast<QWidget *>(ui_->madeAtRHLabel)})
        widget->setEnabled(climate);
    ui_->madeAtMCEdit->setEnabled(!climate);
    ui_->madeAtMCLabel->setEnabled(!climate);
    recompute();
}

void MovementPlannerWindow::presetChosen()
{
    const int preset = ui_->presetCombo->currentIndex() - 1;
    if (preset < 0 || preset >= static_cast<int>(std::size(Presets)))
        return;
    updating_ = true;
    ui_->madeAtModeCombo->setCurrentIndex(ByMoisture);
    ui_->madeAtMCEdit->setText(plainNumber(Presets[preset].moisture, 1));
    updating_ = false;
    madeAtModeChanged();
}

void MovementPlannerWindow::unitChanged()
{
    const bool inches = inchesChosen();
    if (inches != lastInches_) {
        // The lengths keep their size: each readable one is converted.
        updating_ = true;
        for (QLineEdit *edit : {ui_->widthEdit, ui_->thicknessEdit, ui_->grooveDepthEdit, ui_->pegDiameterEdit,
                                ui_->pegDistanceEdit, ui_->openingEdit, ui_->clearanceEdit}) {
            const std::optional<double> value = parseNumber(edit->text(), lastInches_);
            if (!value)
                continue;
            const planner::LengthUnit unit = inches ? planner::LengthUnit::Inches : planner::LengthUnit::Millimetres;
            edit->setText(plainNumber(planner::convertedLength(*value, unit), inches ? 3 : 2));
        }
        updating_ = false;
        lastInches_ = inches;
    }
    recompute();
}

void MovementPlannerWindow::temperatureUnitChanged()
{
    const bool celsius = celsiusChosen();
    if (celsius != lastCelsius_) {
        auto convert = [celsius](const QString &text) -> std::optional<QString> {
            const std::optional<double> value = parseNumber(text, false);
            if (!value)
                return std::nullopt;
            return plainNumber(planner::convertedTemperature(*value, celsius), 1);
        };
        updating_ = true;
        for (QLineEdit *edit : {ui_->madeAtTempEdit, ui_->reverseTempEdit})
            if (const auto text = convert(edit->text()))
                edit->setText(*text);
        {
            const QSignalBlocker blocker(ui_->seasonsTable);
            for (int row = 0; row < ui_->seasonsTable->rowCount(); ++row)
                if (QTableWidgetItem *item = ui_->seasonsTable->item(row, SeasonTemperature))
                    if (const auto text = convert(item->text()))
                        item->setText(*text);
        }
        updating_ = false;
        lastCelsius_ = celsius;
    }
    recompute();
}

void MovementPlannerWindow::showTemperatureCaptions()
{
    const QString unit = temperatureUnit(celsiusChosen());
    ui_->madeAtTempLabel->setText(tr("Temperature (%1)").arg(unit));
    ui_->reverseTempLabel->setText(tr("At temperature (%1)").arg(unit));
    ui_->seasonsTable->horizontalHeaderItem(SeasonTemperature)->setText(tr("Temperature (%1)").arg(unit));
    const QString length = inchesChosen() ? tr("in") : tr("mm");
    for (QLabel *label : {ui_->widthLabel, ui_->thicknessLabel, ui_->grooveDepthLabel, ui_->pegDiameterLabel,
                          ui_->pegDistanceLabel, ui_->openingLabel, ui_->clearanceLabel}) {
        QString text = label->text();
        text = text.left(text.indexOf(" (") < 0 ? text.size() : text.indexOf(" ("));
        label->setText(tr("%1 (%2)").arg(text, length));
    }
}

void MovementPlannerWindow::setDefaults()
{
    const bool celsius = celsiusChosen();
    PlannerSettings defaults;
    defaults.temperatureUnit = celsius ? "C" : "F";
    defaults.unit = celsius ? "mm" : "in";
    defaults.cut = CutKeys[Flatsawn];
    defaults.madeAtMode = "climate";
    defaults.madeAtTemperature = celsius ? "21" : "70";
    defaults.madeAtHumidity = "45";
    defaults.madeAtMoisture = "8";
    defaults.seasons = {{tr("Driest").toStdString(), celsius ? "21" : "70", "30", ""},
                        {tr("Most humid").toStdString(), celsius ? "24" : "75", "75", ""}};
    if (celsius) {
        defaults.width = "200";
        defaults.thickness = "20";
        defaults.grooveDepth = "10";
        defaults.pegDiameter = "6";
        defaults.pegDistance = "80";
        defaults.opening = "200";
        defaults.clearance = "1";
    } else {
        defaults.width = "8 1/4";
        defaults.thickness = "7/8";
        defaults.grooveDepth = "3/8";
        defaults.pegDiameter = "1/4";
        defaults.pegDistance = "3";
        defaults.opening = "8 1/2";
        defaults.clearance = "1/16";
    }
    defaults.wantedMoisture = "8";
    defaults.wantedTemperature = defaults.madeAtTemperature;
    applyInputs(defaults);
}

PlannerSettings MovementPlannerWindow::inputs() const
{
    PlannerSettings settings;
    settings.present = true;
    settings.species = selectedSpecies().toStdString();
    settings.customRadial = ui_->customRadialEdit->text().toStdString();
    settings.customTangential = ui_->customTangentialEdit->text().toStdString();
    settings.unit = inchesChosen() ? "in" : "mm";
    settings.width = ui_->widthEdit->text().toStdString();
    settings.thickness = ui_->thicknessEdit->text().toStdString();
    settings.cut = CutKeys[std::clamp(ui_->cutCombo->currentIndex(), 0, int(RingAngle))];
    settings.ringAngle = ui_->ringAngleEdit->text().toStdString();
    settings.temperatureUnit = celsiusChosen() ? "C" : "F";
    settings.madeAtMode = ui_->madeAtModeCombo->currentIndex() == ByMoisture ? "moisture" : "climate";
    settings.madeAtTemperature = ui_->madeAtTempEdit->text().toStdString();
    settings.madeAtHumidity = ui_->madeAtRHEdit->text().toStdString();
    settings.madeAtMoisture = ui_->madeAtMCEdit->text().toStdString();
    for (int row = 0; row < ui_->seasonsTable->rowCount(); ++row) {
        auto text = [&](int column) {
            const QTableWidgetItem *item = ui_->seasonsTable->item(row, column);
            return item ? item->text().toStdString() : std::string();
        };
        settings.seasons.push_back(
            {text(SeasonName), text(SeasonTemperature), text(SeasonHumidity), text(SeasonMoisture)});
    }
    settings.grooveDepth = ui_->grooveDepthEdit->text().toStdString();
    settings.pegDiameter = ui_->pegDiameterEdit->text().toStdString();
    settings.pegDistance = ui_->pegDistanceEdit->text().toStdString();
    settings.opening = ui_->openingEdit->text().toStdString();
    settings.clearance = ui_->clearanceEdit->text().toStdString();
    settings.wantedMoisture = ui_->targetMCEdit->text().toStdString();
    settings.wantedTemperature = ui_->reverseTempEdit->text().toStdString();
    return settings;
}

void MovementPlannerWindow::applyInputs(const PlannerSettings &settings)
{
    const bool wasUpdating = updating_;
    updating_ = true;
    selectSpecies(q(settings.species));
    ui_->customRadialEdit->setText(q(settings.customRadial));
    ui_->customTangentialEdit->setText(q(settings.customTangential));
    // Lengths are set in the unit they were written in.
    ui_->unitCombo->setCurrentIndex(settings.unit == "in" ? 1 : 0);
    lastInches_ = inchesChosen();
    ui_->widthEdit->setText(q(settings.width));
    ui_->thicknessEdit->setText(q(settings.thickness));
    const auto cut = std::find(std::begin(CutKeys), std::end(CutKeys), settings.cut);
    ui_->cutCombo->setCurrentIndex(cut == std::end(CutKeys) ? Flatsawn : int(cut - std::begin(CutKeys)));
    if (ui_->cutCombo->currentIndex() == RingAngle)
        ui_->ringAngleEdit->setText(q(settings.ringAngle));
    cutChanged();
    ui_->madeAtModeCombo->setCurrentIndex(settings.madeAtMode == "moisture" ? ByMoisture : ByClimate);
    madeAtModeChanged();
    ui_->presetCombo->setCurrentIndex(0);

    // Temperatures are set in the unit they were written in, then shown in
    // the window's unit.
    const bool windowCelsius = celsiusChosen();
    const bool savedCelsius = settings.temperatureUnit.empty() ? windowCelsius : settings.temperatureUnit == "C";
    ui_->temperatureUnitCombo->setCurrentIndex(savedCelsius ? 0 : 1);
    lastCelsius_ = savedCelsius;
    ui_->madeAtTempEdit->setText(q(settings.madeAtTemperature));
    ui_->madeAtRHEdit->setText(q(settings.madeAtHumidity));
    ui_->madeAtMCEdit->setText(q(settings.madeAtMoisture));
    {
        const QSignalBlocker blocker(ui_->seasonsTable);
        ui_->seasonsTable->setRowCount(0);
    }
    for (const PlannerSeasonSettings &season : settings.seasons)
        addSeason(season);
    while (ui_->seasonsTable->rowCount() < MinSeasons)
        addSeason({tr("Season %1").arg(ui_->seasonsTable->rowCount() + 1).toStdString(), "", "", ""});
    ui_->grooveDepthEdit->setText(q(settings.grooveDepth));
    ui_->pegDiameterEdit->setText(q(settings.pegDiameter));
    ui_->pegDistanceEdit->setText(q(settings.pegDistance));
    ui_->openingEdit->setText(q(settings.opening));
    ui_->clearanceEdit->setText(q(settings.clearance));
    ui_->targetMCEdit->setText(q(settings.wantedMoisture));
    ui_->reverseTempEdit->setText(q(settings.wantedTemperature));
    ui_->temperatureUnitCombo->setCurrentIndex(windowCelsius ? 0 : 1);
    temperatureUnitChanged();
    updating_ = wasUpdating;
    recompute();
}

void MovementPlannerWindow::saveInputs() const
{
    savePlannerSettings(settingsPath_, inputs());
}

void MovementPlannerWindow::closeEvent(QCloseEvent *event)
{
    try {
        saveInputs();
    } catch (const std::exception &error) {
        reportClosingError(dialogs_, this, error);
    }
    event->accept();
}

QString MovementPlannerWindow::degrees() const
{
    return temperatureUnit(celsiusChosen());
}

void MovementPlannerWindow::recompute()
{
    if (updating_)
        return;
    showTemperatureCaptions();
    Reading reading;
    reading.celsius = celsiusChosen();
    const std::optional<SpeciesReading> species = readSpecies(reading);
    const auto width = reading.field(ui_->widthEdit, PositiveLength, inchesChosen());
    const auto thickness = reading.field(ui_->thicknessEdit, PositiveLength, inchesChosen());
    const auto angle = reading.field(ui_->ringAngleEdit, Angle, false);
    const std::optional<MadeAtReading> madeAt = readMadeAt(reading);
    const std::optional<std::vector<planner::Season>> seasons = readSeasons(reading);
    const planner::DesignInputs design = readDesign(reading);
    const QString humidity = answerHumidity(reading);
    ui_->reverseAnswerLabel->setText(humidity);

    results_.reset();
    std::optional<planner::Plan> plan;
    planner::Board board;
    if (species && width && thickness && angle && madeAt && seasons) {
        board = {species->radial, species->tangential, *angle, *width, *thickness};
        try {
            plan = planner::makePlan(board, madeAt->state, *seasons, celsiusChosen());
        } catch (const AppError &error) {
            reading.problems << tr("These climates give no moisture content (%1)").arg(q(error.message()));
        }
    }
    const planner::LengthUnit unit = inchesChosen() ? planner::LengthUnit::Inches : planner::LengthUnit::Millimetres;
    const QString cut = ui_->cutCombo->currentIndex() == RingAngle ? tr("Ring angle") : ui_->cutCombo->currentText();
    planner::Report report;
    if (plan) {
        // A fault while typing (an overflow) is told like a bad field, never
        // in a box, and leaves no results behind.
        try {
            report = planner::describePlan(
                *plan, board, {species->text.toStdString(), cut.toStdString(), madeAt->text.toStdString()}, unit);
            planner::answerDesign(*plan, design, unit, report);
        } catch (const AppError &error) {
            reading.problems << tr("These inputs give no result (%1)").arg(q(error.message()));
            plan.reset();
        }
    }
    showMessage(reading.problems.isEmpty() && !reading.notes.isEmpty()
                    ? tr("Note: %1.").arg(reading.notes.join("; "))
                    : QString(),
                reading.problems);
    if (!plan) {
        clearResults();
        return;
    }
    report.humidity = humidity.toStdString();
    report.climateLog = logPanel_->reportText();
    logPanel_->showBoard(ClimateYearChart::Board{plan->madeAt.emc, plan->madeAt.width, plan->widthShrinkage,
                                                 inchesChosen() ? tr("in") : tr("mm")});
    results_ = std::move(report);
    chartWidths_.assign(1, plan->madeAt.width);
    for (const planner::StateResult &state : plan->seasons)
        chartWidths_.push_back(state.width);
    showResults();
}

std::optional<MovementPlannerWindow::SpeciesReading> MovementPlannerWindow::readSpecies(Reading &reading)
{
    const QString name = selectedSpecies();
    const bool custom = name == CustomName;
    for (QWidget *widget :
         {static_cast<QWidget *>(ui_->customRadialEdit), static_cast<QWidget *>(ui_->customRadialLabel),
          static_cast<QWidget *>(ui_->customTangentialEdit), static_cast<QWidget *>(ui_->customTangentialLabel)})
        widget->setEnabled(custom);
    if (custom) {
        const auto radial = reading.field(ui_->customRadialEdit, Shrinkage, false);
        const auto tangential = reading.field(ui_->customTangentialEdit, Shrinkage, false);
        if (!radial || !tangential)
            return std::nullopt;
        return SpeciesReading{*radial, *tangential, tr("Custom")};
    }
    markEdit(ui_->customRadialEdit, false);
    markEdit(ui_->customTangentialEdit, false);
    const QList<QListWidgetItem *> selected = ui_->speciesList->selectedItems();
    if (selected.isEmpty()) {
        reading.problems << tr("Pick a species from the list, or Custom");
        return std::nullopt;
    }
    const int group = selected.first()->data(GroupRole).toInt();
    const WoodSpecies entry = species_.group(group).entry(selected.first()->data(IndexRole).toInt());
    return SpeciesReading{entry.RadialShrinkage, entry.TangentialShrinkage,
                          tr("%1 (%2)").arg(name, tr(GroupNames[group]))};
}

std::optional<MovementPlannerWindow::MadeAtReading> MovementPlannerWindow::readMadeAt(Reading &reading)
{
    if (ui_->madeAtModeCombo->currentIndex() == ByMoisture) {
        markEdit(ui_->madeAtTempEdit, false);
        markEdit(ui_->madeAtRHEdit, false);
        const auto moisture = reading.field(ui_->madeAtMCEdit, Moisture, false);
        if (!moisture)
            return std::nullopt;
        return MadeAtReading{{true, 0, 0, *moisture},
                             tr("%1 % moisture content").arg(ui_->madeAtMCEdit->text().trimmed())};
    }
    markEdit(ui_->madeAtMCEdit, false);
    const auto temperature = reading.field(ui_->madeAtTempEdit, AnyTemperature, false);
    const auto humidity = reading.field(ui_->madeAtRHEdit, Humidity, false);
    if (!temperature || !humidity)
        return std::nullopt;
    return MadeAtReading{
        {false, *temperature, *humidity, 0},
        tr("%1 %2 and %3 % RH")
            .arg(ui_->madeAtTempEdit->text().trimmed(), degrees(), ui_->madeAtRHEdit->text().trimmed())};
}

std::optional<std::vector<planner::Season>> MovementPlannerWindow::readSeasons(Reading &reading)
{
    std::vector<planner::Season> seasons;
    bool known = true;
    // Marking cells changes them; that is no edit of the user's.
    const QSignalBlocker blocker(ui_->seasonsTable);
    auto unmark = [](QTableWidgetItem *item) {
        if (item)
            item->setData(Qt::BackgroundRole, QVariant());
    };
    for (int row = 0; row < ui_->seasonsTable->rowCount(); ++row) {
        QTableWidgetItem *nameItem = ui_->seasonsTable->item(row, SeasonName);
        QString name = nameItem ? nameItem->text().trimmed() : QString();
        if (name.isEmpty())
            name = tr("Season %1").arg(row + 1);
        QTableWidgetItem *temperatureItem = ui_->seasonsTable->item(row, SeasonTemperature);
        QTableWidgetItem *humidityItem = ui_->seasonsTable->item(row, SeasonHumidity);
        QTableWidgetItem *moistureItem = ui_->seasonsTable->item(row, SeasonMoisture);
        planner::Season season{name.toStdString(), {}};
        // A moisture content, when given, is used; else the climate.
        if (moistureItem && !moistureItem->text().trimmed().isEmpty()) {
            unmark(temperatureItem);
            unmark(humidityItem);
            const auto moisture = reading.cell(moistureItem, tr("%1 moisture content").arg(name), Moisture);
            if (moisture)
                season.state = {true, 0, 0, *moisture};
            known = known && moisture;
        } else {
            unmark(moistureItem);
            const auto temperature = reading.cell(temperatureItem, tr("%1 temperature").arg(name), AnyTemperature);
            const auto humidity = reading.cell(humidityItem, tr("%1 relative humidity").arg(name), Humidity);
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

planner::DesignInputs MovementPlannerWindow::readDesign(Reading &reading)
{
    const bool inches = inchesChosen();
    auto length = [&](QLineEdit *edit, const Range &range) {
        return planner::DesignLength{reading.field(edit, range, inches, true), edit->text().trimmed().isEmpty()};
    };
    planner::DesignInputs design;
    design.grooveDepth = length(ui_->grooveDepthEdit, Depth);
    design.pegDiameter = length(ui_->pegDiameterEdit, Depth);
    design.pegDistance = length(ui_->pegDistanceEdit, Depth);
    design.opening = length(ui_->openingEdit, PositiveLength);
    // An empty clearance is none; a bad one answers nothing.
    const auto clearance = reading.field(ui_->clearanceEdit, Depth, inches, true);
    design.clearanceUsable = clearance.has_value() || ui_->clearanceEdit->text().trimmed().isEmpty();
    design.clearance = clearance.has_value() ? *clearance : 0.0f;
    if (design.opening.value && design.clearance >= *design.opening.value) {
        reading.problems << tr("%1 must be less than the opening width").arg(ui_->clearanceEdit->accessibleName());
        markEdit(ui_->clearanceEdit, true);
        design.clearanceUsable = false;
    }
    return design;
}

QString MovementPlannerWindow::answerHumidity(Reading &reading)
{
    const auto wanted = reading.field(ui_->targetMCEdit, AnyMoisture, false, true);
    const auto temperature = reading.field(ui_->reverseTempEdit, AnyTemperature, false, true);
    if (!wanted || !temperature) {
        const bool oneGiven =
            ui_->targetMCEdit->text().trimmed().isEmpty() != ui_->reverseTempEdit->text().trimmed().isEmpty();
        return oneGiven ? tr("Give both a moisture content and a temperature.") : QString();
    }
    planner::HumidityAnswer answer;
    try {
        answer = planner::humidityForMoisture(*wanted, *temperature, celsiusChosen());
    } catch (const AppError &error) {
        reading.problems
            << tr("%1 gives no moisture content (%2)").arg(ui_->reverseTempEdit->accessibleName(), q(error.message()));
        return {};
    }
    const QString temperatureText = ui_->reverseTempEdit->text().trimmed() + ' ' + degrees();
    return q(planner::describeHumidity(answer, *wanted, temperatureText.toStdString()));
}

void MovementPlannerWindow::showMessage(const QString &note, const QStringList &problems)
{
    if (problems.isEmpty() && !note.isEmpty()) {
        ui_->messageLine->setPalette(QApplication::palette(ui_->messageLine));
        ui_->messageLine->setText(note);
        return;
    }
    QPalette palette = QApplication::palette(ui_->messageLine);
    if (!problems.isEmpty()) {
        const bool dark = palette.color(QPalette::Window).lightness() < 128;
        palette.setColor(QPalette::WindowText, dark ? QColor(255, 120, 120) : QColor(170, 0, 0));
    }
    ui_->messageLine->setPalette(palette);
    ui_->messageLine->setText(problems.isEmpty() ? QString() : tr("Check: %1.").arg(problems.join("; ")));
}

QString MovementPlannerWindow::messageText() const
{
    return ui_->messageLine->text();
}

void MovementPlannerWindow::clearResults()
{
    ui_->resultsTable->setRowCount(0);
    for (QLabel *label : {ui_->swingLabel, ui_->panelAnswerLabel, ui_->breadboardAnswerLabel, ui_->openingAnswerLabel})
        label->clear();
    // No stale width may stay on the chart either.
    chartWidths_.clear();
    logPanel_->showBoard(std::nullopt);
    showChart();
    for (QPushButton *button : {ui_->copyButton, ui_->saveButton, ui_->printButton})
        button->setEnabled(false);
}

void MovementPlannerWindow::showResults()
{
    const planner::Report &report = *results_;
    QStringList header;
    for (const std::string &title : report.header)
        header << q(title);
    std::vector<QStringList> rows;
    for (const std::vector<std::string> &texts : report.rows) {
        QStringList &cells = rows.emplace_back();
        for (const std::string &text : texts)
            cells << q(text);
    }
    QTableWidget *table = ui_->resultsTable;
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const QStringList &cells = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < cells.size(); ++column) {
            QTableWidgetItem *item = table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                   : Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(row, column, item);
            }
            item->setText(cells[column]);
        }
    }
    // Each column as wide as its longest text and a letter more. Measuring
    // one text per column keeps an update quick; asking every cell for its
    // size would take most of the update's time.
    const QFontMetrics metrics = table->fontMetrics();
    const int margin = 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 12 +
                       metrics.horizontalAdvance(QLatin1Char('M'));
    for (int column = 0; column < table->columnCount(); ++column) {
        QString longest;
        for (const QStringList &cells : rows)
            if (cells.value(column).size() > longest.size())
                longest = cells.value(column);
        const int width = std::max(table->horizontalHeader()->fontMetrics().horizontalAdvance(header.value(column)),
                                   metrics.horizontalAdvance(longest));
        if (table->columnWidth(column) != width + margin)
            table->setColumnWidth(column, width + margin);
    }
    ui_->swingLabel->setText(tr("Seasonal swing: %1.").arg(q(report.swing)));
    auto answer = [](const QString &title, const std::string &text) {
        return text.empty() ? QString() : title.arg(q(text));
    };
    ui_->panelAnswerLabel->setText(answer(tr("Panel in a groove: %1"), report.panel));
    ui_->breadboardAnswerLabel->setText(answer(tr("Breadboard end: %1"), report.breadboard));
    ui_->openingAnswerLabel->setText(answer(tr("Fit an opening: %1"), report.opening));
    chartTimer_.start();
    for (QPushButton *button : {ui_->copyButton, ui_->saveButton, ui_->printButton})
        button->setEnabled(true);
}

void MovementPlannerWindow::setUpChart()
{
    XYGraph *chart = ui_->widthChart;
    chart->setGraphTitle(tr("Width through the seasons"));
    chart->setAxisTitle(GraphAxis::Horizontal, tr("Seasons in order, first (0) to last (100)"));
    XYSeries &widths = chart->series(1);
    widths.setName(tr("Width"));
    widths.setLineColor(QColor(0, 90, 200));
    widths.setPointColor(QColor(0, 90, 200));
    widths.setPointShape(PointShape::Circle);
    XYSeries &madeAt = chart->series(2);
    madeAt.setName(tr("Made at"));
    madeAt.setLineColor(QColor(200, 90, 0));
    madeAt.setPointColor(QColor(200, 90, 0));
    madeAt.setLineStyle(LineStyle::Dashed);
    madeAt.setPointSize(2);
    // Redrawing the chart takes far longer than the numbers: it follows once
    // the typing pauses for an event loop turn, and only when it changed.
    chartTimer_.setSingleShot(true);
    chartTimer_.setInterval(0);
    connect(&chartTimer_, &QTimer::timeout, this, guarded(dialogs_, this, [this] { showChart(); }));
}

void MovementPlannerWindow::showChart()
{
    chartTimer_.stop();
    const QString axis = inchesChosen() ? tr("Width (in)") : tr("Width (mm)");
    if (chartWidths_ == shownChartWidths_ && axis == ui_->widthChart->axisTitle(GraphAxis::Vertical))
        return;
    shownChartWidths_ = chartWidths_;
    XYGraph *chart = ui_->widthChart;
    chart->setAxisTitle(GraphAxis::Vertical, axis);
    XYSeries &widths = chart->series(1);
    XYSeries &madeAt = chart->series(2);
    widths.clear();
    madeAt.clear();
    if (chartWidths_.size() < 2)
        return;
    const std::size_t seasons = chartWidths_.size() - 1;
    for (std::size_t i = 0; i < seasons; ++i)
        widths.addPoint(seasons == 1 ? 50.0 : 100.0 * static_cast<double>(i) / static_cast<double>(seasons - 1),
                        chartWidths_[i + 1]);
    madeAt.addPoint(0, chartWidths_[0]);
    madeAt.addPoint(100, chartWidths_[0]);
}

QString MovementPlannerWindow::tabSeparatedText() const
{
    return results_ ? q(planner::tabSeparatedText(*results_)) : QString();
}

QString MovementPlannerWindow::csvText() const
{
    return results_ ? q(planner::csvText(*results_)) : QString();
}

QString MovementPlannerWindow::helpText() const
{
    return tr("The Movement Planner follows one board through the seasons where it will live.\n\n"
              "Species: type to filter the list; Custom takes radial and tangential shrinkage totals (percent, "
              "green to oven-dry).\n\n"
              "Board: width and thickness in millimetres or inches. Inches accept decimals and fractions: 7/8, "
              "8 1/4, 8-1/4, 3 5/16\". Results in inches show a decimal and the nearest 1/64.\n\n"
              "Cut: the growth rings meet the face at an angle θ (0 flatsawn, 45 riftsawn, 90 quartersawn). The "
              "width moves with S(θ) = S_T·cos²θ + S_R·sin²θ and the thickness with the complementary angle, S_T "
              "and S_R being the species' tangential and radial totals. Source: J. D. MacLean, Effect of direction "
              "of growth rings on the relative amount of shrinkage in width and thickness of lumber, Report R1473, "
              "USDA Forest Products Laboratory, Madison, Wisconsin, 1945.\n\n"
              "Made at and Lives in: each state is a temperature and relative humidity, or a moisture content "
              "read with a meter; in the seasons table a moisture content, when given, is used. Moisture contents "
              "come from the Hailwood-Horrobin equation with the Wood Handbook's coefficients; lengths follow the "
              "linear shrinkage model between 30 % and oven-dry. The presets are the recommended average moisture "
              "contents for interior use of wood products in three regions of the United States, %1.\n\n"
              "Design answers: the clearance to leave at each groove bottom for a floating panel (and whether the "
              "driest season pulls it out of a groove of the given depth); the slot length for a breadboard end's "
              "outermost pegs (peg diameter plus the movement at that peg's distance from the fixed centre peg); "
              "and the width to cut today so that the board fits an opening with a clearance at its widest.\n\n"
              "Humidity for a moisture content: the relative humidity that keeps wood at a moisture content at a "
              "temperature, solved on the same equation.")
        .arg(PresetSource);
}

void MovementPlannerWindow::copyResults()
{
    if (results_)
        QApplication::clipboard()->setText(tabSeparatedText());
}

namespace {

bool mayWrite(Dialogs &dialogs, QWidget *parent, const QString &path)
{
    // A link is a file too, even one that points nowhere.
    return !fileNameTaken(path) || dialogs.confirmReplace(parent, path);
}

} // namespace

void MovementPlannerWindow::saveCsv()
{
    if (!results_)
        return;
    const QString path = dialogs_.askSaveFileName(this, tr("Save as CSV"), tr("CSV files (*.csv)"));
    if (path.isEmpty() || !mayWrite(dialogs_, this, path))
        return;
    // Through a new file beside it: a full disk leaves the old file as it was.
    const QByteArray bytes = csvText().toUtf8();
    if (const int error = replaceFileContents(QFile::encodeName(path).toStdString(), bytes.toStdString()))
        throw AppError("Unable to write to " + path.toStdString() + ": " + systemErrorText(error));
}

void MovementPlannerWindow::printCard()
{
    if (!results_)
        return;
    // The print flow of every printout: the print dialog (which asks before
    // replacing a file), each copy a job of its own, a refused job reported,
    // a PDF file replaced in one step.
    runPrintout(printer_.get(), dialogs_, this, {}, {[this](QPrinter &printer) { paintCard(printer); }});
}

void MovementPlannerWindow::paintCard(QPrinter &printer) const
{
    if (results_)
        printShopCard(printer, *results_);
}
