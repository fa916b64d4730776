#include "mainform.h"

#include "aboutbox.h"
#include "credits.h"
#include "emctable.h"
#include "floatcheck.h"
#include "fontcolordialog.h"
#include "displaytext.h"
#include "handler.h"
#include "messageboxes.h"
#include "movementplanner.h"
#include "numberformat.h"
#include "printersetup.h"
#include "printjob.h"
#include "resultsform.h"
#include "rhgraph.h"
#include "settings.h"
#include "settingslocation.h"
#include "shrinkagetable.h"
#include "ui_mainform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLayout>
#include <QPageLayout>
#include <QPrinter>
#include <new>

namespace {

enum Mode { TemperatureRH = 0 };
enum Calculation { InitialFinal = 0, ShrinkageTable = 1, ShrinkageGraph = 2, EMCTable = 3 };

// A species name as the windows list and show it. A damaged file can hold a
// name megabytes long; no window has room for more than a line of it, and
// laying out the whole text on every repaint would freeze the program.
constexpr qsizetype MaxShownNameLength = 1024;

QString ShownName(const std::string &name)
{
    return QString::fromStdString(name).left(MaxShownNameLength);
}

QButtonGroup *MakeGroup(QObject *owner, std::initializer_list<QAbstractButton *> items)
{
    auto *group = new QButtonGroup(owner);
    int id = 0;
    for (QAbstractButton *item : items)
        group->addButton(item, id++);
    return group;
}

// Selects item `item` of a radio group, or clears it for -1. Clearing fires
// nothing; selecting fires the group's handler through idToggled.
void Select(QButtonGroup *group, int item)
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
void SetInputState(QWidget *edit, bool on)
{
    const QColor colour = QApplication::palette(edit).color(on ? QPalette::Base : QPalette::Button);
    QPalette palette = edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    edit->setPalette(palette);
    edit->setEnabled(on);
}

} // namespace

std::vector<TForm1::InputField> TForm1::InputFields() const
{
    // In the order the focus visits them, so that the first faulty field
    // named is the first the user meets.
    const QString degrees = state_.Celsius ? tr("deg C") : tr("deg F");
    const QString percent = QStringLiteral("%");
    return {
        {ui_->InitTempEdit, tr("Initial temperature"), degrees},
        {ui_->InitRHEdit, tr("Initial relative humidity"), percent},
        {ui_->InitMCEdit, tr("Initial moisture content"), percent},
        {ui_->InitialRadialLengthEdit, tr("Initial radial length"), {}},
        {ui_->InitialTangentialLengthEdit, tr("Initial tangential length"), {}},
        {ui_->FinalTempEdit, tr("Final temperature"), degrees},
        {ui_->FinalRHEdit, tr("Final relative humidity"), percent},
        {ui_->FinalMCEdit, tr("Final moisture content"), percent},
    };
}

ProgramFiles ProgramFiles::BesideExecutable()
{
    const SettingsLocation settings = ChooseSettingsLocation(SettingsFilePath());
    return ProgramFiles{ApplicationDirectory(), settings.path, settings.inConfigFolder};
}

