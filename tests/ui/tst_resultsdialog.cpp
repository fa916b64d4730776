// The initial/final results window: the texts it shows for known cases, and
// what a floating-point fault leaves behind.
#include "core/apperror.h"
#include "ui/resultsdialog.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QPrinter>
#include <QtTest>

namespace {

MainWindowInputs typedInputs(const QString &initialTemperature, const QString &initialHumidity, double initialMoisture,
                             const QString &finalTemperature, const QString &finalHumidity, double finalMoisture,
                             double radial = 10, double tangential = 10)
{
    MainWindowInputs inputs;
    inputs.initialTemperature = {initialTemperature, initialTemperature.toDouble()};
    inputs.initialHumidity = {initialHumidity, initialHumidity.toDouble()};
    inputs.initialMoisture = {QString::number(initialMoisture), initialMoisture};
    inputs.finalTemperature = {finalTemperature, finalTemperature.toDouble()};
    inputs.finalHumidity = {finalHumidity, finalHumidity.toDouble()};
    inputs.finalMoisture = {QString::number(finalMoisture), finalMoisture};
    inputs.initialRadialLength = {QString::number(radial), radial};
    inputs.initialTangentialLength = {QString::number(tangential), tangential};
    return inputs;
}

// Only the name, the two shrinkage coefficients and the two mode flags are set; every other field
// of the state keeps its default, and the unit is Fahrenheit unless celsius is passed.
CalculationState species(const QString &name, float radial, float tangential, bool temperatureHumidityMode,
                         bool celsius = false)
{
    CalculationState state;
    state.selectedWoodName = name;
    state.selectedRadialShrinkage = radial;
    state.selectedTangentialShrinkage = tangential;
    state.temperatureHumidityMode = temperatureHumidityMode;
    state.celsius = celsius;
    return state;
}

// Reads the text a result field shows, looked up by its object name.
QString fieldText(const ResultsDialog &results, const char *field)
{
    return child<QLineEdit>(&results, field)->text();
}

// The eight result fields in a fixed order: the two moistures, the two initial lengths, the two
// final lengths, then the two changes. Each expected list in shownTexts_data follows this order.
QStringList textsShownBy(const ResultsDialog &results)
{
    QStringList texts;
    for (const char *field : {"initialMoistureResultEdit", "finalMoistureResultEdit", "initialRadialLengthResultEdit",
                              "initialTangentialLengthResultEdit", "finalRadialLengthResultEdit",
                              "finalTangentialLengthResultEdit", "radialChangeEdit", "tangentialChangeEdit"})
        texts << fieldText(results, field);
    return texts;
}

} // namespace

// Every test builds its ResultsDialog on the same printer_ and dialogs_. None of these tests
// prints, so the printer is never set up.
class TestResultsDialog : public QObject {
    Q_OBJECT
private slots:
    void shownTexts_data();
    void shownTexts();
    void stateWritten();
    void unitMattersOnlyWithTemperatures();
    void secondCalculationReplacesEverything();
    void faultStopsAtItsStep();
    void layout();
    void longNumbersShowTheirStart();
    void fieldsNamedApart();

private:
    QPrinter printer_;
    TestDialogs dialogs_;
};

