/*
 * Unit tests for the XY graph widget and its series, run under QtTest. Data-driven slots pair a
 * `_data` table with a test body that reads its row through QFETCH or QTEST. The tests cover
 * series defaults and point order, axis scaling and tick labels, legend entries, PDF printing and
 * page placement, contrast in light and dark palettes, scaling with the font, and the accessible
 * name and description. The helpers in the anonymous namespace read a printed PDF, build the
 * worked two-series chart, and measure pixels of a grabbed image. Setting TARVELLO_RENDER_DIR also
 * saves the renders so they can be inspected by eye.
 */
#include "core/apperror.h"
#include "testsupport.h"
#include "ui/fontscale.h"
#include "ui/widgets/chartprint.h"
#include "ui/widgets/xygraph.h"

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

// These registrations let the enums travel through QVariant, which QTest::addColumn and the data
// rows need for any non-built-in type.
Q_DECLARE_METATYPE(PointShape)
Q_DECLARE_METATYPE(LineStyle)
Q_DECLARE_METATYPE(LegendMode)

namespace {

using Points = QList<QPointF>;

// What a PDF file says about its pages: how many, and the first one's size.
struct PdfPages {
    // Counts every page object in the file; it stays 0 when the file cannot be opened.
    int count = 0;
    // Width and height of the first MediaBox found; it stays empty when there is none.
    QSizeF size;
};

// Searches the raw file text with regular expressions rather than parsing the PDF, so it only sees
// page objects and boxes written as plain text.
PdfPages readPdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps every byte to one character, so binary stream data cannot make the decoding
    // fail or shift later matches.
    const QString text = QString::fromLatin1(file.readAll());
    PdfPages pages;
    // The lookahead rejects a letter after "Page", so the "/Type /Pages" tree node is not counted
    // as a page.
    auto pageObjects = QRegularExpression(R"(/Type\s*/Page(?![A-Za-z]))").globalMatch(text);
    while (pageObjects.hasNext()) {
        pageObjects.next();
        ++pages.count;
    }
    // A MediaBox holds the corners x1 y1 x2 y2. For example, [0 0 842 595] gives 842 x 595, which
    // is wider than it is tall.
    const auto box = QRegularExpression(R"(/MediaBox\s*\[\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+))").match(text);
    if (box.hasMatch())
        pages.size = QSizeF(box.captured(3).toDouble() - box.captured(1).toDouble(),
                            box.captured(4).toDouble() - box.captured(2).toDouble());
    return pages;
}

// Adds the points one at a time through addPoint, so the series applies its own ordering to them.
void addPoints(XYSeries &series, const Points &points)
{
    for (const QPointF &p : points)
        series.addPoint(p.x(), p.y());
}

// A dark palette as a dark desktop theme gives it: light text on dark grey.
QPalette darkPalette()
{
    // Starts from a default palette, so any role not set below keeps its default colour.
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(role, QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, QColor(230, 230, 230));
    return dark;
}

