#include "ui/movementplannerwindow.h"

#include "core/apperror.h"
#include "core/planner.h"
#include "core/plannerreport.h"
#include "ui/climatelogpanel.h"
#include "ui/fieldreading.h"
#include "ui/handler.h"
#include "ui/madeatpresets.h"
#include "ui/plannerchart.h"
#include "ui/plannerformreader.h"
#include "ui/plannerhelp.h"
#include "ui/plannerinputs.h"
#include "ui/planneroutputs.h"
#include "ui/plannerresultsview.h"
#include "ui/plannerunits.h"
#include "ui/seasonseditor.h"
#include "ui/woodspeciespicker.h"
#include "ui_movementplannerwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QScreen>

#include <algorithm>

namespace {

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
    : QWidget(parent, Qt::Window), ui_(std::make_unique<Ui::MovementPlannerWindow>()), dialogs_(dialogs),
      settingsPath_(std::move(settingsPath))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(plannerAccessible);
        return true;
    }();
    (void)factoryInstalled;
    ui_->setupUi(this);
    // The lists of a few short choices are as wide as their longest choice,
    // which a translation may make longer than the English one; the presets'
    // long region names share the room left (their list shows them whole).
    for (QComboBox *combo : {ui_->unitCombo, ui_->cutCombo, ui_->madeAtModeCombo, ui_->temperatureUnitCombo})
        combo->setSizePolicy(QSizePolicy::Minimum, combo->sizePolicy().verticalPolicy());
    speciesPicker_ =
        new WoodSpeciesPicker(species,
                              {ui_->speciesFilterEdit, ui_->speciesList, ui_->customRadialLabel, ui_->customRadialEdit,
                               ui_->customTangentialLabel, ui_->customTangentialEdit},
                              this);
    seasonsEditor_ = new SeasonsEditor(ui_->seasonsTable, ui_->addSeasonButton, ui_->removeSeasonButton, this);
    units_ = std::make_unique<PlannerUnits>(
        PlannerUnitControls{ui_->unitCombo,
                            ui_->temperatureUnitCombo,
                            {ui_->widthEdit, ui_->thicknessEdit, ui_->grooveDepthEdit, ui_->pegDiameterEdit,
                             ui_->pegDistanceEdit, ui_->openingEdit, ui_->clearanceEdit},
                            {ui_->widthLabel, ui_->thicknessLabel, ui_->grooveDepthLabel, ui_->pegDiameterLabel,
                             ui_->pegDistanceLabel, ui_->openingLabel, ui_->clearanceLabel},
                            {ui_->madeAtTemperatureEdit, ui_->reverseTemperatureEdit},
                            ui_->madeAtTemperatureLabel,
                            ui_->reverseTemperatureLabel,
                            seasonsEditor_});
    inputs_ = std::make_unique<PlannerInputs>(*ui_, *speciesPicker_, *seasonsEditor_, *units_);
    reader_ = std::make_unique<PlannerFormReader>(*ui_, *speciesPicker_, *seasonsEditor_, *inputs_, *units_);
    resultsView_ = std::make_unique<PlannerResultsView>(
        PlannerResultsControls{ui_->resultsTable,
                               ui_->swingLabel,
                               ui_->panelAnswerLabel,
                               ui_->breadboardAnswerLabel,
                               ui_->openingAnswerLabel,
                               ui_->messageLine,
                               ui_->widthChart,
                               {ui_->copyButton, ui_->saveButton, ui_->printButton}},
        dialogs_, this, [this] { return chart(); });
    outputs_ = std::make_unique<PlannerOutputs>(std::move(printer), dialogs_, this);
    logPanel_ = new ClimateLogPanel(dialogs_, ui_->livesInBox);
    ui_->livesInLayout->addWidget(logPanel_);
    logPanel_->onSeasons([this](const std::vector<PlannerSeasonSettings> &seasons) { replaceSeasons(seasons); });
    logPanel_->acceptDropsOn(this);
    updating_ = true;
    units_->chooseTemperatureUnit(celsius);
    units_->takeTemperaturesAs(celsius);
    units_->chooseLengthUnit(!celsius);
    units_->takeLengthsAsChosen();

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

    MadeAtPresets::fill(ui_->presetCombo);
    connectInputs();

    const PlannerSettings saved = loadPlannerSettings(settingsPath_);
    applyInputs(saved.present ? saved : inputs_->defaults());
    updating_ = false;
    recompute();
    ui_->seasonsTable->resizeColumnsToContents();
    ui_->seasonsTable->horizontalHeader()->setSectionResizeMode(SeasonsEditor::Name, QHeaderView::Stretch);
}

