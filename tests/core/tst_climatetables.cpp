// The table and curve calculations must give, to the last bit, what the
// model's functions give when called one cell at a time, and stop at the same
// fault with the same cells done.
#include "core/apperror.h"
#include "core/climatetables.h"
#include "core/movement.h"
#include "core/numberformat.h"

#include <QtTest>
#include <bit>
#include <cfenv>
#include <cfloat>
#include <cstdint>

namespace {

// Floats compared bit for bit (QCOMPARE on floats allows a tolerance).
bool same(float a, float b)
{
    // Comparing the bit patterns means 0.0f and -0.0f count as different, and a NaN matches
    // another NaN only when their bits are the same.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// All four fields of a Movement must match bit for bit. One differing length or change fails the
// whole cell.
bool same(const Movement &a, const Movement &b)
{
    return same(a.radialLength, b.radialLength) && same(a.tangentialLength, b.tangentialLength) &&
           same(a.radialChange, b.radialChange) && same(a.tangentialChange, b.tangentialChange);
}

// Gives text such as "0.009" or "-0.013", the form the shrinkageCells rows are written in. Those
// cells are checked only to that shown precision, not bit for bit.
QString shown(float value)
{
    return QString::fromStdString(formatFixed(value, 1, 3));
}

// The cells as the windows made them before the tables were calculated in
// one go: the model's functions one at a time, each new length stored as soon
// as known. The table window made both new lengths before the changes; the
// graph made each direction's length and change in turn.
struct CellByCell {
    // One Movement per finished cell, in row-major order: temperature outer, humidity step inner.
    // A cell that throws is never pushed, so the size is the count of completed cells.
    std::vector<Movement> cells;
    // Each is set as soon as its length is known, even if that cell then faults. Both stay empty
    // when the very first finalLength throws.
    std::optional<float> lastRadial, lastTangential;
    // Holds the AppError message of the first fault, and stays empty when every cell finishes.
    QString fault;
};

// The order decides which fault is reported when one cell has two. LengthsFirst makes both lengths
// before either change; RadialFirst makes the radial length and change before the tangential
// length.
enum class Order { LengthsFirst, RadialFirst };

// One try block wraps both loops, so the first AppError ends the whole run. Example: a fault
// reported after 12 cells happened at row 0, step 13.
CellByCell modelCallsFor(bool celsius, const std::vector<float> &temperatures, const WoodPiece &wood,
                         Order order = Order::LengthsFirst)
{
    CellByCell result;
    try {
        for (const float temperature : temperatures) {
            for (int step = 1; step <= HumidityCount; ++step) {
                // Humidity is 5 % per step, from 5 % at step 1 to 95 % at step 19, the same values
                // as stepHumidity.
                const float emc = computeEmc(celsius, temperature, 5.0f * step);
                Movement m;
                m.radialLength = finalLength(wood.initialRadialLength, wood.initialEmc, emc, wood.radialShrinkage);
                // Stored before the tangential length is tried, so a tangential fault still leaves
                // the radial length of the failing cell recorded.
                result.lastRadial = m.radialLength;
                // With this order, "two faults in one point" hits the radial change overflow
                // before the tangential division by zero.
                if (order == Order::RadialFirst)
                    m.radialChange = lengthChange(m.radialLength, wood.initialRadialLength);
                m.tangentialLength =
                    finalLength(wood.initialTangentialLength, wood.initialEmc, emc, wood.tangentialShrinkage);
                result.lastTangential = m.tangentialLength;
                // With this order, the tangential length divides by zero before the radial change
                // can overflow, so "two faults in one cell" reports division by zero.
                if (order == Order::LengthsFirst)
                    m.radialChange = lengthChange(m.radialLength, wood.initialRadialLength);
                m.tangentialChange = lengthChange(m.tangentialLength, wood.initialTangentialLength);
                // A cell is pushed only once all four of its values were made without a fault.
                result.cells.push_back(m);
            }
        }
    } catch (const AppError &error) {
        // Cells pushed before the fault are kept, so the count and the message can both be
        // compared with the calculation's.
        result.fault = QString::fromStdString(error.message());
    }
    return result;
}

// Celsius rows run 0, 5, 10 and so on, and Fahrenheit rows 30, 40, 50 and so on. For example,
// Fahrenheit row 4 is 70.
std::vector<float> tableTemperatures(bool celsius)
{
    std::vector<float> temperatures;
    for (int row = 0; row < TemperatureCount; ++row)
        temperatures.push_back(celsius ? 5.0f * row : 30.0f + 10.0f * row);
    return temperatures;
}

// The arguments follow the field order of the WoodPiece aggregate: initial EMC, radial length,
// tangential length, radial coefficient, tangential coefficient.
WoodPiece piece(float initialEmc, float radialLength, float tangentialLength, float radialShrinkage,
                float tangentialShrinkage)
{
    return WoodPiece{initialEmc, radialLength, tangentialLength, radialShrinkage, tangentialShrinkage};
}

// The worked case: from 70 deg F and 50 %, coefficients 4 and 8.
WoodPiece workedPiece(float length)
{
    // The initial EMC is the model's own value for 70 F and 50 %, which emcTable_data gives as
    // 9.2463055f. So row 4, step 10 of the table is the starting climate.
    return piece(computeEmc(false, 70, 50), length, length, 4, 8);
}

} // namespace

// Needed so WoodPiece can be used as a QTest data column with addColumn and QFETCH.
Q_DECLARE_METATYPE(WoodPiece)

class TestClimateTables : public QObject {
    Q_OBJECT
private slots:
    void rowTemperaturesAndHumiditySteps();
    void shrinkageCells_data();
    void shrinkageCells();
    void sameAsModelCellByCell_data();
    void sameAsModelCellByCell();
    void curvesSameAsModelPointByPoint_data();
    void curvesSameAsModelPointByPoint();
    void emcTable_data();
    void emcTable();
    void earlierFaultFlagsDoNotCount();
    void faultDoesNotLeakIntoNextCalculation();
};

void TestClimateTables::rowTemperaturesAndHumiditySteps()
{
    QCOMPARE(rowTemperature(true, 0), 0.0f);
    QCOMPARE(rowTemperature(true, 18), 90.0f);
    QCOMPARE(rowTemperature(false, 0), 30.0f);
    QCOMPARE(rowTemperature(false, 4), 70.0f);
    QCOMPARE(rowTemperature(false, 18), 210.0f);
    QCOMPARE(stepHumidity(1), 5.0f);
    QCOMPARE(stepHumidity(19), 95.0f);
    // The EMC table once counted its rows up from one step below the first:
    // the running sum is exact, so the temperatures are the same.
    for (const bool celsius : {true, false}) {
        // Starts one step below row 0 and adds one step each row. The values are small whole
        // numbers that floats hold exactly, so the sum must match rowTemperature bit for bit.
        float temperature = celsius ? -5.0f : 20.0f;
        for (int row = 0; row < TemperatureCount; ++row) {
            temperature = temperature + (celsius ? 5.0f : 10.0f);
            QVERIFY(same(rowTemperature(celsius, row), temperature));
        }
    }
}

void TestClimateTables::shrinkageCells_data()
{
    QTest::addColumn<WoodPiece>("wood");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("radial");
    QTest::addColumn<QString>("tangential");

    // Fahrenheit, lengths 1, from 70 deg F and 50 % or from 12 % moisture content.
    const WoodPiece worked = workedPiece(1);
    QTest::newRow("initial climate itself") << worked << 4 << 10 << "0.000"
                                            << "0.000";
    QTest::newRow("more humid") << worked << 4 << 16 << "0.009"
                                << "0.019";
    QTest::newRow("drier") << worked << 4 << 4 << "-0.007"
                           << "-0.013";
    QTest::newRow("hottest, driest") << worked << 18 << 1 << "-0.012"
                                     << "-0.025";
    QTest::newRow("coldest, most humid") << worked << 0 << 19 << "0.021"
                                         << "0.043";
    // A starting moisture of 12 % is above the 9.246 % EMC of 70 F and 50 %, so the cell is drier
    // than the start and both changes are negative.
    QTest::newRow("moisture content 12") << piece(12, 1, 1, 4, 8) << 4 << 10 << "-0.004"
                                         << "-0.008";
}

void TestClimateTables::shrinkageCells()
{
    QFETCH(WoodPiece, wood);
    QFETCH(int, row);
    QFETCH(int, step);
    QFETCH(QString, radial);
    QFETCH(QString, tangential);

    const ShrinkageTables table = computeShrinkageTables(false, wood);
    // Every cell must finish: TemperatureCount rows of HumidityCount steps each.
    QCOMPARE(table.completed, TemperatureCount * HumidityCount);
    QVERIFY(table.fault.empty());
    QCOMPARE(shown(table.cell(row, step).radialChange), radial);
    QCOMPARE(shown(table.cell(row, step).tangentialChange), tangential);
}

void TestClimateTables::sameAsModelCellByCell_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<WoodPiece>("wood");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("completed");

