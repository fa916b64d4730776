/*
 * Drives the shrinkage graph window through Qt Test. Each slot builds a fresh Bench, feeds
 * MainWindowInputs to computeShrinkageGraph, then reads back the XYGraph child's series, titles,
 * scales and accessible text, or prints and inspects the PDF written. Expected points are checked
 * against hand-worked figures and against computeEmc, finalLength and lengthChange evaluated in
 * float, so the window must match the model exactly. TestDialogs answers message boxes and the
 * print dialog ahead of time. Modal runs queue their button clicks with a zero-delay timer before
 * exec(), so the clicks happen inside the dialog's own event loop.
 */
#include "ui/shrinkagegraphdialog.h"

#include "core/apperror.h"
#include "core/movement.h"
#include "testsupport.h"
#include "ui/widgets/xygraph.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cfloat>
#include <cmath>

namespace {

// The worked case: species 4.0/8.0, both lengths 10, Fahrenheit,
// temperature/humidity mode, 70 degrees and 50 % initially, 70 degrees finally.
CalculationState workedState()
{
    CalculationState state;
    // The name "S" appears verbatim in the expected graph titles and accessible text below.
    state.selectedWoodName = "S";
    state.selectedRadialShrinkage = 4.0f;
    state.selectedTangentialShrinkage = 8.0f;
    // Fahrenheit here is why titles read "deg F" and why the float checks pass false as
    // computeEmc's first argument.
    state.celsius = false;
    state.temperatureHumidityMode = true;
    return state;
}

EditReading reading(double value)
{
    // Seventeen significant digits make the text round-trip the double exactly; with the default
    // six digits, 69.4999999999 would become "69.5" and the title rows below could not tell text
    // from value.
    return {QString::number(value, 'g', 17), value};
}

MainWindowInputs workedInputs()
{
    MainWindowInputs inputs;
    inputs.initialTemperature = reading(70);
    inputs.initialHumidity = reading(50);
    // The initial moisture of 12 only matters in moisture content mode, where it shows in the
    // title as "EMC of12%".
    inputs.initialMoisture = reading(12);
    inputs.initialRadialLength = reading(10);
    inputs.initialTangentialLength = reading(10);
    inputs.finalTemperature = reading(70);
    inputs.finalHumidity = reading(80);
    inputs.finalMoisture = reading(6);
    return inputs;
}

// A graph window with its own state, printer and dialogs.
struct Bench {
    // The members are built in declaration order, so state, printer and dialogs exist before form
    // takes them, and form is destroyed first.
    CalculationState state = workedState();
    QPrinter printer;
    TestDialogs dialogs;
    ShrinkageGraphDialog form{state, printer, dialogs};

    // The child is looked up by object name on every call, so it always reflects the window's
    // current child.
    XYGraph &graph() { return *child<XYGraph>(&form, "shrinkGraph"); }
    // Dereferenced without a check; tests call this only after computeShrinkageGraph has created
    // series 1 and 2.
    const XYSeries &series(int number) { return *graph().findSeries(number); }
};

// Counts page objects in a PDF and reports the first MediaBox size; returns 0 when the file cannot
// be opened, which the tests use to assert that nothing was written.
int pdfPageCount(const QString &path, QSizeF *size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Latin-1 maps every byte to one character, so binary streams in the PDF cannot break the text
    // scan.
    const QString text = QString::fromLatin1(file.readAll());
    int count = 0;
    // The negative lookahead keeps "/Type /Pages", the page tree node, from being counted as a
    // page.
    auto pages = QRegularExpression(R"(/Type\s*/Page(?![A-Za-z]))").globalMatch(text);
    while (pages.hasNext()) {
        pages.next();
        ++count;
    }
    // Only the first MediaBox is read, and size is left untouched when none is found; width is x2
    // - x1 and height is y2 - y1.
    const auto box = QRegularExpression(R"(/MediaBox\s*\[\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+))").match(text);
    if (box.hasMatch())
        *size = QSizeF(box.captured(3).toDouble() - box.captured(1).toDouble(),
                       box.captured(4).toDouble() - box.captured(2).toDouble());
    return count;
}

} // namespace