// Contrast ratio of two colours as WCAG defines it: 1 (none) to 21.
double contrast(QColor a, QColor b)
{
    // Relative luminance: each sRGB channel is linearised, then weighted with green counting most.
    auto luminance = [](QColor c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The brighter colour goes on top, so the order of the arguments does not matter. Black
    // against white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast of any pixel of `area` with `background`: text
// drawn there is readable when this is high.
double strongestContrast(const QImage &image, const QRect &area, QColor background)
{
    // Starts at 1, the value for no contrast, so an empty area returns 1 and fails any threshold
    // above it.
    double strongest = 1;
    // The rectangle's bottom() and right() are inclusive, so the loops cover every pixel in the
    // area.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrast(image.pixelColor(x, y), background));
    return strongest;
}

// The worked case of the graph window: two series of 19 points.
void fillWorkedCase(XYGraph &graph)
{
    // Names the first two series as well as the title; the tests below compare the accessible
    // description against these exact strings.
    graph.setGraphTitle("Estimated Length Change for Example Wood from  70 deg F  @ RH of 50%  to  70 deg F");
    graph.setAxisTitle(GraphAxis::Horizontal, "Relative Humidity (%)");
    graph.setAxisTitle(GraphAxis::Vertical, "Estimated Change in Length");
    // series(n) returns a reference, so these settings change the graph's own series objects.
    XYSeries &radial = graph.series(1);
    XYSeries &tangential = graph.series(2);
    radial.setName("Radial (Initial Length 10.0)");
    tangential.setName("Tangential (Initial Length 10.0)");
    for (XYSeries *series : {&radial, &tangential}) {
        series->setLineColor(Qt::black);
        series->setPointSize(6);
        series->setShowInLegend(LegendMode::NameLineAndMark);
    }
    radial.setPointColor(Qt::black);
    tangential.setPointColor(QColor(255, 0, 0));
    tangential.setLineStyle(LineStyle::Dashed);
    // Relative humidity runs from 5 to 95 in steps of 5. Below 50 the change scales by 0.109, and
    // from 50 up by 0.2. At rh 5 the radial change is (5 - 50) / 45 * 0.109 = -0.109, at 50 it is
    // 0, and at 95 it is 0.2. The tangential series doubles each value, giving -0.218 to 0.4.
    for (int i = 1; i <= 19; ++i) {
        const double rh = 5.0 * i;
        const double change = (rh - 50) / 45 * (rh < 50 ? 0.109 : 0.2);
        radial.addPoint(rh, change);
        tangential.addPoint(rh, 2 * change);
    }
}

// The height of the topmost line of dark text in the picture: the graph
// title's, from its capitals to its descenders.
int topTextHeight(const QImage &image)
{
    // -1 means no inked row has been seen yet.
    int top = -1;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        // A pixel whose grey level is below 128 counts as ink, and the scan of a row stops at its
        // first inked pixel.
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        // The first inked row marks the top of the text, and the first blank row after it ends the
        // count. A picture with no ink gives 0, and so does ink that runs to the bottom row.
        if (ink && top < 0)
            top = y;
        if (!ink && top >= 0)
            return y - top;
    }
    return 0;
}

void saveRender(const QImage &image, const QString &name)
{
    // Saves nothing unless the variable is set, so a normal test run writes no files.
    const QString dir = qEnvironmentVariable("TARVELLO_RENDER_DIR");
    if (!dir.isEmpty())
        image.save(dir + "/" + name + ".png");
}

constexpr double Infinity = std::numeric_limits<double>::infinity();
const double NotANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Each private slot is run by QTest as one test, in the order declared. A slot with a matching
// `_data` slot runs once per row of that table.
class TestXYGraph : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this once, before any test slot runs.
    void initTestCase() { useProgramFont(); }
    void newSeriesDefaults_data();
    void newSeriesDefaults();
    void pointsFilledBelowFive_data();
    void pointsFilledBelowFive();
    void seriesByNumberKeepsOneObjectInNumberOrder();
    void pointsKeptInOrderOfX();
    void clearKeepsStyleAndName();
    void pointSizeRule_data();
    void pointSizeRule();
    void horizontalAxisFixedWithNiceStep();
    void verticalAxisSizedToData_data();
    void verticalAxisSizedToData();
    void unusableRangeShowsErrorCaption_data();
    void unusableRangeShowsErrorCaption();
    void legendEntriesFollowMode_data();
    void legendEntriesFollowMode();
    void legendListsSeriesInNumberOrder();
    void printsOnePageInPrinterOrientation_data();
    void printsOnePageInPrinterOrientation();
    void printToInvalidPrinterRaises();
    void textsReadableInLightAndDarkPalettes_data();
    void textsReadableInLightAndDarkPalettes();
    void textsGrowWithTheFont_data();
    void textsGrowWithTheFont();
    void printPlacement_data();
    void printPlacement();
    void accessibleNameAndRole();
    void accessibleDescriptionTellsWhatIsShown();
    void accessibleDescriptionFollowsChanges();
};

// The columns name the values that newSeriesDefaults reads from each row.
void TestXYGraph::newSeriesDefaults_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<PointShape>("shape");
    QTest::addColumn<LineStyle>("style");

    // The line colour and the point colour of a new series are both checked against the single
    // colour in its row.
    QTest::newRow("series 1") << 1 << "Series 1" << QColor(0, 128, 0) << PointShape::Square << LineStyle::Solid;
    QTest::newRow("series 2") << 2 << "Series 2" << QColor(0, 0, 255) << PointShape::Circle << LineStyle::Dashed;
}

void TestXYGraph::newSeriesDefaults()
{
    // graph.series(number) makes the series on first use, so a fresh graph holds only the
    // requested series.
    QFETCH(int, number);
    XYGraph graph;
    const XYSeries &series = graph.series(number);

    QCOMPARE(series.number(), number);
    QTEST(series.name(), "name");
    QTEST(series.lineColor(), "color");
    QTEST(series.pointColor(), "color");
    QTEST(series.shape(), "shape");
    QTEST(series.style(), "style");
    // The same defaults apply to both series numbers: size 4, filled points, lines and points
    // drawn, left out of the legend, and no points.
    QCOMPARE(series.pointSize(), 4);
    QVERIFY(series.pointsFilled());
    QVERIFY(series.linesDrawn());
    QVERIFY(series.pointsDrawn());
    QCOMPARE(series.showInLegend(), LegendMode::NotListed);
    QVERIFY(series.points().isEmpty());
}

