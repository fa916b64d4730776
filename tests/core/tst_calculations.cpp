// The main window's calculations from their inputs to their results, against
// values worked out by hand with the movement model, and where a
// floating-point fault stops each of them.
//
// The species of every case: radial total 4 %, tangential total 8 %. The
// climates are those of the model's published case: 70 F and 50 % RH give an
// EMC of 9.246305 %, 70 F and 80 % give 15.997029 %.
#include "core/calculations.h"

#include <QtTest>
#include <cfloat>
#include <cmath>

namespace {

CalculationInputs workedInputs()
{
    CalculationInputs inputs;
    inputs.initialState = {70, 50, 12};
    inputs.finalState = {70, 80, 20};
    inputs.initialRadialLength = 10;
    inputs.initialTangentialLength = 10;
    inputs.radialShrinkage = 4;
    inputs.tangentialShrinkage = 8;
    return inputs;
}

bool near(float actual, double expected)
{
    return std::fabs(actual - expected) <= 2e-6 * std::max(1.0, std::fabs(expected));
}

} // namespace

Q_DECLARE_METATYPE(CalculationInputs)

class TestCalculations : public QObject {
    Q_OBJECT
private slots:
    void initialFinal_data();
    void initialFinal();
    void initialFinalStopsAtItsStep_data();
    void initialFinalStopsAtItsStep();
    void tableAndGraphReadTheInitialStateFirst_data();
    void tableAndGraphReadTheInitialStateFirst();
};

void TestCalculations::initialFinal_data()
{
    QTest::addColumn<CalculationInputs>("inputs");
    QTest::addColumn<QList<double>>("expected"); // the eight numbers in the order of the fields

    // Radial: 10 (1 - 14.002971 * 4 / 3000) / (1 - 20.753695 * 4 / 3000) =
    // 10.092571; tangential 10.190566.
    QTest::newRow("70 F 50 % to 70 F 80 %")
        << workedInputs() << QList<double>{9.246305, 15.997029, 10, 10, 10.092571, 10.190566, 0.092571, 0.190566};
    // Moisture contents as given: 10 (1 - 0.04) / 1 = 9.6 and 10 (1 - 0.08) = 9.2.
    CalculationInputs dried = workedInputs();
    dried.byMoistureContent = true;
    dried.initialState.moistureContent = 30;
    dried.finalState.moistureContent = 0;
    QTest::newRow("moisture content 30 to 0") << dried << QList<double>{30, 0, 10, 10, 9.6, 9.2, -0.4, -0.8};
    // 70 C is far warmer than 70 F: the Celsius coefficients give 7.145792 % at 50 %.
    CalculationInputs celsius = workedInputs();
    celsius.celsius = true;
    celsius.finalState = celsius.initialState;
    QTest::newRow("70 C both ways: no change") << celsius << QList<double>{7.145792, 7.145792, 10, 10, 10, 10, 0, 0};
}

void TestCalculations::initialFinal()
{
    QFETCH(CalculationInputs, inputs);
    QFETCH(QList<double>, expected);
    const InitialFinalResult r = computeInitialFinal(inputs);
    QCOMPARE(r.completed, int(InitialFinalResult::StepCount));
    QVERIFY(r.fault.empty());
    const float got[] = {r.initialEmc,          r.finalEmc,
                         r.initialRadialLength, r.initialTangentialLength,
                         r.finalRadialLength,   r.finalTangentialLength,
                         r.radialChange,        r.tangentialChange};
    for (int i = 0; i < 8; ++i)
        QVERIFY2(near(got[i], expected[i]), qPrintable(QString("number %1 is %2").arg(i).arg(got[i], 0, 'g', 9)));
}