// Each private slot is one Qt Test case, and a slot named X_data supplies the rows that QFETCH and
// QTEST read in X.
class TestShrinkageGraphDialog : public QObject {
    Q_OBJECT

private slots:
    // The window as the program shows it: at its own font, nothing is scaled.
    void initTestCase() { useProgramFont(); }
    void windowLayout();
    void chartFollowsWindowSize();
    void workedCasePoints_data();
    void workedCasePoints();
    void everyPointIsTheModelsFloatResult();
    void workedCaseTitlesStylesAndLegend();
    void graphTitle_data();
    void graphTitle();
    void legendTexts_data();
    void legendTexts();
    void secondRunReplacesFirst();
    void moistureContentModeIgnoresInitialClimate();
    void zeroLengthGivesFlatCurve();
    void curvesCrossZeroAtInitialHumidity();
    void writesNothingIntoTheState();
    void markupInSpeciesNameStaysText();
    void floatingPointFaultStopsRunAndNextRunClears();
    void faultKeepsThePointsBeforeIt();
    void printUsesTableOrientation_data();
    void printUsesTableOrientation();
    void buttonsPrintAndCloseTheModalWindow();
    void printerErrorIsReportedAndWindowStaysOpen();
    void chartReadByAssistiveTechnology();
    void printNeverOverwritesAFile();
    void printerThatCannotPrintAsksFirst_data();
    void printerThatCannotPrintAsksFirst();
};

// The fixed layout at the program font: the graph fills the top 520 pixels, a 53-pixel button
// panel spans the bottom, and two 185-pixel panels sit at its two ends, each holding a 75 by 25
// button at (54, 16).
void TestShrinkageGraphDialog::windowLayout()
{
    Bench bench;
    const QPushButton *printButton = child<QPushButton>(&bench.form, "printButton");
    const QPushButton *closeButton = child<QPushButton>(&bench.form, "closeButton");
    QCOMPARE(bench.form.objectName(), QString("ShrinkageGraphDialog"));
    QCOMPARE(bench.form.windowTitle(), QString("Estimated Shrinkage"));
    QVERIFY(bench.form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(bench.form.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Geometry settles only once the window is shown and exposed, so the checks wait for that.
    bench.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.form));

    QCOMPARE(bench.graph().geometry(), QRect(0, 0, 792, 520));
    QCOMPARE(child<QFrame>(&bench.form, "buttonPanel")->geometry(), QRect(0, 520, 792, 53));
    QCOMPARE(child<QFrame>(&bench.form, "printButtonPanel")->geometry(), QRect(0, 0, 185, 53));
    // The close panel is right-aligned: 792 - 185 puts it at x = 607.
    QCOMPARE(child<QFrame>(&bench.form, "closeButtonPanel")->geometry(), QRect(792 - 185, 0, 185, 53));
    QCOMPARE(printButton->geometry(), QRect(54, 16, 75, 25));
    QCOMPARE(closeButton->geometry(), QRect(54, 16, 75, 25));
    QCOMPARE(printButton->text(), QString("&Print"));
    QCOMPARE(closeButton->text(), QString("&Close"));
}

void TestShrinkageGraphDialog::chartFollowsWindowSize()
{
    Bench bench;
    bench.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.form));
    bench.form.resize(1000, 700);
    // Layout after a resize is applied through events, hence QTRY_COMPARE. The button panel keeps
    // its 53 pixels, so the graph gets 700 - 53 = 647 of the height, and the close panel moves to
    // 1000 - 185 = 815.
    QTRY_COMPARE(bench.graph().geometry(), QRect(0, 0, 1000, 647));
    QCOMPARE(child<QFrame>(&bench.form, "buttonPanel")->geometry(), QRect(0, 647, 1000, 53));
    QCOMPARE(child<QFrame>(&bench.form, "closeButtonPanel")->geometry(), QRect(1000 - 185, 0, 185, 53));
}

void TestShrinkageGraphDialog::workedCasePoints_data()
{
    // The index is rh / 5 - 1 because the sweep starts at 5 % in steps of 5; for example, 80 % is
    // index 15.
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("rh");
    QTest::addColumn<double>("radial");
    QTest::addColumn<double>("tangential");

    QTest::newRow("5 %") << 0 << 5.0 << -0.108982 << -0.224349;
    // At 50 %, the initial humidity at an unchanged temperature, the wood neither shrinks nor
    // swells.
    QTest::newRow("50 %") << 9 << 50.0 << 0.0 << 0.0;
    QTest::newRow("80 %") << 15 << 80.0 << 0.0925713 << 0.190566;
    QTest::newRow("95 %") << 18 << 95.0 << 0.200974 << 0.413723;
}

void TestShrinkageGraphDialog::workedCasePoints()
{
    QFETCH(int, index);
    QFETCH(double, rh);
    QFETCH(double, radial);
    QFETCH(double, tangential);
    Bench bench;
    bench.form.computeShrinkageGraph(workedInputs());

    // Series 1 is radial and series 2 tangential, and both share the same humidity x values.
    const QPointF r = bench.series(1).points().at(index);
    const QPointF t = bench.series(2).points().at(index);
    QCOMPARE(r.x(), rh);
    QCOMPARE(t.x(), rh);
    // The tolerance of 5e-7 covers the six significant digits of the expected figures.
    QVERIFY2(std::fabs(r.y() - radial) < 5e-7, qPrintable(QString::number(r.y(), 'g', 9)));
    QVERIFY2(std::fabs(t.y() - tangential) < 5e-7, qPrintable(QString::number(t.y(), 'g', 9)));
}

