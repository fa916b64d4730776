// The Movement Planner window end to end: a worked case typed in as a
// woodworker would (a species found by filtering, inches with fractions, a
// riftsawn board, two seasons), checked in the window, in the CSV file and in
// the printed shop card; bad fields; units; the remembered inputs; the menu.
//
// The worked case: black cherry (radial 3.7 %, tangential 7.1 %), riftsawn,
// so the width and the thickness both move with (7.1 + 3.7) / 2 = 5.4 %;
// 8 1/4" by 7/8", made at 70 F and 45 % RH (EMC 8.46 %), living through a
// winter at 68 F and 30 % (6.19 %) and a summer at 80 F and 75 % (14.17 %).
// With S(M) = (30 - M) * 5.4 / 3000: summer width 8.25 * (1 - S(14.166040))
// / (1 - S(8.462659)) = 8.25 * 0.9714989 / 0.9612328 = 8.338"; winter
// 8.25 * 0.9678333 / 0.9612328 = 8.215".
#include "printing/printjob.h"
#include "smallfilesystem.h"
#include "testsupport.h"
#include "ui/mainwindow.h"
#include "ui/movementplannerwindow.h"
#include "ui/widgets/seasonchartview.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Root of the shipped species tables, with a trailing slash so file names can be appended to it;
// initTestCase loads every table from here, and menuOpensPlannerBesideMainWindow hands it to the
// main window.
const std::string ShippedSpecies = SPECIES_DIR "/";

