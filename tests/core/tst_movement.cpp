// The movement model must agree with the published values to the last bit:
// floats are compared for equality, never with a tolerance.
#include "core/apperror.h"
#include "core/movement.h"
#include "core/numberformat.h"

#include <QtTest>
#include <cmath>
#include <limits>

// Checks the equilibrium moisture content (computeEmc), the shrinkage from green, the final length
// and its change, and the AppError messages raised for floating-point faults.
class TestMovement : public QObject {
    Q_OBJECT
private slots:
    void emc_data();
    void emc();
    void emcIsZeroWithoutHumidity();
    void shrinkage_data();
    void shrinkage();
    void finalLength_data();
    void finalLength();
    void equalMoistureKeepsLength();
    void faults_data();
    void faults();
    void faultDoesNotLeakIntoNextCall();
};

void TestMovement::emc_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<float>("temperature");
    QTest::addColumn<float>("humidity");
    QTest::addColumn<float>("expected");
    QTest::addColumn<QString>("shown");

    // Each row gives the celsius flag, the temperature in that unit, the relative humidity in
    // percent, the expected EMC, and the text formatFixed shows with width 4 and 2 decimals.
    QTest::newRow("70 F 50 %") << false << 70.f << 50.f << 9.2463055f << "9.25";
    // 21 C is 69.8 F, so its EMC comes out slightly below the EMC for 70 F at the same humidity.
    QTest::newRow("21 C 50 %") << true << 21.f << 50.f << 9.245231f << "9.25";
    QTest::newRow("20 C 65 %") << true << 20.f << 65.f << 11.996267f << "12.00";
    QTest::newRow("70 F 80 %") << false << 70.f << 80.f << 15.997029f << "16.00";
    QTest::newRow("70 F 100 %") << false << 70.f << 100.f << 28.810329f << "28.81";
    QTest::newRow("0 C 100 %") << true << 0.f << 100.f << 28.974430f << "28.97";
    // The same number read as Celsius, 70 C or 158 F, gives a much lower EMC than 70 F.
    QTest::newRow("70 C 50 %: the unit matters") << true << 70.f << 50.f << 7.145792f << "7.15";
    // A temperature far above the fitted range yields a negative EMC, which is returned as it is
    // rather than refused.
    QTest::newRow("140 C: computed, not refused") << true << 140.f << 50.f << -8.334065f << "-8.33";
}

void TestMovement::emc()
{
    QFETCH(bool, celsius);
    QFETCH(float, temperature);
    QFETCH(float, humidity);
    QFETCH(float, expected);
    QFETCH(QString, shown);
    const float emc = computeEmc(celsius, temperature, humidity);
    QCOMPARE(emc, expected);
    // trimmed removes any blanks formatFixed adds to fill the width of 4.
    QCOMPARE(QString::fromStdString(formatFixed(emc, 4, 2)).trimmed(), shown);
}

// At 0 % humidity the EMC is 0 under either unit, including temperatures outside the fitted range.
void TestMovement::emcIsZeroWithoutHumidity()
{
    for (float t : {-40.f, 0.f, 32.f, 70.f, 90.f, 210.f}) {
        QCOMPARE(computeEmc(true, t, 0.f), 0.f);
        QCOMPARE(computeEmc(false, t, 0.f), 0.f);
    }
}

// The rows fit S = c/100 × (30 − M)/30: 0 at 30 %, c/100 at 0 %, and negative (a swelling) above
// 30 %. For example, 35 % with c 4 gives 0.04 × (−5/30) = −0.0066667.
void TestMovement::shrinkage_data()
{
    QTest::addColumn<float>("moisture");
    QTest::addColumn<float>("coefficient");
    QTest::addColumn<float>("expected");

    QTest::newRow("green, c 4") << 30.f << 4.f << 0.f;
    QTest::newRow("green, c 8.3") << 30.f << 8.3f << 0.f;
    QTest::newRow("oven-dry, c 4") << 0.f << 4.f << 0.04f;
    QTest::newRow("above green swells") << 35.f << 4.f << -0.0066666668f;
    QTest::newRow("worked case initial") << 9.2463055f << 4.f << 0.027671592f;
    QTest::newRow("worked case final") << 15.997029f << 4.f << 0.018670628f;
}

void TestMovement::shrinkage()
{
    QFETCH(float, moisture);
    QFETCH(float, coefficient);
    QFETCH(float, expected);
    QCOMPARE(shrinkageFromGreen(moisture, coefficient), expected);
}

