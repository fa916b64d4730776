// The main window: start-up, the state its controls derive, the species
// choice, the Compute refusal, the font and printer commands, and the
// settings kept between runs.
#include "app/programwindows.h"
#include "testsupport.h"
#include "ui/fontcolordialog.h"
#include "ui/movementplannerwindow.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Folder holding the species files that ship with the program; ProgramFolder copies from it unless
// a fixture folder is given.
const QString ShippedSpecies = QStringLiteral(SPECIES_DIR);

// A folder with the three species files (copied from `from`) and room for the
// settings file.
struct ProgramFolder {
    // A fresh, empty temporary folder for each test, removed with the object, so no settings file
    // is carried from one test into the next.
    QTemporaryDir dir;
    explicit ProgramFolder(const QString &from = ShippedSpecies)
    {
        // Only files that exist in the source are copied, so a fixture folder without some of the
        // three files gives a program folder without them too.
        for (const char *name : {"HardwoodTable.txt", "SoftwoodTable.txt", "ImportedWoodTable.txt"}) {
            const QString source = from + "/" + name;
            if (QFile::exists(source))
                QFile::copy(source, dir.filePath(name));
        }
    }
    // The first path is the species folder with a trailing slash; the second is where the settings
    // file is read at start and written at close.
    ProgramFiles files() const
    {
        return ProgramFiles{(dir.path() + "/").toStdString(), dir.filePath("tarvello.ini").toStdString()};
    }
    // Returns the settings file as text, or an empty string when it cannot be opened, e.g. before
    // the first close has written it.
    QString settings() const
    {
        QFile file(dir.filePath("tarvello.ini"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

// isHidden rather than isVisible: a child of a window never shown is not visible, but it counts as
// hidden only when it was hidden itself, which is what the panel checks need without showing the
// window.
bool shown(QWidget *widget)
{
    return !widget->isHidden();
}

} // namespace

// Each test builds its own ProgramWindows over a fresh ProgramFolder, but the printer and the
// dialog recorder are shared, so every box a test causes must be queued an answer and taken.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startupDefaults();
    void missingHardwoodFile();
    void refreshControls_data();
    void refreshControls();
    void computeWithoutSpecies_data();
    void computeWithoutSpecies();
    void speciesPickedThenGroupChanged();
    void blankNameCountsAsNoSelection();
    void impossibleAndExtrapolatedTemperatures();
    void absoluteZeroAsThePlannerHasIt_data();
    void absoluteZeroAsThePlannerHasIt();
    void settingsMoveToldOnce();
    void listClickWithoutSelectionKeepsSpecies();
    void speciesNamesArePlainText();
    void typedLengthShownWithThreeDecimals();
    void unitChangeTouchesOnlyCaptions();
    void fontDialog_data();
    void fontDialog();
    void printerSetup_data();
    void printerSetup();
    void settingsKeptThroughClose();
    void truncatedFileToldOnce();
    void accessibleNames();
    void printerMadeOnlyWhenNeeded();
    void fontDialogShowsTheFaceInUse();
    void settingsFolderMadeAtClose();
    void settingsTakeTheSizesTheFontDialogOffers();
    void escapeCancelsTheFontDialog();
    void windowsMadeWhenShown_data();
    void windowsMadeWhenShown();
    void sizeableWindowsKeepTheirGeometry_data();
    void sizeableWindowsKeepTheirGeometry();
    void tablesScrolledAsLeft_data();
    void tablesScrolledAsLeft();
    void iconAfterFirstPaint();

private:
    // Passed to ProgramWindows in most tests; the tests that need a page setup or count printer
    // requests build a PDF printer of their own.
    QPrinter printer_;
    // Records each message box as "kind: text", e.g. "error: File not found.", and supplies the
    // answers queued for boxes, font dialogs and printer setups.
    TestDialogs dialogs_;
};

void TestMainWindow::initTestCase()
{
    useProgramFont();
}

void TestMainWindow::init()
{
    // Discards boxes left over by an earlier failed test, so every test starts with an empty
    // record.
    dialogs_.takeBoxes();
}

void TestMainWindow::startupDefaults()
{
    ProgramFolder folder;
    // No answer is queued, so a box raised while the windows are built would appear in the record
    // checked next.
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);

    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    QCOMPARE(form.windowTitle(), QString("Tarvello"));
    QCOMPARE(form.modeIndex(), TemperatureHumidityInput);
    QCOMPARE(form.temperatureIndex(), FahrenheitScale);
    QCOMPARE(form.calculationIndex(), InitialFinalCalculation);
    QCOMPARE(form.woodGroupIndex(), NoChoice);
    QCOMPARE(ui.woodList->count(), 0);
    QVERIFY(form.state().selectedWoodName.isEmpty());
    // Both lengths start at 1 and are shown with three decimals.
    QCOMPARE(ui.initialRadialLengthEdit->text(), QString("1.000"));
    QCOMPARE(ui.initialTangentialLengthEdit->text(), QString("1.000"));
    QCOMPARE(ui.initialTemperatureLabel->text(), QString("Temperature (deg F)"));
    QCOMPARE(ui.finalTemperatureLabel->text(), QString("Temperature (deg F)"));
    QVERIFY(form.state().temperatureHumidityMode);
    QVERIFY(ui.temperatureGroup->isEnabled());
    QVERIFY(!ui.modeSelector->toolTip().isEmpty());
    // The species are read at start although the list stays empty until a group is chosen: 72
    // hardwoods are loaded while woodList holds 0.
    QCOMPARE(form.species().group(DomesticHardwoods).count, 72);
    // The central widget's size is pinned, so a layout change shows up as a failure.
    QCOMPARE(ui.centralWidget->size(), QSize(754, 380));
}

void TestMainWindow::missingHardwoodFile()
{
    ProgramFolder folder;
    QFile::remove(folder.dir.filePath("HardwoodTable.txt"));
    // Queued before construction, because the error box is raised while ProgramWindows is being
    // built.
    dialogs_.answerNextBox();
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);

