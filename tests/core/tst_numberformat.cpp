// Fixed-point display: 18 significant digits, then half away from zero; and
// the plain numbers the program writes into fields.
#include "core/numberformat.h"

#include <QtTest>
#include <clocale>

// Checks formatFixed, which writes at least the given width with a fixed number of decimals, and
// formatPlain, which writes numbers for fields.
class TestNumberFormat : public QObject {
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void pointUnderCommaLocale();
    void plain_data();
    void plain();
};

// Each row gives a value, a minimum width, a number of decimals and the expected text. Shorter
// text is padded with blanks on the left; longer text is never cut, as 1000 at width 3 shows.
void TestNumberFormat::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0.0625 half up") << 0.0625 << 1 << 3 << "0.063";
    QTest::newRow("0.125 half up") << 0.125 << 1 << 2 << "0.13";
    QTest::newRow("EMC 9.2463055") << double(9.2463055f) << 4 << 2 << "9.25";
    QTest::newRow("12 padded") << 12.0 << 4 << 2 << "12.00";
    QTest::newRow("0 padded") << 0.0 << 4 << 2 << "0.00";
    // A negative value that rounds to zero keeps its minus sign, yet -0.0 itself prints as 0.000.
    QTest::newRow("tiny negative keeps sign") << -0.0001 << 1 << 3 << "-0.000";
    QTest::newRow("negative zero is zero") << -0.0 << 1 << 3 << "0.000";
    QTest::newRow("2.5 as 4:1") << 2.5 << 4 << 1 << " 2.5";
    QTest::newRow("10 as 4:1") << 10.0 << 4 << 1 << "10.0";
    QTest::newRow("95 as 2:0") << 95.0 << 2 << 0 << "95";
    QTest::newRow("5 as 2:0") << 5.0 << 2 << 0 << " 5";
    QTest::newRow("210 as 3:0") << 210.0 << 3 << 0 << "210";
    QTest::newRow("-5 as 3:0") << -5.0 << 3 << 0 << " -5";
    QTest::newRow("1000 as 3:0 not cut") << 1000.0 << 3 << 0 << "1000";
    QTest::newRow("1e20 as 1:3") << 1e20 << 1 << 3 << "100000000000000000000.000";
    // 1.0005f is stored just below 1.0005 and 1.0015f just above 1.0015, so rounding follows the
    // stored float, not the decimal as written.
    QTest::newRow("float just below a half") << double(1.0005f) << 1 << 3 << "1.000";
    QTest::newRow("float just above a half") << double(1.0015f) << 1 << 3 << "1.002";
    // Rounding can add a digit: 99.96 at one decimal becomes 100.0.
    QTest::newRow("carry into a new digit") << 99.96 << 1 << 1 << "100.0";
    QTest::newRow("rounds to one") << 0.9996 << 1 << 3 << "1.000";
    QTest::newRow("negative table cell") << double(-0.0125f) << 8 << 3 << "  -0.013";
    QTest::newRow("2.5 at 0 decimals away from zero") << 2.5 << 1 << 0 << "3";
    QTest::newRow("-2.5 at 0 decimals away from zero") << -2.5 << 1 << 0 << "-3";
    QTest::newRow("0.49 at 0 decimals") << 0.49 << 1 << 0 << "0";
    // 1e20 is still written in full, but 1e36 is written in exponent form with 18 significant
    // digits, which show the double's nearest value.
    QTest::newRow("exponent form from 1e36") << 1e36 << 1 << 2 << "1.00000000000000004E+36";
}

void TestNumberFormat::format()
{
    QFETCH(double, value);
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(formatFixed(value, width, decimals)), expected);
}

// formatFixed must write a point even when LC_NUMERIC uses a comma, in both fixed and exponent
// form. The locale is restored before the checks so that a failing check cannot leave it set.
void TestNumberFormat::pointUnderCommaLocale()
{
    const char *set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!set)
        set = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    if (!set)
        QSKIP("no locale with a decimal comma is installed");
    const std::string text = formatFixed(9.2463055f, 4, 2);
    const std::string exponent = formatFixed(1e40, 1, 2);
    std::setlocale(LC_NUMERIC, "C");
    QCOMPARE(QString::fromStdString(text), QString("9.25"));
    QVERIFY(exponent.find(',') == std::string::npos);
}

// formatPlain rounds to the given decimals and drops trailing zeros along with a bare point, so 70
// at 1 decimal is written as 70.
void TestNumberFormat::plain_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // 8.25 × 25.4 is 209.55, and 200 / 25.4 is 7.87401..., which gives 7.874 at 3 decimals.
    QTest::newRow("8 1/4 in as mm: 209.55") << 8.25 * 25.4 << 2 << "209.55";
    QTest::newRow("200 mm as in: 7.874") << 200 / 25.4 << 3 << "7.874";
    QTest::newRow("whole: no point") << 70.0 << 1 << "70";
    QTest::newRow("21.1") << 21.1111 << 1 << "21.1";
    QTest::newRow("no decimals asked") << 45.0 << 0 << "45";
    // Unlike formatFixed, a negative value that rounds to zero loses its sign here: -0.001 at 1
    // decimal is 0.
    QTest::newRow("rounds to zero, no sign") << -0.001 << 1 << "0";
    QTest::newRow("negative") << -17.7778 << 1 << "-17.8";
    // The exponent form keeps the zeros of its exponent: not E+4.
    QTest::newRow("exponent form whole") << 1e40 << 2 << "1.00000000000000003E+40";
}

void TestNumberFormat::plain()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(formatPlain(value, decimals)), expected);
}

QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