// Returns the text of a PDF by running pdftotext with "-" as the output, which sends the text to
// standard output. An optional switch such as "-raw" goes before the path. If the tool is absent
// or fails, nothing is read and the result is empty, so the callers' contains() checks fail rather
// than pass.
QString pdfText(const QString &path, const QString &option = {})
{
    QProcess process;
    QStringList arguments;
    if (!option.isEmpty())
        arguments << option;
    arguments << path << "-";
    // The argument order is switch, input, output: pdftotext reads the path and writes to the "-"
    // given last.
    process.start("pdftotext", arguments);
    // Waits up to 30 seconds. The output is read only after the process ends, so a longer
    // conversion yields partial or empty text.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Counts a PDF's pages from the "Pages:" line that pdfinfo prints. Returns -1 when no such line
// matches, as when the tool is missing, so a QCOMPARE against 1 fails instead of passing by
// chance.
int pdfPages(const QString &path)
{
    QProcess process;
    process.start("pdfinfo", {path});
    process.waitForFinished(30000);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    // Takes the first run of digits after "Pages:" and any whitespace. For "Pages:          1" the
    // capture is "1".
    const QRegularExpression pages("Pages:\\s+(\\d+)");
    const QRegularExpressionMatch match = pages.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Reads one table row as text, with one entry per column. A missing item becomes an empty string,
// so the list always has columnCount() entries. That is why the expected lists spell out "" for
// the made-at row's empty change columns.
QStringList row(const QTableWidget *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

// Writes texts into the first cells.size() columns of an existing row and leaves the rest alone.
// Each item must already exist: the planner's season rows come with their items, and a missing one
// would be a null dereference.
void setSeason(QTableWidget *table, int row, const QStringList &cells)
{
    for (int column = 0; column < cells.size(); ++column)
        table->item(row, column)->setText(cells[column]);
}

// The planner's controls that the tests type into and read, each found by
// its object name.
struct PlannerControls {
    // Looks each control up once, when constructed, through the test support's child<T> lookup by
    // object name. Build it after the planner exists, and again for each new planner.
    explicit PlannerControls(const QObject *planner)
        : speciesFilterEdit(child<QLineEdit>(planner, "speciesFilterEdit")),
          speciesList(child<QListWidget>(planner, "speciesList")),
          customRadialEdit(child<QLineEdit>(planner, "customRadialEdit")),
          customTangentialEdit(child<QLineEdit>(planner, "customTangentialEdit")),
          unitCombo(child<QComboBox>(planner, "unitCombo")), widthLabel(child<QLabel>(planner, "widthLabel")),
          widthEdit(child<QLineEdit>(planner, "widthEdit")), thicknessEdit(child<QLineEdit>(planner, "thicknessEdit")),
          cutCombo(child<QComboBox>(planner, "cutCombo")), ringAngleEdit(child<QLineEdit>(planner, "ringAngleEdit")),
          madeAtModeCombo(child<QComboBox>(planner, "madeAtModeCombo")),
          madeAtTemperatureEdit(child<QLineEdit>(planner, "madeAtTemperatureEdit")),
          madeAtHumidityEdit(child<QLineEdit>(planner, "madeAtHumidityEdit")),
          madeAtMoistureEdit(child<QLineEdit>(planner, "madeAtMoistureEdit")),
          presetCombo(child<QComboBox>(planner, "presetCombo")),
          seasonsTable(child<QTableWidget>(planner, "seasonsTable")),
          addSeasonButton(child<QPushButton>(planner, "addSeasonButton")),
          temperatureUnitCombo(child<QComboBox>(planner, "temperatureUnitCombo")),
          grooveDepthEdit(child<QLineEdit>(planner, "grooveDepthEdit")),
          pegDiameterEdit(child<QLineEdit>(planner, "pegDiameterEdit")),
          pegDistanceEdit(child<QLineEdit>(planner, "pegDistanceEdit")),
          openingEdit(child<QLineEdit>(planner, "openingEdit")),
          clearanceEdit(child<QLineEdit>(planner, "clearanceEdit")),
          targetMoistureEdit(child<QLineEdit>(planner, "targetMoistureEdit")),
          reverseTemperatureEdit(child<QLineEdit>(planner, "reverseTemperatureEdit")),
          reverseAnswerLabel(child<QLabel>(planner, "reverseAnswerLabel")),
          resultsTable(child<QTableWidget>(planner, "resultsTable")), swingLabel(child<QLabel>(planner, "swingLabel")),
          panelAnswerLabel(child<QLabel>(planner, "panelAnswerLabel")),
          breadboardAnswerLabel(child<QLabel>(planner, "breadboardAnswerLabel")),
          openingAnswerLabel(child<QLabel>(planner, "openingAnswerLabel")),
          widthChart(child<SeasonChartView>(planner, "widthChart")),
          helpButton(child<QPushButton>(planner, "helpButton")), saveButton(child<QPushButton>(planner, "saveButton")),
          printButton(child<QPushButton>(planner, "printButton"))
    {}

    QLineEdit *speciesFilterEdit;
    QListWidget *speciesList;
    QLineEdit *customRadialEdit;
    QLineEdit *customTangentialEdit;
    // Index 0 is millimetres and index 1 is inches: the tests switch to 1 before typing inch
    // sizes, and back to 0 to get "209.55" mm.
    QComboBox *unitCombo;
    QLabel *widthLabel;
    QLineEdit *widthEdit;
    QLineEdit *thicknessEdit;
    // Index 1 is riftsawn, which the worked case checks by the ring angle field showing 45.
    QComboBox *cutCombo;
    QLineEdit *ringAngleEdit;
    // Index 0 gives the made-at state as temperature and relative humidity; index 1 gives it as a
    // moisture content.
    QComboBox *madeAtModeCombo;
    QLineEdit *madeAtTemperatureEdit;
    QLineEdit *madeAtHumidityEdit;
    QLineEdit *madeAtMoistureEdit;
    QComboBox *presetCombo;
    // Columns are name, temperature, relative humidity and moisture content. A row with a moisture
    // content uses it and ignores its climate.
    QTableWidget *seasonsTable;
    QPushButton *addSeasonButton;
    // Index 0 is Celsius and index 1 is Fahrenheit, going by the worked case's "70 deg F" and the
    // conversion to 21.1 after switching to 0.
    QComboBox *temperatureUnitCombo;
    QLineEdit *grooveDepthEdit;
    QLineEdit *pegDiameterEdit;
    QLineEdit *pegDistanceEdit;
    QLineEdit *openingEdit;
    QLineEdit *clearanceEdit;
    QLineEdit *targetMoistureEdit;
    QLineEdit *reverseTemperatureEdit;
    QLabel *reverseAnswerLabel;
    QTableWidget *resultsTable;
    QLabel *swingLabel;
    QLabel *panelAnswerLabel;
    QLabel *breadboardAnswerLabel;
    QLabel *openingAnswerLabel;
    SeasonChartView *widthChart;
    QPushButton *helpButton;
    QPushButton *saveButton;
    QPushButton *printButton;
};

} // namespace

class TestMovementPlannerWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once, then init before each slot below (and before each data row),
    // in the order declared here.
    void initTestCase();
    void init();
    void workedCaseEndToEnd();
    void shopCardFitsOnePage_data();
    void shopCardFitsOnePage();
    void badFieldIsMarkedAndNamed_data();
    void badFieldIsMarkedAndNamed();
    void hugeDesignLengths_data();
    void hugeDesignLengths();
    void extrapolationNoted();
    void seasonsStopAtTheLimit();
    void humidityForMoisture_data();
    void humidityForMoisture();
    void unitSwitchKeepsTheSizes();
    void csvNeverOverwritesWithoutAsking();
    void csvOntoALinkThatPointsNowhere();
    void fullDiskKeepsTheFile();
    void inputsRemembered();
    void oldSettingsFileLoads();
    void menuOpensPlannerBesideMainWindow();
    void customSpecies();
    void presetSetsMadeAtMoisture();
    void moistureSeasonOverridesClimate();
    void tabOrderFollowsTheForm();
    void helpNamesTheSources();
    void seasonCellsShowWhichIsUsed();
    void addSeasonCopiesOneWay_data();
    void addSeasonCopiesOneWay();
    void presetGoesWhenItNoLongerHolds_data();
    void presetGoesWhenItNoLongerHolds();
    void answersCanBeHeard();
    void tabLeavesTables_data();
    void tabLeavesTables();
    void csvOffersANameAndAddsItsExtension();
    void shopCardShortensLongSeasonNames();
    void fitsSmallScreens_data();
    void fitsSmallScreens();
    void growsToShowItsResults();
    void render();

private:
    std::unique_ptr<MovementPlannerWindow> makePlanner(bool celsius = false);
    void typeWorkedCase(MovementPlannerWindow &planner);

    // Loaded once in initTestCase and shared by every planner and main window the tests build.
    // Each test reads it and none changes it.
    SpeciesTables species_;
    // A single temporary folder for the whole run, holding the per-test settings files and every
    // CSV and PDF written. Files are named per test so runs do not collide.
    QTemporaryDir dir_;
    // A PDF printer shared by the print-dialog tests. Each test sets its own output file name
    // before printing.
    QPrinter printer_;
    // Scripted answers for file, replace, print and message dialogs, plus a record of the boxes,
    // questions and suggested names they were asked. Tests queue an answer before the click that
    // needs it and drain the record afterwards.
    TestDialogs dialogs_;
    // Reset by init to a file named after the running test, so one test's remembered inputs never
    // leak into another.
    QString settingsPath_;
};

void TestMovementPlannerWindow::initTestCase()
{
    useProgramFont();
    // Fills species_ from the shipped tables; the worked case depends on black cherry being listed
    // there with radial 3.7 % and tangential 7.1 %.
    loadSpeciesTables(species_, ShippedSpecies);
    // PDF output lets the shop-card tests inspect pages and text with pdfinfo and pdftotext
    // instead of sending anything to a real printer.
    printer_.setOutputFormat(QPrinter::PdfFormat);
}

void TestMovementPlannerWindow::init()
{
    // One file per test function, e.g. "settings-inputsRemembered.ini". Data-driven tests share
    // their function's file, but the remove below runs before every row.
    settingsPath_ = dir_.filePath(QString("settings-%1.ini").arg(QTest::currentTestFunction()));
    // Each test starts without a planner section, so the planner opens on its defaults unless the
    // test writes a settings file itself.
    QFile::remove(settingsPath_);
    // Drops any boxes recorded by the previous test, so takeBoxes() in this one sees only its own.
    dialogs_.takeBoxes();
}

// The celsius flag chooses the starting temperature unit, as the main window's settings would.
// oldSettingsFileLoads and customSpecies pass true.
std::unique_ptr<MovementPlannerWindow> TestMovementPlannerWindow::makePlanner(bool celsius)
{
    return std::make_unique<MovementPlannerWindow>(species_, celsius, printer_, dialogs_, settingsPath_.toStdString());
}

void TestMovementPlannerWindow::typeWorkedCase(MovementPlannerWindow &planner)
{
    const PlannerControls ui(&planner);
    // Typing into the filter hides non-matching entries rather than removing them; the loop below
    // counts only the visible ones.
    QTest::keyClicks(ui.speciesFilterEdit, "cherry, b");
    QListWidgetItem *cherry = nullptr;
    int shown = 0;
    for (int row = 0; row < ui.speciesList->count(); ++row) {
        QListWidgetItem *item = ui.speciesList->item(row);
        if (item->isHidden())
            continue;
        ++shown;
        if (item->text().startsWith("Cherry, black"))
            cherry = item;
    }
    QVERIFY(cherry);
    // The filter "cherry, b" leaves two entries shown: black cherry and Custom.
    QCOMPARE(shown, 2); // Custom stays listed
    QCOMPARE(cherry->text(), QString("Cherry, black (Domestic hardwoods; R 3.7 %, T 7.1 %)"));
    ui.speciesList->setCurrentItem(cherry);

    // Inches are chosen before any size is typed, so "8 1/4" and "7/8\"" are read as inches and
    // not converted from the millimetre defaults.
    ui.unitCombo->setCurrentIndex(1);
    // keyClicks appends to whatever is in the field, so the default width and thickness are
    // cleared first.
    ui.widthEdit->clear();
    QTest::keyClicks(ui.widthEdit, "8 1/4");
    ui.thicknessEdit->clear();
    // A trailing inch mark is accepted in a size, while the word "in" is not:
    // badFieldIsMarkedAndNamed expects "8 1/4 in" to be rejected.
    QTest::keyClicks(ui.thicknessEdit, "7/8\"");
    ui.cutCombo->setCurrentIndex(1);
    // Fahrenheit is set before the climates are typed, so 70, 68 and 80 are read as degrees F.
    ui.temperatureUnitCombo->setCurrentIndex(1);
    // Climate mode makes the made-at state come from 70 F and 45 % RH rather than a meter reading.
    ui.madeAtModeCombo->setCurrentIndex(0);
    ui.madeAtTemperatureEdit->setText("70");
    ui.madeAtHumidityEdit->setText("45");
    // The empty moisture column leaves both seasons on their climates. With the Fahrenheit unit,
    // Winter and Summer come to EMCs of 6.19 % and 14.17 %.
    setSeason(ui.seasonsTable, 0, {"Winter", "68", "30", ""});
    setSeason(ui.seasonsTable, 1, {"Summer", "80", "75", ""});
    // The groove depth and the peg size and distance feed the panel and breadboard answers. An
    // opening of 8 1/2" with 1/16" clearance gives the fit answer a summer limit of 8.4375".
    ui.grooveDepthEdit->setText("3/8");
    ui.pegDiameterEdit->setText("1/4");
    ui.pegDistanceEdit->setText("3");
    // "8-1/2" with a hyphen is accepted as well as "8 1/2" with a space.
    ui.openingEdit->setText("8-1/2");
    ui.clearanceEdit->setText("1/16");
}

void TestMovementPlannerWindow::workedCaseEndToEnd()
{
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    const PlannerControls ui(planner.get());
    // An empty message line means no field is marked bad and no extrapolation note is shown.
    QCOMPARE(planner->messageText(), QString());
    QCOMPARE(ui.ringAngleEdit->text(), QString("45"));

    // One row for the made-at state plus one per season. The made-at row has no change columns.
    QCOMPARE(ui.resultsTable->rowCount(), 3);
    QCOMPARE(row(ui.resultsTable, 0),
             (QStringList{"Made at", "70 deg F, 45 % RH", "8.46", "8.250\" (8 1/4\")", "0.875\" (7/8\")", "", ""}));
    // Winter's thickness is 0.875 * 0.995745 = 0.87128". Its change of -0.0037" is under half a
    // 64th, so the table writes "under 1/64\"" rather than a zero fraction.
    QCOMPARE(row(ui.resultsTable, 1),
             (QStringList{"Winter (driest)", "68 deg F, 30 % RH", "6.19", "8.215\" (8 7/32\")", "0.871\" (7/8\")",
                          "-0.035\" (-1/32\") (shrinks)", "-0.004\" (under 1/64\") (shrinks)"}));
    // Fractions in the table round to the nearest 64th: 0.338111 * 64 = 21.64 gives 22/64, written
    // 11/32, and a thickness of 0.88435 * 64 = 56.6 gives 57/64.
    QCOMPARE(row(ui.resultsTable, 2),
             (QStringList{"Summer (most humid)", "80 deg F, 75 % RH", "14.17", "8.338\" (8 11/32\")",
                          "0.884\" (57/64\")", "+0.088\" (+3/32\") (swells)", "+0.009\" (+1/64\") (swells)"}));
    // Swing 8.338111 - 8.214896 = 0.123".
    QCOMPARE(ui.swingLabel->text(), QString("Seasonal swing: 0.123\" (1/8\") in width between Winter and Summer."));
    // Panel: (8.338111 - 8.25) / 2 = 0.044056" each side, left as 3/64";
    // (8.25 - 8.214896) / 2 = 0.017552"; a 3/8" groove keeps 0.375 -
    // 0.046875 - 0.017552 = 0.310573" (19.88 64ths, down to 19/64").
    QCOMPARE(ui.panelAnswerLabel->text(),
             QString("Panel in a groove: Leave 0.044\" (3/64\") at each groove bottom: the panel grows 0.044\" "
                     "(3/64\") each side by Summer; by Winter it shrinks 0.018\" (1/64\") each side and each edge "
                     "still sits 0.311\" (19/64\") in the 0.375\" (3/8\") groove."));
    // Breadboard: at 3" the board moves 3 * 0.088111 / 8.25 = 0.032"
    // outward (2.05 64ths: 3/64 of room on the peg's centre side) and
    // 3 * 0.035104 / 8.25 = 0.013" inward (0.82: 1/64 on its outer side);
    // the slot is 16 + 3 + 1 = 20/64 long.
    QCOMPARE(ui.breadboardAnswerLabel->text(),
             QString("Breadboard end: Make the outermost peg slots 0.313\" (5/16\") long: the 0.250\" (1/4\") peg "
                     "plus 0.047\" (3/64\") of room on its centre side and 0.016\" (1/64\") on its outer side. At "
                     "3.000\" (3\") from the fixed centre peg the board moves 0.032\" (1/32\") outward by Summer and "
                     "0.013\" (1/64\") inward by Winter."));
    // Opening: at most 8.4375 in summer; 8.4375 * 0.9612328 / 0.9714989 = 8.348".
    QCOMPARE(ui.openingAnswerLabel->text(),
             QString("Fit an opening: Cut it 8.348\" (8 11/32\") wide today: by Summer it grows to 8.438\" "
                     "(8 7/16\"), leaving 0.063\" (1/16\") in the 8.500\" (8 1/2\") opening."));
    // The chart follows an event loop turn later.
    QTRY_COMPARE(ui.widthChart->chart().seasons, (QStringList{"Winter", "Summer"}));
    // The expected value is the literal 8.3381109 rounded to float and then widened to double.
    QCOMPARE(ui.widthChart->chart().widths.at(1), double(8.3381109f));
    // The chart's made-at line sits at the typed 8.25", not at a computed width.
    QCOMPARE(ui.widthChart->chart().madeAt, 8.25);
    QCOMPARE(ui.widthChart->chart().madeAtLegend, QString("Made at"));

    // CSV: the climates and plain numbers, each fraction in its own column.
    const QString csvPath = dir_.filePath("worked.csv");
    // The scripted answer stands in for the save dialog that the save button opens, so no dialog
    // is shown.
    dialogs_.answerNextSaveFileName(csvPath);
    QTest::mouseClick(ui.saveButton, Qt::LeftButton);
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Rows end in CR LF, so splitting on "\r\n" yields whole rows with no trailing carriage
    // returns.
    const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n");
    // Either species line is accepted: one with the name's comma dropped and a semicolon between
    // the shrinkages, or one with the comma kept and the whole field quoted.
    QVERIFY(lines.contains("Species,Cherry black (Domestic hardwoods): radial 3.7 %; tangential 7.1 %") ||
            lines.contains("Species,\"Cherry, black (Domestic hardwoods): radial 3.7 %, tangential 7.1 %\""));
    QVERIFY(lines.contains("State,Temperature (deg F),Relative humidity (%),Moisture content given (%),EMC (%),"
                           "Width (in),Width (fraction),Thickness (in),Thickness (fraction),Width change (in),"
                           "Width change (fraction),Thickness change (in),Thickness change (fraction)"));
    // In the CSV, changes are plain numbers and fractions with no sign or unit, and the given
    // moisture content is an empty field between the RH and the EMC.
    QVERIFY2(lines.contains("Summer (most humid),80,75,,14.17,8.338,8 11/32,0.884,57/64,0.088,3/32,0.009,1/64"),
             qPrintable(lines.join('\n')));
    QCOMPARE(planner->tabSeparatedText().split('\n').value(8),
             QString("Winter (driest)\t68\t30\t\t6.19\t8.215\t8 7/32\t0.871\t7/8\t-0.035\t-1/32\t-0.004\t0"));

    // The shop card, through the print dialog.
    const QString pdfPath = dir_.filePath("worked.pdf");
    printer_.setOutputFileName(pdfPath);
    // The print dialog's answer is scripted. The printer's output file is already set, so the card
    // goes to worked.pdf.
    dialogs_.answerNextPrintDialog({true, 1});
    QTest::mouseClick(ui.printButton, Qt::LeftButton);
    // No box was raised while printing, so no error occurred.
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    QCOMPARE(pdfPages(pdfPath), 1);
    // -raw keeps the text in content order, and simplified() turns line breaks into single spaces,
    // so phrases that wrap on the card still match.
    const QString card = pdfText(pdfPath, "-raw").simplified();
    for (const QString &expected :
         {QString("Movement Planner: shop card"), QString("Cherry, black (Domestic hardwoods)"),
          QString("Riftsawn, growth rings at 45 deg"), QString("8.250\" (8 1/4\") wide, 0.875\" (7/8\") thick"),
          QString("Summer (most humid) 80 deg F, 75 % RH 14.17 8.338\" (8 11/32\")"),
          QString("0.123\" (1/8\") in width"), QString("Make the outermost peg slots 0.313\" (5/16\") long"),
          QString("Date ") + QDate::currentDate().toString(Qt::ISODate), QString("Width through the seasons"),
          QString("Cut it 8.348\" (8 11/32\") wide today")})
        QVERIFY2(card.contains(expected), qPrintable(expected + "\n---\n" + card));
}

void TestMovementPlannerWindow::shopCardFitsOnePage_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("seasons");
    // The page size is carried as an int and cast back to a QPageSize::PageSizeId in the test.
    QTest::newRow("A4, two seasons") << int(QPageSize::A4) << 2;
    QTest::newRow("Letter, two seasons") << int(QPageSize::Letter) << 2;
    QTest::newRow("A4, twelve months") << int(QPageSize::A4) << 12;
    QTest::newRow("Letter, twelve months") << int(QPageSize::Letter) << 12;
}