    // These are the exact AppError messages. "none" is an empty QString, standing for no fault.
    const QString none, divisionByZero = "Floating point division by zero", overflow = "Floating point overflow";
    const int all = TemperatureCount * HumidityCount;
    QTest::newRow("worked case") << false << workedPiece(10) << none << all;
    QTest::newRow("Celsius, 12 %") << true << piece(12, 2.5f, 3, 3.3f, 6.1f) << none << all;
    QTest::newRow("lengths 0") << false << workedPiece(0) << none << all;
    QTest::newRow("negative lengths") << true << piece(9, -10, -2.5f, 4, 8) << none << all;
    QTest::newRow("lengths 3e38") << false << piece(9, 3e38f, -3e38f, 4, 8) << none << all;
    QTest::newRow("above fibre saturation") << false << piece(45, 1, 1, 4, 8) << none << all;
    QTest::newRow("below oven-dry") << true << piece(-3, 1, 1, 4, 8) << none << all;
    QTest::newRow("coefficients 0") << false << piece(9, 1, 1, 0, 0) << none << all;
    QTest::newRow("coefficients 99") << true << piece(0, 1, 1, 99, 99.9f) << none << all;

    // 1 - S(0 %, 100) is 0.
    QTest::newRow("radial length divides by zero") << false << piece(0, 1, 1, 100, 8) << divisionByZero << 0;
    // With a coefficient of 100 and a starting EMC of 0, the very first cell faults, so no cell is
    // done.
    QTest::newRow("tangential length divides by zero") << true << piece(0, 1, 1, 4, 100) << divisionByZero << 0;
    // The largest float swells beyond float range once the wood takes up moisture.
    QTest::newRow("radial length overflows mid-row") << false << piece(12, FLT_MAX, 1, 4, 8) << overflow << 12;
    QTest::newRow("tangential length overflows mid-row") << true << piece(12, 1, FLT_MAX, 4, 8) << overflow << 12;
    // A negative coefficient swells the wood as it dries: the first cell drier
    // than 1.2 % lies rows down.
    QTest::newRow("overflow rows down") << false << piece(1.2f, FLT_MAX, 1, -4, 8) << overflow << 133;
    // Beyond 100 % shrinkage the new length changes sign; the change leaves
    // float range while both new lengths are known.
    QTest::newRow("radial change overflows") << true << piece(30, 1.5e38f, 1, 300, 8) << overflow << 0;
    // The fault comes in the first cell, so 0 cells are done even though both lengths are stored.
    QTest::newRow("tangential change overflows") << true << piece(30, 1, 1.5e38f, 8, 300) << overflow << 0;
    // The radial change overflows and the tangential length divides by zero
    // (1 - S(20 %, 300) is 0): the table makes both lengths first.
    QTest::newRow("two faults in one cell") << false << piece(20, 1e38f, 1, 200, 300) << divisionByZero << 0;
}