void TestShrinkageGraphDialog::everyPointIsTheModelsFloatResult()
{
    Bench bench;
    bench.form.computeShrinkageGraph(workedInputs());
    const QList<QPointF> radial = bench.series(1).points();
    const QList<QPointF> tangential = bench.series(2).points();
    QCOMPARE(radial.size(), 19);
    QCOMPARE(tangential.size(), 19);

    // Each point is recomputed in float from the same model calls the window must make, with the
    // initial EMC taken at 70 degrees and 50 %.
    const float initialEmc = computeEmc(false, 70.0f, 50.0f);
    for (int i = 0; i < 19; ++i) {
        // Index i maps to 5 (i + 1) %, so i = 0 is 5 % and i = 18 is 95 %, giving 19 points.
        const float rh = 5.0f * (i + 1);
        const float emc = computeEmc(false, 70.0f, rh);
        const float r = lengthChange(finalLength(10.0f, initialEmc, emc, 4.0f), 10.0f);
        const float t = lengthChange(finalLength(10.0f, initialEmc, emc, 8.0f), 10.0f);
        // The float result is widened to double, so the window must produce exactly this float,
        // not a double-precision recomputation.
        QCOMPARE(radial[i], QPointF(rh, double(r)));
        QCOMPARE(tangential[i], QPointF(rh, double(t)));
    }

    // A few points worked out by hand with the model's formulas (EMC 9.24631
    // at 50 %, 15.99703 at 80 %; L (1 - S(M)) / (1 - S(M0)) - L with
    // S(M) = (30 - M) c / 3000), to six digits, within the rounding of a
    // float length of 10.
    const struct {
        int index;
        double radial, tangential;
    } worked[] = {{0, -0.108982, -0.224349}, {9, 0, 0}, {15, 0.0925712, 0.190566}, {18, 0.200974, 0.413723}};
    for (const auto &point : worked) {
        QCOMPARE(radial[point.index].x(), 5.0 * (point.index + 1));
        QVERIFY2(std::fabs(radial[point.index].y() - point.radial) < 2e-6, qPrintable(QString::number(point.index)));
        QVERIFY2(std::fabs(tangential[point.index].y() - point.tangential) < 2e-6,
                 qPrintable(QString::number(point.index)));
    }
}

void TestShrinkageGraphDialog::workedCaseTitlesStylesAndLegend()
{
    Bench bench;
    bench.form.computeShrinkageGraph(workedInputs());
    XYGraph &graph = bench.graph();

    // Temperatures fill three characters and humidity two, which is where the double spaces come
    // from: 70 becomes " 70".
    QCOMPARE(graph.graphTitle(), QString("Estimated Length Change for S from  70 deg F  @ RH of 50%  to  70 deg F"));
    QCOMPARE(graph.axisTitle(GraphAxis::Horizontal), QString("Relative Humidity (%)"));
    QCOMPARE(graph.axisTitle(GraphAxis::Vertical), QString("Estimated Change in Length"));
    QCOMPARE(graph.seriesNumbers(), QList<int>({1, 2}));

    const XYSeries &radial = bench.series(1);
    QCOMPARE(radial.lineColor(), QColor(Qt::black));
    QCOMPARE(radial.pointColor(), QColor(Qt::black));
    QCOMPARE(radial.shape(), PointShape::Square);
    QCOMPARE(radial.style(), LineStyle::Solid);
    QCOMPARE(radial.pointSize(), 6);
    QVERIFY(radial.pointsFilled() && radial.linesDrawn() && radial.pointsDrawn());

    const XYSeries &tangential = bench.series(2);
    QCOMPARE(tangential.lineColor(), QColor(Qt::black));
    QCOMPARE(tangential.pointColor(), QColor(255, 0, 0));
    QCOMPARE(tangential.shape(), PointShape::Circle);
    QCOMPARE(tangential.style(), LineStyle::Dashed);
    QCOMPARE(tangential.pointSize(), 6);
    QVERIFY(tangential.pointsFilled() && tangential.linesDrawn() && tangential.pointsDrawn());

    const QList<LegendEntry> legend = graph.legendEntries();
    QCOMPARE(legend.size(), 2);
    QCOMPARE(legend[0].text, QString("Radial (Initial Length 10.0)"));
    QCOMPARE(legend[1].text, QString("Tangential (Initial Length 10.0)"));
    for (const LegendEntry &entry : legend)
        QVERIFY(entry.lineSample && entry.mark);
    QCOMPARE(legend[0].lineStyle, LineStyle::Solid);
    QCOMPARE(legend[1].lineStyle, LineStyle::Dashed);
    QCOMPARE(legend[1].pointColor, QColor(255, 0, 0));

    // The axes chosen for these curves.
    const AxisScale x = graph.scale(GraphAxis::Horizontal);
    // The horizontal scale spans 0 to 100 in steps of 20, covering 5 to 95 %. The vertical ticks
    // from -0.4 to 0.6 bracket the tangential range of about -0.224 to 0.414.
    QCOMPARE(x.min, 0.0);
    QCOMPARE(x.max, 100.0);
    QCOMPARE(x.step, 20.0);
    QCOMPARE(graph.tickLabels(GraphAxis::Vertical), QStringList({"-0.4", "-0.2", "0.0", "0.2", "0.4", "0.6"}));
}