// The rows fit L × (1 − S_final)/(1 − S_initial). For the radial row: 10 × (1 − 0.018670628)/(1 −
// 0.027671592) = 10.092571.
void TestMovement::finalLength_data()
{
    QTest::addColumn<float>("length");
    QTest::addColumn<float>("initialMoisture");
    QTest::addColumn<float>("finalMoisture");
    QTest::addColumn<float>("coefficient");
    QTest::addColumn<float>("expectedLength");
    QTest::addColumn<float>("expectedChange");

    // The worked case: 70 F, 50 % to 80 %, coefficients 4 and 8, length 10.
    QTest::newRow("radial swells") << 10.f << 9.2463055f << 15.997029f << 4.f << 10.092571f << 0.092571f;
    QTest::newRow("tangential swells") << 10.f << 9.2463055f << 15.997029f << 8.f << 10.190566f << 0.190566f;
    // Shrinking uses the reciprocal ratio, so swapping the moisture contents gives a change of
    // −0.091722, smaller in size than the +0.092571 swell.
    QTest::newRow("radial shrinks") << 10.f << 15.997029f << 9.2463055f << 4.f << 9.908278f << -0.091722f;
    QTest::newRow("tangential shrinks") << 10.f << 15.997029f << 9.2463055f << 8.f << 9.812998f << -0.187002f;
    QTest::newRow("zero length") << 0.f << 8.f << 12.f << 4.f << 0.f << 0.f;
}

void TestMovement::finalLength()
{
    QFETCH(float, length);
    QFETCH(float, initialMoisture);
    QFETCH(float, finalMoisture);
    QFETCH(float, coefficient);
    QFETCH(float, expectedLength);
    QFETCH(float, expectedChange);
    const float result = ::finalLength(length, initialMoisture, finalMoisture, coefficient);
    QCOMPARE(result, expectedLength);
    // The change is the difference of the two floats, shown with 3 decimals.
    const float change = lengthChange(result, length);
    QCOMPARE(formatFixed(change, 1, 3), formatFixed(expectedChange, 1, 3));
    // The change must equal the difference taken in long double and rounded to float only once.
    QCOMPARE(change, static_cast<float>(static_cast<long double>(result) - length));
}

// With equal initial and final moisture the ratio is 1 for every coefficient, even 99, so the
// length stays 10 and the change is 0.
void TestMovement::equalMoistureKeepsLength()
{
    for (float mc : {0.f, 8.f, 12.345f, 29.9f})
        for (float c : {0.f, 4.f, 8.f, 99.f}) {
            QCOMPARE(::finalLength(10.f, mc, mc, c), 10.f);
            QCOMPARE(lengthChange(::finalLength(10.f, mc, mc, c), 10.f), 0.f);
        }
}

// finalLength reports floating-point faults by throwing AppError, whose message names the fault.
void TestMovement::faults_data()
{
    QTest::addColumn<float>("initialMoisture");
    QTest::addColumn<float>("finalMoisture");
    QTest::addColumn<float>("coefficient");
    QTest::addColumn<float>("length");
    QTest::addColumn<QString>("message");

    // 1 - S(0, 100) is 0: the length ratio divides by zero.
    QTest::newRow("coefficient 100 at 0 %") << 0.f << 12.f << 100.f << 1.f << "Floating point division by zero";
    // 0 / 0
    QTest::newRow("both states oven-dry at 100") << 0.f << 0.f << 100.f << 1.f << "Invalid floating point operation";
    // The quotient fits in extended precision but not in a float.
    QTest::newRow("length beyond float range")
        << 0.f << 29.f << 99.9999f << std::numeric_limits<float>::max() << "Floating point overflow";
}

void TestMovement::faults()
{
    QFETCH(float, initialMoisture);
    QFETCH(float, finalMoisture);
    QFETCH(float, coefficient);
    QFETCH(float, length);
    QFETCH(QString, message);
    try {
        const float result = ::finalLength(length, initialMoisture, finalMoisture, coefficient);
        // This line is reached only if nothing was thrown; the result is printed to show what came
        // back instead.
        QFAIL(qPrintable(QString("no fault, result %1").arg(result)));
    } catch (const AppError &error) {
        QCOMPARE(QString::fromStdString(error.message()), message);
    }
}

// After a thrown fault, an unrelated computation must still give its usual value, so no fault
// state may carry over into the next call.
void TestMovement::faultDoesNotLeakIntoNextCall()
{
    QVERIFY_THROWS_EXCEPTION(AppError, ::finalLength(1.f, 0.f, 12.f, 100.f));
    QCOMPARE(computeEmc(false, 70.f, 50.f), 9.2463055f);
}

QTEST_APPLESS_MAIN(TestMovement)
#include "tst_movement.moc"