MovementPlannerWindow::~MovementPlannerWindow() = default;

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
    connect(speciesPicker_, &WoodSpeciesPicker::changed, this, recomputeGuarded);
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
    inputs_->showCut();
    recompute();
}

void MovementPlannerWindow::madeAtModeChanged()
{
    inputs_->showMadeAtMode();
    recompute();
}

void MovementPlannerWindow::presetChosen()
{
    const std::optional<float> moisture = MadeAtPresets::chosen(ui_->presetCombo);
    if (!moisture)
        return;
    updating_ = true;
    inputs_->chooseMadeAtMoisture(*moisture);
    updating_ = false;
    madeAtModeChanged();
}

void MovementPlannerWindow::showPreset()
{
    // A preset stays shown only while the made-at state is its moisture
    // content.
    const std::optional<float> preset = MadeAtPresets::chosen(ui_->presetCombo);
    if (!preset)
        return;
    const std::optional<double> moisture = parseFieldNumber(ui_->madeAtMoistureEdit->text(), false);
    if (!inputs_->madeAtByMoisture() || !moisture || static_cast<float>(*moisture) != *preset)
        ui_->presetCombo->setCurrentIndex(0);
}

void MovementPlannerWindow::unitChanged()
{
    if (units_->lengthUnitChanged()) {
        // The lengths keep their size: each readable one is converted.
        updating_ = true;
        units_->convertLengths();
        updating_ = false;
    }
    recompute();
}

void MovementPlannerWindow::temperatureUnitChanged()
{
    if (units_->temperatureUnitChanged()) {
        updating_ = true;
        units_->convertTemperatures();
        updating_ = false;
    }
    recompute();
}

PlannerSettings MovementPlannerWindow::inputs() const
{
    return inputs_->read();
}

