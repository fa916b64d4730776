/*
 * Sets up, names, reads and checks the main window's eight number fields, through one object that
 * holds their edits, the calculation state, the window and the dialogs. Most steps walk list(), so
 * its order decides which faulty field a message names first. Its temperature unit is read from
 * the state at each call, so the names and checks follow the scale chosen at that moment. Each
 * check Compute runs stops at the first failing field: it shows a message over the window, moves
 * the focus there and returns false. The settings texts go both ways through one table that pairs
 * each settings member with its field.
 */
#include "ui/mainwindowfields.h"

#include "core/inputlimits.h"
#include "data/mainwindowsettings.h"
#include "ui/dialogs.h"
#include "ui/displaytext.h"
#include "ui/widgets/spinedit.h"

#include <string>
#include <utility>

namespace {

// Each field with its text in the settings file's section.
std::vector<std::pair<std::string MainWindowSettings::*, SpinEdit *>> storedTexts(const MainWindowEdits &edits)
{
    // Each settings member is paired with its edit by a member pointer, so the store and restore
    // loops share one table; a new stored field needs a line here.
    return {
        {&MainWindowSettings::initialTemperature, edits.initialTemperature},
        {&MainWindowSettings::initialHumidity, edits.initialHumidity},
        {&MainWindowSettings::initialMoisture, edits.initialMoisture},
        {&MainWindowSettings::initialRadialLength, edits.initialRadialLength},
        {&MainWindowSettings::initialTangentialLength, edits.initialTangentialLength},
        {&MainWindowSettings::finalTemperature, edits.finalTemperature},
        {&MainWindowSettings::finalHumidity, edits.finalHumidity},
        {&MainWindowSettings::finalMoisture, edits.finalMoisture},
    };
}

} // namespace

MainWindowFields::MainWindowFields(const MainWindowEdits &edits, const CalculationState &state, QWidget &window,
                                   Dialogs &dialogs)
    : edits_(edits), state_(state), window_(window), dialogs_(dialogs)
{}

void MainWindowFields::setUp()
{
    const MainWindowEdits &e = edits_;
    for (SpinEdit *temperature : {e.initialTemperature, e.finalTemperature})
        temperature->setDecimals(0);
    for (SpinEdit *edit : {e.initialHumidity, e.finalHumidity, e.initialMoisture, e.finalMoisture,
                           e.initialRadialLength, e.initialTangentialLength})
        edit->setDecimals(2);
    // Humidity is bounded 0 to 100 and moisture 0 to 30; the temperatures and the lengths get no
    // range here.
    e.initialHumidity->setRange(0, 100);
    e.finalHumidity->setRange(0, 100);
    e.initialMoisture->setRange(0, 30);
    e.finalMoisture->setRange(0, 30);
    for (const Field &field : list()) {
        field.edit->setValue(0);
        // What a field can mean fits in the settings file: see mainwindowsettings.h.
        field.edit->setMaxLength(static_cast<int>(MaxMainWindowTextLength));
    }

    for (SpinEdit *length : {e.initialRadialLength, e.initialTangentialLength})
        length->setFractionsAllowed(true);
}

std::vector<MainWindowFields::Field> MainWindowFields::list() const
{
    // Read from the state on each call, so after a scale change the next call's names, and a
    // repeated nameForScreenReaders, carry the new unit.
    const QString degrees = temperatureUnit(state_.celsius);
    const QString percent = QStringLiteral("%");
    return {
        {edits_.initialTemperature, tr("Initial temperature"), degrees},
        {edits_.initialHumidity, tr("Initial relative humidity"), percent},
        {edits_.initialMoisture, tr("Initial moisture content"), percent},
        {edits_.initialRadialLength, tr("Initial radial length"), {}},
        {edits_.initialTangentialLength, tr("Initial tangential length"), {}},
        {edits_.finalTemperature, tr("Final temperature"), degrees},
        {edits_.finalHumidity, tr("Final relative humidity"), percent},
        {edits_.finalMoisture, tr("Final moisture content"), percent},
    };
}

