#include "ui/movementplannerwindow.h"

#include "core/apperror.h"
#include "ui/climatelogpanel.h"
#include "ui/displaytext.h"
#include "ui/fieldreading.h"
#include "ui/handler.h"
#include "core/numberformat.h"
#include "printing/pdfjob.h"
#include "core/planner.h"
#include "ui/plannerchart.h"
#include "core/plannerreport.h"
#include "printing/printjob.h"
#include "data/safefile.h"
#include "ui/seasonseditor.h"
#include "printing/shopcard.h"
#include "ui/speciespicker.h"
#include "ui_movementplannerwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

enum Cut { Flatsawn = 0, Riftsawn = 1, Quartersawn = 2, RingAngle = 3 };
constexpr double CutAngles[] = {planner::FlatsawnAngle, planner::RiftsawnAngle, planner::QuartersawnAngle};
const char *const CutKeys[] = {"flatsawn", "riftsawn", "quartersawn", "angle"};
enum MadeAtMode { ByClimate = 0, ByMoisture = 1 };

// Recommended average moisture contents for interior use of wood products in
// three regions of the United States, Wood Handbook (FPL-GTR-190, 2010),
// Figure 13-1.
struct Preset {
    const char *region;
    float moisture;
};
constexpr Preset Presets[] = {
    {QT_TRANSLATE_NOOP("MovementPlannerWindow", "Most of the United States"), 8.f},
    {QT_TRANSLATE_NOOP("MovementPlannerWindow", "Dry southwestern United States"), 6.f},
    {QT_TRANSLATE_NOOP("MovementPlannerWindow", "Damp, warm coastal United States"), 11.f},
};
const char *const PresetSource = "Wood Handbook (FPL-GTR-190, 2010), Fig. 13-1";

constexpr FieldRange Humidity{0, 100, false, QT_TRANSLATE_NOOP("FieldRange", "must be from 0 to 100")};
constexpr FieldRange Moisture{0, 30, false, QT_TRANSLATE_NOOP("FieldRange", "must be from 0 to 30")};
constexpr FieldRange AnyTemperature{-HugeField, HugeField, false, "", FieldLimit::Temperature};
constexpr FieldRange PositiveLength{-HugeField, HugeField, false, "", FieldLimit::PositiveLength};
constexpr FieldRange Depth{-HugeField, HugeField, false, "", FieldLimit::Depth};
constexpr FieldRange Angle{0, 90, false, QT_TRANSLATE_NOOP("FieldRange", "must be from 0 to 90")};
constexpr FieldRange Shrinkage{0, 99, false, QT_TRANSLATE_NOOP("FieldRange", "must be from 0 to 99")};

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

// A screen reader meets the planner as a window with its title, as it does
// the program's other windows, not as a pane of some other one.
class PlannerAccessible : public QAccessibleWidget {
public:
    explicit PlannerAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *plannerAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("MovementPlannerWindow") && object && object->isWidgetType())
        return new PlannerAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

