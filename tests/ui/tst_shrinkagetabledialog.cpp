#include "core/apperror.h"
#include "ui/displaytext.h"
#include "gridsupport.h"
#include "core/movement.h"
#include "ui/shrinkagetabledialog.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cfloat>
#include <cmath>

namespace {

struct Run {
    bool celsius = false;
    bool temperatureHumidityMode = true;
    QString initialTemperature = "70";
    QString initialHumidity = "50";
    double initialMoisture = 12;
    double radialLength = 1;
    double tangentialLength = 1;
    QString species = "Test Oak";
    float radialShrinkage = 4.0f;
    float tangentialShrinkage = 8.0f;
};

} // namespace

Q_DECLARE_METATYPE(Run)

namespace {

MainWindowInputs inputsOf(const Run &run)
{
    MainWindowInputs inputs;
    inputs.initialTemperature = {run.initialTemperature, run.initialTemperature.toDouble()};
    inputs.initialHumidity = {run.initialHumidity, run.initialHumidity.toDouble()};
    inputs.initialMoisture = {QString::number(run.initialMoisture), run.initialMoisture};
    inputs.initialRadialLength = {QString::number(run.radialLength), run.radialLength};
    inputs.initialTangentialLength = {QString::number(run.tangentialLength), run.tangentialLength};
    inputs.finalTemperature = {"90", 90};
    inputs.finalHumidity = {"80", 80};
    inputs.finalMoisture = {"20", 20};
    return inputs;
}

void compute(ShrinkageTableDialog &window, CalculationState &state, const Run &run)
{
    state.celsius = run.celsius;
    state.temperatureHumidityMode = run.temperatureHumidityMode;
    state.selectedWoodName = run.species;
    state.selectedRadialShrinkage = run.radialShrinkage;
    state.selectedTangentialShrinkage = run.tangentialShrinkage;
    window.computeShrinkageTable(inputsOf(run));
}

const StringGrid *radialGrid(const ShrinkageTableDialog &window)
{
    return child<StringGrid>(&window, "radialGrid");
}

const StringGrid *tangentialGrid(const ShrinkageTableDialog &window)
{
    return child<StringGrid>(&window, "tangentialGrid");
}

QString labelText(const ShrinkageTableDialog &window, const char *name)
{
    return child<QLabel>(&window, name)->text();
}

QStringList allLabels(const ShrinkageTableDialog &window)
{
    QStringList texts;
    for (const char *name : {"radialTitleLabel", "tangentialTitleLabel", "radialSpeciesLabel",
                             "radialLengthCaptionLabel", "radialLengthLabel", "tangentialSpeciesLabel",
                             "tangentialLengthCaptionLabel", "tangentialLengthLabel", "initialStateLabel"})
        texts << labelText(window, name);
    return texts;
}

// What a fresh window holds after a run that a floating-point fault stopped,
// worked out one model call at a time in the order of the calculation: the
// texts written before the fault, the final lengths the state was last given
// and the fault's message.
struct Stopped {
    QStringList radial, tangential; // AllTexts of both grids
    float finalRadial = -1, finalTangential = -1;
    QString message;
};

Stopped stoppedRun(const Run &run)
{
    const int cols = StringGrid::ColCount, rows = StringGrid::DataRowCount;
    QStringList radial(cols + cols * rows), tangential(cols + cols * rows);
    radial[0] = tangential[0] = "RH -->";
    auto cellIndex = [&](int col, int row) { return cols + row * cols + col; };
    Stopped stopped;
    const float initialEmc = run.temperatureHumidityMode ? computeEmc(run.celsius, textNumber(run.initialTemperature),
                                                                      textNumber(run.initialHumidity))
                                                         : static_cast<float>(run.initialMoisture);
    const float radialLength = static_cast<float>(run.radialLength);
    const float tangentialLength = static_cast<float>(run.tangentialLength);
    try {
        for (int row = 0; row < rows; ++row) {
            const float temperature = run.celsius ? 5.0f * row : 30.0f + 10.0f * row;
            radial[cellIndex(0, row)] = tangential[cellIndex(0, row)] =
                fixed(temperature, 3, 0) + (run.celsius ? " C" : " F");
            for (int col = 1; col < cols; ++col) {
                const float emc = computeEmc(run.celsius, temperature, 5.0f * col);
                stopped.finalRadial = finalLength(radialLength, initialEmc, emc, run.radialShrinkage);
                stopped.finalTangential = finalLength(tangentialLength, initialEmc, emc, run.tangentialShrinkage);
                const float radialChange = lengthChange(stopped.finalRadial, radialLength);
                const float tangentialChange = lengthChange(stopped.finalTangential, tangentialLength);
                radial[col] = tangential[col] = fixed(5.0f * col, 2, 0) + "%";
                radial[cellIndex(col, row)] = fixed(radialChange, 1, 3);
                tangential[cellIndex(col, row)] = fixed(tangentialChange, 1, 3);
            }
        }
    } catch (const AppError &error) {
        stopped.message = QString::fromStdString(error.message());
    }
    stopped.radial = radial;
    stopped.tangential = tangential;
    return stopped;
}

} // namespace