void TestMovementPlannerWindow::shopCardFitsOnePage()
{
    QFETCH(int, pageSize);
    QFETCH(int, seasons);
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    const PlannerControls ui(planner.get());
    // The table starts with two seasons, so the loop clicks seasons - 2 times: none for two
    // seasons, ten for twelve.
    for (int month = 2; month < seasons; ++month)
        QTest::mouseClick(ui.addSeasonButton, Qt::LeftButton);
    QCOMPARE(ui.seasonsTable->rowCount(), seasons);
    // A null results() would mean a field was rejected, and the card would have nothing to print.
    QVERIFY(planner->results());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(pageSize)));
    printer.setPageOrientation(QPageLayout::Landscape); // the card turns it to portrait
    const QString path = dir_.filePath(QString("card-%1-%2.pdf").arg(pageSize).arg(seasons));
    printer.setOutputFileName(path);
    // paintCard draws straight onto this printer with no print dialog, so the page size and
    // orientation set above are the ones used.
    planner->paintCard(printer);
    QCOMPARE(pdfPages(path), 1);
    const QString text = pdfText(path, "-raw");
    // The reverse humidity answer is drawn last, so finding its heading on the one page shows
    // nothing spilled over.
    QVERIFY(text.contains("Humidity for a moisture content")); // the last answer is on the page
    // Added rows are named "Season 3" upward. With only Winter and Summer, there is no such name
    // to look for.
    QVERIFY(text.contains(QString("Season %1").arg(seasons)) || seasons == 2);
}

