#include "shrinkagetable.h"
#include "gridsupport.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

struct Run {
    bool celsius = false;
    bool tempRHMode = true;
    QString initTemp = "70";
    QString initRH = "50";
    double initMC = 12;
    double radialLength = 1;
    double tangentialLength = 1;
    QString species = "Test Oak";
    float radialShrinkage = 4.0f;
    float tangentialShrinkage = 8.0f;
};

MainWindowInputs InputsOf(const Run &run)
{
    MainWindowInputs inputs;
    inputs.InitTemp = {run.initTemp, run.initTemp.toDouble()};
    inputs.InitRH = {run.initRH, run.initRH.toDouble()};
    inputs.InitMC = {QString::number(run.initMC), run.initMC};
    inputs.InitialRadialLength = {QString::number(run.radialLength), run.radialLength};
    inputs.InitialTangentialLength = {QString::number(run.tangentialLength), run.tangentialLength};
    inputs.FinalTemp = {"90", 90};
    inputs.FinalRH = {"80", 80};
    inputs.FinalMC = {"20", 20};
    return inputs;
}

void Compute(TShrinkTable &window, CalculationState &state, const Run &run)
{
    state.Celsius = run.celsius;
    state.TempRHMode = run.tempRHMode;
    state.SelectedWoodName = run.species;
    state.SelectedRadialShrinkage = run.radialShrinkage;
    state.SelectedTangentialShrinkage = run.tangentialShrinkage;
    window.ComputeShrinkageTable(InputsOf(run));
}

QStringList AllLabels(const TShrinkTable &window)
{
    QStringList texts;
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                             "Label8", "Label9"})
        texts << window.LabelText(name);
    return texts;
}

} // namespace

class TestShrinkageTable : public QObject {
    Q_OBJECT

    QPrinter printer;

private slots:
    void initTestCase()
    {
        QFont font("Liberation Sans");
        font.setPixelSize(11);
        QApplication::setFont(font);
    }

    void cells_data()
    {
        QTest::addColumn<bool>("tempRHMode");
        QTest::addColumn<QString>("rowLabel");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("radial");
        QTest::addColumn<QString>("tangential"); // empty: not checked

        // Species 4.0 / 8.0, lengths 1, Fahrenheit, from 70 F and 50 % or 12 % MC.
        QTest::newRow("initial climate itself") << true << " 70 F" << "50%" << "0.000" << "0.000";
        QTest::newRow("more humid") << true << " 70 F" << "80%" << "0.009" << "0.019";
        QTest::newRow("drier") << true << " 70 F" << "20%" << "-0.007" << "-0.013";
        QTest::newRow("hottest, driest") << true << "210 F" << " 5%" << "-0.012" << "-0.025";
        QTest::newRow("coldest, most humid") << true << " 30 F" << "95%" << "0.021" << "0.043";
        QTest::newRow("moisture content 12") << false << " 70 F" << "50%" << "-0.004" << "";
    }

    void cells()
    {
        QFETCH(bool, tempRHMode);
        QFETCH(QString, rowLabel);
        QFETCH(QString, title);
        QFETCH(QString, radial);
        QFETCH(QString, tangential);

        CalculationState state;
        TShrinkTable window(state, printer);
        Run run;
        run.tempRHMode = tempRHMode;
        Compute(window, state, run);
        QCOMPARE(CellAt(*window.RadialGrid(), rowLabel, title), radial);
        if (!tangential.isEmpty())
            QCOMPARE(CellAt(*window.TangentialGrid(), rowLabel, title), tangential);
    }