MovementPlannerWindow::MovementPlannerWindow(const SpeciesTables &species, bool celsius, ProgramPrinter printer,
                                             Dialogs &dialogs, std::string settingsPath, QWidget *parent)
    : QWidget(parent, Qt::Window), ui_(std::make_unique<Ui::MovementPlannerWindow>()), printer_(std::move(printer)),
      dialogs_(dialogs), settingsPath_(std::move(settingsPath))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(plannerAccessible);
        return true;
    }();
    (void)factoryInstalled;
    ui_->setupUi(this);
    speciesPicker_ = new SpeciesPicker(species,
                                       {ui_->speciesFilterEdit, ui_->speciesList, ui_->customRadialLabel,
                                        ui_->customRadialEdit, ui_->customTangentialLabel, ui_->customTangentialEdit},
                                       this);
    seasonsEditor_ = new SeasonsEditor(ui_->seasonsTable, ui_->addSeasonButton, ui_->removeSeasonButton, this);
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
        // Tab leaves the table; the arrow keys move inside it.
        table->setTabKeyNavigation(false);
    }
    // The season names take the room left by the numbers.
    ui_->seasonsTable->horizontalHeader()->setSectionResizeMode(SeasonsEditor::Name, QHeaderView::Stretch);
    // The results table asks for room for all its text.
    ui_->resultsTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    ui_->resultsTable->setSelectionMode(QAbstractItemView::NoSelection);
    ui_->speciesList->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    // Length fields wide enough for "8 11/32" and more at any scale.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        if (edit != ui_->speciesFilterEdit)
            edit->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("88 88/88 mm")));

    fillPresets();
    // Redrawing the chart takes far longer than the numbers: it follows once
    // the typing pauses for an event loop turn.
    chartTimer_.setSingleShot(true);
    chartTimer_.setInterval(0);
    connect(&chartTimer_, &QTimer::timeout, this, guarded(dialogs_, this, [this] { showChart(); }));
    connectInputs();

    const PlannerSettings saved = loadPlannerSettings(settingsPath_);
    if (saved.present)
        applyInputs(saved);
    else
        setDefaults();
    updating_ = false;
    recompute();
    ui_->seasonsTable->resizeColumnsToContents();
    ui_->seasonsTable->horizontalHeader()->setSectionResizeMode(SeasonsEditor::Name, QHeaderView::Stretch);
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
planner::LengthUnit MovementPlannerWindow::lengthUnit() const
{
    return inchesChosen() ? planner::LengthUnit::Inches : planner::LengthUnit::Millimetres;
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
    return speciesPicker_->select(name);
}