    // None of the start-up defaults reach the controls after this error.
    QCOMPARE(dialogs_.takeBoxes(), QStringList{"error: File not found."});
    // The designed state: nothing chosen, placeholders, lengths 0, no tooltip.
    QCOMPARE(form.calculationIndex(), NoChoice);
    QCOMPARE(form.temperatureIndex(), NoChoice);
    QVERIFY(!ui.temperatureGroup->isEnabled());
    QCOMPARE(ui.initialTemperatureLabel->text(), QString("xxxxxxxxx"));
    QCOMPARE(ui.finalTemperatureLabel->text(), QString("xxxxxxxxxxxx"));
    QCOMPARE(ui.initialRadialLengthEdit->value(), 0.0);
    QVERIFY(ui.modeSelector->toolTip().isEmpty());
    // Every group stays empty, including the softwoods and imported woods whose files are present.
    for (int group = 0; group < WoodGroupCount; ++group)
        QCOMPARE(form.species().group(group).count, 0);

    // The first choice brings the window into a consistent state.
    form.selectCalculation(InitialFinalCalculation);
    // The caption gets its deg F text, and the length left at 0 by the designed state is now shown
    // as 0.000.
    QCOMPARE(ui.initialTemperatureLabel->text(), QString("Temperature (deg F)"));
    QCOMPARE(ui.initialRadialLengthEdit->text(), QString("0.000"));
}

void TestMainWindow::refreshControls_data()
{
    // One row per mode and calculation pair; each bool column says whether a panel is shown or an
    // input is enabled.
    QTest::addColumn<InputMode>("mode");
    QTest::addColumn<CalculationChoice>("calculation");
    QTest::addColumn<bool>("initialPanel");
    QTest::addColumn<bool>("finalPanel");
    QTest::addColumn<bool>("initialTemperatureHumidity");
    QTest::addColumn<bool>("initialMoisture");
    QTest::addColumn<bool>("finalTemperature");
    QTest::addColumn<bool>("finalHumidity");
    QTest::addColumn<bool>("finalMoisture");
    QTest::addColumn<bool>("temperatureGroup");

    // For example, temperature and humidity with initial/final shows both panels, enables all
    // climate fields and greys both moisture fields.
    QTest::newRow("T/RH, initial/final") << TemperatureHumidityInput << InitialFinalCalculation << true << true << true
                                         << false << true << true << false << true;
    QTest::newRow("T/RH, table") << TemperatureHumidityInput << ShrinkageTableCalculation << true << false << true
                                 << false << true << true << false << true;
    QTest::newRow("T/RH, graph") << TemperatureHumidityInput << ShrinkageGraphCalculation << true << true << true
                                 << false << true << false << false << true;
    // The EMC table hides both panels yet still enables the temperature and humidity fields and
    // the scale group.
    QTest::newRow("T/RH, EMC") << TemperatureHumidityInput << EmcTableCalculation << false << false << true << false
                               << true << true << false << true;
    QTest::newRow("MC, initial/final") << MoistureContentInput << InitialFinalCalculation << true << true << false
                                       << true << false << false << true << false;
    QTest::newRow("MC, table") << MoistureContentInput << ShrinkageTableCalculation << true << false << false << true
                               << false << false << true << false;
    // With moisture contents and the graph, the final temperature field and the scale group stay
    // enabled while the final humidity is greyed.
    QTest::newRow("MC, graph") << MoistureContentInput << ShrinkageGraphCalculation << true << true << false << true
                               << true << false << false << true;
    QTest::newRow("MC, EMC") << MoistureContentInput << EmcTableCalculation << false << false << false << true << false
                             << false << true << false;
}

void TestMainWindow::refreshControls()
{
    QFETCH(InputMode, mode);
    QFETCH(CalculationChoice, calculation);
    QFETCH(bool, initialPanel);
    QFETCH(bool, finalPanel);
    QFETCH(bool, initialTemperatureHumidity);
    QFETCH(bool, initialMoisture);
    QFETCH(bool, finalTemperature);
    QFETCH(bool, finalHumidity);
    QFETCH(bool, finalMoisture);
    QFETCH(bool, temperatureGroup);

    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    // Reach the state through other choices first: the result must not depend
    // on the way there.
    form.selectCalculation(3 - calculation);
    // The mode is set twice, so the final state comes from a change of mode made after the
    // calculation was set to another value.
    form.selectMode(1 - mode);
    form.selectMode(mode);
    form.selectCalculation(calculation);

    QCOMPARE(shown(ui.initialPanel), initialPanel);
    // The mode selector is shown exactly when the initial panel is.
    QCOMPARE(shown(ui.modeSelector), initialPanel);
    QCOMPARE(shown(ui.finalPanel), finalPanel);
    QCOMPARE(ui.initialTemperatureEdit->isEnabled(), initialTemperatureHumidity);
    QCOMPARE(ui.initialHumidityEdit->isEnabled(), initialTemperatureHumidity);
    QCOMPARE(ui.initialMoistureEdit->isEnabled(), initialMoisture);
    QCOMPARE(ui.finalTemperatureEdit->isEnabled(), finalTemperature);
    QCOMPARE(ui.finalHumidityEdit->isEnabled(), finalHumidity);
    QCOMPARE(ui.finalMoistureEdit->isEnabled(), finalMoisture);
    QCOMPARE(ui.temperatureGroup->isEnabled(), temperatureGroup);
    // temperatureHumidityMode in the state follows the mode choice alone, whatever the
    // calculation.
    QCOMPARE(form.state().temperatureHumidityMode, mode == TemperatureHumidityInput);

    // An input that cannot be typed into looks greyed.
    const QColor face = QApplication::palette().color(QPalette::Button);
    // A greyed input has its Base color replaced by the palette's Button color; an enabled one
    // keeps the palette's Base.
    const QColor window = QApplication::palette().color(QPalette::Base);
    QCOMPARE(ui.finalMoistureEdit->palette().color(QPalette::Base), finalMoisture ? window : face);
    QCOMPARE(ui.initialMoistureEdit->palette().color(QPalette::Base), initialMoisture ? window : face);
}

