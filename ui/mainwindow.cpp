#include "ui/mainwindow.h"

#include "core/floatcheck.h"
#include "core/numberformat.h"
#include "data/mainwindowsettings.h"
#include "data/settings.h"
#include "data/settingslocation.h"
#include "ui/aboutdialog.h"
#include "ui/closeonsignal.h"
#include "ui/creditsdialog.h"
#include "ui/displaytext.h"
#include "ui/emctabledialog.h"
#include "ui/fontscale.h"
#include "ui/handler.h"
#include "ui/mainwindowchoices.h"
#include "ui/mainwindowspecies.h"
#include "ui/movementplannerwindow.h"
#include "ui/piecewindow.h"
#include "ui/radiogroup.h"
#include "ui/resultsdialog.h"
#include "ui/shrinkagegraphdialog.h"
#include "ui/shrinkagetabledialog.h"
#include "ui/userguidewindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLayout>
#include <algorithm>
#include <functional>
#include <new>

namespace {

// Builds the form on `window` and hands over its number fields.
MainWindowEdits setUpForm(Ui::MainWindow &form, QMainWindow *window)
{
    form.setupUi(window);
    return {form.initialTemperatureEdit,      form.initialHumidityEdit,
            form.initialMoistureEdit,         form.initialRadialLengthEdit,
            form.initialTangentialLengthEdit, form.finalTemperatureEdit,
            form.finalHumidityEdit,           form.finalMoistureEdit};
}

// An input that can be typed into shows the window colour, one that cannot
// the face colour of a button.
void setInputState(QWidget *edit, bool on)
{
    const QColor colour = QApplication::palette(edit).color(on ? QPalette::Base : QPalette::Button);
    QPalette palette = edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    edit->setPalette(palette);
    edit->setEnabled(on);
}

} // namespace