QString MovementPlannerWindow::selectedSpecies() const
{
    return speciesPicker_->selectedName();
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
    connect(speciesPicker_, &SpeciesPicker::changed, this, recomputeGuarded);
    connect(seasonsEditor_, &SeasonsEditor::changed, this, recomputeGuarded);
    connect(seasonsEditor_, &SeasonsEditor::full, this, guarded(dialogs_, this, [this] {
                dialogs_.showMessage(this, tr("The planner holds at most %1 seasons.").arg(MaxPlannerSeasons));
            }));
    connect(ui_->cutCombo, &QComboBox::currentIndexChanged, this, guarded(dialogs_, this, [this] { cutChanged(); }));
    connect(ui_->madeAtModeCombo, &QComboBox::currentIndexChanged, this,
            guarded(dialogs_, this, [this] { madeAtModeChanged(); }));
    connect(ui_->presetCombo, &QComboBox::activated, this, guarded(dialogs_, this, [this] { presetChosen(); }));
    connect(ui_->unitCombo, &QComboBox::currentIndexChanged, this, guarded(dialogs_, this, [this] { unitChanged(); }));
    connect(ui_->temperatureUnitCombo, &QComboBox::currentIndexChanged, this,
            guarded(dialogs_, this, [this] { temperatureUnitChanged(); }));
    connect(ui_->helpButton, &QPushButton::clicked, this,
            guarded(dialogs_, this, [this] { dialogs_.showMessage(this, helpText()); }));
    connect(ui_->copyButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { copyResults(); }));
    connect(ui_->saveButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { saveCsv(); }));
    connect(ui_->printButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { printCard(); }));
    connect(ui_->closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void MovementPlannerWindow::replaceSeasons(const std::vector<PlannerSeasonSettings> &seasons)
{
    if (!seasons.empty()) { // otherwise only the log's name in the results changes
        seasonsEditor_->setSeasons(seasons);
        ui_->seasonsTable->resizeColumnsToContents();
    }
    recompute();
}

bool MovementPlannerWindow::readClimateLog(const QString &path)
{
    return logPanel_->readFile(path);
}

void MovementPlannerWindow::cutChanged()
{
    const int cut = ui_->cutCombo->currentIndex();
    const bool fixedAngle = cut >= Flatsawn && cut < RingAngle;
    if (fixedAngle) {
        const QSignalBlocker blocker(ui_->ringAngleEdit);
        ui_->ringAngleEdit->setText(plainFieldNumber(CutAngles[cut], 0));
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
    ui_->madeAtMCEdit->setText(plainFieldNumber(Presets[preset].moisture, 1));
    updating_ = false;
    madeAtModeChanged();
}

void MovementPlannerWindow::showPreset()
{
    // A preset stays shown only while the made-at state is its moisture
    // content.
    const int preset = ui_->presetCombo->currentIndex() - 1;
    if (preset < 0 || preset >= static_cast<int>(std::size(Presets)))
        return;
    const std::optional<double> moisture = parseFieldNumber(ui_->madeAtMCEdit->text(), false);
    if (ui_->madeAtModeCombo->currentIndex() != ByMoisture || !moisture ||
        static_cast<float>(*moisture) != Presets[preset].moisture)
        ui_->presetCombo->setCurrentIndex(0);
}

void MovementPlannerWindow::unitChanged()
{
    const bool inches = inchesChosen();
    if (inches != lastInches_) {
        // The lengths keep their size: each readable one is converted.
        updating_ = true;
        for (QLineEdit *edit : {ui_->widthEdit, ui_->thicknessEdit, ui_->grooveDepthEdit, ui_->pegDiameterEdit,
                                ui_->pegDistanceEdit, ui_->openingEdit, ui_->clearanceEdit}) {
            const std::optional<double> value = parseFieldNumber(edit->text(), lastInches_);
            if (!value)
                continue;
            edit->setText(plainFieldNumber(planner::convertedLength(*value, lengthUnit()), inches ? 3 : 2));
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
        updating_ = true;
        for (QLineEdit *edit : {ui_->madeAtTempEdit, ui_->reverseTempEdit})
            if (const std::optional<double> value = parseFieldNumber(edit->text(), false))
                edit->setText(plainFieldNumber(planner::convertedTemperature(*value, celsius), 1));
        seasonsEditor_->convertTemperatures(celsius);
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
    seasonsEditor_->setTemperatureCaption(unit);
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
    settings.seasons = seasonsEditor_->seasons();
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
    seasonsEditor_->setSeasons(settings.seasons);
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
    showPreset();
    FieldReading reading;
    const std::optional<SpeciesPicker::Choice> species = speciesPicker_->read(reading, Shrinkage);
    reading.setCelsius(celsiusChosen());
    const auto width = reading.field(ui_->widthEdit, PositiveLength, inchesChosen());
    const auto thickness = reading.field(ui_->thicknessEdit, PositiveLength, inchesChosen());
    const auto angle = reading.field(ui_->ringAngleEdit, Angle, false);
    const std::optional<MadeAtReading> madeAt = readMadeAt(reading);
    const std::optional<std::vector<planner::Season>> seasons =
        seasonsEditor_->read(reading, Moisture, Humidity, AnyTemperature);
    const planner::DesignInputs design = readDesign(reading);
    const QString humidity = answerHumidity(reading);
    showAnswer(ui_->reverseAnswerLabel, QStringLiteral("%1"), humidity.toStdString());

    results_.reset();
    plan_.reset();
    planner::Board board;
    if (species && width && thickness && angle && madeAt && seasons) {
        board = {species->radial, species->tangential, *angle, *width, *thickness};
        try {
            plan_ = planner::makePlan(board, madeAt->state, *seasons, celsiusChosen());
        } catch (const AppError &error) {
            reading.addProblem(tr("These climates give no moisture content (%1)").arg(q(error.message())));
        }
    }
    const QString cut = ui_->cutCombo->currentIndex() == RingAngle ? tr("Ring angle") : ui_->cutCombo->currentText();
    planner::Report report;
    if (plan_) {
        // A fault while typing (an overflow) is told like a bad field, never
        // in a box, and leaves no results behind.
        try {
            report = planner::describePlan(*plan_, board,
                                           {species->text.toStdString(), cut.toStdString(), madeAt->text.toStdString(),
                                            QDate::currentDate().toString(Qt::ISODate).toStdString()},
                                           lengthUnit());
            planner::answerDesign(*plan_, design, lengthUnit(), report);
        } catch (const AppError &error) {
            reading.addProblem(tr("These inputs give no result (%1)").arg(q(error.message())));
            plan_.reset();
        }
    }
    showMessage(reading.problems().isEmpty() && !reading.notes().isEmpty()
                    ? tr("Note: %1.").arg(reading.notes().join("; "))
                    : QString(),
                reading.problems());
    if (!plan_) {
        clearResults();
        return;
    }
    report.humidity = humidity.toStdString();
    report.climateLog = logPanel_->reportText();
    logPanel_->showBoard(ClimateYearChart::Board{plan_->madeAt.emc, plan_->madeAt.width, plan_->widthShrinkage,
                                                 inchesChosen() ? tr("in") : tr("mm")});
    results_ = std::move(report);
    showResults(*plan_);
}

std::optional<MovementPlannerWindow::MadeAtReading> MovementPlannerWindow::readMadeAt(FieldReading &reading)
{
    if (ui_->madeAtModeCombo->currentIndex() == ByMoisture) {
        markField(ui_->madeAtTempEdit, false);
        markField(ui_->madeAtRHEdit, false);
        const auto moisture = reading.field(ui_->madeAtMCEdit, Moisture, false);
        if (!moisture)
            return std::nullopt;
        return MadeAtReading{{true, 0, 0, *moisture},
                             tr("%1 % moisture content").arg(ui_->madeAtMCEdit->text().trimmed())};
    }
    markField(ui_->madeAtMCEdit, false);
    const auto temperature = reading.field(ui_->madeAtTempEdit, AnyTemperature, false);
    const auto humidity = reading.field(ui_->madeAtRHEdit, Humidity, false);
    if (!temperature || !humidity)
        return std::nullopt;
    return MadeAtReading{
        {false, *temperature, *humidity, 0},
        tr("%1 %2 and %3 % RH")
            .arg(ui_->madeAtTempEdit->text().trimmed(), degrees(), ui_->madeAtRHEdit->text().trimmed())};
}

planner::DesignInputs MovementPlannerWindow::readDesign(FieldReading &reading)
{
    const bool inches = inchesChosen();
    auto length = [&](QLineEdit *edit, const FieldRange &range) {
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
        reading.addProblem(tr("%1 must be less than the opening width").arg(ui_->clearanceEdit->accessibleName()));
        markField(ui_->clearanceEdit, true);
        design.clearanceUsable = false;
    }
    return design;
}

QString MovementPlannerWindow::answerHumidity(FieldReading &reading)
{
    const auto wanted = reading.field(ui_->targetMCEdit, AnyValue, false, true);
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
        reading.addProblem(
            tr("%1 gives no moisture content (%2)").arg(ui_->reverseTempEdit->accessibleName(), q(error.message())));
        return {};
    }
    const QString temperatureText = ui_->reverseTempEdit->text().trimmed() + ' ' + degrees();
    return q(planner::describeHumidity(answer, *wanted, temperatureText.toStdString()));
}

void MovementPlannerWindow::showAnswer(QLabel *label, const QString &title, const std::string &text)
{
    // A screen reader hears the answer itself; an empty one keeps the
    // label's caption.
    if (!label->property("caption").isValid())
        label->setProperty("caption", label->accessibleName());
    const QString shown = text.empty() ? QString() : title.arg(q(text));
    if (label->text() == shown)
        return;
    label->setText(shown);
    label->setAccessibleName(shown.isEmpty() ? label->property("caption").toString() : shown);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void MovementPlannerWindow::showMessage(const QString &note, const QStringList &problems)
{
    QPalette palette = QApplication::palette(ui_->messageLine);
    if (!problems.isEmpty()) {
        const bool dark = palette.color(QPalette::Window).lightness() < 128;
        palette.setColor(QPalette::WindowText, dark ? QColor(255, 120, 120) : QColor(170, 0, 0));
    }
    ui_->messageLine->setPalette(palette);
    // Without problems, the note (an extrapolation) or nothing.
    const QString text = problems.isEmpty() ? note : tr("Check: %1.").arg(problems.join("; "));
    if (text == ui_->messageLine->text())
        return;
    showAnswer(ui_->messageLine, QStringLiteral("%1"), text.toStdString());
    // A fault found is said at once, wherever the focus is.
    if (!problems.isEmpty()) {
        QAccessibleEvent alert(ui_->messageLine, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

QString MovementPlannerWindow::messageText() const
{
    return ui_->messageLine->text();
}

void MovementPlannerWindow::clearResults()
{
    ui_->resultsTable->setRowCount(0);
    for (QLabel *label : {ui_->swingLabel, ui_->panelAnswerLabel, ui_->breadboardAnswerLabel, ui_->openingAnswerLabel})
        showAnswer(label, QString(), {});
    // No stale width may stay on the chart either, not even for a moment.
    logPanel_->showBoard(std::nullopt);
    showChart();
    for (QPushButton *button : {ui_->copyButton, ui_->saveButton, ui_->printButton})
        button->setEnabled(false);
}

void MovementPlannerWindow::showResults(const planner::Plan &)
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
    if (table->columnCount() != header.size()) {
        table->setColumnCount(static_cast<int>(header.size()));
        table->setHorizontalHeaderLabels(header);
    }
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const QStringList &cells = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < cells.size(); ++column) {
            QTableWidgetItem *item = table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(column <= 1 ? Qt::AlignLeft | Qt::AlignVCenter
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
    showAnswer(ui_->swingLabel, tr("Seasonal swing: %1."), report.swing);
    showAnswer(ui_->panelAnswerLabel, tr("Panel in a groove: %1"), report.panel);
    showAnswer(ui_->breadboardAnswerLabel, tr("Breadboard end: %1"), report.breadboard);
    showAnswer(ui_->openingAnswerLabel, tr("Fit an opening: %1"), report.opening);
    chartTimer_.start();
    for (QPushButton *button : {ui_->copyButton, ui_->saveButton, ui_->printButton})
        button->setEnabled(true);
}

void MovementPlannerWindow::showChart()
{
    chartTimer_.stop();
    SeasonChart chart;
    if (plan_)
        chart = plannerChart(*plan_, lengthUnit());
    else
        chart.title = tr("Width through the seasons");
    ui_->widthChart->setChart(chart);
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
              "8 1/4, 8-1/4, 3 5/16\". Results in inches show a decimal and a 1/64 fraction. Sizes and changes "
              "take the nearest 1/64; the answers you cut or mark to round the safe way: clearances, gaps, the "
              "peg's room and slot lengths round up to the next 1/64, widths to cut and the depth a panel keeps "
              "in its groove round down.\n\n"
              "Cut: the growth rings meet the face at an angle θ (0 flatsawn, 45 riftsawn, 90 quartersawn). The "
              "width moves with S(θ) = S_T·cos²θ + S_R·sin²θ and the thickness with the complementary angle, S_T "
              "and S_R being the species' tangential and radial totals. Source: J. D. MacLean, Effect of direction "
              "of growth rings on the relative amount of shrinkage in width and thickness of lumber, Report R1473, "
              "USDA Forest Products Laboratory, Madison, Wisconsin, 1945.\n\n"
              "Made at and Lives in: each state is a temperature and relative humidity, or a moisture content "
              "read with a meter. In the seasons table a row with a moisture content uses it, and its temperature "
              "and humidity are shown greyed as not used; clear the MC cell to use the climate. Add season copies "
              "the last row's climate, or its moisture content. To edit a cell, select it with the arrow keys and "
              "type, or press F2 or double-click it to change its text; Tab leaves the table. Moisture contents "
              "come from the Hailwood-Horrobin equation with the Wood Handbook's coefficients; lengths follow the "
              "linear shrinkage model between 30 % and oven-dry. The presets are the recommended average moisture "
              "contents for interior use of wood products in three regions of the United States, %1.\n\n"
              "Design answers: the clearance to leave at each groove bottom for a floating panel (and whether the "
              "driest season pulls it out of a groove of the given depth); the slot length for a breadboard end's "
              "outermost pegs (peg diameter plus the movement at that peg's distance from the fixed centre peg) "
              "and where in its slot the peg goes at assembly, since the board rarely moves as far outward as "
              "inward from the day it is made; and the width to cut today so that the board fits an opening with "
              "a clearance at its widest.\n\n"
              "Humidity for a moisture content: the relative humidity that keeps wood at a moisture content at a "
              "temperature, solved on the same equation.\n\n"
              "Copy and Save CSV give the states as plain numbers, one to a column (with the 1/64 fraction of "
              "each length in a column of its own), and each state's climate or moisture content.")
        .arg(PresetSource);
}

void MovementPlannerWindow::copyResults()
{
    if (results_)
        QApplication::clipboard()->setText(tabSeparatedText());
}

QString MovementPlannerWindow::suggestedCsvName() const
{
    QString species = selectedSpecies();
    // No character a file system refuses.
    species.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral(" "));
    species = species.simplified().left(80);
    if (species.isEmpty())
        species = tr("Movement plan");
    return tr("%1 %2.csv").arg(species, QDate::currentDate().toString(Qt::ISODate));
}

void MovementPlannerWindow::saveCsv()
{
    if (!results_)
        return;
    QString path =
        dialogs_.askSaveFileNameSuggesting(this, tr("Save as CSV"), tr("CSV files (*.csv)"), suggestedCsvName());
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    if (!mayWrite(dialogs_, this, path))
        return;
    // Through a new file beside it: a full disk leaves the old file as it was.
    const QByteArray bytes = csvText().toUtf8();
    if (const int error = replaceFileContents(QFile::encodeName(path).toStdString(), bytes.toStdString()))
        throw AppError(
            tr("Unable to write to %1: %2").arg(path, QString::fromStdString(systemErrorText(error))).toStdString());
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
    if (!results_ || !plan_)
        return;
    const SeasonChart chart = plannerChart(*plan_, lengthUnit());
    printShopCard(printer, *results_, &chart);
}

QSize MovementPlannerWindow::sizeHint() const
{
    const QSize scrolled = ui_->contentsArea->sizeHint();
    const QSize whole = ui_->contentsWidget->sizeHint() +
                        QSize(2 * ui_->contentsArea->frameWidth(), 2 * ui_->contentsArea->frameWidth());
    return QWidget::sizeHint() + (whole - scrolled).expandedTo(QSize(0, 0));
}

void MovementPlannerWindow::placeBeside(const QWidget *main)
{
    // The sizes the content asks for once its style and fonts are set.
    ensurePolished();
    for (QWidget *child : findChildren<QWidget *>())
        child->ensurePolished();
    ui_->contentsWidget->layout()->activate();
    layout()->activate();
    const QScreen *screen = main ? main->screen() : this->screen();
    const QRect available = screen->availableGeometry();
    // The frame the window manager adds, as the main window shows it.
    const QSize frame = main ? main->frameGeometry().size() - main->size() : QSize();
    QSize size = sizeHint().expandedTo(minimumSizeHint());
    size = size.boundedTo(available.size() - frame);
    resize(size);
    if (!main)
        return;
    const QRect mainFrame = main->frameGeometry();
    const int width = size.width() + frame.width();
    int x = mainFrame.right() + 1;
    if (x + width > available.right() + 1)
        x = mainFrame.left() - width; // to the left instead
    if (x < available.left())
        x = available.right() + 1 - width; // over as little of it as fits
    x = std::max(x, available.left());
    const int y = std::clamp(mainFrame.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - size.height() - frame.height()));
    move(x, y);
}