void TestClimateTables::sameAsModelCellByCell()
{
    QFETCH(bool, celsius);
    QFETCH(WoodPiece, wood);
    QFETCH(QString, fault);
    QFETCH(int, completed);

    // The reference run is checked against the row's own expected fault and count first, so a
    // wrong data row fails here rather than in the comparison.
    const CellByCell expected = modelCallsFor(celsius, tableTemperatures(celsius), wood);
    QCOMPARE(expected.fault, fault);
    QCOMPARE(int(expected.cells.size()), completed);

    const ShrinkageTables table = computeShrinkageTables(celsius, wood);
    QCOMPARE(QString::fromStdString(table.fault), fault);
    QCOMPARE(table.completed, completed);
    // The index maps row-major: index 133 is row 7, step 1, because 133 is 7 rows of 19 steps.
    for (int index = 0; index < completed; ++index) {
        const int row = index / HumidityCount, step = index % HumidityCount + 1;
        QVERIFY(table.done(row, step));
        QVERIFY2(same(table.cell(row, step), expected.cells[index]), qPrintable(QString("cell %1").arg(index)));
    }
    // The cell right after the last finished one must not be marked done. For example, after 12
    // finished cells, row 0 step 13 is checked.
    if (completed < TemperatureCount * HumidityCount)
        QVERIFY(!table.done(completed / HumidityCount, completed % HumidityCount + 1));
    // The lengths made in the failing cell must be kept just as the reference kept them, including
    // whether each one exists at all.
    QCOMPARE(table.lastRadialLength.has_value(), expected.lastRadial.has_value());
    QCOMPARE(table.lastTangentialLength.has_value(), expected.lastTangential.has_value());
    if (expected.lastRadial)
        QVERIFY(same(*table.lastRadialLength, *expected.lastRadial));
    if (expected.lastTangential)
        QVERIFY(same(*table.lastTangentialLength, *expected.lastTangential));
    // The result carries its inputs back, so the unit and the piece can be checked against what
    // was asked.
    QCOMPARE(table.celsius, celsius);
    QVERIFY(same(table.wood.initialRadialLength, wood.initialRadialLength));
}