void MainWindowFields::nameForScreenReaders()
{
    // A humidity field is named "Initial relative humidity (%)", while a length, whose unit is
    // empty, stays "Initial radial length".
    for (const Field &field : list())
        field.edit->setAccessibleName(field.unit.isEmpty() ? field.name : field.name + " (" + field.unit + ")");
}

MainWindowInputs MainWindowFields::read() const
{
    // Every calculation reads the same value of a field; the text is kept,
    // without the blanks around it, for the lines that quote it.
    auto read = [](const SpinEdit *edit) { return EditReading{edit->text().trimmed(), edit->value()}; };
    MainWindowInputs inputs;
    inputs.initialTemperature = read(edits_.initialTemperature);
    inputs.initialHumidity = read(edits_.initialHumidity);
    inputs.initialMoisture = read(edits_.initialMoisture);
    inputs.initialRadialLength = read(edits_.initialRadialLength);
    inputs.initialTangentialLength = read(edits_.initialTangentialLength);
    inputs.finalTemperature = read(edits_.finalTemperature);
    inputs.finalHumidity = read(edits_.finalHumidity);
    inputs.finalMoisture = read(edits_.finalMoisture);
    return inputs;
}

bool MainWindowFields::inReach(const SpinEdit *edit) const
{
    // Visibility is judged relative to the window, so a field the form shows counts as in reach
    // even while the window itself is hidden; a disabled field is never in reach.
    return edit->isVisibleTo(&window_) && edit->isEnabled();
}

bool MainWindowFields::readable()
{
    for (const Field &field : list()) {
        // Skipping fields out of reach means junk left in a hidden field does not block a run that
        // never uses it.
        if (!inReach(field.edit) || field.edit->holdsNumber())
            continue;
        // The trimmed text is quoted, e.g. "Initial moisture content: 1x is not a number".
        dialogs_.showMessage(&window_, tr("%1: %2 is not a number").arg(field.name, field.edit->text().trimmed()));
        field.edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void MainWindowFields::applyRanges()
{
    // Fields out of reach keep their text unclamped, so their stored texts stay as typed.
    for (const Field &field : list()) {
        if (inReach(field.edit))
            field.edit->applyRange();
    }
}

bool MainWindowFields::temperaturesPossible()
{
    for (const Field &field : list()) {
        // Walking list() instead of the two edits keeps focus order, so the initial temperature is
        // named before the final one.
        if (field.edit != edits_.initialTemperature && field.edit != edits_.finalTemperature)
            continue;
        // A number beyond the 32-bit range overflows in the calculation, as
        // any other does.
        if (!inReach(field.edit) || inputlimits::tooLargeForSingle(field.edit->value()))
            continue;
        const std::optional<std::string> problem = inputlimits::temperatureProblem(field.edit->value(), state_.celsius);
        if (!problem)
            continue;
        // The message is the field's name, its trimmed text and the problem text the limits give
        // back, joined by spaces.
        dialogs_.showMessage(
            &window_, tr("%1: %2 %3").arg(field.name, field.edit->text().trimmed(), QString::fromStdString(*problem)));
        field.edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool MainWindowFields::temperatureExtrapolated() const
{
    // Unlike temperaturesPossible, this shows nothing and moves no focus; it only answers, and the
    // caller decides what to tell the user.
    for (const SpinEdit *edit : {edits_.initialTemperature, edits_.finalTemperature}) {
        if (inReach(edit) && inputlimits::outsideFittedRange(edit->value(), state_.celsius))
            return true;
    }
    return false;
}

void MainWindowFields::storeTexts(MainWindowSettings &settings) const
{
    // Texts are trimmed before they are stored, so a field typed with blanks around it comes back
    // without them.
    for (const auto &[field, edit] : storedTexts(edits_))
        settings.*field = edit->text().trimmed().toStdString();
}

void MainWindowFields::restoreTexts(const MainWindowSettings &settings)
{
    for (const auto &[field, edit] : storedTexts(edits_))
        if (!(settings.*field).empty())
            edit->setText(QString::fromStdString(settings.*field));
}