class TestShrinkageTableDialog : public QObject {
    Q_OBJECT

    QPrinter printer_;
    TestDialogs dialogs_;

private slots:
    void initTestCase() { useGridTestFont(); }

    void cells_data()
    {
        QTest::addColumn<bool>("temperatureHumidityMode");
        QTest::addColumn<QString>("rowLabel");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("radial");
        QTest::addColumn<QString>("tangential"); // empty: not checked

        // Species 4.0 / 8.0, lengths 1, Fahrenheit, from 70 F and 50 % or 12 % MC.
        QTest::newRow("initial climate itself") << true << " 70 F"
                                                << "50%"
                                                << "0.000"
                                                << "0.000";
        QTest::newRow("more humid") << true << " 70 F"
                                    << "80%"
                                    << "0.009"
                                    << "0.019";
        QTest::newRow("drier") << true << " 70 F"
                               << "20%"
                               << "-0.007"
                               << "-0.013";
        QTest::newRow("hottest, driest") << true << "210 F"
                                         << " 5%"
                                         << "-0.012"
                                         << "-0.025";
        QTest::newRow("coldest, most humid") << true << " 30 F"
                                             << "95%"
                                             << "0.021"
                                             << "0.043";
        QTest::newRow("moisture content 12") << false << " 70 F"
                                             << "50%"
                                             << "-0.004"
                                             << "";
    }

    void cells()
    {
        QFETCH(bool, temperatureHumidityMode);
        QFETCH(QString, rowLabel);
        QFETCH(QString, title);
        QFETCH(QString, radial);
        QFETCH(QString, tangential);

        CalculationState state;
        ShrinkageTableDialog window(state, printer_, dialogs_);
        Run run;
        run.temperatureHumidityMode = temperatureHumidityMode;
        compute(window, state, run);
        QCOMPARE(cellAt(*radialGrid(window), rowLabel, title), radial);
        if (!tangential.isEmpty())
            QCOMPARE(cellAt(*tangentialGrid(window), rowLabel, title), tangential);
    }

    void faultStopsWhereItArose_data()
    {
        QTest::addColumn<Run>("run");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("filledCells"); // radial cells written before the fault
        // The new lengths computed last, worked out by hand with the model's
        // formulas (EMC of the cell's climate, L (1 - S(M)) / (1 - S(M0)),
        // S(M) = (30 - M) c / 3000); -1 where none was computed.
        QTest::addColumn<double>("lastRadial");
        QTest::addColumn<double>("lastTangential");

        Run radialOvenDry; // 1 - S(0 %, 100) is 0: the first radial length divides by zero
        radialOvenDry.temperatureHumidityMode = false;
        radialOvenDry.initialMoisture = 0;
        radialOvenDry.radialShrinkage = 100;
        QTest::newRow("radial length, first cell")
            << radialOvenDry << "Floating point division by zero" << 0 << -1.0 << -1.0;

        // The radial length of the first cell is kept: EMC at 30 F and 5 %
        // 1.40032, so (1 - 28.59968 * 4 / 3000) / (1 - 30 * 4 / 3000) = 1.001945.
        Run tangentialOvenDry = radialOvenDry;
        tangentialOvenDry.radialShrinkage = 4;
        tangentialOvenDry.tangentialShrinkage = 100;
        QTest::newRow("tangential length, first cell")
            << tangentialOvenDry << "Floating point division by zero" << 0 << 1.001945 << -1.0;

        // The largest float swells beyond float range once the wood takes up
        // moisture: the cells of the drier columns of the first row are filled.
        // At 60 % the EMC is 11.33545, below the initial 12 %: FLT_MAX shrinks
        // to 3.399734e38 (tangential 1 to 0.9981385); at 65 % (12.37845 %) it
        // would grow to 3.404583e38, beyond the largest float.
        Run largest;
        largest.temperatureHumidityMode = false;
        largest.radialLength = FLT_MAX;
        QTest::newRow("radial length, mid-row")
            << largest << "Floating point overflow" << 12 << 3.399734e38 << 0.9981385;

        // Beyond 100 % shrinkage the new length changes sign; the change
        // then leaves float range while both new lengths are kept: 1.5e38
        // (1 - 28.59968 * 300 / 3000) = -2.789953e38, and the tangential
        // 1 - 28.59968 * 8 / 3000 = 0.9237342.
        Run signChange;
        signChange.temperatureHumidityMode = false;
        signChange.initialMoisture = 30;
        signChange.radialShrinkage = 300;
        signChange.radialLength = 1.5e38;
        QTest::newRow("radial change, first cell")
            << signChange << "Floating point overflow" << 0 << -2.789953e38 << 0.9237342;
    }