void TestXYGraph::pointsFilledBelowFive_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("filled");
    // Series 4 still has filled points and series 5 does not; the rows check both sides of that
    // boundary.
    QTest::newRow("4") << 4 << true;
    QTest::newRow("5") << 5 << false;
}

void TestXYGraph::pointsFilledBelowFive()
{
    QFETCH(int, number);
    XYGraph graph;
    QTEST(graph.series(number).pointsFilled(), "filled");
    // The default name follows the number for any series, not just the first two.
    QCOMPARE(graph.series(number).name(), QString("Series %1").arg(number));
}

void TestXYGraph::seriesByNumberKeepsOneObjectInNumberOrder()
{
    XYGraph graph;
    // findSeries only looks a series up and makes none, so it returns null before series(1) is
    // called.
    QVERIFY(graph.findSeries(1) == nullptr);
    XYSeries &second = graph.series(2);
    XYSeries &first = graph.series(1);
    second.setName("changed");

    // Later calls return the same objects, so the references taken above stay valid and the rename
    // is seen through them.
    QCOMPARE(&graph.series(2), &second);
    QCOMPARE(&graph.series(1), &first);
    QCOMPARE(graph.series(2).name(), QString("changed"));
    // Series 2 was made first, but the numbers come back sorted in ascending order.
    QCOMPARE(graph.seriesNumbers(), QList<int>({1, 2}));
}

void TestXYGraph::pointsKeptInOrderOfX()
{
    XYGraph graph;
    XYSeries &series = graph.series(1);
    // The second point at x = 10 goes after the first one.
    addPoints(series, {{50, 1}, {10, 2}, {30, 3}, {10, 4}, {95, 5}});
    // Points come out sorted by x and in the order they were added when x is equal. Here the point
    // (10, 2) stays ahead of (10, 4).
    QCOMPARE(series.points(), Points({{10, 2}, {10, 4}, {30, 3}, {50, 1}, {95, 5}}));
}

void TestXYGraph::clearKeepsStyleAndName()
{
    XYGraph graph;
    XYSeries &series = graph.series(2);
    series.setName("Tangential");
    series.setPointColor(Qt::red);
    series.setPointShape(PointShape::Diamond);
    series.setShowInLegend(LegendMode::NameLineAndMark);
    addPoints(series, {{5, 1}, {10, 2}});

    // Clearing removes only the points. The checks after it cover the settings made above and also
    // the Dashed line style, which series 2 has by default.
    series.clear();

    QVERIFY(series.points().isEmpty());
    QCOMPARE(series.name(), QString("Tangential"));
    QCOMPARE(series.pointColor(), QColor(Qt::red));
    QCOMPARE(series.shape(), PointShape::Diamond);
    QCOMPARE(series.showInLegend(), LegendMode::NameLineAndMark);
    QCOMPARE(series.style(), LineStyle::Dashed);
}

void TestXYGraph::pointSizeRule_data()
{
    QTest::addColumn<PointShape>("shape");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("drawn");

    // For every shape but Step, an odd size is raised to the next even one, and anything below 2
    // becomes 2. Step keeps an odd size but also has a minimum of 2.
    QTest::newRow("even kept") << PointShape::Square << 6 << 6;
    QTest::newRow("odd raised") << PointShape::Circle << 7 << 8;
    QTest::newRow("one becomes two") << PointShape::Square << 1 << 2;
    QTest::newRow("zero becomes two") << PointShape::Diamond << 0 << 2;
    QTest::newRow("negative becomes two") << PointShape::Cross << -3 << 2;
    // 32767 is the largest std::int16_t. Raising it gives 32768, which std::int16_t cannot hold,
    // so pointSize() must return a wider type.
    QTest::newRow("largest odd raised past 16 bits") << PointShape::Square << 32767 << 32768;
    QTest::newRow("step keeps odd") << PointShape::Step << 5 << 5;
    QTest::newRow("step at least two") << PointShape::Step << 1 << 2;
}

