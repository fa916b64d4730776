/*
 * Implements one chart series: a point list kept sorted by x, plus style fields whose defaults are
 * derived from the series number. Every mutation reports through the callback given at
 * construction, with true for point changes and false for style changes, and a setter makes no
 * call when the value is already held. legendEntryOf combines a series' legend mode with its line
 * and point drawing flags to build the entry the legend draws.
 */
#include "ui/widgets/xyseries.h"

#include <algorithm>
#include <iterator>

namespace {

// Defaults of a new series; series 1 and 2 as the program relies on them,
// further numbers cycling through other colours, shapes and styles.
QColor defaultColor(int number)
{
    static const QColor colors[] = {QColor(0, 128, 0),   QColor(0, 0, 255),   QColor(255, 0, 0),
                                    QColor(255, 0, 255), QColor(128, 128, 0), QColor(0, 128, 128)};
    constexpr int count = std::size(colors);
    // The double modulo keeps the index in 0..5 for zero and negative numbers too: number 0 gives
    // (-1 % 6 + 6) % 6 = 5, and number 7 gives 0, so series 7 repeats the colour of series 1.
    return colors[((number - 1) % count + count) % count];
}

PointShape defaultShape(int number)
{
    // Indices 0..3 map to Square..Cross, so number 5 wraps back to Square.
    constexpr int count = 4; // the step shape is never a default
    return static_cast<PointShape>(((number - 1) % count + count) % count);
}

LineStyle defaultStyle(int number)
{
    constexpr int count = 5;
    // Cycles through Solid..DashDotDot; number 6 is Solid again.
    return static_cast<LineStyle>(((number - 1) % count + count) % count);
}

// Sets `member` to `value` and reports the change, unless it holds the value already.
template <typename T> void change(T &member, const T &value, const std::function<void(bool)> &changed)
{
    if (member == value)
        return;
    member = value;
    changed(false);
}

} // namespace

// Series numbers below 5, zero and negatives included, get filled marks; the default name "Series
// N" is not translated.
XYSeries::XYSeries(int number, std::function<void(bool pointsChanged)> changed)
    : number_(number), changed_(std::move(changed)), name_(QStringLiteral("Series %1").arg(number)),
      lineColor_(defaultColor(number)), pointColor_(defaultColor(number)), shape_(defaultShape(number)),
      lineStyle_(defaultStyle(number)), pointsFilled_(number < 5)
{}

int XYSeries::pointSize() const
{
    // Clamped to at least 2, then rounded up to even for every shape but Step: 1 gives 2, 3 gives
    // 4, and Step with 3 stays 3.
    const int size = std::max(2, requestedPointSize_);
    if (shape_ == PointShape::Step)
        return size;
    return size % 2 == 0 ? size : size + 1;
}

void XYSeries::clear()
{
    // Clearing an empty series sends no notification, in the same way as change().
    if (points_.isEmpty())
        return;
    points_.clear();
    changed_(true);
}

void XYSeries::setLineColor(const QColor &color)
{
    change(lineColor_, color, changed_);
}
void XYSeries::setPointColor(const QColor &color)
{
    change(pointColor_, color, changed_);
}
void XYSeries::setPointShape(PointShape newShape)
{
    change(shape_, newShape, changed_);
}
void XYSeries::setLineStyle(LineStyle style)
{
    change(lineStyle_, style, changed_);
}
void XYSeries::setPointSize(std::int16_t size)
{
    // The raw value is stored; clamping and rounding happen on read in pointSize, so the requested
    // size survives a later change of shape.
    change(requestedPointSize_, int(size), changed_);
}
void XYSeries::setName(const QString &newName)
{
    change(name_, newName, changed_);
}
void XYSeries::setShowInLegend(LegendMode mode)
{
    change(legendMode_, mode, changed_);
}

void XYSeries::addPoint(double x, double y)
{
    // upper_bound finds the first point with x strictly greater, so points with equal x keep their
    // insertion order: adding (2,a) then (2,b) gives (2,a),(2,b). Unlike the setters, this always
    // reports, even for a duplicate point.
    const auto after = std::upper_bound(points_.begin(), points_.end(), x,
                                        [](double value, const QPointF &p) { return value < p.x(); });
    points_.insert(after, QPointF(x, y));
    changed_(true);
}

std::optional<LegendEntry> legendEntryOf(const XYSeries &series)
{
    const LegendMode mode = series.showInLegend();
    if (mode == LegendMode::NotListed)
        return std::nullopt;
    LegendEntry entry;
    entry.text = series.name();
    // A line sample needs both the series drawing lines and a mode that includes a line; NameOnly
    // gets neither a sample nor a mark.
    entry.lineSample = series.linesDrawn() && (mode == LegendMode::NameAndLine || mode == LegendMode::NameLineAndMark);
    entry.lineStyle = series.style();
    entry.lineColor = series.lineColor();
    entry.mark = series.pointsDrawn() && (mode == LegendMode::NameAndMark || mode == LegendMode::NameLineAndMark);
    entry.shape = series.shape();
    entry.pointColor = series.pointColor();
    entry.filled = series.pointsFilled();
    entry.pointSize = series.pointSize();
    return entry;
}