void TestShrinkageGraphDialog::graphTitle_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<bool>("temperatureHumidityMode");
    QTest::addColumn<double>("initialTemperature");
    QTest::addColumn<double>("initialHumidity");
    QTest::addColumn<double>("initialMoisture");
    QTest::addColumn<double>("finalTemperature");
    QTest::addColumn<QString>("title");

    // The rows show the padding: temperature width 3 (" 20", "100", " -5"), humidity and moisture
    // width 2 (" 5", "12", " 8"). In moisture content mode the initial climate is replaced by "EMC
    // of" with no space before the number.
    const QString lead = "Estimated Length Change for S";
    QTest::newRow("Celsius, temperature and humidity")
        << true << true << 20.0 << 65.0 << 12.0 << 30.0 << lead + " from  20 deg C  @ RH of 65%  to  30 deg C";
    QTest::newRow("moisture content 12") << true << false << 20.0 << 65.0 << 12.0 << 30.0
                                         << lead + " from EMC of12%  to  30 deg C";
    QTest::newRow("moisture content 8") << false << false << 70.0 << 50.0 << 8.0 << 70.0
                                        << lead + " from EMC of 8%  to  70 deg F";
    QTest::newRow("three-digit temperature")
        << false << true << 100.0 << 50.0 << 12.0 << 105.0 << lead + " from 100 deg F  @ RH of 50%  to 105 deg F";
    QTest::newRow("negative temperature")
        << true << true << -5.0 << 5.0 << 12.0 << -5.0 << lead + " from  -5 deg C  @ RH of  5%  to  -5 deg C";
    // 69.4999999999 rounds to 69; as a 32-bit float it would be 69.5 and round to 70.
    QTest::newRow("values as read, not as floats")
        << false << true << 69.4999999999 << 49.4999999999 << 12.0 << 69.4999999999
        << lead + " from  69 deg F  @ RH of 49%  to  69 deg F";
}

void TestShrinkageGraphDialog::graphTitle()
{
    QFETCH(bool, celsius);
    QFETCH(bool, temperatureHumidityMode);
    QFETCH(double, initialTemperature);
    QFETCH(double, initialHumidity);
    QFETCH(double, initialMoisture);
    QFETCH(double, finalTemperature);
    Bench bench;
    // The form reads the bench's state when it computes, so changes made after construction take
    // effect.
    bench.state.celsius = celsius;
    bench.state.temperatureHumidityMode = temperatureHumidityMode;
    MainWindowInputs inputs = workedInputs();
    inputs.initialTemperature = reading(initialTemperature);
    inputs.initialHumidity = reading(initialHumidity);
    inputs.initialMoisture = reading(initialMoisture);
    inputs.finalTemperature = reading(finalTemperature);

    bench.form.computeShrinkageGraph(inputs);
    QTEST(bench.graph().graphTitle(), "title");
}

void TestShrinkageGraphDialog::legendTexts_data()
{
    QTest::addColumn<double>("radialLength");
    QTest::addColumn<double>("tangentialLength");
    QTest::addColumn<QString>("radialText");
    QTest::addColumn<QString>("tangentialText");

    // Lengths are formatted to one decimal in a field of four: "10.0" fills it, 2.5 becomes "
    // 2.5", and 123.46 overflows to "123.5" rather than being cut.
    QTest::newRow("10 and 2.5") << 10.0 << 2.5 << "Radial (Initial Length 10.0)"
                                << "Tangential (Initial Length  2.5)";
    QTest::newRow("wider than four") << 123.46 << 0.04 << "Radial (Initial Length 123.5)"
                                     << "Tangential (Initial Length  0.0)";
    // Formatted from the 32-bit length: 0.2499999999 is 0.25 as a float, so
    // 0.3 where the value as read would give 0.2.
    QTest::newRow("from the float value") << 0.2499999999 << 1.25 << "Radial (Initial Length  0.3)"
                                          << "Tangential (Initial Length  1.3)";
}