    // A floating-point fault stops the run where it arose: the texts and the
    // state's final lengths written before it stay, nothing after it is
    // written, and the fault's message goes to the caller.
    void faultStopsWhereItArose()
    {
        QFETCH(Run, run);
        QFETCH(QString, message);
        QFETCH(int, filledCells);
        QFETCH(double, lastRadial);
        QFETCH(double, lastTangential);

        const Stopped expected = stoppedRun(run);
        QCOMPARE(expected.message, message);
        // Seven digits of the worked values: a fault shared by the model and
        // the step-by-step expectation would not pass.
        auto near = [](double value, double worked) { return std::fabs(value - worked) <= 1e-6 * std::fabs(worked); };
        QVERIFY2(near(expected.finalRadial, lastRadial), qPrintable(QString::number(expected.finalRadial, 'g', 9)));
        QVERIFY2(near(expected.finalTangential, lastTangential),
                 qPrintable(QString::number(expected.finalTangential, 'g', 9)));
        int filled = 0;
        for (int row = 0; row < StringGrid::DataRowCount; ++row)
            for (int col = 1; col < StringGrid::ColCount; ++col)
                filled += expected.radial[StringGrid::ColCount * (row + 1) + col].isEmpty() ? 0 : 1;
        QCOMPARE(filled, filledCells);

        CalculationState state;
        ShrinkageTableDialog window(state, printer_, dialogs_);
        try {
            compute(window, state, run);
            QFAIL("no fault raised");
        } catch (const AppError &error) {
            QCOMPARE(QString::fromStdString(error.message()), message);
        }
        QCOMPARE(allTexts(*radialGrid(window)), expected.radial);
        QCOMPARE(allTexts(*tangentialGrid(window)), expected.tangential);
        const ShrinkageTableResult &result = window.result();
        QCOMPARE(result.tables.lastRadialLength.value_or(-1), expected.finalRadial);
        QCOMPARE(result.tables.lastTangentialLength.value_or(-1), expected.finalTangential);
        QCOMPARE(result.initialEmc, static_cast<float>(run.initialMoisture));
        QCOMPARE(state.initialRadialLength, static_cast<float>(run.radialLength));
        QCOMPARE(labelText(window, "tangentialLengthLabel"), QString("1.000"));
    }

