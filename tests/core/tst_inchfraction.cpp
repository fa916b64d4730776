// Lengths typed as woodworkers write them: decimals, fractions, mixed numbers.
#include "core/inchfraction.h"
#include "core/numbersyntax.h"

#include <QtTest>
#include <cfenv>
#include <clocale>
#include <string>

// Table-driven QtTest class: each _data slot builds rows, and the slot of the same name runs once
// per row, fetching columns by the names given to addColumn.
class TestInchFraction : public QObject {
    Q_OBJECT
private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void pointUnderCommaLocale();
    void decimalNumber_data();
    void decimalNumber();
    void flagsLeftAlone();
    void numberLength_data();
    void numberLength();
};

// These are rows the parser must take, with the value it must give. Every expected value here is
// one a double holds exactly, so the comparison after narrowing is exact. For example, 3 63/64 is
// 3 + 0.984375 = 3.984375.
void TestInchFraction::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole number") << "8" << 8.0;
    QTest::newRow("decimal") << "8.25" << 8.25;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "8." << 8.0;
    QTest::newRow("exponent") << "1.5e2" << 150.0;
    QTest::newRow("negative decimal") << "-2.5" << -2.5;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("fraction") << "7/8" << 0.875;
    QTest::newRow("improper fraction") << "33/4" << 8.25;
    // The whole part and the fraction may be separated by one or more blanks, by a tab, or by a
    // single hyphen.
    QTest::newRow("mixed with blank") << "8 1/4" << 8.25;
    QTest::newRow("mixed with blanks") << "8   1/4" << 8.25;
    QTest::newRow("mixed with tab") << "8\t1/4" << 8.25;
    // The hyphen is only a separator: 8-1/4 reads as 8 plus 1/4, not 8 minus 1/4.
    QTest::newRow("mixed with hyphen") << "8-1/4" << 8.25;
    // The sign covers the whole mixed number: -8 1/4 is -(8 + 0.25) = -8.25, not -8 + 0.25 =
    // -7.75.
    QTest::newRow("negative mixed") << "-8 1/4" << -8.25;
    QTest::newRow("negative fraction") << "-7/8" << -0.875;
    QTest::newRow("zero numerator") << "0/16" << 0.0;
    // A trailing inch mark is dropped, with or without a blank before it, on fractions and
    // decimals alike.
    QTest::newRow("inch mark") << "8 1/4\"" << 8.25;
    QTest::newRow("inch mark after blank") << "7/8 \"" << 0.875;
    QTest::newRow("inch mark on decimal") << "12\"" << 12.0;
    QTest::newRow("blanks around") << "  8-1/4  " << 8.25;
    QTest::newRow("sixty-fourths") << "3 63/64" << 3.984375;
}

void TestInchFraction::accepted()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // The parser takes a std::string and gives a long double; it is narrowed to double only for
    // the comparison.
    const std::optional<long double> value = parseInchFraction(text.toStdString());
    // The row's text is passed as the failure message, so a failing row names its input.
    QVERIFY2(value.has_value(), qPrintable(text));
    QCOMPARE(double(*value), expected);
}

// These are rows the parser must refuse by returning an empty optional.
void TestInchFraction::refused_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("inch mark only") << "\"";
    QTest::newRow("sign only") << "-";
    QTest::newRow("letters") << "abc";
    QTest::newRow("trailing letter") << "12a";
    QTest::newRow("decimal comma") << "45,5";
    QTest::newRow("zero denominator") << "1/0";
    QTest::newRow("mixed zero denominator") << "8 1/0";
    QTest::newRow("double slash") << "1//2";
    QTest::newRow("two slashes") << "1/2/3";
    QTest::newRow("no numerator") << "/8";
    QTest::newRow("no denominator") << "7/";
    QTest::newRow("decimal numerator") << "1.5/2";
    // A mixed number needs a whole integer part and a proper fraction. So 8 5/4 is refused, though
    // 33/4 on its own is taken.
    QTest::newRow("decimal whole part") << "8.5 1/4";
    QTest::newRow("improper mixed") << "8 5/4";
    QTest::newRow("two hyphens") << "8--1/4";
    // A hyphen separator must touch the fraction; a blank after the hyphen is refused.
    QTest::newRow("hyphen and blank") << "8- 1/4";
    QTest::newRow("two numbers") << "8 9";
    // A sign is allowed only at the front of the whole text, never before the fraction part.
    QTest::newRow("sign in fraction") << "8 -1/4";
    QTest::newRow("two inch marks") << "8\"\"";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("beyond range") << "1e99999";
    // A 23-digit numerator is refused as well, though its quotient, about 5e22, is far smaller
    // than the 1e99999 of the row above.
    QTest::newRow("huge numerator") << "99999999999999999999999/2";
}