void TestShrinkageGraphDialog::legendTexts()
{
    QFETCH(double, radialLength);
    QFETCH(double, tangentialLength);
    Bench bench;
    MainWindowInputs inputs = workedInputs();
    inputs.initialRadialLength = reading(radialLength);
    inputs.initialTangentialLength = reading(tangentialLength);

    bench.form.computeShrinkageGraph(inputs);
    QTEST(bench.series(1).name(), "radialText");
    QTEST(bench.series(2).name(), "tangentialText");
}

void TestShrinkageGraphDialog::secondRunReplacesFirst()
{
    Bench bench;
    bench.form.computeShrinkageGraph(workedInputs());
    // This pointer is kept to show that the second run updates the existing series object instead
    // of creating a new one.
    const XYSeries *firstRadial = bench.graph().findSeries(1);

    MainWindowInputs inputs = workedInputs();
    inputs.initialRadialLength = reading(2.5);
    inputs.initialTangentialLength = reading(5);
    // The wood name is read from the state at compute time, so the new title must start with
    // "Second".
    bench.state.selectedWoodName = "Second";
    bench.form.computeShrinkageGraph(inputs);

    QCOMPARE(bench.graph().findSeries(1), firstRadial); // the same series, reused
    QCOMPARE(bench.graph().seriesNumbers(), QList<int>({1, 2}));
    // Nineteen points after two runs shows that the second run replaced the points rather than
    // appending to them.
    QCOMPARE(bench.series(1).points().size(), 19);
    QCOMPARE(bench.series(2).points().size(), 19);
    QVERIFY(bench.graph().graphTitle().startsWith("Estimated Length Change for Second from"));
    QCOMPARE(bench.series(1).name(), QString("Radial (Initial Length  2.5)"));
    QCOMPARE(bench.series(2).name(), QString("Tangential (Initial Length  5.0)"));
    // A quarter of the length moves a quarter as much.
    QVERIFY(std::fabs(bench.series(1).points().last().y() - 0.200974 / 4) < 1e-6);
    for (int i = 0; i < 19; ++i)
        QCOMPARE(bench.series(1).points()[i].x(), 5.0 * (i + 1));
}

void TestShrinkageGraphDialog::moistureContentModeIgnoresInitialClimate()
{
    Bench first;
    first.state.temperatureHumidityMode = false;
    MainWindowInputs inputs = workedInputs();
    first.form.computeShrinkageGraph(inputs);

    Bench second;
    second.state.temperatureHumidityMode = false;
    // Only the initial climate changes between the first and second runs. In moisture content mode
    // the initial moisture of 12 fixes the starting point, so both points and title must match.
    inputs.initialTemperature = reading(20);
    inputs.initialHumidity = reading(90);
    second.form.computeShrinkageGraph(inputs);

    QCOMPARE(second.series(1).points(), first.series(1).points());
    QCOMPARE(second.series(2).points(), first.series(2).points());
    QCOMPARE(second.graph().graphTitle(), first.graph().graphTitle());
    QCOMPARE(second.graph().graphTitle(), QString("Estimated Length Change for S from EMC of12%  to  70 deg F"));

    // The final temperature still moves the curves.
    Bench third;
    third.state.temperatureHumidityMode = false;
    // Moving the final temperature from 70 to 40 must change the curves, so the mode does not
    // ignore every temperature.
    inputs.finalTemperature = reading(40);
    third.form.computeShrinkageGraph(inputs);
    QVERIFY(third.series(1).points() != first.series(1).points());
}

void TestShrinkageGraphDialog::zeroLengthGivesFlatCurve()
{
    Bench bench;
    MainWindowInputs inputs = workedInputs();
    // With zero lengths, every length change is zero, which tests the axis scaling on a curve with
    // no spread.
    inputs.initialRadialLength = reading(0);
    inputs.initialTangentialLength = reading(0);
    bench.form.computeShrinkageGraph(inputs);

    for (int number : {1, 2}) {
        QCOMPARE(bench.series(number).points().size(), 19);
        for (const QPointF &p : bench.series(number).points())
            QCOMPARE(p.y(), 0.0);
    }
    // A flat curve still gives a usable vertical axis.
    QVERIFY(bench.graph().scale(GraphAxis::Vertical).usable);
    QCOMPARE(bench.graph().axisTitle(GraphAxis::Vertical), QString("Estimated Change in Length"));
}

