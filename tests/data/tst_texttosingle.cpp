// The number syntax shared by the species files and the typed temperatures
// and humidities: what is accepted, what becomes 0, and how values round.
#include "data/texttosingle.h"

#include "commalocale.h"

#include <QtTest>
#include <bit>
#include <cfenv>
#include <cfloat>

namespace {

// Nine significant digits are enough to tell any two floats apart, and the sign note keeps -0 and
// +0 distinct in failure messages.
QString describe(float value)
{
    return QString::number(double(value), 'g', 9) + (std::signbit(value) ? " (sign set)" : "");
}

} // namespace

// Runs one table of cases twice, in the default locale and under a CommaLocale, and separately
// checks that conversion leaves the floating-point flags as they were.
class TestTextToSingle : public QObject {
    Q_OBJECT
private slots:
    void convert_data();
    void convert();
    void convertUnderCommaLocale_data() { convert_data(); }
    void convertUnderCommaLocale();
    void leavesFloatingPointFlagsAlone_data();
    void leavesFloatingPointFlagsAlone();

private:
    void checkConversion();
};

// Each row gives the text, the exact float both entry points must return, and whether
// tryTextToSingle must call it well formed; every malformed row expects +0.
void TestTextToSingle::convert_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<float>("expected");
    QTest::addColumn<bool>("wellFormed");

    // Accepted forms.
    QTest::newRow("plain") << QByteArray("4.0") << 4.0f << true;
    // Only spaces count as blanks, and only before the sign or the digits; the malformed rows
    // below show that a tab, a trailing blank or a blank after the sign is rejected.
    QTest::newRow("leading blanks") << QByteArray("   4.0") << 4.0f << true;
    QTest::newRow("plus sign") << QByteArray("+4") << 4.0f << true;
    QTest::newRow("minus sign") << QByteArray("-4") << -4.0f << true;
    QTest::newRow("blanks then sign") << QByteArray("  -4.5") << -4.5f << true;
    QTest::newRow("exponent e0") << QByteArray("4.4e0") << 4.4f << true;
    QTest::newRow("exponent E+2") << QByteArray("1E+2") << 100.0f << true;
    QTest::newRow("negative exponent") << QByteArray("25e-2") << 0.25f << true;
    QTest::newRow("leading point") << QByteArray(".5") << 0.5f << true;
    QTest::newRow("signed leading point") << QByteArray("-.25") << -0.25f << true;
    QTest::newRow("trailing point") << QByteArray("5.") << 5.0f << true;
    QTest::newRow("leading zeros") << QByteArray("0012.500") << 12.5f << true;
    // Empty text and blanks alone are well formed and give +0, so an empty field reads as zero
    // without being reported.
    QTest::newRow("empty is 0") << QByteArray("") << 0.0f << true;
    QTest::newRow("only blanks is 0") << QByteArray("   ") << 0.0f << true;
    // The sign of zero is kept, and the bitwise comparison in checkConversion tells this -0 apart
    // from +0.
    QTest::newRow("minus zero") << QByteArray("-0") << -0.0f << true;

    // Malformed: 0.
    QTest::newRow("trailing blank") << QByteArray("4.0 ") << 0.0f << false;
    QTest::newRow("decimal comma") << QByteArray("4,0") << 0.0f << false;
    QTest::newRow("leading TAB is no blank") << QByteArray("\t4") << 0.0f << false;
    QTest::newRow("blank after sign") << QByteArray("- 4") << 0.0f << false;
    QTest::newRow("two signs") << QByteArray("+-4") << 0.0f << false;
    QTest::newRow("exponent without mantissa") << QByteArray("e5") << 0.0f << false;
    QTest::newRow("exponent without digits") << QByteArray("1e") << 0.0f << false;
    QTest::newRow("exponent sign without digits") << QByteArray("1e+") << 0.0f << false;
    QTest::newRow("point alone") << QByteArray(".") << 0.0f << false;
    QTest::newRow("sign alone") << QByteArray("-") << 0.0f << false;
    QTest::newRow("letters") << QByteArray("abc") << 0.0f << false;
    QTest::newRow("letters after number") << QByteArray("4.0abc") << 0.0f << false;
    QTest::newRow("two points") << QByteArray("1.2.3") << 0.0f << false;
    QTest::newRow("thousands separator") << QByteArray("1,000.5") << 0.0f << false;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << 0.0f << false;
    QTest::newRow("infinity word") << QByteArray("inf") << 0.0f << false;
    QTest::newRow("nan word") << QByteArray("nan") << 0.0f << false;
    // The explicit length keeps the NUL inside the array, and the string_view in checkConversion
    // passes all four bytes on.
    QTest::newRow("inner NUL") << QByteArray("4\0.5", 4) << 0.0f << false;
    QTest::newRow("byte above 127") << QByteArray("4.5\xB0") << 0.0f << false;

    // Beyond float range: 0, never an infinity.
    QTest::newRow("1e39") << QByteArray("1e39") << 0.0f << false;
    QTest::newRow("-1e39") << QByteArray("-1e39") << 0.0f << false;
    QTest::newRow("huge exponent") << QByteArray("1e999999999999999999999") << 0.0f << false;
    // The nine-digit form of FLT_MAX reads back exactly and still counts as in range.
    QTest::newRow("largest float") << QByteArray("3.4028235e38") << FLT_MAX << true;
    // FLT_MAX plus half an ulp ties to the even neighbour, infinity.
    QTest::newRow("halfway to infinity") << QByteArray("340282356779733661637539395458142568448") << 0.0f << false;

    // Tiny values: denormals are kept, smaller ones become 0 (well formed).
    QTest::newRow("denormal 1e-40") << QByteArray("1e-40") << static_cast<float>(1e-40L) << true;
    // Underflow keeps the sign, so -1e-50 must come back as -0, not +0.
    QTest::newRow("underflow 1e-50") << QByteArray("1e-50") << 0.0f << true;
    QTest::newRow("underflow -1e-50") << QByteArray("-1e-50") << -0.0f << true;
    QTest::newRow("huge negative exponent") << QByteArray("1e-99999") << 0.0f << true;

    // Rounding to nearest, ties to even.
    QTest::newRow("0.1") << QByteArray("0.1") << 0.1f << true;
    QTest::newRow("4.4") << QByteArray("4.4") << 4.4f << true;
    // At 2^24 floats are 2 apart: 16777217 lies halfway between 16777216 and 16777218 and goes to
    // 16777216, whose mantissa is even; 16777219 lies between 16777218 and 16777220 and goes to
    // 16777220.
    QTest::newRow("16777217 ties down to even") << QByteArray("16777217") << 16777216.0f << true;
    QTest::newRow("16777219 ties up to even") << QByteArray("16777219") << 16777220.0f << true;
    QTest::newRow("long mantissa") << QByteArray("0.33333333333333333333333333333333") << (1.0f / 3.0f) << true;
    // 1 + 2^-24 + 1e-24: extended precision holds 1 + 2^-24 exactly, a tie
    // that then goes to the even float 1; the value is formed in extended
    // precision first and rounded once from there.
    QTest::newRow("formed in extended precision") << QByteArray("1.000000059604644775390626") << 1.0f << true;
}

