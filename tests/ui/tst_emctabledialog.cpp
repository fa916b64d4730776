/*
 * Tests the EMC table dialog: each case sets only the unit in a CalculationState, builds the
 * dialog over it with the shared printer and TestDialogs, calls computeEmcTable and reads the grid
 * named "emcGrid". Spot cells, the row labels and the RH titles are compared with fixed values. A
 * unit switch must leave a table equal to one computed only in the new unit. The state must stay
 * untouched, Close must end exec() with Accepted, and resizing must not move the controls.
 */
#include "ui/emctabledialog.h"
#include "gridsupport.h"
#include "testsupport.h"

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Looked up by object name on each call, so every check reads the grid the dialog holds at that
// moment.
const StringGrid *emcGrid(const EmcTableDialog &window)
{
    return child<StringGrid>(&window, "emcGrid");
}

} // namespace

class TestEmcTableDialog : public QObject {
    Q_OBJECT

    QPrinter printer_;
    // Handed to every dialog built here; no test queues an answer in it.
    TestDialogs dialogs_;

private slots:
    void initTestCase() { useGridTestFont(); }

    void cells_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("rowLabel");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("emc");

        // Row labels are the temperature padded to three characters before the unit (" 70 F", "210
        // F", "  0 C"), so the lookup strings must keep that padding exactly.
        QTest::newRow("F, room") << false << " 70 F"
                                 << "50%"
                                 << "9.2";
        // 30 F is about -1.1 C, close to the 0 C row below, and both give 1.4 at 5 %.
        QTest::newRow("F, cold and dry") << false << " 30 F"
                                         << "5%"
                                         << "1.4";
        QTest::newRow("F, hot and humid") << false << "210 F"
                                          << "95%"
                                          << "16.9";
        QTest::newRow("C, room") << true << " 20 C"
                                 << "65%"
                                 << "12.0";
        QTest::newRow("C, freezing and dry") << true << "  0 C"
                                             << "5%"
                                             << "1.4";
        QTest::newRow("C, hot and humid") << true << " 90 C"
                                          << "95%"
                                          << "17.9";
        // Same 95 % as the row above but at 0 C instead of 90 C: the colder row holds the higher
        // EMC, 24.3 against 17.9.
        QTest::newRow("C, freezing and humid") << true << "  0 C"
                                               << "95%"
                                               << "24.3";
    }

    void cells()
    {
        QFETCH(bool, celsius);
        QFETCH(QString, rowLabel);
        QFETCH(QString, title);
        QFETCH(QString, emc);

        CalculationState state;
        state.celsius = celsius;
        EmcTableDialog window(state, printer_, dialogs_);
        window.computeEmcTable();
        QCOMPARE(cellAt(*emcGrid(window), rowLabel, title), emc);
    }

    void rowLabelsAndTitles_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("rowLabels");

        // The ends of both label lists are checked here, so a wrong label list fails before any
        // dialog is built.
        const QStringList celsius = rowLabels(true);
        const QStringList fahrenheit = rowLabels(false);
        QCOMPARE(celsius.last(), QString(" 90 C"));
        QCOMPARE(fahrenheit.first(), QString(" 30 F"));
        QTest::newRow("Celsius") << true << celsius;
        QTest::newRow("Fahrenheit") << false << fahrenheit;
    }

    void rowLabelsAndTitles()
    {
        QFETCH(bool, celsius);
        QFETCH(QStringList, rowLabels);

        // No leading blank before "5%", unlike the shrinkage tables.
        QStringList titles{"RH -->"};
        // 5 to 95 in steps of 5 gives 19 titles; with "RH -->" the grid has 20 titles.
        for (int rh = 5; rh <= 95; rh += 5)
            titles << QString("%1%").arg(rh);

        CalculationState state;
        state.celsius = celsius;
        EmcTableDialog window(state, printer_, dialogs_);
        window.computeEmcTable();
        QCOMPARE(column(*emcGrid(window), 0), rowLabels);
        QCOMPARE(titlesOf(*emcGrid(window)), titles);
    }

    // Switching the unit and computing again changes every row label and
    // leaves nothing of the first table: the window then reads as one that
    // only computed in the new unit. The titles stay. The same unit again
    // gives the same table.
    void unitSwitchReplacesEverything()
    {
        CalculationState state, celsiusState;
        state.celsius = false;
        celsiusState.celsius = true;
        // celsiusOnly is the reference: a dialog that only ever computed in Celsius.
        EmcTableDialog window(state, printer_, dialogs_), celsiusOnly(celsiusState, printer_, dialogs_);
        celsiusOnly.computeEmcTable();
        window.computeEmcTable();
        const StringGrid &grid = *emcGrid(window);
        QList<QStringList> fahrenheit;
        for (int col = 0; col < StringGrid::ColCount; ++col)
            fahrenheit << column(grid, col);
        const QStringList titles = titlesOf(grid);

        // The dialog reads the unit from the state it was given each time it computes, so changing
        // this field and computing again is the unit switch.
        state.celsius = true;
        window.computeEmcTable();
        QCOMPARE(titlesOf(grid), titles);
        for (int row = 0; row < StringGrid::DataRowCount; ++row)
            QVERIFY(grid.cell(0, row) != fahrenheit[0][row]);
        // Column 10 is under the "50%" title (column 0 holds the labels, column 1 is 5 %), a data
        // column that must also change.
        QVERIFY(column(grid, 10) != fahrenheit[10]);
        for (int col = 0; col < StringGrid::ColCount; ++col)
            QCOMPARE(column(grid, col), column(*emcGrid(celsiusOnly), col));

        state.celsius = false;
        window.computeEmcTable();
        for (int col = 0; col < StringGrid::ColCount; ++col)
            QCOMPARE(column(grid, col), fahrenheit[col]);
    }

    // The table uses no species and writes nothing into the state.
    void leavesStateAlone()
    {
        CalculationState state;
        state.celsius = true;
        state.initialRadialLength = 3;
        state.initialTangentialLength = 4;
        EmcTableDialog window(state, printer_, dialogs_);
        window.computeEmcTable();
        QCOMPARE(state.initialRadialLength, 3.0f);
        QCOMPARE(state.initialTangentialLength, 4.0f);
        QVERIFY(state.selectedWoodName.isEmpty());
    }

    void closeEndsModalRun()
    {
        CalculationState state;
        EmcTableDialog window(state, printer_, dialogs_);
        window.computeEmcTable();
        bool sawWindow = false;
        // A zero timer fires inside exec()'s own event loop, so the window is already shown and
        // modal when it is checked and Close is clicked.
        QTimer::singleShot(0, &window, [&] {
            sawWindow = window.isVisible() && window.isModal();
            window.findChild<QPushButton *>("closeButton")->click();
        });
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        QVERIFY(sawWindow);
        // Column 1, row 0 is the 5 % cell of the first row, 1.4 whether the default unit gives a
        // 30 F or a 0 C first row.
        QCOMPARE(emcGrid(window)->cell(1, 0), QString("1.4"));
    }

    // The window can be resized; its controls stay where they were designed.
    void controlsKeepPlacesWhenResized()
    {
        CalculationState state;
        EmcTableDialog window(state, printer_, dialogs_);
        window.computeEmcTable();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The grid keeps this rectangle both before and after the resize to 1000 by 700.
        QCOMPARE(emcGrid(window)->geometry(), QRect(16, 16, 745, 385));

        window.resize(1000, 700);
        QCOMPARE(window.size(), QSize(1000, 700));
        QCOMPARE(emcGrid(window)->geometry(), QRect(16, 16, 745, 385));
        QCOMPARE(window.findChild<QPushButton *>("printButton")->geometry(), QRect(16, 424, 75, 25));
        QCOMPARE(window.findChild<QPushButton *>("closeButton")->geometry(), QRect(688, 424, 75, 25));
        // Back to 777 by 467, so the picture saved when TARVELLO_RENDER_DIR is set shows the
        // dialog at that size.
        window.resize(777, 467);

        const QString dir = qEnvironmentVariable("TARVELLO_RENDER_DIR");
        if (!dir.isEmpty())
            QVERIFY(window.grab().save(dir + "/render_emctable.png"));
    }
};

QTEST_MAIN(TestEmcTableDialog)
#include "tst_emctabledialog.moc"