void TestXYGraph::pointSizeRule()
{
    QFETCH(PointShape, shape);
    QFETCH(int, size);
    XYGraph graph;
    XYSeries &series = graph.series(1);
    series.setPointShape(shape);
    // The setter takes a std::int16_t, so each row's int is narrowed to that type; every value in
    // the table fits.
    series.setPointSize(static_cast<std::int16_t>(size));
    QTEST(series.pointSize(), "drawn");
}

void TestXYGraph::horizontalAxisFixedWithNiceStep()
{
    XYGraph graph;
    addPoints(graph.series(1), {{5, 1}, {95, 2}});
    // The data run from 5 to 95, and the horizontal axis is expected at 0 to 100 with a step of
    // 20.
    const AxisScale scale = graph.scale(GraphAxis::Horizontal);
    QVERIFY(scale.usable);
    QCOMPARE(scale.min, 0.0);
    QCOMPARE(scale.max, 100.0);
    QCOMPARE(scale.step, 20.0);
    // With a whole-number step, the labels show no decimals.
    QCOMPARE(graph.tickLabels(GraphAxis::Horizontal), QStringList({"0", "20", "40", "60", "80", "100"}));
}

void TestXYGraph::verticalAxisSizedToData_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<QStringList>("labels");

    // With no points, the vertical axis falls back to 0 to 1 with a step of 0.2. The number of
    // decimals in the labels matches the step: 0.2 gives one decimal, 0.02 gives two, and 1 or 20
    // gives none.
    QTest::newRow("no points: design range")
        << Points{} << 0.0 << 1.0 << 0.2 << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    QTest::newRow("worked case: stored step kept") << Points{{5, -0.224349}, {50, 0}, {95, 0.413723}} << -0.4 << 0.6
                                                   << 0.2 << QStringList{"-0.4", "-0.2", "0.0", "0.2", "0.4", "0.6"};
    // When all values are zero there is no span to scale to, so the axis gets -1 to 1.
    QTest::newRow("all zero: a range around zero")
        << Points{{5, 0}, {50, 0}, {95, 0}} << -1.0 << 1.0 << 0.2
        << QStringList{"-1.0", "-0.8", "-0.6", "-0.4", "-0.2", "0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    // Equal values other than zero get a range placed around that value: 5 gives 2 to 8 with a
    // step of 1.
    QTest::newRow("all equal, not zero") << Points{{5, 5}, {95, 5}} << 2.0 << 8.0 << 1.0
                                         << QStringList{"2", "3", "4", "5", "6", "7", "8"};
    // The worked-case values divided by ten get a step of 0.02 instead of 0.2. The range -0.04 to
    // 0.06 is the smallest one on that step that holds -0.0224349 to 0.0413723.
    QTest::newRow("small data: finer step fills the plot")
        << Points{{5, -0.0224349}, {95, 0.0413723}} << -0.04 << 0.06 << 0.02
        << QStringList{"-0.04", "-0.02", "0.00", "0.02", "0.04", "0.06"};
    // Values already on ticks become the ends of the axis, with no extra tick added.
    QTest::newRow("data on ticks: not widened")
        << Points{{5, -0.4}, {95, 0.4}} << -0.4 << 0.4 << 0.1
        << QStringList{"-0.4", "-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2", "0.3", "0.4"};
    QTest::newRow("large data: coarser step")
        << Points{{5, -22.4}, {95, 41.4}} << -40.0 << 60.0 << 20.0 << QStringList{"-40", "-20", "0", "20", "40", "60"};
}

void TestXYGraph::verticalAxisSizedToData()
{
    QFETCH(Points, points);
    XYGraph graph;
    // The range covers the points of every series.
    for (qsizetype i = 0; i < points.size(); ++i)
        graph.series(i % 2 + 1).addPoint(points[i].x(), points[i].y());

    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    const AxisScale scale = graph.scale(GraphAxis::Vertical);
    QVERIFY(scale.usable);
    // The scale values are compared within 1e-12, because multiples of a decimal step are not
    // exact in binary.
    QVERIFY2(std::fabs(scale.min - min) < 1e-12, qPrintable(QString::number(scale.min)));
    QVERIFY2(std::fabs(scale.max - max) < 1e-12, qPrintable(QString::number(scale.max)));
    QVERIFY2(std::fabs(scale.step - step) < 1e-12, qPrintable(QString::number(scale.step)));
    QTEST(graph.tickLabels(GraphAxis::Vertical), "labels");
    QVERIFY(scale.min <= scale.max);
    // Every point must lie inside the axis, whatever the row.
    for (const QPointF &p : points)
        QVERIFY(scale.min <= p.y() && p.y() <= scale.max);
}