void TestMainWindow::computeWithoutSpecies_data()
{
    QTest::addColumn<CalculationChoice>("calculation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("window");

    // The three shrinkage calculations refuse with this box; the EMC table needs no species and
    // opens its window directly.
    const QString refused = "message: A wood needs to be selected first";
    QTest::newRow("initial/final") << InitialFinalCalculation << refused << QString();
    QTest::newRow("table") << ShrinkageTableCalculation << refused << QString();
    QTest::newRow("graph") << ShrinkageGraphCalculation << refused << QString();
    QTest::newRow("EMC needs no species") << EmcTableCalculation << QString() << "EmcTableDialog";
}

void TestMainWindow::computeWithoutSpecies()
{
    QFETCH(CalculationChoice, calculation);
    QFETCH(QString, message);
    QFETCH(QString, window);

    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    form.selectCalculation(calculation);
    QString shown;
    // Either a window or a box is expected: the modal handler records the window's object name, or
    // a queued answer lets the refusal box return.
    if (!window.isEmpty())
        onNextModal([&shown](QWidget *modal) { shown = modal->objectName(); });
    else
        dialogs_.answerNextBox();
    ui.computeButton->click();

    const QStringList recorded = dialogs_.takeBoxes();
    // An empty expected message means that no box may be recorded at all.
    QCOMPARE(recorded, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(shown, window);
}

void TestMainWindow::speciesPickedThenGroupChanged()
{
    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);

    // Choosing a group fills the list: 72 hardwoods here, 42 softwoods below.
    form.selectWoodGroup(DomesticHardwoods);
    QCOMPARE(ui.woodList->count(), 72);
    // Row 0 of the hardwoods is Alder, red, with 4.4 radial and 7.3 tangential shrinkage.
    ui.woodList->setCurrentRow(0);
    QCOMPARE(form.state().selectedWoodName, QString("Alder, red"));
    QCOMPARE(form.state().selectedRadialShrinkage, 4.4f);
    QCOMPARE(form.state().selectedTangentialShrinkage, 7.3f);

    form.selectWoodGroup(DomesticSoftwoods);
    QCOMPARE(ui.woodList->count(), 42);
    // The list is refilled with no row selected, but the species picked before stays in the state.
    QVERIFY(ui.woodList->selectedItems().isEmpty());
    QCOMPARE(form.state().selectedWoodName, QString("Alder, red"));

    // Compute still runs for the species picked first.
    QString species;
    // The results window shows the species in its selectedWoodEdit field, which tells which
    // species Compute used.
    onNextModal([&species](QWidget *modal) { species = modal->findChild<QLineEdit *>("selectedWoodEdit")->text(); });
    ui.computeButton->click();
    QCOMPARE(species, QString("Alder, red"));
}

// A temperature below absolute zero is refused with a message naming the
// field; one outside the range the equation was fitted for is computed, and
// the result window's title says that it is an extrapolation.
void TestMainWindow::impossibleAndExtrapolatedTemperatures()
{
    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    windows.showMainWindow();
    form.selectWoodGroup(DomesticHardwoods);
    ui.woodList->setCurrentRow(0);
    ui.initialTemperatureEdit->setText("-500");
    ui.initialHumidityEdit->setText("50");
    ui.finalTemperatureEdit->setText("70");
    ui.finalHumidityEdit->setText("50");
    // Answered so the refusal box returns; no result window opens.
    dialogs_.answerNextBox();
    ui.computeButton->click();
    // -500 lies below -459.67 deg F, so the refusal names the initial field and the limit.
    QCOMPARE(dialogs_.takeBoxes(),
             QStringList{"message: Initial temperature: -500 is below absolute zero (-459.67 deg F)"});

    // 250 lies above 210 deg F, the top of the fitted range, so the result is computed but flagged
    // in its window title.
    ui.initialTemperatureEdit->setText("250");
    QString title;
    onNextModal([&title](QWidget *modal) { title = modal->windowTitle(); });
    ui.computeButton->click();
    QVERIFY2(title.endsWith(" (extrapolated: a temperature is outside 30 to 210 deg F)"), qPrintable(title));

    // 70 deg F lies within 30 to 210: no flag in the title, and no box in any of the computations
    // after the first.
    ui.initialTemperatureEdit->setText("70");
    onNextModal([&title](QWidget *modal) { title = modal->windowTitle(); });
    ui.computeButton->click();
    QVERIFY2(!title.contains("extrapolated"), qPrintable(title));
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

void TestMainWindow::blankNameCountsAsNoSelection()
{
    // The fixture's hardwood file gives three lines, the middle one with a blank name.
    ProgramFolder folder(QStringLiteral(TEST_FIXTURES "/blankline"));
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    form.selectWoodGroup(DomesticHardwoods);
    QCOMPARE(ui.woodList->count(), 3);
    // Picking the blank-named row leaves selectedWoodName empty, the same as picking nothing.
    ui.woodList->setCurrentRow(1);
    QVERIFY(form.state().selectedWoodName.isEmpty());

    dialogs_.answerNextBox();
    // Compute then refuses just as it does with no selection at all.
    ui.computeButton->click();
    QCOMPARE(dialogs_.takeBoxes(), QStringList{"message: A wood needs to be selected first"});
}

void TestMainWindow::listClickWithoutSelectionKeepsSpecies()
{
    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    form.selectWoodGroup(ImportedWoods);
    // Row 2 of the imported woods gives a non-empty name to keep.
    ui.woodList->setCurrentRow(2);
    const QString picked = form.state().selectedWoodName;
    QVERIFY(!picked.isEmpty());
    // Neither an empty selection nor a current row of -1 clears the name when chooseSpecies runs.
    ui.woodList->clearSelection();
    form.chooseSpecies();
    ui.woodList->setCurrentRow(-1);
    form.chooseSpecies();
    QCOMPARE(form.state().selectedWoodName, picked);
}

void TestMainWindow::speciesNamesArePlainText()
{
    ProgramFolder folder(QStringLiteral(TEST_FIXTURES "/blankline"));
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    form.selectWoodGroup(DomesticHardwoods);
    // The tags are kept as literal characters, both in the list and in the results window.
    QCOMPARE(ui.woodList->item(2)->text(), QString("<b>Bold</b> Oak"));
    ui.woodList->setCurrentRow(2);
    QString shown;
    onNextModal([&shown](QWidget *modal) { shown = modal->findChild<QLineEdit *>("selectedWoodEdit")->text(); });
    ui.computeButton->click();
    QCOMPARE(shown, QString("<b>Bold</b> Oak"));
}

void TestMainWindow::typedLengthShownWithThreeDecimals()
{
    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    ui.initialRadialLengthEdit->setText("2.5");
    // Accepting the field stores 2.5 in the state but leaves the typed text as it is.
    form.acceptInitialRadialLength();
    QCOMPARE(ui.initialRadialLengthEdit->text(), QString("2.5"));
    QCOMPARE(form.state().initialRadialLength, 2.5f);
    // Selecting a calculation rewrites both length fields from the state with three decimals: 2.5
    // becomes 2.500, and the untouched tangential 1 is shown as 1.000.
    form.selectCalculation(ShrinkageTableCalculation);
    QCOMPARE(ui.initialRadialLengthEdit->text(), QString("2.500"));
    QCOMPARE(ui.initialTangentialLengthEdit->text(), QString("1.000"));
}

void TestMainWindow::unitChangeTouchesOnlyCaptions()
{
    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    ui.initialTemperatureEdit->setText("70");
    ui.finalTemperatureEdit->setText("21");
    // Only the captions follow the scale; the typed 70 and 21 are not converted.
    form.selectTemperature(CelsiusScale);
    QVERIFY(form.state().celsius);
    QCOMPARE(ui.initialTemperatureLabel->text(), QString("Temperature (deg C)"));
    QCOMPARE(ui.finalTemperatureLabel->text(), QString("Temperature (deg C)"));
    QCOMPARE(ui.initialTemperatureEdit->text(), QString("70"));
    QCOMPARE(ui.finalTemperatureEdit->text(), QString("21"));
    form.selectTemperature(FahrenheitScale);
    QVERIFY(!form.state().celsius);
    QCOMPARE(ui.initialTemperatureLabel->text(), QString("Temperature (deg F)"));
}

void TestMainWindow::fontDialog_data()
{
    // Each row picks the printer (normal) or the table font and either confirms the dialog with a
    // chosen font or cancels it.
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("tableFont");
    QTest::newRow("printer font, cancel") << false << false;
    QTest::newRow("printer font, confirm") << true << false;
    QTest::newRow("table font, cancel") << false << true;
    QTest::newRow("table font, confirm") << true << true;
}

void TestMainWindow::fontDialog()
{
    QFETCH(bool, confirm);
    QFETCH(bool, tableFont);

    ProgramFolder folder;
    {
        ProgramWindows windows(folder.files(), printer_, dialogs_);
        MainWindow &form = *windows.mainWindow;
        const MainWindowControls ui(&form);
        // Copied before the dialog, so a cancelled row can be compared with the font that was in
        // place.
        const PrintFont before = tableFont ? form.state().tableFont : form.state().normalFont;
        PrintFont chosen;
        chosen.font = QFont("Liberation Serif");
        chosen.font.setPointSize(14);
        chosen.font.setBold(true);
        chosen.font.setItalic(true);
        chosen.color = QColor(200, 30, 10);
        // A queued font is returned as if OK had been pressed; nullopt stands for Cancel.
        dialogs_.answerNextFontDialog(confirm ? std::optional<PrintFont>(chosen) : std::nullopt);
        (tableFont ? ui.tableFontAction : ui.printerFontAction)->trigger();

        const PrintFont &after = tableFont ? form.state().tableFont : form.state().normalFont;
        const PrintFont &other = tableFont ? form.state().normalFont : form.state().tableFont;
        QCOMPARE(after.font, confirm ? chosen.font : before.font);
        QCOMPARE(after.color, confirm ? chosen.color : before.color);
        // The action changes only its own font, never the other one.
        QVERIFY(other.font != chosen.font);
        // Closing the window writes the settings file that is read below.
        form.close();
    }
    const QString settings = folder.settings();
    const QString section = tableFont ? "[TableFont]" : "[NormalFont]";
    // The block runs from the section header to the next "[" after it, so keys of the other font
    // section are not matched.
    const QString block = settings.mid(settings.indexOf(section), settings.indexOf("[", settings.indexOf(section) + 1) -
                                                                      settings.indexOf(section));
    QCOMPARE(block.contains("Name=Liberation Serif"), confirm);
    QCOMPARE(block.contains("Size=14"), confirm);
    // Bold together with italic is stored as Style=3.
    QCOMPARE(block.contains("Style=3"), confirm);
    // The color is stored with red in the low byte: for QColor(200, 30, 10), 10 << 16 | 30 << 8 |
    // 200 = 655360 + 7680 + 200 = 663240.
    QCOMPARE(block.contains(QString("Color=%1").arg(10 << 16 | 30 << 8 | 200)), confirm);
}

void TestMainWindow::printerSetup_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<int>("answer"); // -1: cancelled
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("tableOrientation");
    // Start: normal portrait (0), table landscape (1).
    QTest::newRow("printer setup, landscape") << false << 1 << 1 << 1;
    // A cancelled setup keeps both orientations as they were: normal 0, table 1.
    QTest::newRow("printer setup, cancelled") << false << -1 << 0 << 1;
    // Portrait in the table setup changes only the table orientation, from 1 to 0.
    QTest::newRow("table setup, portrait") << true << 0 << 0 << 0;
    QTest::newRow("table setup, cancelled") << true << -1 << 0 << 1;
}

void TestMainWindow::printerSetup()
{
    QFETCH(bool, table);
    QFETCH(int, answer);
    QFETCH(int, normal);
    QFETCH(int, tableOrientation);

    // Without a printer queue the shared printer prints to a PDF file, whose
    // page setup works as a printer's does.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    // A negative answer is queued as nullopt, a cancelled dialog; otherwise the orientation number
    // is returned.
    dialogs_.answerNextPrinterSetup(answer < 0 ? std::nullopt : std::optional<quint8>(answer));
    (table ? ui.tablePrinterSetupAction : ui.printerSetupAction)->trigger();
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    QCOMPARE(form.state().normalOrientation, quint8(normal));
    QCOMPARE(form.state().tableOrientation, quint8(tableOrientation));
    // Closing writes both orientations as the Normal= and Table= keys checked below.
    form.close();
    QVERIFY(folder.settings().contains(QString("Normal=%1").arg(normal)));
    QVERIFY(folder.settings().contains(QString("Table=%1").arg(tableOrientation)));
}

void TestMainWindow::settingsKeptThroughClose()
{
    ProgramFolder folder;
    {
        ProgramWindows windows(folder.files(), printer_, dialogs_);
        MainWindow &form = *windows.mainWindow;
        const MainWindowControls ui(&form);
        // Stored at close as Celsius=1.
        form.selectTemperature(CelsiusScale);
        ui.exitAction->trigger();
    }
    const QString settings = folder.settings();
    // The fifteen settings, then the main window's last inputs in a section
    // of their own.
    const qsizetype inputs = settings.indexOf("[MainWindow]");
    // Greater than 0, not merely found: other sections precede the inputs section.
    QVERIFY(inputs > 0);
    QCOMPARE(settings.left(inputs).count('='), 15);
    QVERIFY(settings.contains("Celsius=1"));
    {
        // The second start reads Celsius back into both the scale choice and the caption.
        ProgramWindows windows(folder.files(), printer_, dialogs_);
        QCOMPARE(windows.mainWindow->temperatureIndex(), CelsiusScale);
        QCOMPARE(child<QLabel>(windows.mainWindow.get(), "initialTemperatureLabel")->text(),
                 QString("Temperature (deg C)"));
        windows.mainWindow->close();
    }
}

void TestMainWindow::truncatedFileToldOnce()
{
    ProgramFolder folder;
    {
        // The softwood file is overwritten with 510 lines, each a name and two shrinkage values.
        QFile file(folder.dir.filePath("SoftwoodTable.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 510; ++i)
            file.write(QString("Wood %1\t3.0\t6.0\r\n").arg(i).toLatin1());
    }
    // The file was closed at the end of the block above, so its lines are on disk before the
    // program reads them.
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    // Start-up itself tells nothing; the cut is told only when reportTruncatedSpeciesFiles is
    // called.
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    dialogs_.answerNextBox();
    windows.mainWindow->reportTruncatedSpeciesFiles();
    const QStringList told = dialogs_.takeBoxes();
    QCOMPARE(told.size(), 1);
    // 501 lines are kept, so 510 - 501 = 9 lines are reported, together with the file name.
    QVERIFY2(told[0].contains("SoftwoodTable.txt") && told[0].contains(" 9 lines"), qPrintable(told[0]));
    QCOMPARE(windows.mainWindow->species().group(DomesticSoftwoods).count, 501);
}

// Settings that moved to the configuration folder at this start are told
// once, with both places; without a move nothing is told.
void TestMainWindow::absoluteZeroAsThePlannerHasIt_data()
{
    // The main window and the planner are given the same typed text and scale.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("refusal"); // empty: computed
    // -459.67 deg F and -273.15 deg C equal absolute zero and are computed; one hundredth lower is
    // refused.
    QTest::newRow("-459.67 F is absolute zero") << "-459.67" << false << "";
    QTest::newRow("-459.68 F") << "-459.68" << false << "is below absolute zero (-459.67 deg F)";
    QTest::newRow("-273.15 C is absolute zero") << "-273.15" << true << "";
    QTest::newRow("-273.16 C") << "-273.16" << true << "is below absolute zero (-273.15 deg C)";
}

// Absolute zero itself is a temperature, in the main window as in the
// planner: both refuse the same typed temperatures with the same words.
void TestMainWindow::absoluteZeroAsThePlannerHasIt()
{
    QFETCH(QString, typed);
    QFETCH(bool, celsius);
    QFETCH(QString, refusal);
    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    windows.showMainWindow();
    form.selectWoodGroup(DomesticHardwoods);
    ui.woodList->setCurrentRow(0);
    form.selectTemperature(celsius ? CelsiusScale : FahrenheitScale);
    ui.initialTemperatureEdit->setText(typed);
    ui.initialHumidityEdit->setText("50");
    ui.finalTemperatureEdit->setText(celsius ? "21" : "70");
    ui.finalHumidityEdit->setText("50");
    QString title;
    // A result window is expected when nothing is refused, a box otherwise.
    if (refusal.isEmpty())
        onNextModal([&title](QWidget *modal) { title = modal->windowTitle(); });
    else
        dialogs_.answerNextBox();
    ui.computeButton->click();
    if (refusal.isEmpty()) {
        QCOMPARE(dialogs_.takeBoxes(), QStringList());
        // Absolute zero lies far outside the fitted range, so an accepted value still gets the
        // extrapolation title.
        QVERIFY2(title.contains("(extrapolated: a temperature is outside "), qPrintable(title));
    } else {
        QCOMPARE(dialogs_.takeBoxes(), QStringList{"message: Initial temperature: " + typed + " " + refusal});
    }

    // The same text is then tried in the planner, which reports in its message line instead of a
    // box.
    form.showMovementPlanner();
    MovementPlannerWindow *planner = form.planner();
    QVERIFY(planner->selectSpecies("Cherry, black"));
    // In the planner's unit combo, index 0 is Celsius and 1 Fahrenheit.
    child<QComboBox>(planner, "temperatureUnitCombo")->setCurrentIndex(celsius ? 0 : 1);
    auto *madeAt = child<QLineEdit>(planner, "madeAtTemperatureEdit");
    madeAt->setText(typed);
    const QString range = celsius ? "0 to 90 deg C" : "30 to 210 deg F";
    // The planner names the field by its accessible name, in its note and in its refusal alike.
    const QString name = madeAt->accessibleName();
    QCOMPARE(planner->messageText(),
             refusal.isEmpty() ? "Note: " + name + " is outside " + range +
                                     ", the range the equation was fitted for: the result is an extrapolation."
                               : "Check: " + name + " " + refusal + ".");
    // The planner raises no box for either outcome.
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

void TestMainWindow::settingsMoveToldOnce()
{
    ProgramFolder folder;
    ProgramFiles files = folder.files();
    {
        ProgramWindows windows(files, printer_, dialogs_);
        // With no settingsMovedFrom path the report tells nothing.
        windows.mainWindow->reportSettingsMove();
        QCOMPARE(dialogs_.takeBoxes(), QStringList());
        windows.mainWindow->close();
    }
    // A path the settings moved from makes the report name both the old and the new place.
    files.settingsMovedFrom = "/opt/tarvello/tarvello.ini";
    ProgramWindows windows(files, printer_, dialogs_);
    dialogs_.answerNextBox();
    windows.mainWindow->reportSettingsMove();
    QCOMPARE(dialogs_.takeBoxes(), QStringList{"message: Tarvello cannot write to /opt/tarvello/tarvello.ini, so its "
                                               "settings now live in " +
                                               QString::fromStdString(files.settingsPath) + "."});
}

void TestMainWindow::accessibleNames()
{
    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    const MainWindowControls ui(windows.mainWindow.get());
    // Each label is the buddy of its input, so the label's mnemonic and assistive tools reach the
    // field.
    QCOMPARE(ui.initialHumidityLabel->buddy(), static_cast<QWidget *>(ui.initialHumidityEdit));
    QCOMPARE(ui.initialRadialLengthLabel->buddy(), static_cast<QWidget *>(ui.initialRadialLengthEdit));
    QCOMPARE(ui.finalMoistureLabel->buddy(), static_cast<QWidget *>(ui.finalMoistureEdit));
    // The ampersand marks the letter of the keyboard shortcut.
    QCOMPARE(ui.computeButton->text(), QString("&Compute"));
    QCOMPARE(ui.hardwoodsButton->text(), QString("Domestic &Hardwoods"));
}

void TestMainWindow::printerMadeOnlyWhenNeeded()
{
    // Making a printer asks the print system for its printers: start-up and
    // the calculations must not wait for it.
    int made = 0;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // ProgramPrinter is built from a function that returns the printer; the counter goes up each
    // time a printer is asked for.
    const ProgramPrinter counted([&made, &printer]() -> QPrinter & {
        ++made;
        return printer;
    });
    ProgramFolder folder;
    ProgramWindows windows(folder.files(), counted, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    form.selectCalculation(EmcTableCalculation);
    // Handles the EMC window that Compute opens, so the click returns.
    onNextModal();
    ui.computeButton->click();
    // The EMC computation never asked for the printer.
    QCOMPARE(made, 0);
    dialogs_.answerNextPrinterSetup(std::nullopt);
    ui.tablePrinterSetupAction->trigger();
    // The table printer setup asks for the printer even when its dialog is cancelled.
    QVERIFY(made > 0);
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

void TestMainWindow::fontDialogShowsTheFaceInUse()
{
    // The default table font, Courier New, is a substitute on Linux: the
    // dialog must offer the fixed-pitch face really used, so that OK without
    // a change keeps the tables lined up.
    PrintFont table;
    // Settings{} gives the default table font, which applyFontSettings turns into a PrintFont.
    applyFontSettings(Settings{}.tableFont, table);
    FontColorDialog dialog;
    dialog.setCurrentFont(table);
    const QFont shown = dialog.currentFont().font;
    // QFontInfo reports the face really resolved: it must be fixed-pitch and the same family as
    // the one resolved for the table font.
    QVERIFY2(QFontInfo(shown).fixedPitch(), qPrintable(shown.family()));
    QCOMPARE(QFontInfo(shown).family(), QFontInfo(table.font).family());
    // Bold and 8 points from the default table settings pass through the dialog unchanged.
    QVERIFY(shown.bold());
    QCOMPARE(shown.pointSize(), 8);
}

// Settings kept in the user's configuration folder: its folder is made at
// the first close, silently, and the next start reads them.
void TestMainWindow::settingsFolderMadeAtClose()
{
    ProgramFolder folder;
    QTemporaryDir config;
    // The tarvello subfolder does not exist yet inside the temporary folder.
    const QString settingsPath = config.filePath("tarvello/tarvello.ini");
    ProgramFiles files = folder.files();
    files.settingsPath = settingsPath.toStdString();
    // Lets the program create the missing folder when it writes the settings.
    files.makeSettingsFolder = true;
    {
        ProgramWindows windows(files, printer_, dialogs_);
        windows.mainWindow->selectTemperature(CelsiusScale);
        windows.mainWindow->close();
    }
    // Creating the folder raises no box.
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    QVERIFY(QFile::exists(settingsPath));
    ProgramWindows again(files, printer_, dialogs_);
    // The second start reads Celsius back from the new place.
    QVERIFY(again.mainWindow->state().celsius);
}

// The settings file takes the font sizes that the font dialog lets a user
// type, and no others.
void TestMainWindow::settingsTakeTheSizesTheFontDialogOffers()
{
    FontColorDialog dialog;
    const QIntValidator *sizes = nullptr;
    // The size field is the line edit with an integer validator; if several have one, the last
    // found is used.
    for (const QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
        if (const auto *validator = qobject_cast<const QIntValidator *>(edit->validator()))
            sizes = validator;
    }
    QVERIFY(sizes);
    // The validator's range must equal the bounds the settings accept.
    QCOMPARE(sizes->bottom(), MinFontPointSize);
    QCOMPARE(sizes->top(), MaxFontPointSize);
}

// Escape in the font lists cancels the whole dialog, which shows its font
// lists again the next time.
void TestMainWindow::escapeCancelsTheFontDialog()
{
    FontColorDialog dialog;
    // Two rounds: the second checks that, after Escape, the dialog shows its font lists again.
    for (int round = 0; round < 2; ++round) {
        bool listsShown = false;
        // A zero-delay timer fires once exec has started its event loop, so the keys reach the
        // open dialog.
        QTimer::singleShot(0, &dialog, [&] {
            QWidget *lists = dialog.findChild<QFontDialog *>();
            listsShown = lists && lists->isVisible();
            QWidget *focused = QApplication::focusWidget();
            // Escape goes to the focused widget inside the dialog, or to the embedded font dialog
            // when focus lies elsewhere.
            QTest::keyClick(focused && dialog.isAncestorOf(focused) ? focused : lists, Qt::Key_Escape);
            // done(42) ends exec with 42 instead of Rejected, so a dialog that ignored Escape
            // fails the comparison rather than waiting forever.
            if (dialog.isVisible()) // not cancelled: end the test's wait
                dialog.done(42);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(listsShown);
    }
}

void TestMainWindow::windowsMadeWhenShown_data()
{
    QTest::addColumn<int>("calculation"); // NoChoice: the Help menu's command instead of Compute
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");

    QTest::newRow("initial/final") << int(InitialFinalCalculation) << QString() << "ResultsDialog";
    QTest::newRow("shrinkage table") << int(ShrinkageTableCalculation) << QString() << "ShrinkageTableDialog";
    QTest::newRow("graph") << int(ShrinkageGraphCalculation) << QString() << "ShrinkageGraphDialog";
    QTest::newRow("EMC table") << int(EmcTableCalculation) << QString() << "EmcTableDialog";
    // For About and Credits the command is the action's object name, triggered directly.
    QTest::newRow("about") << NoChoice << "aboutAction"
                           << "AboutDialog";
    QTest::newRow("credits") << NoChoice << "creditsAction"
                             << "CreditsDialog";
}

// No window but the main one exists until it is shown, and a closed window
// is released: opening and closing windows leaves nothing behind.
void TestMainWindow::windowsMadeWhenShown()
{
    QFETCH(int, calculation);
    QFETCH(QString, command);
    QFETCH(QString, window);

    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    // No dialog is a child of the main window before any command.
    QCOMPARE(form.findChildren<QDialog *>().size(), 0);
    form.selectWoodGroup(DomesticHardwoods);
    ui.woodList->setCurrentRow(0);
    if (calculation != NoChoice)
        form.selectCalculation(calculation);

    // Twice, so the second showing builds a new window after the first was released.
    for (int time = 0; time < 2; ++time) {
        QString shown;
        int dialogsWhileShown = 0;
        onNextModal([&](QWidget *modal) {
            shown = modal->objectName();
            // Counted while the modal window is open: exactly one dialog exists then.
            dialogsWhileShown = form.findChildren<QDialog *>().size();
        });
        if (calculation != NoChoice)
            ui.computeButton->click();
        else
            form.findChild<QAction *>(command)->trigger();
        QCOMPARE(shown, window);
        QCOMPARE(dialogsWhileShown, 1);
        // Once closed, the window is no longer among the main window's children.
        QCOMPARE(form.findChildren<QDialog *>().size(), 0);
    }
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

void TestMainWindow::sizeableWindowsKeepTheirGeometry_data()
{
    QTest::addColumn<CalculationChoice>("calculation");
    QTest::addColumn<bool>("placedByUser"); // else centred on the screen at every showing

    QTest::newRow("graph") << ShrinkageGraphCalculation << true;
    QTest::newRow("EMC table") << EmcTableCalculation << false;
}

// A sizeable result window comes back as the user left it, as it did when
// it was only hidden between two calculations.
void TestMainWindow::sizeableWindowsKeepTheirGeometry()
{
    QFETCH(CalculationChoice, calculation);
    QFETCH(bool, placedByUser);

    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    form.selectWoodGroup(DomesticHardwoods);
    ui.woodList->setCurrentRow(0);
    form.selectCalculation(calculation);

    // Its size differs from the first showing's, so a kept geometry can be told from a fresh one.
    const QRect left(37, 41, 811, 533);
    QRect first;
    onNextModal([&](QWidget *modal) {
        first = modal->geometry();
        modal->setGeometry(left);
    });
    ui.computeButton->click();
    QVERIFY(first.isValid());
    // Had the first size equalled the one set, the size check below would prove nothing.
    QVERIFY(first.size() != left.size());

    QRect second;
    onNextModal([&](QWidget *modal) { second = modal->geometry(); });
    ui.computeButton->click();
    QCOMPARE(second.size(), left.size());
    // The EMC table is centred at every showing, so only its size is compared; the graph keeps its
    // position too.
    if (placedByUser)
        QCOMPARE(second.topLeft(), left.topLeft());
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

void TestMainWindow::tablesScrolledAsLeft_data()
{
    QTest::addColumn<CalculationChoice>("calculation");
    QTest::addColumn<QString>("grid");

    QTest::newRow("EMC table") << EmcTableCalculation << "emcGrid";
    QTest::newRow("shrinkage table, tangential") << ShrinkageTableCalculation << "tangentialGrid";
}

// A table scrolled by the user shows the next run scrolled the same way, as
// the window did when it was only hidden between runs.
void TestMainWindow::tablesScrolledAsLeft()
{
    QFETCH(CalculationChoice, calculation);
    QFETCH(QString, grid);

    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    form.selectWoodGroup(DomesticHardwoods);
    ui.woodList->setCurrentRow(0);
    form.selectCalculation(calculation);

    // Returns the two scroll bars of the named grid in the modal window.
    auto scrollBars = [&grid](QWidget *modal) {
        const auto *table = modal->findChild<QTableView *>(grid);
        return std::pair{table->horizontalScrollBar(), table->verticalScrollBar()};
    };
    QPoint left;
    onNextModal([&](QWidget *modal) {
        auto [horizontal, vertical] = scrollBars(modal);
        // Scrolled to the far end in both directions.
        horizontal->setValue(horizontal->maximum());
        vertical->setValue(vertical->maximum());
        left = QPoint(horizontal->value(), vertical->value());
    });
    ui.computeButton->click();
    // A null point would mean neither bar could scroll, leaving nothing to check.
    QVERIFY(!left.isNull());

    QPoint shown;
    onNextModal([&](QWidget *modal) {
        auto [horizontal, vertical] = scrollBars(modal);
        shown = QPoint(horizontal->value(), vertical->value());
    });
    ui.computeButton->click();
    // The second run opens with the scroll positions the first was left at.
    QCOMPARE(shown, left);
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

// The icon needs the SVG support, which the first paint does without; so do
// the image format plugins, whose folders come back with the icon.
void TestMainWindow::iconAfterFirstPaint()
{
    // Clears any icon set by an earlier test, so the check below sees the program's own icon
    // arrive.
    QApplication::setWindowIcon(QIcon());
    // The plugin folders in use before start, compared once the icon is set.
    const QStringList pluginFolders = QCoreApplication::libraryPaths();
    QVERIFY(!pluginFolders.isEmpty());
    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    // Constructing the windows empties the library paths, and they stay empty until the icon is
    // set.
    QVERIFY(QCoreApplication::libraryPaths().isEmpty());
    windows.showMainWindow();
    // Right after show the icon is still unset.
    QVERIFY(QApplication::windowIcon().isNull());
    QVERIFY(QTest::qWaitForWindowExposed(windows.mainWindow.get()));
    // QTRY_VERIFY keeps the event loop running until the icon appears after the first paint, or
    // times out.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    // With the icon set, the plugin folders are back as they were.
    QCOMPARE(QCoreApplication::libraryPaths(), pluginFolders);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