void TestMovementPlannerWindow::badFieldIsMarkedAndNamed_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The unit word "in" is not part of a number, though a trailing inch mark is.
    QTest::newRow("width not a number") << "widthEdit"
                                        << "8 1/4 in"
                                        << "Check: Board width is not a number.";
    QTest::newRow("width zero") << "widthEdit"
                                << "0"
                                << "Check: Board width must be more than 0.";
    // A zero denominator makes the fraction unreadable, so the field gets the "not a number"
    // message rather than "must be more than 0".
    QTest::newRow("thickness fraction with zero") << "thicknessEdit"
                                                  << "7/0"
                                                  << "Check: Board thickness is not a number.";
    QTest::newRow("humidity above 100") << "madeAtHumidityEdit"
                                        << "101"
                                        << "Check: Made at relative humidity must be from 0 to 100.";
    // Only a point is read as the decimal mark: "70,5" is rejected.
    QTest::newRow("temperature with comma") << "madeAtTemperatureEdit"
                                            << "70,5"
                                            << "Check: Made at temperature is not a number.";
    QTest::newRow("empty width") << "widthEdit"
                                 << ""
                                 << "Check: Board width is empty.";
    // 1e-50 passes as text, but as a held value it comes to 0 and fails the "more than 0" rule.
    QTest::newRow("width 1e-50 is 0 once held") << "widthEdit"
                                                << "1e-50"
                                                << "Check: Board width must be more than 0.";
    // 1e20 is a readable number past the 100 m (3937 in) limit, so the message names the limit.
    // 1e39, in the next row, gets "too large" with no limit in brackets.
    QTest::newRow("width 1e20 in") << "widthEdit"
                                   << "1e20"
                                   << "Check: Board width is too large (at most 100 m, 3937 in).";
    QTest::newRow("width 1e39") << "widthEdit"
                                << "1e39"
                                << "Check: Board width is too large.";
    // -500 F lies below -459.67 F, which the message gives in the current unit.
    QTest::newRow("below absolute zero") << "madeAtTemperatureEdit"
                                         << "-500"
                                         << "Check: Made at temperature is below absolute zero (-459.67 deg F).";
}

// The breadboard's fields take numbers far too large for a board as bad
// fields, named in the message line while typing: no box, no overflow.
void TestMovementPlannerWindow::hugeDesignLengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rule");
    QTest::newRow("3.4e38") << "3.4e38"
                            << "is too large (at most 100 m, 3937 in)";
    QTest::newRow("3e38") << "3e38"
                          << "is too large (at most 100 m, 3937 in)";
    QTest::newRow("1e39") << "1e39"
                          << "is too large";
}

void TestMovementPlannerWindow::hugeDesignLengths()
{
    QFETCH(QString, text);
    QFETCH(QString, rule);
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    // Each field is made bad on its own and restored before the next. That way the message names
    // only that field, taken from its accessible name.
    for (const char *name : {"pegDistanceEdit", "pegDiameterEdit"}) {
        auto *edit = planner->findChild<QLineEdit *>(name);
        QVERIFY(edit);
        const QString before = edit->text();
        edit->setText(text);
        // The message is built from the field's own accessible name, so renaming a field's
        // accessible name changes the expected text with it.
        QCOMPARE(planner->messageText(), "Check: " + edit->accessibleName() + " " + rule + ".");
        QCOMPARE(edit->property("invalid").toBool(), true);
        edit->setText(before);
    }
    // Bad breadboard values raise no box; the message line alone reports them.
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
}

// "Add season" stops at the number of seasons the settings keep, and says so.
void TestMovementPlannerWindow::seasonsStopAtTheLimit()
{
    auto planner = makePlanner();
    const PlannerControls ui(planner.get());
    // MaxPlannerSeasons is the cap the settings keep; the message below gives it as 100.
    while (ui.seasonsTable->rowCount() < MaxPlannerSeasons)
        QTest::mouseClick(ui.addSeasonButton, Qt::LeftButton);
    // Reaching the cap raises no box; only a click past it does.
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    // The box is answered before the click that raises it.
    dialogs_.answerNextBox();
    QTest::mouseClick(ui.addSeasonButton, Qt::LeftButton);
    QCOMPARE(ui.seasonsTable->rowCount(), MaxPlannerSeasons);
    QCOMPARE(dialogs_.takeBoxes(), QStringList{"message: The planner holds at most 100 seasons."});
}

// A temperature outside the range the equation was fitted for gives results
// with a note that they are an extrapolation.
void TestMovementPlannerWindow::extrapolationNoted()
{
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    auto *edit = planner->findChild<QLineEdit *>("madeAtTemperatureEdit");
    // 250 F is a readable temperature outside the fitted 30 to 210 F range. The planner still
    // computes, and notes the extrapolation instead of raising a check.
    edit->setText("250");
    QVERIFY(planner->results());
    QCOMPARE(planner->messageText(), QString("Note: Made at temperature is outside 30 to 210 deg F, the range the "
                                             "equation was fitted for: the result is an extrapolation."));
    // Back inside the range, the note is cleared.
    edit->setText("70");
    QCOMPARE(planner->messageText(), QString());
}

void TestMovementPlannerWindow::badFieldIsMarkedAndNamed()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    auto planner = makePlanner();
    const PlannerControls ui(planner.get());
    typeWorkedCase(*planner);
    // Results exist before the field is broken, so the checks below show they are withdrawn rather
    // than never made.
    QVERIFY(planner->results());
    auto *edit = planner->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    edit->setText(text);
    QCOMPARE(planner->messageText(), message);
    QCOMPARE(edit->property("invalid").toBool(), true);
    // No stale result: nothing shown, nothing to copy, save or print.
    QVERIFY(!planner->results());
    QCOMPARE(ui.resultsTable->rowCount(), 0);
    QVERIFY(ui.swingLabel->text().isEmpty());
    QVERIFY(ui.widthChart->chart().seasons.isEmpty());
    QVERIFY(!ui.printButton->isEnabled());
    QVERIFY(!ui.saveButton->isEnabled());

    // Put right, the results come back and the mark goes.
    edit->setText(field == "madeAtHumidityEdit" ? "45" : field == "madeAtTemperatureEdit" ? "70" : "7/8");
    QCOMPARE(planner->messageText(), QString());
    // The "invalid" property is the mark a bad field carries, and it is cleared as soon as the
    // text is accepted.
    QCOMPARE(edit->property("invalid").toBool(), false);
    QVERIFY(planner->results());

    // A bad season cell is named by its season.
    ui.seasonsTable->item(1, 2)->setText("abc");
    QCOMPARE(planner->messageText(), QString("Check: Summer relative humidity is not a number."));
    QVERIFY(!planner->results());
}

void TestMovementPlannerWindow::humidityForMoisture_data()
{
    QTest::addColumn<QString>("moisture");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("answer");
    // computeEmc(70 F, 50 %) = 9.246305, so 9.246305 % comes back at 50.00 % RH.
    QTest::newRow("70 F, 50 % RH round trip") << "9.246305"
                                              << "70"
                                              << "Wood stays at 9.25 % moisture content at 70 deg F in 50.00 % RH.";
    // 29 % cannot be reached at 70 F, where 100 % RH keeps wood at 28.81 %. The answer gives that
    // ceiling instead of a humidity.
    QTest::newRow("above 100 % RH") << "29"
                                    << "70"
                                    << "29.00 % is out of reach at 70 deg F: even 100 % RH keeps wood at 28.81 %.";
    // Dry air keeps wood at 0 %: the answer is 0 % RH, not out of reach.
    QTest::newRow("0 % at 0 % RH") << "0"
                                   << "70"
                                   << "Wood stays at 0.00 % moisture content at 70 deg F in 0.00 % RH.";
    QTest::newRow("below 0") << "-1"
                             << "70"
                             << "-1.00 % is out of reach: no air keeps wood below 0 %.";
    // An empty moisture beside a given temperature asks for both fields rather than guessing.
    QTest::newRow("only one given") << ""
                                    << "70"
                                    << "Give both a moisture content and a temperature.";
}

void TestMovementPlannerWindow::humidityForMoisture()
{
    QFETCH(QString, moisture);
    QFETCH(QString, temperature);
    QFETCH(QString, answer);
    auto planner = makePlanner();
    const PlannerControls ui(planner.get());
    // Typing into either field recomputes the answer label; no button is involved.
    ui.targetMoistureEdit->setText(moisture);
    ui.reverseTemperatureEdit->setText(temperature);
    QCOMPARE(ui.reverseAnswerLabel->text(), answer);
}