void TestClimateTables::curvesSameAsModelPointByPoint_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<float>("temperature");
    QTest::addColumn<WoodPiece>("wood");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("completed");

    QTest::newRow("worked case") << false << 70.0f << workedPiece(10) << QString() << 19;
    QTest::newRow("Celsius, 12 %") << true << 30.0f << piece(12, 2.5f, 3, 3.3f, 6.1f) << QString() << 19;
    // A huge temperature still gives all 19 points without any fault.
    QTest::newRow("temperature 1e30") << false << 1e30f << workedPiece(10) << QString() << 19;
    QTest::newRow("coefficient 100 at 0 %")
        << false << 70.0f << piece(0, 10, 10, 100, 8) << "Floating point division by zero" << 0;
    // The EMC first rises above the starting 9.25 % at step 11 (55 %). Steps 1 to 10 finish before
    // FLT_MAX overflows.
    QTest::newRow("largest float swells")
        << false << 70.0f << piece(computeEmc(false, 70, 50), FLT_MAX, 10, 4, 8) << "Floating point overflow" << 10;
    // The radial change overflows and the tangential length divides by zero:
    // the graph makes the radial length and change first.
    QTest::newRow("two faults in one point")
        << false << 70.0f << piece(20, 1e38f, 1, 200, 300) << "Floating point overflow" << 0;
}

