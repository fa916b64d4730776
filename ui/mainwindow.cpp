#include "ui/mainwindow.h"

#include "ui/fontscale.h"
#include "ui/aboutdialog.h"
#include "ui/closeonsignal.h"
#include "ui/creditsdialog.h"
#include "ui/displaytext.h"
#include "ui/emctabledialog.h"
#include "core/floatcheck.h"
#include "ui/handler.h"
#include "data/mainwindowsettings.h"
#include "core/inputlimits.h"
#include "ui/movementplannerwindow.h"
#include "ui/piecewindow.h"
#include "core/numberformat.h"
#include "printing/printjob.h"
#include "ui/resultsdialog.h"
#include "data/settings.h"
#include "data/settingslocation.h"
#include "ui/shrinkagegraphdialog.h"
#include "ui/shrinkagetabledialog.h"
#include "ui_mainwindow.h"
#include "ui/userguidewindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLayout>
#include <QPageLayout>
#include <QPrinter>
#include <algorithm>
#include <new>

namespace {

enum Mode { TemperatureRH = 0 };
enum Calculation { InitialFinal = 0, ShrinkageTable = 1, ShrinkageGraph = 2, EMCTable = 3 };

QButtonGroup *makeGroup(QObject *owner, std::initializer_list<QAbstractButton *> items)
{
    auto *group = new QButtonGroup(owner);
    int id = 0;
    for (QAbstractButton *item : items)
        group->addButton(item, id++);
    return group;
}

// Selects item `item` of a radio group, or clears it for -1. Clearing fires
// nothing; selecting fires the group's handler through idToggled.
void select(QButtonGroup *group, int item)
{
    if (item >= 0 && group->button(item)) {
        group->button(item)->setChecked(true);
        return;
    }
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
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

std::vector<MainWindow::InputField> MainWindow::inputFields() const
{
    // In the order the focus visits them, so that the first faulty field
    // named is the first the user meets.
    const QString degrees = temperatureUnit(state_.celsius);
    const QString percent = QStringLiteral("%");
    return {
        {ui_->initialTemperatureEdit, tr("Initial temperature"), degrees},
        {ui_->initialHumidityEdit, tr("Initial relative humidity"), percent},
        {ui_->initialMoistureEdit, tr("Initial moisture content"), percent},
        {ui_->initialRadialLengthEdit, tr("Initial radial length"), {}},
        {ui_->initialTangentialLengthEdit, tr("Initial tangential length"), {}},
        {ui_->finalTemperatureEdit, tr("Final temperature"), degrees},
        {ui_->finalHumidityEdit, tr("Final relative humidity"), percent},
        {ui_->finalMoistureEdit, tr("Final moisture content"), percent},
    };
}

MainWindow::MainWindow(MainWindowFiles files, ProgramPrinter printer, Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::MainWindow>()), files_(std::move(files)), printer_(std::move(printer)),
      dialogs_(dialogs), windows_(state_, printer_, dialogs_, this)
{
    ui_->setupUi(this);
    ui_->centralWidget->setFixedSize(754, 380);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    woodGroup_ = makeGroup(this, {ui_->hardwoodsButton, ui_->softwoodsButton, ui_->importedButton});
    modeSelector_ = makeGroup(this, {ui_->temperatureHumidityButton, ui_->moistureButton});
    temperatureGroup_ = makeGroup(this, {ui_->celsiusButton, ui_->fahrenheitButton});
    calculationsGroup_ = makeGroup(
        this, {ui_->initialFinalButton, ui_->shrinkageTableButton, ui_->shrinkageGraphButton, ui_->emcTableButton});

    for (SpinEdit *temperature : {ui_->initialTemperatureEdit, ui_->finalTemperatureEdit})
        temperature->setDecimals(0);
    for (SpinEdit *edit : {ui_->initialHumidityEdit, ui_->finalHumidityEdit, ui_->initialMoistureEdit,
                           ui_->finalMoistureEdit, ui_->initialRadialLengthEdit, ui_->initialTangentialLengthEdit})
        edit->setDecimals(2);
    ui_->initialHumidityEdit->setRange(0, 100);
    ui_->finalHumidityEdit->setRange(0, 100);
    ui_->initialMoistureEdit->setRange(0, 30);
    ui_->finalMoistureEdit->setRange(0, 30);
    for (SpinEdit *edit :
         {ui_->initialTemperatureEdit, ui_->initialHumidityEdit, ui_->initialMoistureEdit, ui_->initialRadialLengthEdit,
          ui_->initialTangentialLengthEdit, ui_->finalTemperatureEdit, ui_->finalHumidityEdit, ui_->finalMoistureEdit})
        edit->setValue(0);

    for (SpinEdit *length : {ui_->initialRadialLengthEdit, ui_->initialTangentialLengthEdit})
        length->setFractionsAllowed(true);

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

    const std::pair<QAction *, void (MainWindow::*)()> commands[] = {
        {ui_->printerFontAction, &MainWindow::choosePrinterFont},
        {ui_->printerSetupAction, &MainWindow::setUpPrinter},
        {ui_->exitAction, &MainWindow::exitProgram},
        {ui_->tableFontAction, &MainWindow::chooseTableFont},
        {ui_->tablePrinterSetupAction, &MainWindow::setUpTablePrinter},
        {ui_->userGuideAction, &MainWindow::showUserGuide},
        {ui_->creditsAction, &MainWindow::showCredits},
        {ui_->aboutAction, &MainWindow::showAbout},
        {ui_->movementPlannerAction, &MainWindow::showMovementPlanner},
    };
    for (const auto &[action, handler] : commands)
        connect(action, &QAction::triggered, this,
                guarded(dialogs_, this, [this, handler = handler] { (this->*handler)(); }));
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
    applyFontSettings(settings.normalFont, state_.normalFont);
    applyFontSettings(settings.tableFont, state_.tableFont);
    state_.normalOrientation = settings.normalOrientation;
    state_.tableOrientation = settings.tableOrientation;
    state_.celsius = settings.celsius;

    loadSpeciesTables(species_, files_.speciesDirectory);

    ui_->modeSelector->setToolTip(tr("Choose Temperature & RH vs Moisture Content"));
    selectMode(0);
    selectTemperature(state_.celsius ? 0 : 1);
    ui_->temperatureGroup->setEnabled(true);
    selectCalculation(InitialFinal);
    selectWoodGroup(-1);
    state_.initialRadialLength = 1.0f;
    state_.initialTangentialLength = 1.0f;
    refreshControls();
    restoreLastInputs();
}

void MainWindow::saveSettings()
{
    Settings settings;
    settings.normalFont = fontSettingsOf(state_.normalFont);
    settings.tableFont = fontSettingsOf(state_.tableFont);
    settings.normalOrientation = state_.normalOrientation;
    settings.tableOrientation = state_.tableOrientation;
    settings.celsius = state_.celsius;
    if (files_.makeSettingsFolder)
        makeSettingsFolder(files_.settingsPath);
    ::saveSettings(files_.settingsPath, settings);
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
    // Every calculation reads the same value of a field; the text is kept,
    // without the blanks around it, for the lines that quote it.
    auto read = [](const SpinEdit *edit) { return EditReading{edit->text().trimmed(), edit->value()}; };
    MainWindowInputs inputs;
    inputs.initialTemperature = read(ui_->initialTemperatureEdit);
    inputs.initialHumidity = read(ui_->initialHumidityEdit);
    inputs.initialMoisture = read(ui_->initialMoistureEdit);
    inputs.initialRadialLength = read(ui_->initialRadialLengthEdit);
    inputs.initialTangentialLength = read(ui_->initialTangentialLengthEdit);
    inputs.finalTemperature = read(ui_->finalTemperatureEdit);
    inputs.finalHumidity = read(ui_->finalHumidityEdit);
    inputs.finalMoisture = read(ui_->finalMoistureEdit);
    return inputs;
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
    select(woodGroup_, item);
}
void MainWindow::selectMode(int item)
{
    select(modeSelector_, item);
}
void MainWindow::selectTemperature(int item)
{
    select(temperatureGroup_, item);
}
void MainWindow::selectCalculation(int item)
{
    select(calculationsGroup_, item);
}

void MainWindow::refreshControls()
{
    const bool temperatureMode = modeIndex() == TemperatureRH;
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
    // The initial and the final fields share their captions; their names
    // tell them apart for a screen reader.
    for (const InputField &field : inputFields())
        field.edit->setAccessibleName(field.unit.isEmpty() ? field.name : field.name + " (" + field.unit + ")");

    ui_->initialRadialLengthEdit->setText(fixed(state_.initialRadialLength, 1, 3));
    ui_->initialTangentialLengthEdit->setText(fixed(state_.initialTangentialLength, 1, 3));

    const int calculation = calculationIndex();
    ui_->initialPanel->setVisible(calculation != EMCTable);
    ui_->modeSelector->setVisible(calculation != EMCTable);
    switch (calculation) {
    case InitialFinal:
        ui_->finalPanel->setVisible(true);
        break;
    case ShrinkageTable:
    case EMCTable:
        ui_->finalPanel->setVisible(false);
        break;
    case ShrinkageGraph:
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
    ui_->woodList->clear();
    const SpeciesTable &table = species_.group(group);
    QStringList names;
    names.reserve(table.count);
    for (int i = 0; i < table.count; ++i)
        names << shownName(table.names[static_cast<std::size_t>(i)]);
    ui_->woodList->addItems(names);
}

void MainWindow::chooseSpecies()
{
    const int group = woodGroupIndex();
    if (group < 0 || group >= WoodGroupCount)
        return;
    // The selected line is the species, however it was selected: a screen
    // reader's select action selects a line without making it current.
    const QList<QListWidgetItem *> selected = ui_->woodList->selectedItems();
    const SpeciesTable &table = species_.group(group);
    // With no line selected there is nothing to look up: the selection stays.
    if (selected.isEmpty())
        return;
    const int index = ui_->woodList->row(selected.first());
    if (index < 0 || index >= table.count)
        return;
    const WoodSpecies species = table.entry(index);
    state_.selectedWoodName = shownName(species.name);
    state_.selectedRadialShrinkage = species.radialShrinkage;
    state_.selectedTangentialShrinkage = species.tangentialShrinkage;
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
    if (item == 0)
        state_.celsius = true;
    else if (item == 1)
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
    if (calculation != EMCTable && state_.selectedWoodName.isEmpty()) {
        dialogs_.showMessage(this, tr("A wood needs to be selected first"));
        return;
    }
    if (!inputsReadable())
        return;
    // Compute may come without the focus leaving a field (a shortcut, a
    // screen reader's action): the ranges apply as they do on leaving.
    for (const InputField &field : inputFields()) {
        if (inReach(field.edit))
            field.edit->applyRange();
    }
    if (!temperaturesPossible())
        return;
    // A result for a temperature outside the range the equation was fitted
    // for is an extrapolation: the result window's title says so.
    const auto noteExtrapolation = [this](QWidget &window) {
        for (const SpinEdit *edit : {ui_->initialTemperatureEdit, ui_->finalTemperatureEdit}) {
            if (inReach(edit) && inputlimits::outsideFittedRange(edit->value(), state_.celsius)) {
                window.setWindowTitle(tr("%1 (extrapolated: a temperature is %2)")
                                          .arg(window.windowTitle(), state_.celsius ? tr("outside 0 to 90 deg C")
                                                                                    : tr("outside 30 to 210 deg F")));
                return;
            }
        }
    };
    // Each result window lives from its calculation until it closes; after a
    // fault it is released unshown.
    switch (calculation) {
    case InitialFinal: {
        const auto window = windows_.newResultsDialog();
        window->computeInitialFinal(inputs());
        noteExtrapolation(*window);
        windows_.showModal(*window);
        break;
    }
    case ShrinkageTable: {
        const auto window = windows_.newShrinkageTableDialog();
        window->computeShrinkageTable(inputs());
        noteExtrapolation(*window);
        windows_.showModal(*window);
        break;
    }
    case ShrinkageGraph: {
        const auto window = windows_.newShrinkageGraphDialog();
        window->computeShrinkageGraph(inputs());
        noteExtrapolation(*window);
        windows_.showModal(*window);
        break;
    }
    case EMCTable: {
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

bool MainWindow::inReach(const SpinEdit *edit) const
{
    return edit->isVisibleTo(this) && edit->isEnabled();
}

bool MainWindow::temperaturesPossible()
{
    for (const InputField &field : inputFields()) {
        if (field.edit != ui_->initialTemperatureEdit && field.edit != ui_->finalTemperatureEdit)
            continue;
        // A number beyond the 32-bit range overflows in the calculation, as
        // any other does.
        if (!inReach(field.edit) || inputlimits::tooLargeForSingle(field.edit->value()))
            continue;
        const std::optional<std::string> problem = inputlimits::temperatureProblem(field.edit->value(), state_.celsius);
        if (!problem)
            continue;
        dialogs_.showMessage(this, tr("%1: %2 %3")
                                       .arg(field.name, field.edit->text().trimmed(), QString::fromStdString(*problem)));
        field.edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool MainWindow::inputsReadable()
{
    for (const InputField &field : inputFields()) {
        if (!inReach(field.edit) || field.edit->holdsNumber())
            continue;
        dialogs_.showMessage(this, tr("%1: %2 is not a number").arg(field.name, field.edit->text().trimmed()));
        field.edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void MainWindow::runFontDialog(PrintFont &font)
{
    dialogs_.chooseFont(this, font);
}

void MainWindow::runPrinterSetup(std::uint8_t &orientation)
{
    QPrinter &printer = printer_.get();
    setPrinterOrientation(printer, orientation);
    dialogs_.setUpPrinter(this, printer);
    orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
}

void MainWindow::choosePrinterFont()
{
    runFontDialog(state_.normalFont);
}
void MainWindow::chooseTableFont()
{
    runFontDialog(state_.tableFont);
}
void MainWindow::setUpPrinter()
{
    runPrinterSetup(state_.normalOrientation);
}
void MainWindow::setUpTablePrinter()
{
    runPrinterSetup(state_.tableOrientation);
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
    settings.mode = modeIndex() > TemperatureRH ? 1 : 0;
    settings.calculation = std::max(calculationIndex(), 0);
    const std::pair<std::string MainWindowSettings::*, const SpinEdit *> fields[] = {
        {&MainWindowSettings::initialTemperature, ui_->initialTemperatureEdit},
        {&MainWindowSettings::initialHumidity, ui_->initialHumidityEdit},
        {&MainWindowSettings::initialMoisture, ui_->initialMoistureEdit},
        {&MainWindowSettings::initialRadialLength, ui_->initialRadialLengthEdit},
        {&MainWindowSettings::initialTangentialLength, ui_->initialTangentialLengthEdit},
        {&MainWindowSettings::finalTemperature, ui_->finalTemperatureEdit},
        {&MainWindowSettings::finalHumidity, ui_->finalHumidityEdit},
        {&MainWindowSettings::finalMoisture, ui_->finalMoistureEdit},
    };
    for (const auto &[field, edit] : fields)
        settings.*field = edit->text().trimmed().toStdString();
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
    const std::pair<std::string MainWindowSettings::*, SpinEdit *> fields[] = {
        {&MainWindowSettings::initialTemperature, ui_->initialTemperatureEdit},
        {&MainWindowSettings::initialHumidity, ui_->initialHumidityEdit},
        {&MainWindowSettings::initialMoisture, ui_->initialMoistureEdit},
        {&MainWindowSettings::initialRadialLength, ui_->initialRadialLengthEdit},
        {&MainWindowSettings::initialTangentialLength, ui_->initialTangentialLengthEdit},
        {&MainWindowSettings::finalTemperature, ui_->finalTemperatureEdit},
        {&MainWindowSettings::finalHumidity, ui_->finalHumidityEdit},
        {&MainWindowSettings::finalMoisture, ui_->finalMoistureEdit},
    };
    for (const auto &[field, edit] : fields)
        if (!(settings.*field).empty())
            edit->setText(QString::fromStdString(settings.*field));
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
    for (int group = 0; group < WoodGroupCount; ++group) {
        const SpeciesTable &table = species_.group(group);
        for (int i = 0; i < table.count; ++i) {
            const WoodSpecies species = table.entry(i);
            if (shownName(species.name) == name) {
                state_.selectedWoodName = name;
                state_.selectedRadialShrinkage = species.radialShrinkage;
                state_.selectedTangentialShrinkage = species.tangentialShrinkage;
                return;
            }
        }
    }
}