void TestMovementPlannerWindow::unitSwitchKeepsTheSizes()
{
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    const PlannerControls ui(planner.get());
    // Kept from before the switch, to show the summer width was in inches with fractions while the
    // unit was inches.
    const QString summerInches = row(ui.resultsTable, 2).value(3);
    // Switching units converts the typed sizes rather than reinterpreting them, so the results
    // keep the same board.
    ui.unitCombo->setCurrentIndex(0);
    // 8 1/4" = 209.55 mm; 7/8" = 22.225 mm, which as a double lies just
    // below 22.225, so 22.22.
    QCOMPARE(ui.widthEdit->text(), QString("209.55"));
    // 7/8 * 25.4 = 22.225 mm. Two decimals round that down to 22.22, since the double lies just
    // below the half.
    QCOMPARE(ui.thicknessEdit->text(), QString("22.22"));
    // The & in the label marks the mnemonic letter for the width field.
    QCOMPARE(ui.widthLabel->text(), QString("&Width (mm)"));
    // 209.55 * 0.9714989 / 0.9612328 = 211.788 mm.
    QCOMPARE(row(ui.resultsTable, 2).value(3), QString("211.79 mm"));
    QCOMPARE(summerInches, QString("8.338\" (8 11/32\")"));

    // Celsius: the climates keep their meaning, so the results stay.
    ui.temperatureUnitCombo->setCurrentIndex(0);
    // 70 F is (70 - 32) * 5 / 9 = 21.11 C, shown as 21.1; Summer's 80 F becomes 26.67, shown as
    // 26.7.
    QCOMPARE(ui.madeAtTemperatureEdit->text(), QString("21.1"));
    QCOMPARE(ui.seasonsTable->item(1, 1)->text(), QString("26.7"));
    // The climates are now the one-decimal Celsius values, so only the leading "14.1" of Summer's
    // EMC is held to.
    QCOMPARE(row(ui.resultsTable, 2).value(2).left(4), QString("14.1"));
}

void TestMovementPlannerWindow::csvNeverOverwritesWithoutAsking()
{
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    const QString path = dir_.filePath("existing.csv");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    dialogs_.answerNextSaveFileName(path);
    // The replace question is refused, so the file must be left with "keep me".
    dialogs_.answerNextReplace(false);
    planner->saveCsv();
    // takeReplaceQuestions returns the paths asked about and clears them, so the second save's
    // question is counted on its own.
    QCOMPARE(dialogs_.takeReplaceQuestions(), QStringList{path});
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    kept.close();

    dialogs_.answerNextSaveFileName(path);
    dialogs_.answerNextReplace(true);
    planner->saveCsv();
    QCOMPARE(dialogs_.takeReplaceQuestions(), QStringList{path});
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // An accepted replace writes the whole CSV, which starts with its "Date," line.
    QVERIFY(kept.readAll().startsWith("Date,"));
    kept.close();

    kept.close();

    // Printing onto an existing file asks once, in the print dialog (here
    // answered by the test): the card asks no second time.
    printer_.setOutputFileName(path);
    dialogs_.answerNextPrintDialog({true, 1});
    // printCard goes through the print dialog; the existing file at the printer's output name
    // raises no replace question from the planner.
    planner->printCard();
    QCOMPARE(dialogs_.takeReplaceQuestions(), QStringList());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The card overwrote the CSV with a PDF, recognised by its "%PDF-" header.
    QVERIFY(kept.readAll().startsWith("%PDF-"));
}

// A link that points nowhere is a file to be asked about, and saving never
// leaves an empty file where it pointed.
void TestMovementPlannerWindow::csvOntoALinkThatPointsNowhere()
{
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    const QString link = dir_.filePath("nowhere.csv");
    // The link's target lies in a folder that does not exist, so the link is dangling.
    QVERIFY(QFile::link(dir_.filePath("gone/nowhere.csv"), link));
    dialogs_.answerNextSaveFileName(link);
    dialogs_.answerNextReplace(false);
    planner->saveCsv();
    QCOMPARE(dialogs_.takeReplaceQuestions(), QStringList{link});
    // Refusing leaves the link itself in place.
    QVERIFY(QFileInfo(link).isSymLink());

    dialogs_.answerNextSaveFileName(link);
    dialogs_.answerNextReplace(true);
    planner->saveCsv();
    QCOMPARE(dialogs_.takeReplaceQuestions(), QStringList{link});
    // Accepting replaces the link with a regular file at the link's own path, instead of writing
    // through it.
    QVERIFY(!QFileInfo(link).isSymLink());
    QFile saved(link);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("Date,"));
    // The dangling target's folder is never created, so nothing was written where the link
    // pointed.
    QVERIFY(!QFileInfo::exists(dir_.filePath("gone")));
}

// On a full disk the CSV and the shop card fail with the system's reason in
// an error box; the file that was there is left as it was, and nothing else
// is left behind. The next shop card, into a folder with room, is whole.
void TestMovementPlannerWindow::fullDiskKeepsTheFile()
{
    SmallFilesystem disk(4);
    // Without a mount the full-disk case cannot be made, so the test skips instead of passing.
    if (!disk.mounted())
        QSKIP("mounting a small tmpfs needs root");
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    const PlannerControls ui(planner.get());
    const QString csv = disk.filePath("plan.csv");
    {
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    // The small file takes the one page of the disk.
    dialogs_.answerNextSaveFileName(csv);
    dialogs_.answerNextReplace(true);
    dialogs_.answerNextBox();
    // The save runs through the real button, with the save, replace and error box all answered
    // from the script.
    QTest::mouseClick(ui.saveButton, Qt::LeftButton);
    // The box carries the path and the system's reason for the failed write.
    QCOMPARE(dialogs_.takeBoxes(), QStringList{"error: Unable to write to " + csv + ": No space left on device."});
    const QString card = disk.filePath("card.pdf");
    printer_.setOutputFileName(card);
    dialogs_.answerNextPrintDialog({true, 1});
    dialogs_.answerNextBox();
    QTest::mouseClick(ui.printButton, Qt::LeftButton);
    QCOMPARE(dialogs_.takeBoxes(), QStringList{"error: Unable to write to " + card + ": No space left on device."});
    // Only plan.csv is left: no temporary file and no partial card remain on the full disk.
    QCOMPARE(disk.entries(), QStringList{"plan.csv"});
    QFile kept(csv);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));

    // The next card goes to the roomy temporary folder, and must print whole with no box after the
    // earlier failure.
    const QString healthy = dir_.filePath("after.pdf");
    printer_.setOutputFileName(healthy);
    dialogs_.answerNextPrintDialog({true, 1});
    QTest::mouseClick(ui.printButton, Qt::LeftButton);
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    QCOMPARE(pdfPages(healthy), 1);
}

void TestMovementPlannerWindow::inputsRemembered()
{
    {
        auto planner = makePlanner();
        typeWorkedCase(*planner);
        const PlannerControls ui(planner.get());
        QTest::mouseClick(ui.addSeasonButton, Qt::LeftButton);
        // The added row copied Summer's climate, 80 F and 75 %. Typing 9.5 as its moisture content
        // makes that row use the moisture instead.
        ui.seasonsTable->item(2, 0)->setText("Autumn");
        ui.seasonsTable->item(2, 3)->setText("9.5");
        // Closing writes the settings. The scope then destroys the planner before the file is read
        // below.
        planner->close();
    }
    QFile file(settingsPath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains("[MovementPlanner]"));
    // Sizes are stored as typed, "8 1/4", rather than as a converted number.
    QVERIFY(text.contains("Width=8 1/4"));

    auto planner = makePlanner();
    const PlannerControls ui(planner.get());
    // The species is remembered by name, without the groups and shrinkages shown in the list.
    QCOMPARE(planner->selectedSpecies(), QString("Cherry, black"));
    QCOMPARE(ui.widthEdit->text(), QString("8 1/4"));
    QCOMPARE(ui.thicknessEdit->text(), QString("7/8\""));
    QCOMPARE(ui.cutCombo->currentIndex(), 1);
    QCOMPARE(ui.seasonsTable->rowCount(), 3);
    // All four cells come back, including the climate the moisture content overrides.
    QCOMPARE(row(ui.seasonsTable, 2), (QStringList{"Autumn", "80", "75", "9.5"}));
    // The results are recomputed on opening, without any edit, and match the worked case.
    QCOMPARE(row(ui.resultsTable, 2).value(3), QString("8.338\" (8 11/32\")"));
}