void TestShrinkageGraphDialog::curvesCrossZeroAtInitialHumidity()
{
    Bench bench;
    MainWindowInputs inputs = workedInputs();
    // 65 % is index 65 / 5 - 1 = 12, so that point sits exactly on zero. Drier points shrink
    // (negative) and wetter points swell (positive).
    inputs.initialHumidity = reading(65);
    bench.form.computeShrinkageGraph(inputs);

    for (int number : {1, 2}) {
        const QList<QPointF> points = bench.series(number).points();
        QCOMPARE(points[12], QPointF(65, 0));
        QVERIFY(points[11].y() < 0);
        QVERIFY(points[13].y() > 0);
    }
}

void TestShrinkageGraphDialog::writesNothingIntoTheState()
{
    Bench bench;
    // Marker values that no run would produce; the run takes its lengths from the inputs and must
    // leave these fields as they were.
    bench.state.initialRadialLength = 3.5f;
    bench.state.initialTangentialLength = 4.5f;

    bench.form.computeShrinkageGraph(workedInputs());

    QCOMPARE(bench.state.initialRadialLength, 3.5f);
    QCOMPARE(bench.state.initialTangentialLength, 4.5f);
}

void TestShrinkageGraphDialog::markupInSpeciesNameStaysText()
{
    Bench bench;
    bench.state.selectedWoodName = "<b>x</b> &amp;";
    bench.form.computeShrinkageGraph(workedInputs());
    // The name goes into the title unchanged, with no escaping and no interpretation as markup.
    QCOMPARE(bench.graph().graphTitle(),
             QString("Estimated Length Change for <b>x</b> &amp; from  70 deg F  @ RH of 50%  to  70 deg F"));
}

void TestShrinkageGraphDialog::floatingPointFaultStopsRunAndNextRunClears()
{
    Bench bench;
    // A good first run fills both series, so the fault that follows has full series to cut short.
    bench.form.computeShrinkageGraph(workedInputs());

    // A coefficient of 100 at a moisture content of 0 divides by zero.
    bench.state.temperatureHumidityMode = false;
    bench.state.selectedRadialShrinkage = 100.0f;
    MainWindowInputs faulty = workedInputs();
    faulty.initialMoisture = reading(0);
    QVERIFY_THROWS_EXCEPTION(AppError, bench.form.computeShrinkageGraph(faulty));
    // Fewer than 19 points shows the run stopped partway and left what it had appended.
    QVERIFY(bench.series(1).points().size() < 19);

    // Restoring the whole worked state resets both the mode and the radial coefficient before the
    // clean run.
    bench.state = workedState();
    bench.form.computeShrinkageGraph(workedInputs());
    QCOMPARE(bench.series(1).points().size(), 19);
    QCOMPARE(bench.series(2).points().size(), 19);
}

// The largest float swells beyond float range once the wood takes up
// moisture: the run stops at 55 % with the points of 5 to 50 % in both
// series, each the model's own result.
void TestShrinkageGraphDialog::faultKeepsThePointsBeforeIt()
{
    Bench bench;
    MainWindowInputs inputs = workedInputs();
    // Only the radial length is huge; the tangential length stays 10.
    inputs.initialRadialLength = reading(FLT_MAX);
    try {
        bench.form.computeShrinkageGraph(inputs);
        QFAIL("no fault raised");
    } catch (const AppError &error) {
        // The fault surfaces as an AppError with this exact message.
        QCOMPARE(QString::fromStdString(error.message()), QString("Floating point overflow"));
    }
    const QList<QPointF> radial = bench.series(1).points();
    const QList<QPointF> tangential = bench.series(2).points();
    // Ten points are 5 to 50 %. Up to the initial humidity the wood shrinks or stays put, and the
    // first swelling step at 55 % overflows.
    QCOMPARE(radial.size(), 10);
    QCOMPARE(tangential.size(), 10);
    const float initialEmc = computeEmc(false, 70, 50);
    for (int i = 0; i < 10; ++i) {
        const float rh = 5.0f * (i + 1);
        const float emc = computeEmc(false, 70, rh);
        QCOMPARE(radial[i], QPointF(rh, lengthChange(finalLength(FLT_MAX, initialEmc, emc, 4.0f), FLT_MAX)));
        // The tangential series also stops at 10 points even though a length of 10 cannot
        // overflow, so both series stop at the same humidity.
        QCOMPARE(tangential[i], QPointF(rh, lengthChange(finalLength(10, initialEmc, emc, 8.0f), 10)));
    }
}

void TestShrinkageGraphDialog::printUsesTableOrientation_data()
{
    QTest::addColumn<int>("tableOrientation");
    QTest::addColumn<int>("normalOrientation");
    QTest::addColumn<bool>("landscape");

    // The two orientations are always set opposite, so following the wrong one flips the expected
    // page shape.
    QTest::newRow("default settings: landscape") << 1 << 0 << true;
    QTest::newRow("table portrait") << 0 << 1 << false;
}