    // In the row of the initial temperature, drier columns shrink and more
    // humid ones swell.
    void signsAroundInitialClimate()
    {
        CalculationState state;
        ShrinkageTableDialog window(state, printer_, dialogs_);
        compute(window, state, Run{});
        for (const StringGrid *grid : {radialGrid(window), tangentialGrid(window)}) {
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

        const QStringList celsius = rowLabels(true);
        const QStringList fahrenheit = rowLabels(false);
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
        ShrinkageTableDialog window(state, printer_, dialogs_);
        Run run;
        run.celsius = celsius;
        run.initialTemperature = celsius ? "20" : "70";
        compute(window, state, run);
        for (const StringGrid *grid : {radialGrid(window), tangentialGrid(window)}) {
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
        QTest::addColumn<bool>("temperatureHumidityMode");
        QTest::addColumn<QString>("initialTemperature");
        QTest::addColumn<QString>("initialHumidity");
        QTest::addColumn<QString>("line");

        QTest::newRow("Fahrenheit") << false << true << "70"
                                    << "50"
                                    << "Initial Temperature: 70 deg F,      Initial RH: 50%";
        // The texts exactly as the fields show them.
        QTest::newRow("Celsius, typed texts") << true << true << "21.5"
                                              << "65.00"
                                              << "Initial Temperature: 21.5 deg C,      Initial RH: 65.00%";
        QTest::newRow("moisture content") << false << false << "70"
                                          << "50"
                                          << "Initial Equilibrium Moisture Content: 12.00%";
    }

    void labelsAndState()
    {
        QFETCH(bool, celsius);
        QFETCH(bool, temperatureHumidityMode);
        QFETCH(QString, initialTemperature);
        QFETCH(QString, initialHumidity);
        QFETCH(QString, line);

        CalculationState state;
        ShrinkageTableDialog window(state, printer_, dialogs_);
        Run run;
        run.celsius = celsius;
        run.temperatureHumidityMode = temperatureHumidityMode;
        run.initialTemperature = initialTemperature;
        run.initialHumidity = initialHumidity;
        compute(window, state, run);

        QCOMPARE(labelText(window, "initialStateLabel"), line);
        QCOMPARE(labelText(window, "radialSpeciesLabel"), QString("Test Oak"));
        QCOMPARE(labelText(window, "tangentialSpeciesLabel"), QString("Test Oak"));
        QCOMPARE(labelText(window, "radialLengthLabel"), QString("1.000"));
        QCOMPARE(labelText(window, "tangentialLengthLabel"), QString("1.000"));
        QCOMPARE(state.initialRadialLength, 1.0f);
        QCOMPARE(state.initialTangentialLength, 1.0f);
        if (temperatureHumidityMode)
            QVERIFY(window.result().initialEmc > 8 && window.result().initialEmc < 13);
        else
            QCOMPARE(window.result().initialEmc, 12.0f);
        QCOMPARE(window.inputs().initialTemperature.text, initialTemperature);
    }

    // A name from a species file is shown as it is, never as markup.
    void speciesNameIsPlainText()
    {
        CalculationState state;
        ShrinkageTableDialog window(state, printer_, dialogs_);
        Run run;
        run.species = "<b>Oak</b> &amp; Ash";
        compute(window, state, run);
        for (QLabel *label : window.findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(labelText(window, "radialSpeciesLabel"), run.species);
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
        second.temperatureHumidityMode = false;
        second.initialMoisture = 7.5;
        second.radialLength = 2.5;
        second.tangentialLength = 3;
        second.species = "Other";
        second.radialShrinkage = 3.3f;
        second.tangentialShrinkage = 6.1f;

        CalculationState reusedState, freshState;
        ShrinkageTableDialog reused(reusedState, printer_, dialogs_), fresh(freshState, printer_, dialogs_);
        compute(reused, reusedState, first);
        const QStringList firstRadial = allTexts(*radialGrid(reused));
        compute(reused, reusedState, second);
        compute(fresh, freshState, second);

        QCOMPARE(allTexts(*radialGrid(reused)), allTexts(*radialGrid(fresh)));
        QCOMPARE(allTexts(*tangentialGrid(reused)), allTexts(*tangentialGrid(fresh)));
        QCOMPARE(allLabels(reused), allLabels(fresh));
        QVERIFY(allTexts(*radialGrid(reused)) != firstRadial);
        QCOMPARE(labelText(reused, "radialLengthLabel"), QString("2.500"));
        QCOMPARE(labelText(reused, "tangentialLengthLabel"), QString("3.000"));
        QCOMPARE(reused.result().initialEmc, 7.5f);
    }

    // The caller shows the window modally; Close ends it with OK.
    void closeEndsModalRun()
    {
        CalculationState state;
        ShrinkageTableDialog window(state, printer_, dialogs_);
        compute(window, state, Run{});
        bool sawWindow = false;
        QTimer::singleShot(0, &window, [&] {
            sawWindow = window.isVisible() && window.isModal();
            window.findChild<QPushButton *>("closeButton")->click();
        });
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        QVERIFY(sawWindow);
        QVERIFY(!window.isVisible());
        // The texts stay for the printout and the next showing.
        QCOMPARE(labelText(window, "radialLengthLabel"), QString("1.000"));
    }

    // Filled with a common case, every text is whole on screen and the grid
    // columns keep their width.
    void nothingClipped()
    {
        CalculationState state;
        ShrinkageTableDialog window(state, printer_, dialogs_);
        Run run;
        run.species = "Oak, Northern Red";
        run.radialLength = 10;
        run.tangentialLength = 10;
        compute(window, state, run);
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
        for (const StringGrid *grid : {radialGrid(window), tangentialGrid(window)}) {
            QCOMPARE(grid->labelColumnWidth(), 40);
            QCOMPARE(grid->columnWidth(0), 40);
            // A cell text fits its column: "-0.025" is not cut to "-0.0...".
            const QFontMetrics metrics(grid->font());
            QVERIFY(metrics.horizontalAdvance("-0.025") <= 40);
        }

        const QString dir = qEnvironmentVariable("TARVELLO_RENDER_DIR");
        if (!dir.isEmpty())
            QVERIFY(window.grab().save(dir + "/render_shrinkagetable.png"));
    }
};

QTEST_MAIN(TestShrinkageTableDialog)
#include "tst_shrinkagetabledialog.moc"