void TestMovementPlannerWindow::oldSettingsFileLoads()
{
    // A settings file of the program without the planner's section.
    QFile file(settingsPath_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Sections written by the main program before the planner existed; the planner must leave them
    // intact.
    file.write("[Miscellaneous]\r\nCelsius=1\r\n[Orientation]\r\nNormal=1\r\n");
    file.close();
    {
        auto planner = makePlanner(true);
        const PlannerControls ui(planner.get());
        // With no planner section, the defaults apply: a 200 width, two seasons and no species.
        QCOMPARE(ui.widthEdit->text(), QString("200"));
        QCOMPARE(ui.seasonsTable->rowCount(), 2);
        // No species is picked by default, so the planner opens with a check message rather than
        // results.
        QCOMPARE(planner->messageText(), QString("Check: Pick a species from the list, or Custom."));
        planner->close();
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The old sections stay first and unchanged; the planner's section is added after them.
    QVERIFY(text.startsWith("[Miscellaneous]\r\nCelsius=1\r\n[Orientation]\r\nNormal=1\r\n"));
    QVERIFY(text.contains("[MovementPlanner]"));
}

void TestMovementPlannerWindow::menuOpensPlannerBesideMainWindow()
{
    ProgramFiles files{ShippedSpecies, settingsPath_.toStdString()};
    MainWindow main(files, printer_, dialogs_);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The action is looked up by object name; its shortcut and text are part of what this test
    // holds.
    QAction *plannerCommand = child<QAction>(&main, "movementPlannerAction");
    QCOMPARE(plannerCommand->shortcut(), QKeySequence("Ctrl+M"));
    QCOMPARE(plannerCommand->text(), QString("&Movement Planner..."));
    plannerCommand->trigger();
    MovementPlannerWindow *planner = main.planner();
    QVERIFY(planner);
    QVERIFY(planner->isVisible());
    QVERIFY(planner->isWindow());
    // The planner is a separate, non-modal window, so no modal widget is active while it is open.
    QVERIFY(!planner->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The main window still takes input while the planner is open.
    QVERIFY(main.isEnabled());

    // Enter in a field does not close the planner.
    const PlannerControls ui(planner);
    ui.widthEdit->setFocus();
    // Both Return and Enter are tried, since either could trigger a default button.
    QTest::keyClick(ui.widthEdit, Qt::Key_Return);
    QTest::keyClick(ui.widthEdit, Qt::Key_Enter);
    QVERIFY(planner->isVisible());

    // Every control has an accessible name of its own.
    QStringList names;
    for (QWidget *widget : planner->findChildren<QWidget *>()) {
        // Only widgets a person can Tab to must have a name. Viewports of scroll areas are skipped
        // as parts of their views.
        if (!(widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractScrollArea *>(widget->parentWidget()))
            continue;
        // Scroll bars and Qt's internal widgets, named with a "qt_" prefix, have no names of their
        // own to check.
        if (widget->inherits("QScrollBar") || widget->objectName().startsWith("qt_"))
            continue;
        // The chart's inner parts are its own business; the chart has a name.
        if (widget->parentWidget() && widget->parentWidget()->inherits("SeasonChartView"))
            continue;
        QVERIFY2(!widget->accessibleName().isEmpty(),
                 qPrintable(widget->objectName() + " " + widget->metaObject()->className()));
        // Names must also be distinct, so a screen reader can tell two controls apart.
        QVERIFY2(!names.contains(widget->accessibleName()), qPrintable(widget->accessibleName()));
        names << widget->accessibleName();
    }

    // A second press brings the same window forward.
    plannerCommand->trigger();
    // The main window holds one planner; triggering the action again returns that same window.
    QCOMPARE(main.planner(), planner);
    main.close();
    // Closing the main window hides the planner with it.
    QVERIFY(!planner->isVisible());
}

void TestMovementPlannerWindow::customSpecies()
{
    auto planner = makePlanner(true);
    const PlannerControls ui(planner.get());
    // selectSpecies takes the list name and returns whether it was found.
    QVERIFY(planner->selectSpecies("Custom"));
    QVERIFY(ui.customRadialEdit->isEnabled());
    QCOMPARE(planner->messageText(),
             QString("Check: Custom radial shrinkage is empty; Custom tangential shrinkage is empty."));
    ui.customRadialEdit->setText("4");
    ui.customTangentialEdit->setText("8");
    QCOMPARE(planner->messageText(), QString());
    // The species text gives the custom shrinkages with one decimal: 4 becomes "4.0 %".
    QCOMPARE(QString::fromStdString(planner->results()->species), QString("Custom: radial 4.0 %, tangential 8.0 %"));
    // Flatsawn 200 mm made at a meter reading of 9.246305 % (70 F, 50 %):
    // one season at 15.997029 % (70 F, 80 %) gives 200 * 1.0190566 =
    // 203.81 mm, the model's own tangential case.
    ui.madeAtModeCombo->setCurrentIndex(1);
    // Mode 1 reads the made-at state from this meter reading and ignores the made-at climate.
    ui.madeAtMoistureEdit->setText("9.2463055");
    setSeason(ui.seasonsTable, 1, {"Summer", "", "", "15.997029"});
    // With tangential 8 %, S(M) = (30 - M) * 8 / 3000. That gives 0.0553432 at 9.246305 and
    // 0.0373413 at 15.997029, so the width is 200 * 0.9626587 / 0.9446568 = 203.81 mm.
    QCOMPARE(row(ui.resultsTable, 2).mid(0, 4),
             (QStringList{"Summer (most humid)", "16 % moisture content", "16.00", "203.81 mm"}));
    QCOMPARE(row(ui.resultsTable, 2).value(5), QString("+3.81 mm (swells)"));
    // A species picked from the list greys the custom fields again.
    QVERIFY(planner->selectSpecies("Cherry, black"));
    QVERIFY(!ui.customRadialEdit->isEnabled());
}

void TestMovementPlannerWindow::presetSetsMadeAtMoisture()
{
    auto planner = makePlanner();
    const PlannerControls ui(planner.get());
    // Four entries; index 3 is the damp, warm coastal preset of 11 %.
    QCOMPARE(ui.presetCombo->count(), 4);
    QCOMPARE(ui.presetCombo->itemText(3), QString("Damp, warm coastal United States: 11 %"));
    QVERIFY(ui.presetCombo->toolTip().contains("Wood Handbook"));
    ui.presetCombo->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which only a user's pick sends, so the test emits
    // it to stand for that pick.
    emit ui.presetCombo->activated(3);
    // A preset is a moisture content, so it switches the made-at mode to moisture and swaps which
    // field is enabled.
    QCOMPARE(ui.madeAtModeCombo->currentIndex(), 1);
    QCOMPARE(ui.madeAtMoistureEdit->text(), QString("11"));
    QVERIFY(ui.madeAtMoistureEdit->isEnabled());
    QVERIFY(!ui.madeAtHumidityEdit->isEnabled());
}

void TestMovementPlannerWindow::moistureSeasonOverridesClimate()
{
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    const PlannerControls ui(planner.get());
    // A bad climate beside a moisture content does not matter: the moisture
    // content is used.
    setSeason(ui.seasonsTable, 1, {"Summer", "hot", "humid", "14"});
    QCOMPARE(planner->messageText(), QString());
    QCOMPARE(row(ui.resultsTable, 2).value(2), QString("14.00"));
    // Moisture contents are bounded to 0 to 30 %, so 31 is reported with the season's name.
    setSeason(ui.seasonsTable, 1, {"Summer", "80", "75", "31"});
    QCOMPARE(planner->messageText(), QString("Check: Summer moisture content must be from 0 to 30."));
}

void TestMovementPlannerWindow::tabOrderFollowsTheForm()
{
    auto planner = makePlanner();
    const PlannerControls ui(planner.get());
    // The expected order runs down the form from the filter to the made-at humidity. Only enabled,
    // tab-focusable widgets count.
    const QList<QWidget *> expected{ui.speciesFilterEdit, ui.speciesList,     ui.unitCombo,
                                    ui.widthEdit,         ui.thicknessEdit,   ui.cutCombo,
                                    ui.ringAngleEdit,     ui.madeAtModeCombo, ui.madeAtTemperatureEdit,
                                    ui.madeAtHumidityEdit};
    QWidget *widget = ui.speciesFilterEdit;
    for (int i = 1; i < expected.size(); ++i) {
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled() || widget->parentWidget() == nullptr ||
               qobject_cast<QAbstractScrollArea *>(widget->parentWidget()));
        // Object names are compared because a failure then prints which widget came instead.
        QCOMPARE(widget->objectName(), expected[i]->objectName());
    }
}

void TestMovementPlannerWindow::helpNamesTheSources()
{
    auto planner = makePlanner();
    const PlannerControls ui(planner.get());
    // The help opens as a box, which needs a scripted answer before the click.
    dialogs_.answerNextBox();
    QTest::mouseClick(ui.helpButton, Qt::LeftButton);
    const QStringList boxes = dialogs_.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    // The help must give the formula, the sources, an inch example, the rounding rules and the
    // table editing hints. Each part is searched for in the one box's text.
    for (const char *part : {"S(θ) = S_T·cos²θ + S_R·sin²θ", "MacLean", "Report R1473", "complementary angle",
                             "Wood Handbook (FPL-GTR-190, 2010), Fig. 13-1", "8 1/4",
                             "clearances, gaps, the peg's room and slot lengths round up",
                             "widths to cut and the depth a panel keeps in its groove round down", "press F2",
                             "double-click", "Tab leaves the table", "greyed as not used"})
        QVERIFY2(boxes.first().contains(QString::fromUtf8(part)), part);
}

void TestMovementPlannerWindow::seasonCellsShowWhichIsUsed()
{
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    const PlannerControls ui(planner.get());
    QTableWidgetItem *temperature = ui.seasonsTable->item(1, 1);
    QTableWidgetItem *moisture = ui.seasonsTable->item(1, 3);
    // An unset foreground role means the cell uses its normal colour, so it is in use.
    QVERIFY(!temperature->data(Qt::ForegroundRole).isValid());
    QCOMPARE(row(ui.resultsTable, 2).value(1), QString("80 deg F, 75 % RH"));

    // A moisture content typed beside the climate: the climate is greyed,
    // said to be unused, and the results say which the row uses.
    moisture->setText("14");
    // Both climate cells of the row, temperature and RH, are greyed by setting a foreground
    // colour.
    QVERIFY(temperature->data(Qt::ForegroundRole).isValid());
    QVERIFY(ui.seasonsTable->item(1, 2)->data(Qt::ForegroundRole).isValid());
    QVERIFY(temperature->toolTip().startsWith("Not used"));
    // The "not used" state is also given to screen readers through the accessible description.
    QCOMPARE(temperature->data(Qt::AccessibleDescriptionRole).toString(), QString("not used"));
    QCOMPARE(row(ui.resultsTable, 2).value(1), QString("14 % moisture content"));
    // Only the row with the moisture content is greyed; Winter's climate stays in use.
    QVERIFY(!ui.seasonsTable->item(0, 1)->data(Qt::ForegroundRole).isValid());

    // Cleared, the climate is used again.
    moisture->setText("");
    QVERIFY(!temperature->data(Qt::ForegroundRole).isValid());
    // Clearing the moisture content removes the tooltip as well as the grey.
    QVERIFY(temperature->toolTip().isEmpty());
    QCOMPARE(row(ui.resultsTable, 2).value(1), QString("80 deg F, 75 % RH"));
}

void TestMovementPlannerWindow::addSeasonCopiesOneWay_data()
{
    QTest::addColumn<QStringList>("last");
    QTest::addColumn<QStringList>("added");
    QTest::newRow("climate: the climate only")
        << QStringList{"Summer", "80", "75", ""} << QStringList{"Season 3", "80", "75", ""};
    QTest::newRow("moisture content: that only")
        << QStringList{"Summer", "80", "75", "12"} << QStringList{"Season 3", "", "", "12"};
    QTest::newRow("blank moisture content: the climate")
        << QStringList{"Summer", "80", "75", "  "} << QStringList{"Season 3", "80", "75", ""};
}

void TestMovementPlannerWindow::addSeasonCopiesOneWay()
{
    QFETCH(QStringList, last);
    QFETCH(QStringList, added);
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    const PlannerControls ui(planner.get());
    setSeason(ui.seasonsTable, 1, last);
    QTest::mouseClick(ui.addSeasonButton, Qt::LeftButton);
    QCOMPARE(row(ui.seasonsTable, 2), added);
    // The copied row must be valid at once, leaving no check in the message line.
    QCOMPARE(planner->messageText(), QString());
}

void TestMovementPlannerWindow::presetGoesWhenItNoLongerHolds_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("preset"); // shown afterwards
    // The preset stays while the moisture content still equals its value, even written as "11.0".
    QTest::newRow("the same value written otherwise") << "11.0" << 3;
    // Index 0 is the entry without a preset; it is shown once the made-at state no longer matches
    // the preset.
    QTest::newRow("another moisture content typed") << "9" << 0;
    QTest::newRow("switched to temperature and RH") << "climate" << 0;
}

void TestMovementPlannerWindow::presetGoesWhenItNoLongerHolds()
{
    QFETCH(QString, change);
    QFETCH(int, preset);
    auto planner = makePlanner();
    const PlannerControls ui(planner.get());
    ui.presetCombo->setCurrentIndex(3);
    // activated is emitted by hand, as in presetSetsMadeAtMoisture, because setCurrentIndex does
    // not send it.
    emit ui.presetCombo->activated(3);
    QCOMPARE(ui.madeAtMoistureEdit->text(), QString("11"));
    if (change == "climate") {
        ui.madeAtModeCombo->setCurrentIndex(0);
    } else {
        ui.madeAtMoistureEdit->setText(change);
    }
    QCOMPARE(ui.presetCombo->currentIndex(), preset);
}

namespace {

// Reads what a screen reader would announce as the object's name. It returns an empty string when
// Qt gives no accessible interface for the object.
QString accessibleName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

void TestMovementPlannerWindow::answersCanBeHeard()
{
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    const PlannerControls ui(planner.get());

    // The window is a window, named by its title.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(planner.get());
    // The window's accessible name comes from its title.
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Movement Planner"));

    // Each answer is heard as it is shown.
    for (QLabel *label :
         {ui.swingLabel, ui.panelAnswerLabel, ui.breadboardAnswerLabel, ui.openingAnswerLabel, ui.reverseAnswerLabel}) {
        QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
        // Each answer label's accessible name follows its text, so the answer is read out as it is
        // shown.
        QCOMPARE(accessibleName(label), label->text());
    }

    // A fault in the message line is heard. (That it is announced as it
    // appears, the window sends as events that the offscreen platform, with
    // no screen reader to tell, does not pass on.)
    auto *messageLine = planner->findChild<QLabel *>("messageLine");
    // A bad width clears every answer, and the message line takes the check text.
    ui.widthEdit->setText("abc");
    QCOMPARE(accessibleName(messageLine), QString("Check: Board width is not a number."));
    // The answers, gone, are heard as their captions, not as stale texts.
    QCOMPARE(accessibleName(ui.panelAnswerLabel), QString("Panel in a groove"));
}

void TestMovementPlannerWindow::tabLeavesTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("seasons") << "seasonsTable";
    QTest::newRow("results") << "resultsTable";
}

void TestMovementPlannerWindow::tabLeavesTables()
{
    QFETCH(QString, table);
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    // Keyboard focus needs an active window, so the planner is shown and the test waits until it
    // is active.
    planner->show();
    QVERIFY(QTest::qWaitForWindowActive(planner.get()));
    auto *view = planner->findChild<QTableWidget *>(table);
    // With tab key navigation off, Tab and Backtab move focus out of the table instead of between
    // its cells.
    QVERIFY(!view->tabKeyNavigation());
    view->setFocus();
    view->setCurrentCell(0, 0);
    // Focus can arrive an event later, so the test polls for it.
    QTRY_COMPARE(QApplication::focusWidget(), view);
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != view);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Backtab);
    QVERIFY(QApplication::focusWidget() != view);
    // The arrow keys still move inside it.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    // Both tables have at least two rows (two seasons, three results), so Down from row 0 lands on
    // row 1.
    QCOMPARE(view->currentRow(), 1);
}