TForm1::TForm1(ProgramFiles files, ProgramPrinter printer, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TForm1>()), files_(std::move(files)), printer_(std::move(printer)),
      windows_(state_, printer_, this)
{
    ui_->setupUi(this);
    ui_->centralwidget->setFixedSize(754, 380);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    woodGroup_ = MakeGroup(this, {ui_->HardwoodsButton, ui_->SoftwoodsButton, ui_->ImportedButton});
    modeSelector_ = MakeGroup(this, {ui_->TempRHButton, ui_->MoistureButton});
    temperatureGroup_ = MakeGroup(this, {ui_->CelsiusButton, ui_->FahrenheitButton});
    calculationsGroup_ = MakeGroup(this, {ui_->InitialFinalButton, ui_->ShrinkageTableButton,
                                          ui_->ShrinkageGraphButton, ui_->EMCTableButton});

    for (SpinEdit *temperature : {ui_->InitTempEdit, ui_->FinalTempEdit})
        temperature->setDecimals(0);
    for (SpinEdit *edit : {ui_->InitRHEdit, ui_->FinalRHEdit, ui_->InitMCEdit, ui_->FinalMCEdit,
                           ui_->InitialRadialLengthEdit, ui_->InitialTangentialLengthEdit})
        edit->setDecimals(2);
    ui_->InitRHEdit->setRange(0, 100);
    ui_->FinalRHEdit->setRange(0, 100);
    ui_->InitMCEdit->setRange(0, 30);
    ui_->FinalMCEdit->setRange(0, 30);
    for (SpinEdit *edit : {ui_->InitTempEdit, ui_->InitRHEdit, ui_->InitMCEdit, ui_->InitialRadialLengthEdit,
                           ui_->InitialTangentialLengthEdit, ui_->FinalTempEdit, ui_->FinalRHEdit,
                           ui_->FinalMCEdit})
        edit->setValue(0);

    for (SpinEdit *length : {ui_->InitialRadialLengthEdit, ui_->InitialTangentialLengthEdit})
        length->setFractionsAllowed(true);

    ui_->WoodList->setUniformItemSizes(true);
    ui_->WoodList->setAccessibleName(tr("Species"));

    // The designed state: item 0 of the mode selector, nothing else chosen,
    // tooltips off until set-up turns them on.
    ui_->TempRHButton->setChecked(true);
    ui_->ModeSelector->setToolTip(QString());

    ConnectHandlers();
    try {
        FormCreate();
    } catch (const std::exception &error) {
        ReportError(this, error);
    }
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers()
{
    auto onSelect = [this](QButtonGroup *group, void (TForm1::*handler)()) {
        connect(group, &QButtonGroup::idToggled, this, Guarded(this, [this, handler](int, bool checked) {
                    if (checked)
                        (this->*handler)();
                }));
    };
    onSelect(woodGroup_, &TForm1::WoodGroupClick);
    onSelect(modeSelector_, &TForm1::ModeSelectorClick);
    onSelect(temperatureGroup_, &TForm1::TemperatureGroupClick);
    onSelect(calculationsGroup_, &TForm1::CalculationsGroupClick);

    connect(ui_->WoodList, &QListWidget::itemSelectionChanged, this, Guarded(this, [this] { WoodListClick(); }));
    connect(ui_->InitialRadialLengthEdit, &SpinEdit::exited, this,
            Guarded(this, [this] { InitialRadialLengthEditExit(); }));
    connect(ui_->InitialTangentialLengthEdit, &SpinEdit::exited, this,
            Guarded(this, [this] { InitialTangentialLengthEditExit(); }));
    connect(ui_->ComputeButton, &QPushButton::clicked, this, Guarded(this, [this] { ComputeButtonClick(); }));

    const std::pair<QAction *, void (TForm1::*)()> commands[] = {
        {ui_->PrinterFont1, &TForm1::PrinterFont1Click},
        {ui_->PrinterSetup1, &TForm1::PrinterSetup1Click},
        {ui_->Exit1, &TForm1::Exit1Click},
        {ui_->TableFont1, &TForm1::TableFont1Click},
        {ui_->TablePrinterSetup1, &TForm1::TablePrinterSetup1Click},
        {ui_->Credits1, &TForm1::Credits1Click},
        {ui_->About1, &TForm1::About1Click},
        {ui_->MovementPlanner1, &TForm1::MovementPlanner1Click},
    };
    for (const auto &[action, handler] : commands)
        connect(action, &QAction::triggered, this, Guarded(this, [this, handler = handler] { (this->*handler)(); }));
}

void TForm1::FormCreate()
{
    // Without memory for the settings the defaults serve, and the species
    // are still read.
    Settings settings;
    try {
        settings = LoadSettings(files_.settingsPath);
    } catch (const std::bad_alloc &error) {
        ReportError(this, error);
    }
    ApplyFontSettings(settings.normalFont, state_.NormalFont);
    ApplyFontSettings(settings.tableFont, state_.TableFont);
    state_.NormalOrientation = settings.normalOrientation;
    state_.TableOrientation = settings.tableOrientation;
    state_.Celsius = settings.celsius;

    LoadSpeciesTables(species_, files_.speciesDirectory);

    ui_->ModeSelector->setToolTip(tr("Choose Temperature & RH vs Moisture Content"));
    SelectMode(0);
    SelectTemperature(state_.Celsius ? 0 : 1);
    ui_->TemperatureGroup->setEnabled(true);
    SelectCalculation(InitialFinal);
    SelectWoodGroup(-1);
    state_.InitialRadialLength = 1.0f;
    state_.InitialTangentialLength = 1.0f;
    RefreshControls();
}

void TForm1::FormClose()
{
    Settings settings;
    settings.normalFont = FontSettingsOf(state_.NormalFont);
    settings.tableFont = FontSettingsOf(state_.TableFont);
    settings.normalOrientation = state_.NormalOrientation;
    settings.tableOrientation = state_.TableOrientation;
    settings.celsius = state_.Celsius;
    if (files_.makeSettingsFolder)
        MakeSettingsFolder(files_.settingsPath);
    SaveSettings(files_.settingsPath, settings);
}

void TForm1::CommitSettings()
{
    try {
        FormClose();
    } catch (const std::exception &error) {
        ReportError(this, error);
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing is never vetoed; a failed save is reported and the program ends.
    if (!closed_) {
        closed_ = true;
        try {
            FormClose();
        } catch (const std::exception &error) {
            ReportError(this, error);
        }
        // The planner goes with the main window; it keeps its own inputs.
        if (planner_)
            planner_->close();
    }
    event->accept();
}

void TForm1::ReportTruncatedSpeciesFiles()
{
    for (const TruncatedFile &file : species_.truncated)
        MessageBoxes::ShowMessage(
            this, tr("%1 lists more species than Tarvello can hold: the first %2 lines were read and "
                     "%3 lines were left out")
                      .arg(QString::fromStdString(file.fileName))
                      .arg(MaxSpeciesPerGroup)
                      .arg(file.linesLeftOut));
}

MainWindowInputs TForm1::Inputs() const
{
    // Every calculation reads the same value of a field; the text is kept,
    // without the blanks around it, for the lines that quote it.
    auto read = [](const SpinEdit *edit) { return EditReading{edit->text().trimmed(), edit->value()}; };
    MainWindowInputs inputs;
    inputs.InitTemp = read(ui_->InitTempEdit);
    inputs.InitRH = read(ui_->InitRHEdit);
    inputs.InitMC = read(ui_->InitMCEdit);
    inputs.InitialRadialLength = read(ui_->InitialRadialLengthEdit);
    inputs.InitialTangentialLength = read(ui_->InitialTangentialLengthEdit);
    inputs.FinalTemp = read(ui_->FinalTempEdit);
    inputs.FinalRH = read(ui_->FinalRHEdit);
    inputs.FinalMC = read(ui_->FinalMCEdit);
    return inputs;
}

int TForm1::WoodGroupIndex() const { return woodGroup_->checkedId(); }
int TForm1::ModeIndex() const { return modeSelector_->checkedId(); }
int TForm1::TemperatureIndex() const { return temperatureGroup_->checkedId(); }
int TForm1::CalculationIndex() const { return calculationsGroup_->checkedId(); }
void TForm1::SelectWoodGroup(int item) { Select(woodGroup_, item); }
void TForm1::SelectMode(int item) { Select(modeSelector_, item); }
void TForm1::SelectTemperature(int item) { Select(temperatureGroup_, item); }
void TForm1::SelectCalculation(int item) { Select(calculationsGroup_, item); }

void TForm1::RefreshControls()
{
    const bool temperatureMode = ModeIndex() == TemperatureRH;
    for (QWidget *edit : {static_cast<QWidget *>(ui_->InitTempEdit), static_cast<QWidget *>(ui_->InitRHEdit),
                          static_cast<QWidget *>(ui_->FinalTempEdit), static_cast<QWidget *>(ui_->FinalRHEdit)})
        SetInputState(edit, temperatureMode);
    SetInputState(ui_->InitMCEdit, !temperatureMode);
    SetInputState(ui_->FinalMCEdit, !temperatureMode);
    for (QLabel *label : {ui_->Label1, ui_->Label2, ui_->Label4, ui_->Label5})
        label->setEnabled(temperatureMode);
    ui_->Label9->setEnabled(!temperatureMode);
    ui_->Label10->setEnabled(!temperatureMode);
    state_.TempRHMode = temperatureMode;
    ui_->TemperatureGroup->setEnabled(temperatureMode);

    const QString caption = state_.Celsius ? tr("Temperature (deg C)") : tr("Temperature (deg F)");
    ui_->Label1->setText(caption);
    ui_->Label4->setText(caption);
    // The initial and the final fields share their captions; their names
    // tell them apart for a screen reader.
    for (const InputField &field : InputFields())
        field.edit->setAccessibleName(field.unit.isEmpty() ? field.name : field.name + " (" + field.unit + ")");

    ui_->InitialRadialLengthEdit->setText(Fixed(state_.InitialRadialLength, 1, 3));
    ui_->InitialTangentialLengthEdit->setText(
        Fixed(state_.InitialTangentialLength, 1, 3));

    const int calculation = CalculationIndex();
    ui_->InitialPanel->setVisible(calculation != EMCTable);
    ui_->ModeSelector->setVisible(calculation != EMCTable);
    switch (calculation) {
    case InitialFinal:
        ui_->FinalPanel->setVisible(true);
        break;
    case ShrinkageTable:
    case EMCTable:
        ui_->FinalPanel->setVisible(false);
        break;
    case ShrinkageGraph:
        ui_->FinalPanel->setVisible(true);
        SetInputState(ui_->FinalTempEdit, true);
        SetInputState(ui_->FinalRHEdit, false);
        SetInputState(ui_->FinalMCEdit, false);
        ui_->TemperatureGroup->setEnabled(true);
        break;
    default:
        break;
    }
}

void TForm1::WoodGroupClick()
{
    const int group = WoodGroupIndex();
    if (group < 0 || group >= WoodGroupCount)
        return;
    ui_->WoodList->clear();
    const SpeciesTable &table = species_.group(group);
    QStringList names;
    names.reserve(table.count);
    for (int i = 0; i < table.count; ++i)
        names << ShownName(table.names[static_cast<std::size_t>(i)]);
    ui_->WoodList->addItems(names);
}

void TForm1::WoodListClick()
{
    const int group = WoodGroupIndex();
    if (group < 0 || group >= WoodGroupCount)
        return;
    // The selected line is the species, however it was selected: a screen
    // reader's select action selects a line without making it current.
    const QList<QListWidgetItem *> selected = ui_->WoodList->selectedItems();
    const SpeciesTable &table = species_.group(group);
    // With no line selected there is nothing to look up: the selection stays.
    if (selected.isEmpty())
        return;
    const int index = ui_->WoodList->row(selected.first());
    if (index < 0 || index >= table.count)
        return;
    const WoodSpecies species = table.entry(index);
    state_.SelectedWoodName = ShownName(species.SpeciesName);
    state_.SelectedRadialShrinkage = species.RadialShrinkage;
    state_.SelectedTangentialShrinkage = species.TangentialShrinkage;
}

void TForm1::ModeSelectorClick() { RefreshControls(); }

void TForm1::CalculationsGroupClick() { RefreshControls(); }

void TForm1::TemperatureGroupClick()
{
    const int item = TemperatureIndex();
    if (item == 0)
        state_.Celsius = true;
    else if (item == 1)
        state_.Celsius = false;
    RefreshControls();
}

// A length that is not a number is not stored as 0: the field keeps the
// text, and Compute names the field.
void TForm1::InitialRadialLengthEditExit()
{
    if (ui_->InitialRadialLengthEdit->holdsNumber())
        state_.InitialRadialLength = floatcheck::ToSingle(ui_->InitialRadialLengthEdit->value());
}

void TForm1::InitialTangentialLengthEditExit()
{
    if (ui_->InitialTangentialLengthEdit->holdsNumber())
        state_.InitialTangentialLength = floatcheck::ToSingle(ui_->InitialTangentialLengthEdit->value());
}

void TForm1::ComputeButtonClick()
{
    const int calculation = CalculationIndex();
    if (calculation != EMCTable && state_.SelectedWoodName.isEmpty()) {
        MessageBoxes::ShowMessage(this, tr("A wood needs to be selected first"));
        return;
    }
    if (!InputsReadable())
        return;
    // Compute may come without the focus leaving a field (a shortcut, a
    // screen reader's action): the ranges apply as they do on leaving.
    for (const InputField &field : InputFields()) {
        if (InReach(field.edit))
            field.edit->applyRange();
    }
    // Each result window lives from its calculation until it closes; after a
    // fault it is released unshown.
    switch (calculation) {
    case InitialFinal: {
        const auto window = windows_.NewResults();
        window->ComputeInitialFinal(Inputs());
        windows_.ShowModal(*window);
        break;
    }
    case ShrinkageTable: {
        const auto window = windows_.NewShrinkTable();
        window->ComputeShrinkageTable(Inputs());
        windows_.ShowModal(*window);
        break;
    }
    case ShrinkageGraph: {
        const auto window = windows_.NewRHGraphForm();
        window->ComputeShrinkageGraph(Inputs());
        windows_.ShowModal(*window);
        break;
    }
    case EMCTable: {
        const auto window = windows_.NewEMCform();
        window->ComputeEMCTable();
        windows_.ShowModal(*window);
        break;
    }
    default:
        break;
    }
    RefreshControls();
}

bool TForm1::InReach(const SpinEdit *edit) const
{
    return edit->isVisibleTo(this) && edit->isEnabled();
}

bool TForm1::InputsReadable()
{
    for (const InputField &field : InputFields()) {
        if (!InReach(field.edit) || field.edit->holdsNumber())
            continue;
        MessageBoxes::ShowMessage(
            this, tr("%1: %2 is not a number").arg(field.name, field.edit->text().trimmed()));
        field.edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void TForm1::ChooseFont(PrintFont &font)
{
    FontColorDialog::Choose(this, font);
}

void TForm1::SetupPrinter(std::uint8_t &orientation)
{
    QPrinter &printer = printer_.get();
    SetPrinterOrientation(printer, orientation);
    PrinterSetup::Run(this, printer);
    orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
}

void TForm1::PrinterFont1Click() { ChooseFont(state_.NormalFont); }
void TForm1::TableFont1Click() { ChooseFont(state_.TableFont); }
void TForm1::PrinterSetup1Click() { SetupPrinter(state_.NormalOrientation); }
void TForm1::TablePrinterSetup1Click() { SetupPrinter(state_.TableOrientation); }
void TForm1::Exit1Click() { close(); }
void TForm1::Credits1Click() { windows_.ShowModal(*windows_.NewCreditsDlg()); }
void TForm1::About1Click() { windows_.ShowModal(*windows_.NewAboutBox()); }

void TForm1::MovementPlanner1Click()
{
    if (!planner_)
        planner_ = std::make_unique<TMovementPlanner>(species_, state_.Celsius, printer_, files_.settingsPath, this);
    planner_->show();
    planner_->raise();
    planner_->activateWindow();
}
