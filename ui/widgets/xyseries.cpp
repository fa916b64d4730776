#include "xyseries.h"

#include <algorithm>
#include <iterator>

namespace {

// Defaults of a new series; series 1 and 2 as the program relies on them,
// further numbers cycling through other colours, shapes and styles.
QColor DefaultColor(int number)
{
    static const QColor colors[] = {QColor(0, 128, 0),   QColor(0, 0, 255),   QColor(255, 0, 0),
                                    QColor(255, 0, 255), QColor(128, 128, 0), QColor(0, 128, 128)};
    constexpr int count = std::size(colors);
    return colors[((number - 1) % count + count) % count];
}

PointShape DefaultShape(int number)
{
    constexpr int count = 4; // the step shape is never a default
    return static_cast<PointShape>(((number - 1) % count + count) % count);
}

LineStyle DefaultStyle(int number)
{
    constexpr int count = 5;
    return static_cast<LineStyle>(((number - 1) % count + count) % count);
}

// Sets `member` to `value` and reports the change, unless it holds the value already.
template <typename T> void Change(T &member, const T &value, const std::function<void(bool)> &changed)
{
    if (member == value)
        return;
    member = value;
    changed(false);
}

} // namespace

XYSeries::XYSeries(int number, std::function<void(bool pointsChanged)> changed)
    : number(number), changed(std::move(changed)), name(QStringLiteral("Series %1").arg(number)),
      lineColor(DefaultColor(number)), pointColor(DefaultColor(number)), shape(DefaultShape(number)),
      lineStyle(DefaultStyle(number)), pointsFilled(number < 5)
{}

int XYSeries::PointSize() const
{
    const int size = std::max(2, requestedPointSize);
    if (shape == PointShape::Step)
        return size;
    return size % 2 == 0 ? size : size + 1;
}

void XYSeries::Clear()
{
    if (points.isEmpty())
        return;
    points.clear();
    changed(true);
}

void XYSeries::SetLineColor(const QColor &color)
{
    Change(lineColor, color, changed);
}
void XYSeries::SetPointColor(const QColor &color)
{
    Change(pointColor, color, changed);
}
void XYSeries::SetPointShape(PointShape newShape)
{
    Change(shape, newShape, changed);
}
void XYSeries::SetLineStyle(LineStyle style)
{
    Change(lineStyle, style, changed);
}
void XYSeries::SetPointSize(std::int16_t size)
{
    Change(requestedPointSize, int(size), changed);
}
void XYSeries::SetName(const QString &newName)
{
    Change(name, newName, changed);
}
void XYSeries::SetShowInLegend(LegendMode mode)
{
    Change(legendMode, mode, changed);
}

void XYSeries::AddPoint(double x, double y)
{
    const auto after =
        std::upper_bound(points.begin(), points.end(), x, [](double value, const QPointF &p) { return value < p.x(); });
    points.insert(after, QPointF(x, y));
    changed(true);
}

std::optional<LegendEntry> LegendEntryOf(const XYSeries &series)
{
    const LegendMode mode = series.ShowInLegend();
    if (mode == LegendMode::NotListed)
        return std::nullopt;
    LegendEntry entry;
    entry.text = series.Name();
    entry.lineSample = series.LinesDrawn() && (mode == LegendMode::NameAndLine || mode == LegendMode::NameLineAndMark);
    entry.lineStyle = series.Style();
    entry.lineColor = series.LineColor();
    entry.mark = series.PointsDrawn() && (mode == LegendMode::NameAndMark || mode == LegendMode::NameLineAndMark);
    entry.shape = series.Shape();
    entry.pointColor = series.PointColor();
    entry.filled = series.PointsFilled();
    entry.pointSize = series.PointSize();
    return entry;
}