void TestXYGraph::unusableRangeShowsErrorCaption_data()
{
    QTest::addColumn<Points>("points");
    // Any NaN or infinite value makes the vertical range unusable, and so does a finite span whose
    // width overflows a double: 1e308 - (-1e308) = 2e308, which overflows to infinity.
    QTest::newRow("not a number") << Points{{5, 0.1}, {50, NotANumber}};
    QTest::newRow("infinite") << Points{{5, -Infinity}, {50, 0.1}};
    QTest::newRow("span beyond double range") << Points{{5, -1e308}, {50, 1e308}};
}

void TestXYGraph::unusableRangeShowsErrorCaption()
{
    QFETCH(Points, points);
    XYGraph graph;
    graph.setAxisTitle(GraphAxis::Horizontal, "Relative Humidity (%)");
    graph.setAxisTitle(GraphAxis::Vertical, "Estimated Change in Length");
    XYSeries &series = graph.series(1);
    addPoints(series, points);

    QVERIFY(!graph.scale(GraphAxis::Vertical).usable);
    // Only the vertical title is swapped for the error caption; the horizontal axis keeps its own
    // title.
    QCOMPARE(graph.axisTitle(GraphAxis::Vertical), QString("MAX/MIN VALUES INCONSISTENT"));
    QCOMPARE(graph.axisTitle(GraphAxis::Horizontal), QString("Relative Humidity (%)"));
    // No tick labels are drawn on an unusable axis.
    QVERIFY(graph.tickLabels(GraphAxis::Vertical).isEmpty());

    // Usable data bring the title back.
    series.clear();
    addPoints(series, {{5, 0.1}, {50, 0.2}});
    QVERIFY(graph.scale(GraphAxis::Vertical).usable);
    // The stored title was kept while the caption was shown, so it comes back once the range is
    // usable again.
    QCOMPARE(graph.axisTitle(GraphAxis::Vertical), QString("Estimated Change in Length"));
}

void TestXYGraph::legendEntriesFollowMode_data()
{
    QTest::addColumn<LegendMode>("mode");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("lineSample");
    QTest::addColumn<bool>("mark");

    // Each mode enables the line sample, the mark, both or neither for the entry. NotListed is the
    // only mode that gives no entry at all.
    QTest::newRow("0 not listed") << LegendMode::NotListed << 0 << false << false;
    QTest::newRow("1 name only") << LegendMode::NameOnly << 1 << false << false;
    QTest::newRow("2 name and mark") << LegendMode::NameAndMark << 1 << false << true;
    QTest::newRow("3 name and line") << LegendMode::NameAndLine << 1 << true << false;
    QTest::newRow("4 name, line and mark") << LegendMode::NameLineAndMark << 1 << true << true;
}

void TestXYGraph::legendEntriesFollowMode()
{
    QFETCH(LegendMode, mode);
    XYGraph graph;
    XYSeries &series = graph.series(2);
    // The name holds markup characters, and the legend text must keep them as given.
    series.setName("<b>Tangential</b> & more");
    series.setShowInLegend(mode);

    const QList<LegendEntry> entries = graph.legendEntries();
    QTEST(int(entries.size()), "entries");
    // For the NotListed row there is no entry to inspect.
    if (entries.isEmpty())
        return;
    const LegendEntry &entry = entries.first();
    QCOMPARE(entry.text, QString("<b>Tangential</b> & more")); // plain text, as given
    QTEST(entry.lineSample, "lineSample");
    QTEST(entry.mark, "mark");
    // The entry takes its style and shape from the series. Series 2 has a Dashed line and Circle
    // points by default.
    QCOMPARE(entry.lineStyle, LineStyle::Dashed);
    QCOMPARE(entry.shape, PointShape::Circle);
}

void TestXYGraph::legendListsSeriesInNumberOrder()
{
    XYGraph graph;
    graph.series(2).setName("Tangential");
    graph.series(1).setName("Radial");
    // Series 3 exists but keeps the default NotListed mode, so it gets no entry.
    graph.series(3).setName("Unlisted");
    // Series 2 is put into the legend first, yet the entries still come out in series-number
    // order.
    graph.series(2).setShowInLegend(LegendMode::NameLineAndMark);
    graph.series(1).setShowInLegend(LegendMode::NameLineAndMark);

    const QList<LegendEntry> entries = graph.legendEntries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].text, QString("Radial"));
    QCOMPARE(entries[0].lineStyle, LineStyle::Solid);
    QCOMPARE(entries[0].shape, PointShape::Square);
    QCOMPARE(entries[1].text, QString("Tangential"));
    QCOMPARE(entries[1].lineStyle, LineStyle::Dashed);
    QCOMPARE(entries[1].shape, PointShape::Circle);
}