MainWindow::MainWindow(MainWindowFiles files, ProgramPrinter printer, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::MainWindow>()), files_(std::move(files)), printer_(std::move(printer)),
      dialogs_(dialogs), windows_(state_, printer_, dialogs_, this),
      fields_(setUpForm(*ui_, this), state_, *this, dialogs_), printOptions_(state_, printer_, dialogs_, *this)
{
    ui_->centralWidget->setFixedSize(754, 380);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    woodGroup_ = makeRadioGroup(this, {ui_->hardwoodsButton, ui_->softwoodsButton, ui_->importedButton});
    modeSelector_ = makeRadioGroup(this, {ui_->temperatureHumidityButton, ui_->moistureButton});
    temperatureGroup_ = makeRadioGroup(this, {ui_->celsiusButton, ui_->fahrenheitButton});
    calculationsGroup_ = makeRadioGroup(
        this, {ui_->initialFinalButton, ui_->shrinkageTableButton, ui_->shrinkageGraphButton, ui_->emcTableButton});

    fields_.setUp();

    ui_->woodList->setUniformItemSizes(true);
    ui_->woodList->setAccessibleName(tr("Species"));

    // The designed state: item 0 of the mode selector, nothing else chosen,
    // tooltips off until set-up turns them on.
    ui_->temperatureHumidityButton->setChecked(true);
    ui_->modeSelector->setToolTip(QString());

    connectHandlers();
    try {
        loadSettingsAndSpecies();
    } catch (const std::exception &error) {
        reportError(dialogs_, this, error);
    }
    scaleForFont(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::connectHandlers()
{
    auto onSelect = [this](QButtonGroup *group, void (MainWindow::*handler)()) {
        connect(group, &QButtonGroup::idToggled, this, guarded(dialogs_, this, [this, handler](int, bool checked) {
                    if (checked)
                        (this->*handler)();
                }));
    };
    onSelect(woodGroup_, &MainWindow::chooseWoodGroup);
    onSelect(modeSelector_, &MainWindow::chooseMode);
    onSelect(temperatureGroup_, &MainWindow::chooseTemperatureScale);
    onSelect(calculationsGroup_, &MainWindow::chooseCalculation);

    connect(ui_->woodList, &QListWidget::itemSelectionChanged, this,
            guarded(dialogs_, this, [this] { chooseSpecies(); }));
    connect(ui_->initialRadialLengthEdit, &SpinEdit::exited, this,
            guarded(dialogs_, this, [this] { acceptInitialRadialLength(); }));
    connect(ui_->initialTangentialLengthEdit, &SpinEdit::exited, this,
            guarded(dialogs_, this, [this] { acceptInitialTangentialLength(); }));
    connect(ui_->computeButton, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { compute(); }));

    const std::pair<QAction *, std::function<void()>> commands[] = {
        {ui_->printerFontAction, [this] { printOptions_.choosePrinterFont(); }},
        {ui_->printerSetupAction, [this] { printOptions_.setUpPrinter(); }},
        {ui_->exitAction, [this] { exitProgram(); }},
        {ui_->tableFontAction, [this] { printOptions_.chooseTableFont(); }},
        {ui_->tablePrinterSetupAction, [this] { printOptions_.setUpTablePrinter(); }},
        {ui_->userGuideAction, [this] { showUserGuide(); }},
        {ui_->creditsAction, [this] { showCredits(); }},
        {ui_->aboutAction, [this] { showAbout(); }},
        {ui_->movementPlannerAction, [this] { showMovementPlanner(); }},
    };
    for (const auto &[action, handler] : commands)
        connect(action, &QAction::triggered, this, guarded(dialogs_, this, handler));
    QAction *pieces = ui_->toolsMenu->addAction(tr("&Piece Planner..."), this,
                                                guarded(dialogs_, this, [this] { showPiecePlanner(); }));
    pieces->setObjectName("piecePlannerAction");
    pieces->setShortcut(tr("Ctrl+Shift+M"));
}

void MainWindow::loadSettingsAndSpecies()
{
    // Without memory for the settings the defaults serve, and the species
    // are still read.
    Settings settings;
    try {
        settings = loadSettings(files_.settingsPath);
    } catch (const std::bad_alloc &error) {
        reportError(dialogs_, this, error);
    }
    takeSettings(settings, state_);

    loadSpeciesTables(species_, files_.speciesDirectory);

    ui_->modeSelector->setToolTip(tr("Choose Temperature & RH vs Moisture Content"));
    selectMode(TemperatureHumidityInput);
    selectTemperature(state_.celsius ? CelsiusScale : FahrenheitScale);
    ui_->temperatureGroup->setEnabled(true);
    selectCalculation(InitialFinalCalculation);
    selectWoodGroup(NoChoice);
    state_.initialRadialLength = 1.0f;
    state_.initialTangentialLength = 1.0f;
    refreshControls();
    restoreLastInputs();
}

void MainWindow::saveSettings()
{
    if (files_.makeSettingsFolder)
        makeSettingsFolder(files_.settingsPath);
    ::saveSettings(files_.settingsPath, settingsOf(state_));
    // A window whose start failed shows no inputs of the user's: the last
    // ones stay in the file.
    if (inputsRestored_)
        saveMainWindowSettings(files_.settingsPath, lastInputs());
}

void MainWindow::commitSettings()
{
    try {
        saveSettings();
    } catch (const std::exception &error) {
        reportError(dialogs_, this, error);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing is never vetoed; a failed save is reported and the program ends.
    // A piece with unsaved changes is asked about first: Cancel keeps the
    // program open with nothing lost.
    if (!closed_ && piecePlanner_ && piecePlanner_->isVisible() && !piecePlanner_->close()) {
        event->ignore();
        return;
    }
    if (!closed_) {
        closed_ = true;
        try {
            saveSettings();
        } catch (const std::exception &error) {
            reportClosingError(dialogs_, this, error);
        }
        // The planner goes with the main window; it keeps its own inputs.
        if (planner_) {
            planner_->setProperty(ClosingOnSignal, property(ClosingOnSignal));
            planner_->close();
        }
    }
    event->accept();
}

void MainWindow::reportSettingsMove()
{
    if (!files_.settingsMovedFrom.empty())
        dialogs_.showMessage(this, tr("Tarvello cannot write to %1, so its settings now live in %2.")
                                       .arg(QString::fromStdString(files_.settingsMovedFrom),
                                            QString::fromStdString(files_.settingsPath)));
}

void MainWindow::reportTruncatedSpeciesFiles()
{
    for (const TruncatedFile &file : species_.truncated)
        dialogs_.showMessage(this, tr("%1 lists more species than Tarvello can hold: the first %2 lines were read and "
                                      "%3 lines were left out")
                                       .arg(QString::fromStdString(file.fileName))
                                       .arg(MaxSpeciesPerGroup)
                                       .arg(file.linesLeftOut));
}

MainWindowInputs MainWindow::inputs() const
{
    return fields_.read();
}

int MainWindow::woodGroupIndex() const
{
    return woodGroup_->checkedId();
}
int MainWindow::modeIndex() const
{
    return modeSelector_->checkedId();
}
int MainWindow::temperatureIndex() const
{
    return temperatureGroup_->checkedId();
}
int MainWindow::calculationIndex() const
{
    return calculationsGroup_->checkedId();
}
void MainWindow::selectWoodGroup(int item)
{
    selectRadio(woodGroup_, item);
}
void MainWindow::selectMode(int item)
{
    selectRadio(modeSelector_, item);
}
void MainWindow::selectTemperature(int item)
{
    selectRadio(temperatureGroup_, item);
}
void MainWindow::selectCalculation(int item)
{
    selectRadio(calculationsGroup_, item);
}

void MainWindow::refreshControls()
{
    const bool temperatureMode = modeIndex() == TemperatureHumidityInput;
    for (QWidget *edit :
         {static_cast<QWidget *>(ui_->initialTemperatureEdit), static_cast<QWidget *>(ui_->initialHumidityEdit),
          static_cast<QWidget *>(ui_->finalTemperatureEdit), static_cast<QWidget *>(ui_->finalHumidityEdit)})
        setInputState(edit, temperatureMode);
    setInputState(ui_->initialMoistureEdit, !temperatureMode);
    setInputState(ui_->finalMoistureEdit, !temperatureMode);
    for (QLabel *label :
         {ui_->initialTemperatureLabel, ui_->initialHumidityLabel, ui_->finalTemperatureLabel, ui_->finalHumidityLabel})
        label->setEnabled(temperatureMode);
    ui_->initialMoistureLabel->setEnabled(!temperatureMode);
    ui_->finalMoistureLabel->setEnabled(!temperatureMode);
    state_.temperatureHumidityMode = temperatureMode;
    ui_->temperatureGroup->setEnabled(temperatureMode);

    const QString caption = tr("Temperature (%1)").arg(temperatureUnit(state_.celsius));
    ui_->initialTemperatureLabel->setText(caption);
    ui_->finalTemperatureLabel->setText(caption);
    fields_.nameForScreenReaders();

    ui_->initialRadialLengthEdit->setText(fixed(state_.initialRadialLength, 1, 3));
    ui_->initialTangentialLengthEdit->setText(fixed(state_.initialTangentialLength, 1, 3));

    const int calculation = calculationIndex();
    ui_->initialPanel->setVisible(calculation != EmcTableCalculation);
    ui_->modeSelector->setVisible(calculation != EmcTableCalculation);
    switch (calculation) {
    case InitialFinalCalculation:
        ui_->finalPanel->setVisible(true);
        break;
    case ShrinkageTableCalculation:
    case EmcTableCalculation:
        ui_->finalPanel->setVisible(false);
        break;
    case ShrinkageGraphCalculation:
        ui_->finalPanel->setVisible(true);
        setInputState(ui_->finalTemperatureEdit, true);
        setInputState(ui_->finalHumidityEdit, false);
        setInputState(ui_->finalMoistureEdit, false);
        ui_->temperatureGroup->setEnabled(true);
        break;
    default:
        break;
    }
}

void MainWindow::chooseWoodGroup()
{
    const int group = woodGroupIndex();
    if (group < 0 || group >= WoodGroupCount)
        return;
    listSpecies(*ui_->woodList, species_.group(group));
}

void MainWindow::chooseSpecies()
{
    const int group = woodGroupIndex();
    if (group < 0 || group >= WoodGroupCount)
        return;
    // With no line selected there is nothing to look up: the selection stays.
    if (const std::optional<WoodSpecies> species = selectedSpecies(*ui_->woodList, species_.group(group)))
        useSpecies(state_, *species);
}

void MainWindow::chooseMode()
{
    refreshControls();
}

void MainWindow::chooseCalculation()
{
    refreshControls();
}

void MainWindow::chooseTemperatureScale()
{
    const int item = temperatureIndex();
    if (item == CelsiusScale)
        state_.celsius = true;
    else if (item == FahrenheitScale)
        state_.celsius = false;
    refreshControls();
}

// A length that is not a number is not stored as 0: the field keeps the
// text, and Compute names the field.
void MainWindow::acceptInitialRadialLength()
{
    if (ui_->initialRadialLengthEdit->holdsNumber())
        state_.initialRadialLength = floatcheck::toSingle(ui_->initialRadialLengthEdit->value());
}

void MainWindow::acceptInitialTangentialLength()
{
    if (ui_->initialTangentialLengthEdit->holdsNumber())
        state_.initialTangentialLength = floatcheck::toSingle(ui_->initialTangentialLengthEdit->value());
}

void MainWindow::compute()
{
    const int calculation = calculationIndex();
    if (calculation != EmcTableCalculation && state_.selectedWoodName.isEmpty()) {
        dialogs_.showMessage(this, tr("A wood needs to be selected first"));
        return;
    }
    if (!fields_.readable())
        return;
    // Compute may come without the focus leaving a field (a shortcut, a
    // screen reader's action): the ranges apply as they do on leaving.
    fields_.applyRanges();
    if (!fields_.temperaturesPossible())
        return;
    // A result for a temperature outside the range the equation was fitted
    // for is an extrapolation: the result window's title says so.
    const auto noteExtrapolation = [this](QWidget &window) {
        if (fields_.temperatureExtrapolated())
            window.setWindowTitle(tr("%1 (extrapolated: a temperature is %2)")
                                      .arg(window.windowTitle(), state_.celsius ? tr("outside 0 to 90 deg C")
                                                                                : tr("outside 30 to 210 deg F")));
    };
    // Each result window lives from its calculation until it closes; after a
    // fault it is released unshown.
    switch (calculation) {
    case InitialFinalCalculation: {
        const auto window = windows_.newResultsDialog();
        window->computeInitialFinal(inputs());
        noteExtrapolation(*window);
        windows_.showModal(*window);
        break;
    }
    case ShrinkageTableCalculation: {
        const auto window = windows_.newShrinkageTableDialog();
        window->computeShrinkageTable(inputs());
        noteExtrapolation(*window);
        windows_.showModal(*window);
        break;
    }
    case ShrinkageGraphCalculation: {
        const auto window = windows_.newShrinkageGraphDialog();
        window->computeShrinkageGraph(inputs());
        noteExtrapolation(*window);
        windows_.showModal(*window);
        break;
    }
    case EmcTableCalculation: {
        const auto window = windows_.newEmcTableDialog();
        window->computeEmcTable();
        windows_.showModal(*window);
        break;
    }
    default:
        break;
    }
    refreshControls();
}

void MainWindow::exitProgram()
{
    close();
}
void MainWindow::showUserGuide()
{
    // One guide window, made on first use and kept beside the main window.
    auto *guide = findChild<UserGuideWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!guide)
        guide = new UserGuideWindow(this);
    guide->show();
    guide->raise();
    guide->activateWindow();
}
void MainWindow::showCredits()
{
    windows_.showModal(*windows_.newCreditsDialog());
}
void MainWindow::showAbout()
{
    windows_.showModal(*windows_.newAboutDialog());
}

void MainWindow::showPiecePlanner(const QString &path)
{
    if (!piecePlanner_) {
        const QString settingsFolder = QFileInfo(QString::fromStdString(files_.settingsPath)).absolutePath();
        piecePlanner_ = std::make_unique<PieceWindow>(species_, printer_, dialogs_,
                                                      settingsFolder + "/TarvelloRecentPieces.txt", this);
    }
    piecePlanner_->show();
    piecePlanner_->raise();
    piecePlanner_->activateWindow();
    if (!path.isEmpty())
        piecePlanner_->openFile(path);
}

void MainWindow::showMovementPlanner()
{
    // The planner writes its inputs to the settings file when it closes,
    // which may be before the program's own save makes the folder.
    if (!planner_ && files_.makeSettingsFolder)
        makeSettingsFolder(files_.settingsPath);
    if (!planner_) {
        planner_ = std::make_unique<MovementPlannerWindow>(species_, state_.celsius, printer_, dialogs_,
                                                           files_.settingsPath, this);
        planner_->placeBeside(this);
    }
    planner_->show();
    planner_->raise();
    planner_->activateWindow();
}

MainWindowSettings MainWindow::lastInputs() const
{
    MainWindowSettings settings;
    settings.woodGroup = woodGroupIndex();
    settings.species = state_.selectedWoodName.toStdString();
    settings.mode = modeIndex() == MoistureContentInput ? MoistureContentInput : TemperatureHumidityInput;
    settings.calculation = std::max(calculationIndex(), int(InitialFinalCalculation));
    fields_.storeTexts(settings);
    return settings;
}

void MainWindow::restoreLastInputs()
{
    MainWindowSettings settings;
    try {
        settings = loadMainWindowSettings(files_.settingsPath);
    } catch (const std::bad_alloc &error) {
        reportError(dialogs_, this, error);
    }
    inputsRestored_ = true;
    if (!settings.present)
        return;
    selectMode(settings.mode);
    selectCalculation(settings.calculation);
    selectWoodGroup(settings.woodGroup);
    restoreSpecies(QString::fromStdString(settings.species));
    fields_.restoreTexts(settings);
    // The lengths are taken as on leaving their fields; a length the model
    // cannot hold (1e40) leaves the default.
    try {
        acceptInitialRadialLength();
    } catch (const AppError &) {
    }
    try {
        acceptInitialTangentialLength();
    } catch (const AppError &) {
    }
    refreshControls();
}

void MainWindow::restoreSpecies(const QString &name)
{
    if (name.isEmpty())
        return;
    // The line of the group shown, selected as a click selects it.
    const QList<QListWidgetItem *> lines = ui_->woodList->findItems(name, Qt::MatchExactly);
    if (!lines.isEmpty()) {
        ui_->woodList->setCurrentItem(lines.first());
        return;
    }
    // Picked in another group before this one was shown: the species is
    // still the one the calculations use, as it was when the window closed.
    if (const std::optional<WoodSpecies> species = speciesNamed(species_, name))
        useSpecies(state_, *species);
}