    // In the row of the initial temperature, drier columns shrink and more
    // humid ones swell.
    void signsAroundInitialClimate()
    {
        CalculationState state;
        TShrinkTable window(state, printer);
        Compute(window, state, Run{});
        for (const StringGrid *grid : {window.RadialGrid(), window.TangentialGrid()}) {
            const int row = 4; // 70 F
            QCOMPARE(grid->cell(0, row), QString(" 70 F"));
            for (int col = 1; col < 10; ++col)
                QVERIFY2(grid->cell(col, row).startsWith('-'), qPrintable(grid->cell(col, row)));
            QCOMPARE(grid->cell(10, row), QString("0.000"));
            for (int col = 11; col < StringGrid::ColCount; ++col)
                QVERIFY2(!grid->cell(col, row).startsWith('-') && grid->cell(col, row) != "0.000",
                         qPrintable(grid->cell(col, row)));
        }
    }

    void rowLabelsAndTitles_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("rowLabels");

        const QStringList celsius = RowLabels(true);
        const QStringList fahrenheit = RowLabels(false);
        QCOMPARE(celsius.first(), QString("  0 C"));
        QCOMPARE(fahrenheit.last(), QString("210 F"));
        QTest::newRow("Celsius") << true << celsius;
        QTest::newRow("Fahrenheit") << false << fahrenheit;
    }

    void rowLabelsAndTitles()
    {
        QFETCH(bool, celsius);
        QFETCH(QStringList, rowLabels);

        QStringList titles{"RH -->", " 5%"};
        for (int rh = 10; rh <= 95; rh += 5)
            titles << QString("%1%").arg(rh);

        CalculationState state;
        TShrinkTable window(state, printer);
        Run run;
        run.celsius = celsius;
        run.initTemp = celsius ? "20" : "70";
        Compute(window, state, run);
        for (const StringGrid *grid : {window.RadialGrid(), window.TangentialGrid()}) {
            QStringList shownLabels, shownTitles;
            for (int row = 0; row < StringGrid::DataRowCount; ++row)
                shownLabels << grid->cell(0, row);
            for (int col = 0; col < StringGrid::ColCount; ++col)
                shownTitles << grid->title(col);
            QCOMPARE(shownLabels, rowLabels);
            QCOMPARE(shownTitles, titles);
        }
    }

    void labelsAndState_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("tempRHMode");
        QTest::addColumn<QString>("initTemp");
        QTest::addColumn<QString>("initRH");
        QTest::addColumn<QString>("line");

        QTest::newRow("Fahrenheit") << false << true << "70" << "50"
                                    << "Initial Temperature: 70 deg F,      Initial RH: 50%";
        // The texts exactly as the fields show them.
        QTest::newRow("Celsius, typed texts") << true << true << "21.5" << "65.00"
                                              << "Initial Temperature: 21.5 deg C,      Initial RH: 65.00%";
        QTest::newRow("moisture content") << false << false << "70" << "50"
                                          << "Initial Equilibrium Moisture Content: 12.00%";
    }

    void labelsAndState()
    {
        QFETCH(bool, celsius);
        QFETCH(bool, tempRHMode);
        QFETCH(QString, initTemp);
        QFETCH(QString, initRH);
        QFETCH(QString, line);

        CalculationState state;
        TShrinkTable window(state, printer);
        Run run;
        run.celsius = celsius;
        run.tempRHMode = tempRHMode;
        run.initTemp = initTemp;
        run.initRH = initRH;
        Compute(window, state, run);

        QCOMPARE(window.LabelText("Label9"), line);
        QCOMPARE(window.LabelText("Label3"), QString("Test Oak"));
        QCOMPARE(window.LabelText("Label6"), QString("Test Oak"));
        QCOMPARE(window.LabelText("Label5"), QString("1.000"));
        QCOMPARE(window.LabelText("Label8"), QString("1.000"));
        QCOMPARE(state.InitialRadialLength, 1.0f);
        QCOMPARE(state.InitialTangentialLength, 1.0f);
        if (tempRHMode)
            QVERIFY(state.InitialEMC > 8 && state.InitialEMC < 13);
        else
            QCOMPARE(state.InitialEMC, 12.0f);
        QCOMPARE(window.Inputs().InitTemp.text, initTemp);
    }

    // A name from a species file is shown as it is, never as markup.
    void speciesNameIsPlainText()
    {
        CalculationState state;
        TShrinkTable window(state, printer);
        Run run;
        run.species = "<b>Oak</b> &amp; Ash";
        Compute(window, state, run);
        for (QLabel *label : window.findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(window.LabelText("Label3"), run.species);
    }

    // A second run with other inputs leaves nothing of the first: the window
    // then reads exactly as a window that only saw the second run.
    void secondRunReplacesEverything()
    {
        Run first;
        first.radialLength = 10;
        first.tangentialLength = 10;
        Run second;
        second.celsius = true;
        second.tempRHMode = false;
        second.initMC = 7.5;
        second.radialLength = 2.5;
        second.tangentialLength = 3;
        second.species = "Other";
        second.radialShrinkage = 3.3f;
        second.tangentialShrinkage = 6.1f;

        CalculationState reusedState, freshState;
        TShrinkTable reused(reusedState, printer), fresh(freshState, printer);
        Compute(reused, reusedState, first);
        const QStringList firstRadial = AllTexts(*reused.RadialGrid());
        Compute(reused, reusedState, second);
        Compute(fresh, freshState, second);

        QCOMPARE(AllTexts(*reused.RadialGrid()), AllTexts(*fresh.RadialGrid()));
        QCOMPARE(AllTexts(*reused.TangentialGrid()), AllTexts(*fresh.TangentialGrid()));
        QCOMPARE(AllLabels(reused), AllLabels(fresh));
        QVERIFY(AllTexts(*reused.RadialGrid()) != firstRadial);
        QCOMPARE(reused.LabelText("Label5"), QString("2.500"));
        QCOMPARE(reused.LabelText("Label8"), QString("3.000"));
        QCOMPARE(reusedState.InitialEMC, 7.5f);
    }

    // The caller shows the window modally; Close ends it with OK.
    void closeEndsModalRun()
    {
        CalculationState state;
        TShrinkTable window(state, printer);
        Compute(window, state, Run{});
        bool sawWindow = false;
        QTimer::singleShot(0, &window, [&] {
            sawWindow = window.isVisible() && window.isModal();
            window.findChild<QPushButton *>("CloseBtn")->click();
        });
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        QVERIFY(sawWindow);
        QVERIFY(!window.isVisible());
        // The texts stay for the printout and the next showing.
        QCOMPARE(window.LabelText("Label5"), QString("1.000"));
    }

    // Filled with a common case, every text is whole on screen and the grid
    // columns keep their width.
    void nothingClipped()
    {
        CalculationState state;
        TShrinkTable window(state, printer);
        Run run;
        run.species = "Oak, Northern Red";
        run.radialLength = 10;
        run.tangentialLength = 10;
        Compute(window, state, run);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.size(), QSize(792, 573));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        for (QLabel *label : window.findChildren<QLabel *>()) {
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
            QVERIFY2(label->sizeHint().height() <= label->height() + 1, qPrintable(label->objectName()));
            QCOMPARE(label->font().pixelSize(), 13);
            QVERIFY(label->font().bold());
        }
        for (const StringGrid *grid : {window.RadialGrid(), window.TangentialGrid()}) {
            QCOMPARE(grid->labelColumnWidth(), 40);
            QCOMPARE(grid->columnWidth(0), 40);
            // A cell text fits its column: "-0.025" is not cut to "-0.0...".
            const QFontMetrics metrics(grid->font());
            QVERIFY(metrics.horizontalAdvance("-0.025") <= 40);
        }

        const QString dir = qEnvironmentVariable("TARVELLO_RENDER_DIR");
        if (!dir.isEmpty())
            QVERIFY(window.grab().save(dir + "/render_shrinktable.png"));
    }
};

QTEST_MAIN(TestShrinkageTable)
#include "tst_shrinkagetable.moc"