// Moisture shows two decimals and lengths three. Each change is the final length minus the initial
// one: 10.093 - 10.000 = 0.093. Reversing 8 to 12 is not symmetric: tangential +0.113 against
// -0.112. The species is always 4 % radial and 8 % tangential.
void TestResultsDialog::shownTexts_data()
{
    QTest::addColumn<bool>("temperatureHumidityMode");
    QTest::addColumn<MainWindowInputs>("inputs");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("70 F 50 % to 70 F 80 %")
        << true << typedInputs("70", "50", 0, "70", "80", 0)
        << QStringList{"9.25", "16.00", "10.000", "10.000", "10.093", "10.191", "0.093", "0.191"};
    QTest::newRow("MC 8 to 12") << false << typedInputs("0", "0", 8, "0", "0", 12)
                                << QStringList{"8.00",   "12.00",  "10.000", "10.000",
                                               "10.055", "10.113", "0.055",  "0.113"};
    QTest::newRow("MC 12 to 8") << false << typedInputs("0", "0", 12, "0", "0", 8)
                                << QStringList{"12.00", "8.00",  "10.000", "10.000",
                                               "9.945", "9.888", "-0.055", "-0.112"};
    QTest::newRow("MC 30 to 0") << false << typedInputs("0", "0", 30, "0", "0", 0)
                                << QStringList{"30.00", "0.00",  "10.000", "10.000",
                                               "9.600", "9.200", "-0.400", "-0.800"};
    // The same temperature and humidity at both ends give the same EMC, so nothing moves.
    QTest::newRow("equal conditions") << true << typedInputs("70", "65", 0, "70", "65", 0)
                                      << QStringList{"11.96",  "11.96",  "10.000", "10.000",
                                                     "10.000", "10.000", "0.000",  "0.000"};
    // With lengths of 1, a change of 0.01 moisture rounds to zero but still prints its minus sign.
    QTest::newRow("8.01 to 8: tiny shrinkage keeps its sign")
        << false << typedInputs("0", "0", 8.01, "0", "0", 8, 1, 1)
        << QStringList{"8.01", "8.00", "1.000", "1.000", "1.000", "1.000", "-0.000", "-0.000"};
    // A length of 0 stays 0 whatever the moisture change.
    QTest::newRow("length 0") << false << typedInputs("0", "0", 8, "0", "0", 12, 0, 0)
                              << QStringList{"8.00", "12.00", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000"};
    QTest::newRow("humidity typed as text the syntax refuses reads 0")
        << true << typedInputs("70", "50,5", 0, "70", "80", 0)
        << QStringList{"0.00", "16.00", "10.000", "10.000", "10.222", "10.464", "0.222", "0.464"};
}

void TestResultsDialog::shownTexts()
{
    QFETCH(bool, temperatureHumidityMode);
    QFETCH(MainWindowInputs, inputs);
    QFETCH(QStringList, expected);
    // The mode comes from the row; only the inputs that mode reads matter. The unused ones are
    // typed as "0" or 0.
    CalculationState state = species("Example Wood", 4.0f, 8.0f, temperatureHumidityMode);
    ResultsDialog results(state, printer_, dialogs_);
    results.computeInitialFinal(inputs);
    QCOMPARE(textsShownBy(results), expected);
    QCOMPARE(fieldText(results, "selectedWoodEdit"), QString("Example Wood"));
}

// The stored floats behind the texts: 9.2463055 is shown as 9.25. The initial lengths are checked
// on the state passed in, not on result(), so the dialog writes them into that state.
void TestResultsDialog::stateWritten()
{
    CalculationState state = species("Example Wood", 4.0f, 8.0f, true);
    ResultsDialog results(state, printer_, dialogs_);
    results.computeInitialFinal(typedInputs("70", "50", 0, "70", "80", 0));
    const InitialFinalResult &result = results.result();
    QCOMPARE(result.initialEmc, 9.2463055f);
    QCOMPARE(result.finalEmc, 15.997029f);
    QCOMPARE(state.initialRadialLength, 10.f);
    QCOMPARE(state.initialTangentialLength, 10.f);
    QCOMPARE(result.finalRadialLength, 10.092571f);
    QCOMPARE(result.finalTangentialLength, 10.190566f);
}

void TestResultsDialog::unitMattersOnlyWithTemperatures()
{
    const MainWindowInputs inputs = typedInputs("21", "50", 8, "21", "80", 12);
    // Indexed as [temperatureHumidityMode][celsius]. The inputs carry both temperatures and
    // moistures, so each mode has what it reads.
    QStringList shown[2][2];
    for (int temperatureHumidityMode = 0; temperatureHumidityMode < 2; ++temperatureHumidityMode)
        for (int celsius = 0; celsius < 2; ++celsius) {
            CalculationState state = species("W", 4.0f, 8.0f, temperatureHumidityMode, celsius);
            ResultsDialog results(state, printer_, dialogs_);
            results.computeInitialFinal(inputs);
            shown[temperatureHumidityMode][celsius] = textsShownBy(results);
        }
    QCOMPARE(shown[0][0], shown[0][1]);
    QVERIFY(shown[1][0] != shown[1][1]);
    // 21 C is close to 70 F, so at 50 % it shows the same 9.25 as the 70 F row of shownTexts_data.
    QCOMPARE(shown[1][1][0], QString("9.25")); // 21 C, 50 %
}

// Every field must differ between the two runs. A field that kept its first text would mean the
// second calculation left it untouched.
void TestResultsDialog::secondCalculationReplacesEverything()
{
    CalculationState state = species("First Wood", 4.0f, 8.0f, true);
    ResultsDialog results(state, printer_, dialogs_);
    results.computeInitialFinal(typedInputs("70", "50", 0, "70", "80", 0));
    const QStringList first = textsShownBy(results);
    // The test expects "Second Wood" afterwards, so the dialog reads this same state object when
    // it computes, not a copy from construction.
    state = species("Second Wood", 3.0f, 5.0f, false);
    results.computeInitialFinal(typedInputs("0", "0", 12, "0", "0", 8, 2, 3));
    const QStringList second = textsShownBy(results);
    QCOMPARE(fieldText(results, "selectedWoodEdit"), QString("Second Wood"));
    for (int i = 0; i < first.size(); ++i)
        QVERIFY2(first[i] != second[i], qPrintable(QString("field %1 kept %2").arg(i).arg(first[i])));
}

void TestResultsDialog::faultStopsAtItsStep()
{
    // A coefficient of 100 at 0 % moisture content divides by zero in the
    // radial length: the EMCs and initial lengths are written, nothing after.
    CalculationState state = species("Bad Wood", 100.0f, 8.0f, false);
    ResultsDialog results(state, printer_, dialogs_);
    // computeInitialFinal has to throw AppError here. Returning normally fails the test.
    try {
        results.computeInitialFinal(typedInputs("0", "0", 0, "0", "0", 12, 5, 6));
        QFAIL("no fault raised");
    } catch (const AppError &error) {
        QCOMPARE(QString::fromStdString(error.message()), QString("Floating point division by zero"));
    }
    const InitialFinalResult &result = results.result();
    // completed names the step that faulted, the final radial length, and not the last step
    // finished.
    QCOMPARE(result.completed, int(InitialFinalResult::FinalRadialLengthStep));
    QCOMPARE(result.initialEmc, 0.f);
    QCOMPARE(result.finalEmc, 12.f);
    QCOMPARE(state.initialRadialLength, 5.f);
    QCOMPARE(state.initialTangentialLength, 6.f);
    // The fields of the faulted step and every later step stay empty strings.
    QCOMPARE(textsShownBy(results),
             QStringList({"0.00", "12.00", "5.000", "6.000", QString(), QString(), QString(), QString()}));
    QVERIFY(results.isHidden());
}

// The pixel sizes below hold only under the program's font, so useProgramFont comes before the
// dialog is built.
void TestResultsDialog::layout()
{
    useProgramFont();
    CalculationState state = species("Example Wood", 4.0f, 8.0f, true);
    ResultsDialog results(state, printer_, dialogs_);
    QCOMPARE(results.size(), QSize(449, 315));
    QCOMPARE(results.windowTitle(), QString("Estimated Wood Movement"));
    QVERIFY(child<QPushButton>(&results, "closeButton")->isDefault());
    QCOMPARE(child<QLineEdit>(&results, "finalTangentialLengthResultEdit")->geometry(), QRect(16, 144, 97, 21));
    QVERIFY(child<QLineEdit>(&results, "selectedWoodEdit")->isReadOnly());
}

// A number wider than its field shows its sign and first digits, not its end.
void TestResultsDialog::longNumbersShowTheirStart()
{
    CalculationState state = species("Example Wood", 4.0f, 8.0f, true);
    ResultsDialog results(state, printer_, dialogs_);
    // 1234567890123 held as a float is rounded to a multiple of 131072 (24 bits of mantissa at
    // this size), so it reads 1234567954432.000. -1e30 overflows no float but is far wider than
    // its field.
    results.computeInitialFinal(typedInputs("70", "50", 0, "70", "80", 0, 1234567890123.0, -1e30));
    results.show();
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    QCOMPARE(fieldText(results, "initialRadialLengthResultEdit"), QString("1234567954432.000"));
    // A cursor at 0 scrolls each field to its first characters, so the sign and leading digits
    // stay in view.
    for (const QLineEdit *field : results.findChildren<QLineEdit *>())
        QCOMPARE(field->cursorPosition(), 0);
}

// Both moisture-content fields share their caption; a screen reader tells
// them apart by their names.
void TestResultsDialog::fieldsNamedApart()
{
    CalculationState state = species("Example Wood", 4.0f, 8.0f, true);
    ResultsDialog results(state, printer_, dialogs_);
    QCOMPARE(child<QLineEdit>(&results, "initialMoistureResultEdit")->accessibleName(),
             QString("Initial moisture content (%)"));
    QCOMPARE(child<QLineEdit>(&results, "finalMoistureResultEdit")->accessibleName(),
             QString("Final moisture content (%)"));
    QStringList names;
    // An empty name fails the test, with the field's object name as the message.
    for (const QLineEdit *field : results.findChildren<QLineEdit *>()) {
        QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
        names << field->accessibleName();
    }
    // Removing duplicates and comparing against the field count fails if any two fields share a
    // name.
    names.removeDuplicates();
    QCOMPARE(names.size(), results.findChildren<QLineEdit *>().size());
}

QTEST_MAIN(TestResultsDialog)
#include "tst_resultsdialog.moc"