void MovementPlannerWindow::applyInputs(const PlannerSettings &settings)
{
    const bool wasUpdating = updating_;
    updating_ = true;
    inputs_->apply(settings);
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

void MovementPlannerWindow::recompute()
{
    if (updating_)
        return;
    units_->showCaptions();
    showPreset();
    FieldReading reading;
    const PlannerForm read = reader_->read(reading);
    showAnswer(ui_->reverseAnswerLabel, QStringLiteral("%1"), read.humidity.toStdString());

    results_.reset();
    plan_.reset();
    planner::Board board;
    if (read.species && read.width && read.thickness && read.angle && read.madeAt && read.seasons) {
        board = {read.species->radial, read.species->tangential, *read.angle, *read.width, *read.thickness};
        try {
            plan_ = planner::makePlan(board, *read.madeAt, *read.seasons, units_->celsius());
        } catch (const AppError &error) {
            reading.addProblem(tr("These climates give no moisture content (%1)").arg(q(error.message())));
        }
    }
    const QString cut = inputs_->cutName();
    planner::Report report;
    if (plan_) {
        // A fault while typing (an overflow) is told like a bad field, never
        // in a box, and leaves no results behind.
        try {
            report =
                planner::describePlan(*plan_, board,
                                      {read.species->text.toStdString(), cut.toStdString(),
                                       read.madeAtText.toStdString(), reportDay().toString(Qt::ISODate).toStdString()},
                                      units_->lengthUnit());
            planner::answerDesign(*plan_, read.design, units_->lengthUnit(), report);
        } catch (const AppError &error) {
            reading.addProblem(tr("These inputs give no result (%1)").arg(q(error.message())));
            plan_.reset();
        }
    }
    resultsView_->showMessage(reading.problems().isEmpty() && !reading.notes().isEmpty()
                                  ? tr("Note: %1.").arg(reading.notes().join("; "))
                                  : QString(),
                              reading.problems());
    if (!plan_) {
        clearResults();
        return;
    }
    report.humidity = read.humidity.toStdString();
    report.climateLog = logPanel_->reportText();
    logPanel_->showBoard(
        ClimateYearChart::Board{plan_->madeAt.emc, plan_->madeAt.width, plan_->widthShrinkage, units_->lengthName()});
    results_ = std::move(report);
    resultsView_->show(*results_);
    growToShowResults();
}

QString MovementPlannerWindow::messageText() const
{
    return resultsView_->messageText();
}

void MovementPlannerWindow::clearResults()
{
    // No stale width may stay on the chart either, not even for a moment.
    logPanel_->showBoard(std::nullopt);
    resultsView_->clear();
}

SeasonChart MovementPlannerWindow::chart() const
{
    return plan_ ? plannerChart(*plan_, units_->lengthUnit()) : emptyPlannerChart();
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
    return PlannerHelp::text();
}

void MovementPlannerWindow::copyResults()
{
    if (results_)
        PlannerOutputs::copy(*results_);
}

QString MovementPlannerWindow::suggestedCsvName() const
{
    return PlannerOutputs::suggestedCsvName(selectedSpecies(), reportDay());
}

void MovementPlannerWindow::setReportDate(const QDate &date)
{
    reportDate_ = date;
    recompute();
}

QDate MovementPlannerWindow::reportDay() const
{
    return reportDate_.isValid() ? reportDate_ : QDate::currentDate();
}

void MovementPlannerWindow::saveCsv()
{
    if (results_)
        outputs_->saveCsv(*results_, suggestedCsvName());
}

void MovementPlannerWindow::printCard()
{
    if (results_ && plan_)
        outputs_->printCard(*results_, chart());
}

void MovementPlannerWindow::paintCard(QPrinter &printer) const
{
    if (results_ && plan_)
        PlannerOutputs::paintCard(printer, *results_, chart());
}

QSize MovementPlannerWindow::sizeHint() const
{
    const QSize scrolled = ui_->contentsArea->sizeHint();
    const QSize whole = ui_->contentsWidget->sizeHint() +
                        QSize(2 * ui_->contentsArea->frameWidth(), 2 * ui_->contentsArea->frameWidth());
    return QWidget::sizeHint() + (whole - scrolled).expandedTo(QSize(0, 0));
}

void MovementPlannerWindow::growToShowResults()
{
    if (!isVisible() || size() != givenSize_)
        return;
    ui_->contentsWidget->layout()->activate();
    layout()->activate();
    const QRect available = screen()->availableGeometry();
    const int frameWidth = frameGeometry().width() - width();
    const int wanted = std::min(sizeHint().width(), available.width() - frameWidth);
    if (wanted <= width())
        return;
    // Kept on the screen: moved left as far as the new width needs.
    const int beyond = frameGeometry().left() + wanted + frameWidth - (available.right() + 1);
    if (beyond > 0)
        move(std::max(available.left(), x() - beyond), y());
    resize(wanted, height());
    givenSize_ = size();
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
    const QSize frame = main ? main->frameGeometry().size() - main->size() : QSize(0, 0);
    QSize size = sizeHint().expandedTo(minimumSizeHint());
    size = size.boundedTo(available.size() - frame);
    resize(size);
    givenSize_ = size;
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