void TestInchFraction::refused()
{
    QFETCH(QString, text);
    QVERIFY2(!parseInchFraction(text.toStdString()).has_value(), qPrintable(text));
}

// Under a locale whose decimal separator is a comma, the parser must still read a point and still
// refuse a comma. Its result therefore does not follow LC_ALL.
void TestInchFraction::pointUnderCommaLocale()
{
    const char *set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Two common comma locales are tried in turn; the test is skipped when neither is installed.
    if (!set)
        set = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    if (!set)
        QSKIP("no locale with a decimal comma is installed");
    const std::optional<long double> point = parseInchFraction("8.25");
    const std::optional<long double> comma = parseInchFraction("8,25");
    // The C locale is restored before any check. A failing QVERIFY returns from the slot at once
    // and would otherwise leave the comma locale set for the later tests.
    std::setlocale(LC_ALL, "C");
    QVERIFY(point.has_value());
    QCOMPARE(double(*point), 8.25);
    QVERIFY(!comma.has_value());
}

// parseDecimalNumber takes only a plain decimal, with blanks or tabs around it. Fractions, inch
// marks, a comma, inf, nan and hexadecimal are all refused. The expected column is read only when
// accepted is true, so refused rows carry 0.0.
void TestInchFraction::decimalNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole number") << "70" << true << 70.0;
    QTest::newRow("trailing blank") << "70 " << true << 70.0;
    QTest::newRow("blanks and tab around") << " \t21.5 " << true << 21.5;
    QTest::newRow("negative") << "-5" << true << -5.0;
    QTest::newRow("exponent") << "1e30" << true << 1e30;
    // 1e39 is beyond the float maximum of about 3.4e38 but is still returned. Narrowing to float
    // is therefore the caller's concern.
    QTest::newRow("beyond float range is still a number") << "1e39" << true << 1e39;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("decimal comma") << "45,5" << false << 0.0;
    QTest::newRow("fraction") << "7/8" << false << 0.0;
    QTest::newRow("mixed number") << "8 1/4" << false << 0.0;
    QTest::newRow("inch mark") << "8\"" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
}

void TestInchFraction::decimalNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, expected);
    const std::optional<long double> value = parseDecimalNumber(text.toStdString());
    QCOMPARE(value.has_value(), accepted);
    if (accepted)
        QCOMPARE(double(*value), expected);
}

// Both parsers must refuse an out-of-range number without leaving the overflow, invalid or
// division-by-zero flag raised. Clearing all flags first means only flags raised by these two
// calls can be seen.
void TestInchFraction::flagsLeftAlone()
{
    std::feclearexcept(FE_ALL_EXCEPT);
    QVERIFY(!parseInchFraction("1e99999").has_value());
    QVERIFY(!parseDecimalNumber("-1e99999").has_value());
    QCOMPARE(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0);
}

void TestInchFraction::numberLength_data()
{
    // The scanner both these lengths and the species files' numbers use: how
    // much of the text is the number, 0 when it does not start with one.
    QTest::addColumn<QString>("text");
    // The length counts unsigned digits with an optional point and exponent. A sign is never
    // counted, and an exponent letter with no digits after it makes the length 0 rather than
    // stopping before the letter. A point needs a digit on one side: "." gives 0, while "8." and
    // ".5" give 2.
    QTest::addColumn<int>("length");
    QTest::newRow("whole text") << "8.25" << 4;
    QTest::newRow("stops at a blank") << "8 1/4" << 1;
    QTest::newRow("stops at a slash") << "7/8" << 1;
    QTest::newRow("leading point") << ".5\"" << 2;
    QTest::newRow("trailing point") << "8.x" << 2;
    // In 1.5e-2mm the characters 1, ., 5, e, - and 2 make 6; counting stops at the m.
    QTest::newRow("exponent with sign") << "1.5e-2mm" << 6;
    QTest::newRow("exponent letter without digits: no number") << "1ex" << 0;
    QTest::newRow("exponent sign without digits: no number") << "1E+" << 0;
    QTest::newRow("point alone") << "." << 0;
    QTest::newRow("sign is the caller's") << "-1" << 0;
    QTest::newRow("decimal comma stops") << "4,5" << 1;
    QTest::newRow("empty") << "" << 0;
}

void TestInchFraction::numberLength()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(int(decimalNumberLength(text.toStdString())), length);
}

QTEST_APPLESS_MAIN(TestInchFraction)
#include "tst_inchfraction.moc"