void TestShrinkageGraphDialog::printUsesTableOrientation()
{
    QFETCH(int, tableOrientation);
    QFETCH(int, normalOrientation);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Bench bench;
    bench.state.tableOrientation = static_cast<std::uint8_t>(tableOrientation);
    bench.state.normalOrientation = static_cast<std::uint8_t>(normalOrientation);
    bench.printer.setOutputFormat(QPrinter::PdfFormat);
    bench.printer.setOutputFileName(dir.filePath("graph.pdf"));
    bench.form.computeShrinkageGraph(workedInputs());
    bench.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.form));

    // A direct call to print() writes to the preset PDF file without any dialog.
    bench.form.print();

    QSizeF size;
    QCOMPARE(pdfPageCount(dir.filePath("graph.pdf"), &size), 1);
    QVERIFY(!size.isEmpty());
    // The page shape taken from the MediaBox decides the orientation: wider than tall means
    // landscape.
    QTEST(size.width() > size.height(), "landscape");
    QVERIFY(bench.form.isVisible());
}

void TestShrinkageGraphDialog::buttonsPrintAndCloseTheModalWindow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Bench bench;
    bench.printer.setOutputFormat(QPrinter::PdfFormat);
    bench.form.computeShrinkageGraph(workedInputs());

    QStringList printed;
    bool shownWhilePrinting = true;
    // The zero-delay timer fires inside exec's event loop, so the clicks reach a running modal
    // dialog.
    QTimer::singleShot(0, &bench.form, [&] {
        // Print twice: the window stays open in between.
        for (const QString name : {"first.pdf", "second.pdf"}) {
            bench.printer.setOutputFileName(dir.filePath(name));
            child<QPushButton>(&bench.form, "printButton")->click();
            shownWhilePrinting = shownWhilePrinting && bench.form.isVisible();
            if (QFile::exists(dir.filePath(name)))
                printed << name;
        }
        child<QPushButton>(&bench.form, "closeButton")->click();
    });
    const int result = bench.form.exec();

    // Close ends the modal loop with Accepted.
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(shownWhilePrinting);
    QCOMPARE(printed, QStringList({"first.pdf", "second.pdf"}));
    QVERIFY(!bench.form.isVisible());
    // No message box was raised by either print.
    QVERIFY(bench.dialogs.takeBoxes().isEmpty());
}

void TestShrinkageGraphDialog::printerErrorIsReportedAndWindowStaysOpen()
{
    Bench bench;
    bench.printer.setOutputFormat(QPrinter::PdfFormat);
    bench.printer.setOutputFileName("/nonexistent-folder/graph.pdf");
    bench.form.computeShrinkageGraph(workedInputs());
    // The error box is answered ahead of time, so it does not block inside the modal loop.
    bench.dialogs.answerNextBox();

    bool stillShown = false;
    QTimer::singleShot(0, &bench.form, [&] {
        child<QPushButton>(&bench.form, "printButton")->click();
        stillShown = bench.form.isVisible();
        child<QPushButton>(&bench.form, "closeButton")->click();
    });
    bench.form.exec();

    QVERIFY(stillShown);
    // The expected text is the printer error, naming the path and the system reason.
    QCOMPARE(bench.dialogs.takeBoxes(),
             QStringList({"error: Unable to write to /nonexistent-folder/graph.pdf: No such file or directory."}));
    // A failed print leaves the computed series in place.
    QCOMPARE(bench.series(1).points().size(), 19); // the chart is unchanged
}