void TestCalculations::initialFinalStopsAtItsStep_data()
{
    QTest::addColumn<CalculationInputs>("inputs");
    QTest::addColumn<int>("completed");
    QTest::addColumn<QString>("fault");

    const QString overflow = "Floating point overflow";
    CalculationInputs inputs = workedInputs();
    inputs.initialState.temperature = 1e39; // beyond the float range
    QTest::newRow("initial temperature") << inputs << 0 << overflow;
    inputs = workedInputs();
    inputs.finalState.relativeHumidity = -1e39;
    QTest::newRow("final humidity") << inputs << 1 << overflow;
    inputs = workedInputs();
    inputs.initialRadialLength = 1e39;
    QTest::newRow("initial radial length") << inputs << 2 << overflow;
    inputs = workedInputs();
    inputs.initialTangentialLength = DBL_MAX;
    QTest::newRow("initial tangential length") << inputs << 3 << overflow;
    // 1 - S(0 %, 100) is 0: the radial length divides by zero.
    inputs = workedInputs();
    inputs.byMoistureContent = true;
    inputs.initialState.moistureContent = 0;
    inputs.radialShrinkage = 100;
    QTest::newRow("radial length") << inputs << 4 << "Floating point division by zero";
    inputs.radialShrinkage = 4;
    inputs.tangentialShrinkage = 100;
    QTest::newRow("tangential length") << inputs << 5 << "Floating point division by zero";
    // A temperature out of the moisture-content mode is never read.
    inputs = workedInputs();
    inputs.byMoistureContent = true;
    inputs.initialState.temperature = 1e39;
    QTest::newRow("temperature not read by moisture content") << inputs << 8 << QString();
}

void TestCalculations::initialFinalStopsAtItsStep()
{
    QFETCH(CalculationInputs, inputs);
    QFETCH(int, completed);
    QFETCH(QString, fault);
    const InitialFinalResult r = computeInitialFinal(inputs);
    QCOMPARE(r.completed, completed);
    QCOMPARE(QString::fromStdString(r.fault), fault);
}

void TestCalculations::tableAndGraphReadTheInitialStateFirst_data()
{
    QTest::addColumn<CalculationInputs>("inputs");
    QTest::addColumn<int>("tableRead"); // initial values the table read before the fault
    QTest::addColumn<int>("graphRead"); // and the graph, which reads the final temperature second
    QTest::addColumn<QString>("fault");

    QTest::newRow("none") << workedInputs() << 3 << 4 << QString();
    CalculationInputs inputs = workedInputs();
    inputs.initialState.relativeHumidity = 1e39;
    QTest::newRow("initial humidity") << inputs << 0 << 0 << "Floating point overflow";
    inputs = workedInputs();
    inputs.finalState.temperature = 1e39; // the table has no final state
    QTest::newRow("final temperature") << inputs << 3 << 1 << "Floating point overflow";
    inputs = workedInputs();
    inputs.initialTangentialLength = -1e39;
    QTest::newRow("tangential length") << inputs << 2 << 3 << "Floating point overflow";
}

void TestCalculations::tableAndGraphReadTheInitialStateFirst()
{
    QFETCH(CalculationInputs, inputs);
    QFETCH(int, tableRead);
    QFETCH(int, graphRead);
    QFETCH(QString, fault);

    const ShrinkageTableResult table = computeShrinkageTable(inputs);
    QCOMPARE(table.reading.completed, tableRead);
    const ShrinkageGraphResult graph = computeShrinkageGraph(inputs);
    QCOMPARE(graph.reading.completed, graphRead);
    if (tableRead == 3) {
        // The tables follow: at 70 F (row 4) and 80 % (step 16) the worked case.
        QVERIFY(table.tables.fault.empty());
        QCOMPARE(table.tables.completed, TemperatureCount * HumidityCount);
        QVERIFY(near(table.tables.cell(4, 16).radialChange, 0.092571));
    }
    if (graphRead == 4) {
        QCOMPARE(graph.curves.completed, HumidityCount);
        QVERIFY(near(graph.curves.points[15].tangentialChange, 0.190566));
    }
    QCOMPARE(QString::fromStdString(table.fault()), tableRead == 3 ? QString() : fault);
    QCOMPARE(QString::fromStdString(graph.fault()), graphRead == 4 ? QString() : fault);
}

QTEST_APPLESS_MAIN(TestCalculations)
#include "tst_calculations.moc"
