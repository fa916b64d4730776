#pragma once
// The main window: the user picks a species, describes the initial and final
// states, and starts one of the four calculations. It owns the calculation
// state and the species tables.

#include "ui/calculationstate.h"
#include "ui/dialogs.h"
#include "ui/mainwindowinputs.h"
#include "ui/programprinter.h"
#include "ui/resultwindows.h"
#include "data/woodspecies.h"

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class SpinEdit;
class MovementPlannerWindow;
struct MainWindowSettings;
class PieceWindow;

namespace Ui {
class MainWindow;
}

// Where the main window finds the species files and keeps the settings file
// (the program's choice of them: app/programfiles.h).
struct MainWindowFiles {
    std::string speciesDirectory; // ends with '/'
    std::string settingsPath;
    bool makeSettingsFolder = false; // the settings file's folder is made at close
    // The settings file beside the executable whose settings moved to
    // settingsPath at this start, or empty.
    std::string settingsMovedFrom{};
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Runs loadSettingsAndSpecies; an error there is shown in the standard
    // error box and leaves the window in its designed state.
    MainWindow(MainWindowFiles files, ProgramPrinter printer, Dialogs &dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    CalculationState &state() { return state_; }
    ResultWindows &windows() { return windows_; }
    const SpeciesTables &species() const { return species_; }
    MainWindowInputs inputs() const;

    // Radio group selections (-1: none) and their programmatic change, which
    // fires the group's click handler as a user's click does.
    int woodGroupIndex() const;
    int modeIndex() const;
    int temperatureIndex() const;
    int calculationIndex() const;
    void selectWoodGroup(int item);
    void selectMode(int item);
    void selectTemperature(int item);
    void selectCalculation(int item);

    // Writes the settings file now, as the close does; a failure is shown in
    // the standard error box. For the session manager's request at logout.
    void commitSettings();

    // A plain message for each species file cut at its table's capacity.
    void reportTruncatedSpeciesFiles();
    // A plain message, once, when the settings moved to the configuration
    // folder because the program's folder cannot be written.
    void reportSettingsMove();

    void refreshControls();
    void chooseWoodGroup();
    void chooseSpecies();
    void chooseMode();
    void chooseCalculation();
    void chooseTemperatureScale();
    void acceptInitialRadialLength();
    void acceptInitialTangentialLength();
    void compute();
    void choosePrinterFont();
    void setUpPrinter();
    void exitProgram();
    void chooseTableFont();
    void setUpTablePrinter();
    // Help > User Guide: the guide window beside this one, made on first use.
    void showUserGuide();
    void showCredits();
    void showAbout();
    // Shows the movement planner beside this window, made on first use.
    void showMovementPlanner();
    MovementPlannerWindow *planner() const { return planner_.get(); }
    // Shows the piece planner beside this window, made on first use, and
    // opens the piece file `path` in it when one is given.
    void showPiecePlanner(const QString &path = QString());
    PieceWindow *piecePlanner() const { return piecePlanner_.get(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // An input field, its name in messages ("Initial temperature") and the
    // unit its accessible name adds ("deg F"; none for lengths).
    struct InputField {
        SpinEdit *edit;
        QString name;
        QString unit;
    };
    std::vector<InputField> inputFields() const;
    // A field the user can type into for the chosen calculation.
    bool inReach(const SpinEdit *edit) const;
    // False, after telling the user and putting the focus on the field, when
    // a field in reach holds text that is neither empty nor a number.
    bool inputsReadable();
    // Whether the temperatures in reach are above absolute zero; the first
    // that is not is named in a message and gets the focus.
    bool temperaturesPossible();

    void loadSettingsAndSpecies();
    void saveSettings();
    // The inputs of the last run, kept in the settings file's own section
    // for them (data/mainwindowsettings.h).
    MainWindowSettings lastInputs() const;
    void restoreLastInputs();
    void restoreSpecies(const QString &name);
    void connectHandlers();
    void runFontDialog(PrintFont &font);
    void runPrinterSetup(std::uint8_t &orientation);

    std::unique_ptr<Ui::MainWindow> ui_;
    MainWindowFiles files_;
    ProgramPrinter printer_;
    Dialogs &dialogs_;
    CalculationState state_;
    SpeciesTables species_;
    ResultWindows windows_;
    QButtonGroup *woodGroup_ = nullptr;
    QButtonGroup *modeSelector_ = nullptr;
    QButtonGroup *temperatureGroup_ = nullptr;
    QButtonGroup *calculationsGroup_ = nullptr;
    bool closed_ = false;
    bool inputsRestored_ = false; // the start got as far as the last inputs
    std::unique_ptr<MovementPlannerWindow> planner_;
    std::unique_ptr<PieceWindow> piecePlanner_;
};
