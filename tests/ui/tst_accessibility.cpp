// What a screen reader finds through Qt's accessibility interface: names that
// tell every input and grid apart, the values of the spin edits, and a
// species chosen by the reader's select action.
#include "ui/emctabledialog.h"
#include "app/programwindows.h"
#include "ui/shrinkagetabledialog.h"
#include "ui/widgets/spinedit.h"
#include "ui/widgets/stringgrid.h"
#include "testsupport.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <cfloat>

namespace {

struct ProgramFolder {
    QTemporaryDir dir;
    ProgramFolder()
    {
        for (const char *name : {"HardwoodTable.txt", "SoftwoodTable.txt", "ImportedWoodTable.txt"})
            QFile::copy(QStringLiteral(SPECIES_DIR "/") + name, dir.filePath(name));
    }
    ProgramFiles files() const
    {
        return ProgramFiles{(dir.path() + "/").toStdString(), dir.filePath("tarvello.ini").toStdString()};
    }
};

QString accessibleName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

enum class SelectBy { CellAction, TableRow, Code };

} // namespace

Q_DECLARE_METATYPE(SelectBy)

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useProgramFont(); }
    void init() { dialogs_.takeBoxes(); }
    void mainWindowNames_data();
    void mainWindowNames();
    void namesFollowTheUnit();
    void spinEditValue_data();
    void spinEditValue();
    void gridNames();
    void speciesSelectedThroughAccessibility_data();
    void speciesSelectedThroughAccessibility();

private:
    QPrinter printer_;
    TestDialogs dialogs_;
};

void TestAccessibility::mainWindowNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("species list") << "woodList"
                                  << "Species";
    QTest::newRow("initial temperature") << "initialTemperatureEdit"
                                         << "Initial temperature (deg F)";
    QTest::newRow("initial humidity") << "initialHumidityEdit"
                                      << "Initial relative humidity (%)";
    QTest::newRow("initial moisture content") << "initialMoistureEdit"
                                              << "Initial moisture content (%)";
    QTest::newRow("initial radial length") << "initialRadialLengthEdit"
                                           << "Initial radial length";
    QTest::newRow("initial tangential length") << "initialTangentialLengthEdit"
                                               << "Initial tangential length";
    QTest::newRow("final temperature") << "finalTemperatureEdit"
                                       << "Final temperature (deg F)";
    QTest::newRow("final humidity") << "finalHumidityEdit"
                                    << "Final relative humidity (%)";
    QTest::newRow("final moisture content") << "finalMoistureEdit"
                                            << "Final moisture content (%)";
}

// The accessible name tells the initial from the final field; the visible
// caption stays as it is.
void TestAccessibility::mainWindowNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    QWidget *widget = windows.mainWindow->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), name);
    QCOMPARE(child<QLabel>(windows.mainWindow.get(), "initialHumidityLabel")->text(), QString("Relative Humidity (%)"));
}

void TestAccessibility::namesFollowTheUnit()
{
    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    windows.mainWindow->selectTemperature(CelsiusScale);
    const MainWindowControls ui(windows.mainWindow.get());
    QCOMPARE(accessibleName(ui.initialTemperatureEdit), QString("Initial temperature (deg C)"));
    QCOMPARE(accessibleName(ui.finalTemperatureEdit), QString("Final temperature (deg C)"));
}

void TestAccessibility::spinEditValue_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    QTest::newRow("humidity") << "initialHumidityEdit"
                              << "45.5" << 45.5 << 0.0 << 100.0;
    QTest::newRow("moisture content") << "finalMoistureEdit"
                                      << "12" << 12.0 << 0.0 << 30.0;
    QTest::newRow("temperature without a range") << "initialTemperatureEdit"
                                                 << "-20" << -20.0 << double(-FLT_MAX) << double(FLT_MAX);
    QTest::newRow("length as a fraction") << "initialRadialLengthEdit"
                                          << "8 1/4" << 8.25 << double(-FLT_MAX) << double(FLT_MAX);
}

// The value interface reports what the field shows, with its range.
void TestAccessibility::spinEditValue()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    SpinEdit *edit = windows.mainWindow->findChild<SpinEdit *>(control);
    QVERIFY(edit);
    edit->setText(text);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(face);
    QAccessibleValueInterface *reading = face->valueInterface();
    QVERIFY(reading);
    QCOMPARE(reading->currentValue().toDouble(), value);
    QCOMPARE(reading->minimumValue().toDouble(), minimum);
    QCOMPARE(reading->maximumValue().toDouble(), maximum);
}

// Each grid and its corner title can be found by name.
void TestAccessibility::gridNames()
{
    CalculationState state;
    ShrinkageTableDialog shrinkageTable(state, printer_, dialogs_);
    EmcTableDialog emcTable(state, printer_, dialogs_);
    const std::pair<StringGrid *, QString> grids[] = {
        {child<StringGrid>(&shrinkageTable, "radialGrid"), "Radial length change"},
        {child<StringGrid>(&shrinkageTable, "tangentialGrid"), "Tangential length change"},
        {child<StringGrid>(&emcTable, "emcGrid"), "Equilibrium moisture content"},
    };
    for (const auto &[grid, name] : grids) {
        QCOMPARE(accessibleName(grid), name);
        QStringList childNames;
        for (QWidget *child : grid->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            childNames << accessibleName(child);
        QVERIFY2(childNames.contains("RH -->"), qPrintable(childNames.join(", ")));
    }
}

void TestAccessibility::speciesSelectedThroughAccessibility_data()
{
    QTest::addColumn<SelectBy>("by");
    QTest::addColumn<int>("currentBefore"); // -1: no current line

    QTest::newRow("cell's select action") << SelectBy::CellAction << -1;
    QTest::newRow("table's row selection") << SelectBy::TableRow << -1;
    QTest::newRow("select action over another current line") << SelectBy::CellAction << 2;
    QTest::newRow("selection by code") << SelectBy::Code << 2;
}

// However a line is selected, it is the species Compute uses.
void TestAccessibility::speciesSelectedThroughAccessibility()
{
    QFETCH(SelectBy, by);
    QFETCH(int, currentBefore);

    ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    form.selectWoodGroup(DomesticHardwoods);
    QListWidget *list = ui.woodList;
    if (currentBefore >= 0)
        list->setCurrentRow(currentBefore);
    const int wanted = 5;
    const QString wantedName = list->item(wanted)->text();

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
    QVERIFY(face && face->tableInterface());
    switch (by) {
    case SelectBy::CellAction: {
        QAccessibleInterface *cell = face->tableInterface()->cellAt(wanted, 0);
        QVERIFY(cell && cell->actionInterface());
        QVERIFY(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        if (currentBefore >= 0) // the current line is selected too: the reader moves the selection
            list->clearSelection();
        cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    case SelectBy::TableRow:
        QVERIFY(face->tableInterface()->selectRow(wanted));
        break;
    case SelectBy::Code:
        list->item(wanted)->setSelected(true);
        break;
    }
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->selectedItems().first()->text(), wantedName);

    QString shown;
    onNextModal([&shown](QWidget *window) { shown = window->findChild<QLineEdit *>("selectedWoodEdit")->text(); });
    ui.computeButton->click();
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    QCOMPARE(shown, wantedName);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