void TestXYGraph::printsOnePageInPrinterOrientation_data()
{
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::newRow("landscape") << QPageLayout::Landscape;
    QTest::newRow("portrait") << QPageLayout::Portrait;
}

void TestXYGraph::printsOnePageInPrinterOrientation()
{
    QFETCH(QPageLayout::Orientation, orientation);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    XYGraph graph;
    // The widget is sized and shown before printing, and the test waits until its window is
    // exposed.
    graph.resize(792, 520);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    graph.setGraphTitle("Chart");
    addPoints(graph.series(1), {{5, -0.1}, {50, 0}, {95, 0.2}});

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("graph.pdf"));
    printer.setPageOrientation(orientation);
    // Printing goes to a PDF file in the temporary folder, which is read back below.
    graph.print(printer);

    const PdfPages pages = readPdfPages(dir.filePath("graph.pdf"));
    QCOMPARE(pages.count, 1);
    QVERIFY(!pages.size.isEmpty());
    // A page that is wider than tall must match a landscape request, and a taller one a portrait
    // request.
    QCOMPARE(pages.size.width() > pages.size.height(), orientation == QPageLayout::Landscape);
    // The busy cursor pushed for printing must be popped again once printing has finished.
    QVERIFY(!QGuiApplication::overrideCursor()); // the busy cursor is gone again
}

void TestXYGraph::printToInvalidPrinterRaises()
{
    XYGraph graph;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the painter cannot open the PDF file.
    printer.setOutputFileName("/nonexistent-folder/graph.pdf");
    // This warning is expected. QTest also reports a failure if an ignored message never arrives.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    try {
        graph.print(printer);
        QFAIL("printing to a printer that cannot be opened succeeded");
    } catch (const AppError &error) {
        // The failure reaches the caller as an AppError carrying this message.
        QCOMPARE(QString::fromStdString(error.message()), QString("Printer selected is not valid"));
    }
    // The cursor must be restored on the error path as well.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestXYGraph::textsReadableInLightAndDarkPalettes_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("name");
    // The light row uses the default palette, and the dark row uses the dark one defined above.
    QTest::newRow("light") << QPalette() << "graph_light";
    QTest::newRow("dark") << darkPalette() << "graph_dark";
}

void TestXYGraph::textsReadableInLightAndDarkPalettes()
{
    QFETCH(QPalette, palette);
    XYGraph graph;
    graph.setPalette(palette);
    graph.resize(792, 520);
    fillWorkedCase(graph);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    const QImage image = graph.grab().toImage();
    QFETCH(QString, name);
    saveRender(image, name);
    // The PDF is written only when renders are being saved; the checks below look at the screen
    // image alone.
    if (const QString dir = qEnvironmentVariable("TARVELLO_RENDER_DIR"); !dir.isEmpty()) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir + "/" + name + ".pdf");
        printer.setPageOrientation(QPageLayout::Landscape);
        graph.print(printer);
    }

    // The legend box stands at (60, 50), 360 x 100; its lower part is empty.
    const QColor legendBackground = image.pixelColor(400, 140);
    // The two rows are 20 pixels apart. Each row's name text starts at x = 110 and its line and
    // mark sample at x = 66.
    for (int row = 0; row < 2; ++row) {
        const int top = 52 + row * 20;
        const QRect text(110, top, 200, 16);
        const QRect sample(66, top, 34, 16);
        // Text needs a ratio of 4.5, the WCAG level for normal text, while the line sample only
        // needs 3.
        QVERIFY2(strongestContrast(image, text, legendBackground) >= 4.5,
                 qPrintable(QString("legend text %1").arg(row + 1)));
        QVERIFY2(strongestContrast(image, sample, legendBackground) >= 3,
                 qPrintable(QString("legend sample %1").arg(row + 1)));
    }
    // The graph title, the tick labels and the axis titles on the chart's
    // own background.
    const QColor chartBackground = image.pixelColor(image.width() - 3, image.height() - 3);
    // The strips checked hold the title at the top, the horizontal tick labels and axis title at
    // the bottom, and the vertical ones on the left.
    QVERIFY(strongestContrast(image, QRect(200, 8, 400, 20), chartBackground) >= 4.5);
    QVERIFY(strongestContrast(image, QRect(0, 480, 792, 40), chartBackground) >= 4.5);
    QVERIFY(strongestContrast(image, QRect(0, 100, 45, 300), chartBackground) >= 4.5);
}