void TestShrinkageGraphDialog::chartReadByAssistiveTechnology()
{
    Bench bench;
    bench.form.computeShrinkageGraph(workedInputs());
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(&bench.graph());
    QVERIFY(chart);
    // The graph exposes itself to assistive technology as a chart with a fixed name.
    QCOMPARE(chart->role(), QAccessible::Chart);
    QCOMPARE(chart->text(QAccessible::Name), QString("Shrinkage graph"));

    const QStringList lines = chart->text(QAccessible::Description).split('\n');
    // The description has one line each for title, horizontal axis, vertical axis and legend, then
    // one line per series.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], "Estimated Length Change for S from  70 deg F  @ RH of 50%  to  70 deg F.");
    QCOMPARE(lines[1], "Horizontal axis: Relative Humidity (%), from 0 to 100.");
    QCOMPARE(lines[2], "Vertical axis: Estimated Change in Length, from -0.4 to 0.6.");
    QCOMPARE(lines[3], "Legend: Radial (Initial Length 10.0); Tangential (Initial Length 10.0).");
    const QString radial = lines[4];
    const QString tangential = lines[5];
    QVERIFY2(radial.startsWith("Radial (Initial Length 10.0), 19 points: 5: -0.108982; 10: "), qPrintable(radial));
    QVERIFY2(radial.contains("; 50: 0; ") && radial.contains("; 80: 0.0925713; ") && radial.endsWith("; 95: 0.200974."),
             qPrintable(radial));
    QVERIFY2(tangential.startsWith("Tangential (Initial Length 10.0), 19 points: 5: -0.224349; 10: "),
             qPrintable(tangential));
    QVERIFY2(tangential.contains("; 50: 0; ") && tangential.contains("; 80: 0.190566; ") &&
                 tangential.endsWith("; 95: 0.413723."),
             qPrintable(tangential));
    for (const QString &line : {radial, tangential}) {
        // Nineteen points joined by "; " give 18 separators, and the loop below checks that each
        // humidity from 5 to 95 appears.
        QCOMPARE(line.count("; "), 18);
        for (int rh = 5; rh <= 95; rh += 5)
            QVERIFY(line.contains(QString(" %1: ").arg(rh)));
    }
}

// The current printer writes the file chosen in an earlier print (the
// shrinkage tables, say): the graph goes to the next free numbered name
// beside it, without a dialog, and the earlier printout stays as it was.
void TestShrinkageGraphDialog::printNeverOverwritesAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray tables = "%PDF the shrinkage tables printed before\n";
    // Two existing files take the base name and its first numbered name, so the free numbers start
    // at 3.
    for (const QString name : {"plan.pdf", "plan-2.pdf"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(tables);
    }
    Bench bench;
    bench.printer.setOutputFormat(QPrinter::PdfFormat);
    bench.printer.setOutputFileName(dir.filePath("plan.pdf"));
    bench.form.computeShrinkageGraph(workedInputs());
    bench.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.form));
    // This answer must still be queued afterwards, which shows that no print dialog was shown.
    bench.dialogs.answerNextPrintDialog({false, 1}); // would cancel, if the dialog were asked

    bench.form.print();
    bench.form.print();

    QVERIFY(bench.dialogs.hasPrintDialogAnswer());
    for (const QString name : {"plan.pdf", "plan-2.pdf"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), tables);
    }
    QSizeF size;
    // Two prints take plan-3 and then plan-4, each a one-page PDF.
    QCOMPARE(pdfPageCount(dir.filePath("plan-3.pdf"), &size), 1);
    QCOMPARE(pdfPageCount(dir.filePath("plan-4.pdf"), &size), 1);
    // The numbered name is used only for the print; the printer keeps plan.pdf as its output file.
    QCOMPARE(bench.printer.outputFileName(), dir.filePath("plan.pdf"));
    QCOMPARE(bench.dialogs.takeBoxes(), QStringList());
}

void TestShrinkageGraphDialog::printerThatCannotPrintAsksFirst_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("dialog cancelled: nothing printed") << false;
    QTest::newRow("dialog confirmed with a file: printed there") << true;
}

// With no print queue at all the printer has nowhere to print (PDF output
// without a file): Print shows the print dialog, and prints only when the
// user confirms it with a printer or a file.
void TestShrinkageGraphDialog::printerThatCannotPrintAsksFirst()
{
    QFETCH(bool, confirmed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Bench bench;
    bench.printer.setOutputFormat(QPrinter::PdfFormat);
    // PDF output with an empty file name leaves the printer nowhere to write.
    bench.printer.setOutputFileName(QString());
    bench.form.computeShrinkageGraph(workedInputs());
    // Queued in case a box is shown; the takeBoxes check below requires that none was.
    bench.dialogs.answerNextBox();
    bench.dialogs.answerNextPrintDialog({confirmed, 1, dir.filePath("chosen.pdf")});

    bool stillShown = false;
    QTimer::singleShot(0, &bench.form, [&] {
        child<QPushButton>(&bench.form, "printButton")->click();
        stillShown = bench.form.isVisible();
        child<QPushButton>(&bench.form, "closeButton")->click();
    });
    bench.form.exec();

    // The queued dialog answer was consumed, so Print did show the dialog.
    QVERIFY(!bench.dialogs.hasPrintDialogAnswer());
    QVERIFY(stillShown);
    QCOMPARE(bench.dialogs.takeBoxes(), QStringList());
    QSizeF size;
    QCOMPARE(pdfPageCount(dir.filePath("chosen.pdf"), &size), confirmed ? 1 : 0);
    // Besides the chosen file, nothing else was written into the directory.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), confirmed ? 1 : 0);
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestShrinkageGraphDialog)
#include "tst_shrinkagegraphdialog.moc"