void TestMovementPlannerWindow::csvOffersANameAndAddsItsExtension()
{
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    // A fixed report date makes the suggested file name the same on every run.
    planner->setReportDate(QDate(2026, 3, 14));
    const PlannerControls ui(planner.get());
    // Clears names suggested earlier, such as by typeWorkedCase's edits, so only this save's
    // suggestion is compared.
    dialogs_.takeSuggestedNames();
    const QString typed = dir_.filePath("cherry top");
    dialogs_.answerNextSaveFileName(typed);
    QTest::mouseClick(ui.saveButton, Qt::LeftButton);
    // The suggestion is the species name, a space and the ISO date, followed by ".csv".
    QCOMPARE(dialogs_.takeSuggestedNames(), QStringList{"Cherry, black 2026-03-14.csv"});
    // A name with no extension gets ".csv" added, and nothing is written under the bare name.
    QVERIFY(QFile::exists(typed + ".csv"));
    QVERIFY(!QFile::exists(typed));
    // A name with its own extension keeps it.
    const QString text = dir_.filePath("cherry.txt");
    dialogs_.answerNextSaveFileName(text);
    QTest::mouseClick(ui.saveButton, Qt::LeftButton);
    QVERIFY(QFile::exists(text));
    // A species name with characters no file may hold is cleaned.
    QVERIFY(planner->selectSpecies("Custom"));
    ui.customRadialEdit->setText("4");
    ui.customTangentialEdit->setText("8");
    // The custom species text contains a colon; only the "Custom " start is held to here.
    QVERIFY(planner->suggestedCsvName().startsWith("Custom "));
}

