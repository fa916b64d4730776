// What a typed number may be: lengths more than 0 and at most 100 m,
// numbers a 32-bit quantity holds, temperatures above absolute zero; and
// where a temperature leaves the range the sorption equation was fitted for.
#include "core/inputlimits.h"

#include <QtTest>

using inputlimits::LengthKind;

// Checks lengthProblem and temperatureProblem, which return the tail of a message for a refused
// value and an empty optional for an accepted one. It also checks outsideFittedRange, which only
// flags a value and never refuses it.
class TestInputLimits : public QObject {
    Q_OBJECT
private slots:
    void lengths_data();
    void lengths();
    void temperatures_data();
    void temperatures();
};

void TestInputLimits::lengths_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("inches");
    QTest::addColumn<bool>("positive");
    QTest::addColumn<QString>("problem"); // empty: taken

    QTest::newRow("8 1/4 in") << 8.25 << true << true << "";
    // Positive refuses 0, while Depth takes 0 and refuses only negatives.
    QTest::newRow("0 is no width") << 0.0 << false << true << "must be more than 0";
    QTest::newRow("0 is a depth") << 0.0 << false << false << "";
    // Values so small that they fall below the smallest normal float, about 1.18e-38, are refused
    // as not more than 0, though as doubles they are above 0.
    QTest::newRow("1e-50 in becomes 0") << 1e-50 << true << true << "must be more than 0";
    QTest::newRow("1e-40 mm is below the smallest normal number") << 1e-40 << false << true << "must be more than 0";
    QTest::newRow("0.001 mm") << 0.001 << false << true << "";
    QTest::newRow("negative depth") << -1.0 << false << false << "must not be negative";
    // 100 m = 100000 mm = 3937.007 in.
    QTest::newRow("100 m in mm") << 100000.0 << false << true << "";
    // 100000 mm passes and 100000.5 fails, so exactly 100 m is allowed. The message gives the
    // limit in the entered unit.
    QTest::newRow("just beyond 100 m in mm") << 100000.5 << false << true
                                             << "is too large (at most 100 m, 100000 mm)";
    QTest::newRow("3937 in is under 100 m") << 3937.0 << true << true << "";
    // 3937.1 in is 3937.1 × 25.4 = 100002.34 mm, past 100 m. 3937 in is 99999.8 mm, inside it.
    QTest::newRow("3937.1 in is over") << 3937.1 << true << false << "is too large (at most 100 m, 3937 in)";
    QTest::newRow("1e20 in") << 1e20 << true << true << "is too large (at most 100 m, 3937 in)";
    // Beyond the float range, for either sign and either kind, the message is the short "is too
    // large". This takes the place of the zero and sign messages.
    QTest::newRow("1e39 width: too large, not 'more than 0'") << 1e39 << true << true << "is too large";
    QTest::newRow("1e39 distance: too large, not 'negative'") << 1e39 << false << false << "is too large";
    QTest::newRow("-1e39 distance") << -1e39 << false << false << "is too large";
}

void TestInputLimits::lengths()
{
    QFETCH(double, value);
    QFETCH(bool, inches);
    QFETCH(bool, positive);
    QFETCH(QString, problem);
    // The positive column picks the LengthKind, and value_or turns an empty optional into "" to
    // match an empty problem column.
    const auto found = inputlimits::lengthProblem(value, inches, positive ? LengthKind::Positive : LengthKind::Depth);
    QCOMPARE(QString::fromStdString(found.value_or("")), problem);
}

// Each row gives the refusal and, separately, whether the value lies outside 30 to 210 F or 0 to
// 90 C, both ends counting as inside. Absolute zero itself is taken; anything below it is refused.
void TestInputLimits::temperatures_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("extrapolated");

    QTest::newRow("70 F") << 70.0 << false << "" << false;
    QTest::newRow("30 F, the table's first row") << 30.0 << false << "" << false;
    QTest::newRow("210 F, its last") << 210.0 << false << "" << false;
    QTest::newRow("29.9 F") << 29.9 << false << "" << true;
    QTest::newRow("210.1 F") << 210.1 << false << "" << true;
    QTest::newRow("-459.67 F, absolute zero") << -459.67 << false << "" << true;
    QTest::newRow("-459.68 F") << -459.68 << false << "is below absolute zero (-459.67 deg F)" << true;
    // The main window hands over the number as its 32-bit float holds it:
    // -459.67 becomes -459.670013, still absolute zero, not below it.
    QTest::newRow("-459.67 F in 32 bits") << double(-459.67f) << false << "" << true;
    QTest::newRow("-459.68 F in 32 bits")
        << double(-459.68f) << false << "is below absolute zero (-459.67 deg F)" << true;
    QTest::newRow("-500 F") << -500.0 << false << "is below absolute zero (-459.67 deg F)" << true;
    // There is no upper limit short of the float range: 99999 F is taken and only flagged as
    // outside the fitted range, while 1e39 C is too large.
    QTest::newRow("99999 F") << 99999.0 << false << "" << true;
    QTest::newRow("0 C") << 0.0 << true << "" << false;
    QTest::newRow("90 C") << 90.0 << true << "" << false;
    QTest::newRow("-0.5 C") << -0.5 << true << "" << true;
    QTest::newRow("90.5 C") << 90.5 << true << "" << true;
    QTest::newRow("-273.15 C, absolute zero") << -273.15 << true << "" << true;
    QTest::newRow("-273.16 C") << -273.16 << true << "is below absolute zero (-273.15 deg C)" << true;
    QTest::newRow("-273.15 C in 32 bits") << double(-273.15f) << true << "" << true;
    QTest::newRow("-273.16 C in 32 bits")
        << double(-273.16f) << true << "is below absolute zero (-273.15 deg C)" << true;
    QTest::newRow("-300 C") << -300.0 << true << "is below absolute zero (-273.15 deg C)" << true;
    QTest::newRow("1e39 C") << 1e39 << true << "is too large" << true;
}

void TestInputLimits::temperatures()
{
    QFETCH(double, value);
    QFETCH(bool, celsius);
    QFETCH(QString, problem);
    QFETCH(bool, extrapolated);
    QCOMPARE(QString::fromStdString(inputlimits::temperatureProblem(value, celsius).value_or("")), problem);
    // The fitted-range flag is independent of refusal, so refused temperatures still report true
    // here.
    QCOMPARE(inputlimits::outsideFittedRange(value, celsius), extrapolated);
}

QTEST_GUILESS_MAIN(TestInputLimits)
#include "tst_inputlimits.moc"