void TestXYGraph::textsGrowWithTheFont_data()
{
    QTest::addColumn<int>("pixels");
    QTest::newRow("16 pixels") << 16;
    QTest::newRow("22 pixels") << 22;
}

// Under a font larger than the program's, the chart's texts grow with it, and
// the legend box with them.
void TestXYGraph::textsGrowWithTheFont()
{
    QFETCH(int, pixels);
    XYGraph graph;
    fillWorkedCase(graph);
    graph.resize(792, 520);
    // The title height at the design font and size is measured first; every later comparison is
    // made against it.
    const int designHeight = topTextHeight(graph.grab().toImage());
    QVERIFY(designHeight > 5);

    QFont font = graph.font();
    font.setPixelSize(pixels);
    graph.setFont(font);
    // The scale must be clearly above 1 for both rows, so the growth can be measured.
    const double scale = fontScale(&graph);
    QVERIFY(scale > 1.4);
    // The widget grows by the same factor, so positions from the design layout can be scaled to
    // find things.
    graph.resize(qRound(792 * scale), qRound(520 * scale));
    const QImage image = graph.grab().toImage();
    saveRender(image, QString("graph_%1px").arg(pixels));
    const int height = topTextHeight(image);
    // The title height must equal the design height times the scale, within 2 pixels. For example,
    // with a design height of 12 and a scale of 1.5, any height from 16 to 20 passes.
    QVERIFY2(std::abs(height - designHeight * scale) <= 2,
             qPrintable(QString("%1 at %2 pixels, %3 at the design font").arg(height).arg(pixels).arg(designHeight)));
    // The legend box's left edge, at (60, 50) to (60, 150) by design.
    const int left = static_cast<int>(60 * scale);
    // The edge is sampled near the top, in the middle and near the bottom of the box, each scaled
    // from its design position.
    for (double y : {55.0, 100.0, 145.0})
        QCOMPARE(image.pixelColor(left, static_cast<int>(y * scale)), QColor(Qt::black));
}

void TestXYGraph::printPlacement_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QRectF>("placed");

    // A4 landscape at 1200 dpi, the chart at its design size: the width
    // limits, and 20 % from the top would run off the page.
    QTest::newRow("landscape page, top offset reduced")
        << QSizeF(14032, 9920) << QSizeF(792, 520) << QRectF(701.6, 1628.364, 12628.8, 8291.636);
    // Portrait: the width limits; 5 % and 20 % fit.
    QTest::newRow("portrait page, width limits")
        << QSizeF(9920, 14032) << QSizeF(792, 520) << QRectF(496, 2806.4, 8928, 520 * 11.27273);
    // A picture as tall as the page: the top offset shrinks to fit.
    QTest::newRow("top offset reduced") << QSizeF(1000, 1000) << QSizeF(100, 100) << QRectF(50, 100, 900, 900);
    // A wide strip: the left offset stays, the top one too.
    QTest::newRow("wide strip") << QSizeF(1000, 1000) << QSizeF(1000, 10) << QRectF(50, 200, 900, 9);
    // An empty picture gives an empty rectangle.
    QTest::newRow("empty picture") << QSizeF(1000, 1000) << QSizeF(0, 0) << QRectF();
}

void TestXYGraph::printPlacement()
{
    QFETCH(QSizeF, page);
    QFETCH(QSizeF, picture);
    QFETCH(QRectF, placed);
    // The global qualifier is needed here: inside this slot, an unqualified printPlacement would
    // find the member slot of the same name.
    const QRectF target = ::printPlacement(page, picture);
    // Placements are compared within half a page unit.
    const auto near = [](double a, double b) { return std::fabs(a - b) < 0.5; };
    QVERIFY2(
        near(target.x(), placed.x()) && near(target.y(), placed.y()) && near(target.width(), placed.width()) &&
            near(target.height(), placed.height()),
        qPrintable(QString("%1 %2 %3 %4").arg(target.x()).arg(target.y()).arg(target.width()).arg(target.height())));
    // The empty row has no proportions to compare, and dividing by its zero height would give NaN.
    if (!picture.isEmpty()) {
        // Proportions kept, on the page.
        QVERIFY(std::fabs(target.width() / target.height() - picture.width() / picture.height()) < 1e-9);
        QVERIFY(QRectF(QPointF(0, 0), page).contains(target));
    }
}