// Bit patterns are compared, not values, because == on floats treats -0 and +0 as equal.
void TestTextToSingle::checkConversion()
{
    QFETCH(QByteArray, text);
    QFETCH(float, expected);
    QFETCH(bool, wellFormed);

    const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
    const float value = textToSingle(view);
    QVERIFY2(std::bit_cast<quint32>(value) == std::bit_cast<quint32>(expected),
             qPrintable(describe(value) + " instead of " + describe(expected)));

    // Starting from 123 shows that tryTextToSingle overwrites its output on every input, storing 0
    // for malformed text instead of leaving the old value.
    float tried = 123.0f;
    QCOMPARE(tryTextToSingle(view, tried), wellFormed);
    QVERIFY2(std::bit_cast<quint32>(tried) == std::bit_cast<quint32>(expected),
             qPrintable(describe(tried) + " instead of " + describe(expected)));
}

void TestTextToSingle::convert()
{
    checkConversion();
}

// Uses the same rows as convert, so nothing about what is accepted or how it rounds may change
// while the CommaLocale is alive; for example, "4,0" must still be malformed.
void TestTextToSingle::convertUnderCommaLocale()
{
    const CommaLocale locale;
    if (!locale.active())
        QSKIP("no German locale installed");
    checkConversion();
}

// Each text, once converted, would set one flag: overflow, a value beyond float range, underflow,
// or an inexact result.
void TestTextToSingle::leavesFloatingPointFlagsAlone_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("overflowing exponent") << QByteArray("1e99999");
    QTest::newRow("beyond float range") << QByteArray("1e39");
    QTest::newRow("underflowing exponent") << QByteArray("1e-99999");
    QTest::newRow("inexact") << QByteArray("0.1");
}

// The model checks the floating-point flags for faults; reading a number must
// neither raise nor clear them.
void TestTextToSingle::leavesFloatingPointFlagsAlone()
{
    QFETCH(QByteArray, text);
    // These are the five standard flags; FE_ALL_EXCEPT in the clears also covers any the platform
    // adds.
    const int faults = FE_OVERFLOW | FE_UNDERFLOW | FE_DIVBYZERO | FE_INVALID | FE_INEXACT;

    // First pass: flags that are clear before the call must still be clear after it.
    std::feclearexcept(FE_ALL_EXCEPT);
    textToSingle(text.toStdString());
    QCOMPARE(std::fetestexcept(faults), 0);

    // Second pass: a flag raised before the call must still be set afterwards, and no other flag
    // may be added.
    std::feraiseexcept(FE_DIVBYZERO);
    textToSingle(text.toStdString());
    QCOMPARE(std::fetestexcept(faults), FE_DIVBYZERO);
    // Clearing at the end keeps the raised flag from leaking into later tests.
    std::feclearexcept(FE_ALL_EXCEPT);
}

// No GUI application is needed, because none of these tests touches a screen or fonts.
QTEST_GUILESS_MAIN(TestTextToSingle)
#include "tst_texttosingle.moc"