void TestClimateTables::curvesSameAsModelPointByPoint()
{
    QFETCH(bool, celsius);
    QFETCH(float, temperature);
    QFETCH(WoodPiece, wood);
    QFETCH(QString, fault);
    QFETCH(int, completed);

    // The curve points are compared with the reference run in RadialFirst order.
    const CellByCell expected = modelCallsFor(celsius, {temperature}, wood, Order::RadialFirst);
    QCOMPARE(expected.fault, fault);
    QCOMPARE(int(expected.cells.size()), completed);

    const ShrinkageCurves curves = computeShrinkageCurves(celsius, temperature, wood);
    QCOMPARE(QString::fromStdString(curves.fault), fault);
    QCOMPARE(curves.completed, completed);
    for (int index = 0; index < completed; ++index)
        QVERIFY2(same(curves.points[index], expected.cells[index]), qPrintable(QString("point %1").arg(index)));
}

void TestClimateTables::emcTable_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("step");
    QTest::addColumn<float>("emc");

    // Only this row is a literal. The others take computeEmc, so they test where each cell sits in
    // the table, not the model itself.
    QTest::newRow("70 F 50 %") << false << 4 << 10 << 9.2463055f;
    QTest::newRow("30 F 5 %") << false << 0 << 1 << computeEmc(false, 30, 5);
    QTest::newRow("210 F 95 %") << false << 18 << 19 << computeEmc(false, 210, 95);
    QTest::newRow("0 C 95 %") << true << 0 << 19 << computeEmc(true, 0, 95);
    QTest::newRow("90 C 5 %") << true << 18 << 1 << computeEmc(true, 90, 5);
}

void TestClimateTables::emcTable()
{
    QFETCH(bool, celsius);
    QFETCH(int, row);
    QFETCH(int, step);
    QFETCH(float, emc);

    const EmcTable table = computeEmcTable(celsius);
    QCOMPARE(table.completed, TemperatureCount * HumidityCount);
    QVERIFY(table.fault.empty());
    QCOMPARE(table.celsius, celsius);
    // The bit-for-bit check rules out the tolerance QCOMPARE would allow on floats.
    QVERIFY(same(table.emcAt(row, step), emc));
    // Every cell is the model's EMC of its row temperature and humidity step.
    for (int r = 0; r < TemperatureCount; ++r)
        for (int s = 1; s <= HumidityCount; ++s)
            QVERIFY(same(table.emcAt(r, s), computeEmc(celsius, rowTemperature(celsius, r), stepHumidity(s))));
}

// A flag left set by something before the calculation is not the
// calculation's fault.
void TestClimateTables::earlierFaultFlagsDoNotCount()
{
    // Sets all three flags before the call. A table that read them as its own fault would stop at
    // 0 cells with a message.
    std::feraiseexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    const ShrinkageTables table = computeShrinkageTables(false, workedPiece(1));
    QCOMPARE(table.completed, TemperatureCount * HumidityCount);
    QVERIFY(table.fault.empty());
    // Each calculation is checked with a flag already set, so none of them confuses leftover flags
    // with a fault of its own.
    std::feraiseexcept(FE_INVALID);
    QCOMPARE(computeEmcTable(true).completed, TemperatureCount * HumidityCount);
    std::feraiseexcept(FE_OVERFLOW);
    QCOMPARE(computeShrinkageCurves(false, 70, workedPiece(1)).completed, HumidityCount);
}

void TestClimateTables::faultDoesNotLeakIntoNextCalculation()
{
    // The first calculation faults in its first cell. The calls after it must finish all their
    // cells and give the same values as a fresh run.
    QCOMPARE(computeShrinkageTables(false, piece(0, 1, 1, 100, 8)).completed, 0);
    QCOMPARE(computeShrinkageTables(false, workedPiece(1)).completed, TemperatureCount * HumidityCount);
    QCOMPARE(computeShrinkageCurves(false, 70, piece(0, 1, 1, 100, 8)).completed, 0);
    QCOMPARE(computeEmc(false, 70, 50), 9.2463055f);
    // The worked piece at its own climate must give exactly 0, bit for bit, even after a
    // calculation that faulted.
    QVERIFY(same(computeShrinkageTables(false, workedPiece(1)).cell(4, 10).radialChange, 0.0f));
}

QTEST_APPLESS_MAIN(TestClimateTables)
#include "tst_climatetables.moc"