void TestMovementPlannerWindow::shopCardShortensLongSeasonNames()
{
    // Season names of 200 to 400 characters: the card shortens them in its
    // table and keeps its table, answers and footer on the one page.
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    const PlannerControls ui(planner.get());
    // "Winter" plus 8 * 26 characters is 214 characters; "Summer" plus 12 * 34 is 414.
    const QString longWinter = "Winter" + QString(" in the unheated back shed").repeated(8);          // 214 characters
    const QString longSummer = "Summer" + QString("_by_the_lake_with_the_windows_open").repeated(12); // 414
    ui.seasonsTable->item(0, 0)->setText(longWinter);
    ui.seasonsTable->item(1, 0)->setText(longSummer);
    QVERIFY(planner->results());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString path = dir_.filePath("long-names.pdf");
    printer.setOutputFileName(path);
    planner->paintCard(printer);
    QCOMPARE(pdfPages(path), 1);
    // Each part below shows that the table heading, the made-at row, the answers and the footer
    // all reached the one page. The "…" shows a long name was cut short.
    const QString text = pdfText(path, "-raw");
    for (const char *part : {"Given as", "Thickness change", "Made at 70 deg F, 45 % RH", "Breadboard end",
                             "Humidity for a moisture content", "Tarvello. Width moves with", "…"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
}

void TestMovementPlannerWindow::fitsSmallScreens_data()
{
    // Logical pixels: 1366 x 768 at a scale of 1, 1600 x 1200 at 2, less a
    // panel and a title bar.
    QTest::addColumn<QSize>("screen");
    // 80 logical pixels are taken for a panel and a title bar.
    QTest::newRow("1366 x 768 at 1") << QSize(1366, 768 - 80);
    // A scale of 2 halves 1600 x 1200 to 800 x 600 logical pixels; 60 are taken off the height.
    QTest::newRow("1600 x 1200 at 2") << QSize(800, 600 - 60);
}

void TestMovementPlannerWindow::fitsSmallScreens()
{
    QFETCH(QSize, screen);
    auto planner = makePlanner();
    typeWorkedCase(*planner);
    const PlannerControls ui(planner.get());
    // The larger of the hint and any set minimum is the least size the window can take.
    const QSize least = planner->minimumSizeHint().expandedTo(planner->minimumSize());
    QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
             qPrintable(QString("%1 x %2").arg(least.width()).arg(least.height())));
    planner->resize(screen);
    planner->show();
    QVERIFY(QTest::qWaitForWindowExposed(planner.get()));
    // The buttons stay on the screen; the rest scrolls.
    auto *closeButton = planner->findChild<QPushButton *>("closeButton");
    const QRect button(closeButton->mapTo(planner.get(), QPoint(0, 0)), closeButton->size());
    // The close button must lie inside the window at this size; the rest is left to scroll.
    QVERIFY(planner->rect().contains(button));
    // Every field shows its whole text.
    for (QLineEdit *edit : planner->findChildren<QLineEdit *>()) {
        // 8 pixels are kept back from the field's contents for its inner margins and cursor.
        const int room = edit->contentsRect().width() - 8;
        QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) <= room, qPrintable(edit->objectName()));
    }
}

// Opened before there are results, the window widens for them when they
// come, within its screen, until the person sizes it. The offscreen screen
// is 800 pixels wide; CTest runs this again on a wide one
// (fixtures/wide-screen.json).
void TestMovementPlannerWindow::growsToShowItsResults()
{
    auto planner = makePlanner();
    const QRect available = planner->screen()->availableGeometry();
    // The default offscreen screen is 800 pixels wide, too narrow for the window with its results,
    // so the test skips there.
    if (available.width() < 1600)
        QSKIP("needs a screen wider than the planner with its results");
    const PlannerControls ui(planner.get());
    // placeBeside with no window positions the planner alone on its screen.
    planner->placeBeside(nullptr);
    planner->show();
    QVERIFY(QTest::qWaitForWindowExposed(planner.get()));
    const int opened = planner->width();
    typeWorkedCase(*planner);
    const int wanted = planner->sizeHint().width();
    // The results make the window want more width than it had when opened empty.
    QVERIFY2(wanted > opened, "the inch results are wider than the window without results");
    QCOMPARE(planner->width(), wanted);
    // The grown frame stays inside the available screen area.
    QVERIFY(available.contains(planner->frameGeometry()));

    // Once the person has sized it, it keeps their size.
    planner->resize(opened, planner->height());
    ui.unitCombo->setCurrentIndex(0);
    // Switching the unit away and back recomputes the results, which would widen the window again
    // if it still followed its hint.
    ui.unitCombo->setCurrentIndex(1);
    QCOMPARE(planner->width(), opened);
}

void TestMovementPlannerWindow::render()
{
    // Rendering only runs when this variable names a folder for the images; otherwise the test
    // skips.
    const QString dir = qEnvironmentVariable("TARVELLO_RENDER_DIR");
    if (dir.isEmpty())
        QSKIP("TARVELLO_RENDER_DIR not set");
    for (const bool dark : {false, true}) {
        // The application palette is saved so each pass restores it, and the dark colours never
        // reach later tests.
        const QPalette original = QApplication::palette();
        if (dark) {
            QPalette palette;
            palette.setColor(QPalette::Window, QColor(45, 45, 48));
            palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
            palette.setColor(QPalette::Base, QColor(30, 30, 32));
            palette.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
            palette.setColor(QPalette::Text, QColor(230, 230, 230));
            palette.setColor(QPalette::Button, QColor(60, 60, 64));
            palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
            palette.setColor(QPalette::Highlight, QColor(60, 110, 180));
            palette.setColor(QPalette::HighlightedText, Qt::white);
            // Disabled text is given a mid grey so greyed fields and season cells stay readable on
            // the dark base.
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
            palette.setColor(QPalette::Disabled, QPalette::Base, QColor(45, 45, 48));
            QApplication::setPalette(palette);
        }
        auto planner = makePlanner();
        const PlannerControls ui(planner.get());
        typeWorkedCase(*planner);
        // Clearing the filter shows the whole species list in the picture, and scrolling keeps
        // black cherry in view.
        ui.speciesFilterEdit->clear();
        ui.speciesList->scrollToItem(ui.speciesList->currentItem());
        planner->placeBeside(nullptr);
        // A resize to the size hint captures the whole window, even beyond the offscreen screen.
        planner->resize(planner->sizeHint()); // all of it, beyond the offscreen screen
        planner->show();
        QVERIFY(QTest::qWaitForWindowExposed(planner.get()));
        // The short wait gives pending layout and paint events time to finish before the grab.
        QTest::qWait(50);
        planner->grab().save(dir + (dark ? "/movementplanner-dark.png" : "/movementplanner.png"));
        if (!dark) {
            // The shop cards are printed only in the light pass, since the card does not follow
            // the screen palette.
            for (const auto &[size, name] : {std::pair{QPageSize::A4, "a4"}, std::pair{QPageSize::Letter, "letter"}}) {
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setPageSize(QPageSize(size));
                printer.setOutputFileName(dir + "/shopcard-" + name + ".pdf");
                planner->paintCard(printer);
            }
        }
        // "7/8 in" is rejected, so the second picture shows the window with a marked field and its
        // check message.
        ui.thicknessEdit->setText("7/8 in");
        planner->grab().save(dir + (dark ? "/movementplanner-error-dark.png" : "/movementplanner-error.png"));
        planner->hide();
        QApplication::setPalette(original);
    }

    // Large type: the layouts grow with it and nothing is cut.
    const QFont original = QApplication::font();
    QFont large = original;
    // A font set in pixels has a positive pixelSize(); one set in points reports -1 there, so the
    // growth is applied in whichever unit the font uses.
    if (original.pixelSize() > 0)
        large.setPixelSize(original.pixelSize() * 3 / 2);
    else
        large.setPointSizeF(original.pointSizeF() * 1.5);
    QApplication::setFont(large);
    {
        auto planner = makePlanner();
        typeWorkedCase(*planner);
        planner->placeBeside(nullptr);
        planner->resize(planner->sizeHint()); // all of it, beyond the offscreen screen
        planner->show();
        QVERIFY(QTest::qWaitForWindowExposed(planner.get()));
        QTest::qWait(50);
        // Each visible, non-wrapping label with text must fit its width at the larger font. The &
        // is removed because it marks a mnemonic and is not drawn.
        for (const QLabel *label : planner->findChildren<QLabel *>())
            // A hidden label (the climate log's, before a log is read) is
            // never laid out, so its width means nothing.
            if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty())
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text().remove('&')) <= label->width(),
                         qPrintable(label->objectName() + " " + label->text()));
        planner->grab().save(dir + "/movementplanner-large.png");
    }
    // Restoring the font keeps the large type from reaching any later test.
    QApplication::setFont(original);
}

// QTEST_MAIN creates the application object that the widgets need and runs the slots above.
QTEST_MAIN(TestMovementPlannerWindow)
#include "tst_movementplannerwindow.moc"
