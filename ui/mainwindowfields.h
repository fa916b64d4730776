#pragma once
// The main window's eight number fields: their set-up, the names a message
// and a screen reader give them, what a calculation reads from them, the
// checks Compute makes before a calculation runs, and their texts in the
// settings file's section for the last inputs.

#include "ui/mainwindowinputs.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

class Dialogs;
class SpinEdit;
class QWidget;
struct MainWindowSettings;

// The fields as the window's form holds them.
struct MainWindowEdits {
    SpinEdit *initialTemperature;
    SpinEdit *initialHumidity;
    SpinEdit *initialMoisture;
    SpinEdit *initialRadialLength;
    SpinEdit *initialTangentialLength;
    SpinEdit *finalTemperature;
    SpinEdit *finalHumidity;
    SpinEdit *finalMoisture;
};

class MainWindowFields {
    // The fields' names are the main window's texts.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // A field, its name in messages ("Initial temperature") and the unit its
    // accessible name adds ("deg F"; none for lengths).
    struct Field {
        SpinEdit *edit;
        QString name;
        QString unit;
    };

    // `window` is the window the fields stand in; messages are shown over it.
    // The temperatures are in the unit of `state`.
    MainWindowFields(const MainWindowEdits &edits, const CalculationState &state, QWidget &window, Dialogs &dialogs);

    const MainWindowEdits &edits() const { return edits_; }

    // The decimals, ranges and value 0 of the designed state.
    void setUp();
    // Every field, in the order the focus visits them, so that the first
    // faulty field named is the first the user meets.
    std::vector<Field> list() const;
    // The initial and the final fields share their captions; their accessible
    // names tell them apart for a screen reader.
    void nameForScreenReaders();

    MainWindowInputs read() const;

    // A field the user can type into for the chosen calculation.
    bool inReach(const SpinEdit *edit) const;
    // False, after telling the user and putting the focus on the field, when
    // a field in reach holds text that is neither empty nor a number.
    bool readable();
    // Brings the fields in reach into their ranges, as leaving them does.
    void applyRanges();
    // Whether the temperatures in reach are above absolute zero; the first
    // that is not is named in a message and gets the focus.
    bool temperaturesPossible();
    // Whether a temperature in reach lies outside the range the sorption
    // equation was fitted for.
    bool temperatureExtrapolated() const;

    // The texts as typed, into and out of the settings file's section; an
    // empty stored text leaves the field as it is.
    void storeTexts(MainWindowSettings &settings) const;
    void restoreTexts(const MainWindowSettings &settings);

private:
    MainWindowEdits edits_;
    const CalculationState &state_;
    QWidget &window_;
    Dialogs &dialogs_;
};