void TestXYGraph::accessibleNameAndRole()
{
    XYGraph graph;
    graph.setGraphTitle("Estimated Length Change");
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(&graph);
    QVERIFY(chart);
    // The widget's accessible interface gives it the Chart role.
    QCOMPARE(chart->role(), QAccessible::Chart);
    // Without a name of its own the chart is called by its title.
    QCOMPARE(chart->text(QAccessible::Name), QString("Estimated Length Change"));
    // Once an accessible name is set, it replaces the title as the chart's name.
    graph.setAccessibleName("Shrinkage graph");
    QCOMPARE(chart->text(QAccessible::Name), QString("Shrinkage graph"));
}

void TestXYGraph::accessibleDescriptionTellsWhatIsShown()
{
    XYGraph graph;
    fillWorkedCase(graph);
    graph.series(3).setName("Not in the legend");
    // -0.0 is added on purpose: the description must show it as 0, without a sign.
    graph.series(3).addPoint(50, -0.0);
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(&graph);
    QVERIFY(chart);
    const QStringList lines = chart->text(QAccessible::Description).split('\n');

    // The description has one line each for the title, the two axes and the legend, then one line
    // per series; three series give seven lines.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], "Estimated Length Change for Example Wood from  70 deg F  @ RH of 50%  to  70 deg F.");
    QCOMPARE(lines[1], "Horizontal axis: Relative Humidity (%), from 0 to 100.");
    // The vertical range here comes from the description; both series of the worked case are
    // covered by -0.3 to 0.4.
    QCOMPARE(lines[2], "Vertical axis: Estimated Change in Length, from -0.3 to 0.4.");
    // Only listed series are named in the legend line.
    QCOMPARE(lines[3], "Legend: Radial (Initial Length 10.0); Tangential (Initial Length 10.0).");
    // Every point of each series, in order of x.
    QVERIFY2(lines[4].startsWith("Radial (Initial Length 10.0), 19 points: 5: -0.109; 10: -0.0968889; "),
             qPrintable(lines[4]));
    QVERIFY2(lines[4].endsWith("; 50: 0; 55: 0.0222222; 60: 0.0444444; 65: 0.0666667; 70: 0.0888889; 75: 0.111111; "
                               "80: 0.133333; 85: 0.155556; 90: 0.177778; 95: 0.2."),
             qPrintable(lines[4]));
    // With 19 points there are 18 separators between them.
    QCOMPARE(lines[4].count("; "), 18);
    QVERIFY2(lines[5].startsWith("Tangential (Initial Length 10.0), 19 points: 5: -0.218; "), qPrintable(lines[5]));
    QVERIFY2(lines[5].endsWith("; 90: 0.355556; 95: 0.4."), qPrintable(lines[5]));
    QCOMPARE(lines[5].count("; "), 18);
    // A series left out of the legend is still read out; zero has no sign.
    QCOMPARE(lines[6], "Not in the legend, 1 point: 50: 0.");
}

void TestXYGraph::accessibleDescriptionFollowsChanges()
{
    XYGraph graph;
    fillWorkedCase(graph);
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(&graph);
    QVERIFY(chart);

    // The description is read only after these changes, so it must be rebuilt from the graph's
    // state at the moment of the query.
    graph.series(2).clear();
    graph.series(1).addPoint(50, NotANumber);
    const QStringList lines = chart->text(QAccessible::Description).split('\n');
    // The NaN makes the vertical axis unusable, so the caption appears with no range.
    QCOMPARE(lines[2], "Vertical axis: MAX/MIN VALUES INCONSISTENT.");
    // Series 2 is still described after being cleared, with a count of 0.
    QCOMPARE(lines[5], "Tangential (Initial Length 10.0), 0 points.");

    // With series 1 emptied as well, no series has points, so the axis falls back to the design
    // range of 0.0 to 1.0 and shows its stored title again.
    graph.series(1).clear();
    graph.series(1).setName("Radial (Initial Length  2.5)");
    graph.setGraphTitle("Second");
    const QStringList second = chart->text(QAccessible::Description).split('\n');
    QCOMPARE(second[0], "Second.");
    QCOMPARE(second[2], "Vertical axis: Estimated Change in Length, from 0.0 to 1.0.");
    QCOMPARE(second[3], "Legend: Radial (Initial Length  2.5); Tangential (Initial Length 10.0).");
    QCOMPARE(second[4], "Radial (Initial Length  2.5), 0 points.");
}

// This provides main(), which builds the application object QTest needs and runs every slot. The
// moc include is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestXYGraph)
#include "tst_xygraph.moc"
