/*
 * Draws numbered XY series on two axes whose scales are recomputed from every point whenever a
 * series reports new points. Each change repaints the widget and, when a screen reader is active,
 * raises an accessibility event. The widget and the printer are both drawn by paintChart from one
 * ChartContent snapshot, and assistive technology reads a generated text description. Series are
 * created on first request, owned by the graph, and call back into seriesChanged.
 */
#include "ui/widgets/xygraph.h"

#include "ui/fontscale.h"
#include "ui/widgets/chartpainter.h"
#include "ui/widgets/chartprint.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

// Marked for translation here and translated in the XYGraph context each time a title is read; it
// replaces an axis title whenever that axis's scale is not usable.
const QString XYGraph::ErrorCaption = QStringLiteral(QT_TRANSLATE_NOOP("XYGraph", "MAX/MIN VALUES INCONSISTENT"));

namespace {

// The design-time axes: relative humidity 0 to 100 across, the change in
// length up the side, sized to the data.
const AxisSettings HorizontalSettings{false, 0, 100, {2, -1}, 0};
const AxisSettings VerticalSettings{true, 0, 1, {2, -1}, -1};

void installXyGraphAccessibility();

} // namespace

XYGraph::XYGraph(QWidget *parent) : QWidget(parent)
{
    installXyGraphAccessibility();
    // The chart paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    rescale();
}

XYGraph::~XYGraph() = default;

// Looking up a missing number creates its series. Creating one repaints but does not rescale; only
// the series' own callback with pointsChanged set does that.
XYSeries &XYGraph::series(int number)
{
    auto found = series_.find(number);
    if (found != series_.end())
        return *found->second;
    auto created =
        std::unique_ptr<XYSeries>(new XYSeries(number, [this](bool pointsChanged) { seriesChanged(pointsChanged); }));
    XYSeries &result = *created;
    series_.emplace(number, std::move(created));
    changed();
    return result;
}

void XYGraph::setGraphTitle(const QString &title)
{
    if (title == graphTitle_)
        return;
    graphTitle_ = title;
    // The accessible name falls back to the graph title, so a new title is announced as a name
    // change.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    changed();
}

void XYGraph::setAxisTitle(GraphAxis axis, const QString &title)
{
    QString &current = axis == GraphAxis::Horizontal ? horizontalTitle_ : verticalTitle_;
    if (title == current)
        return;
    current = title;
    changed();
}

const XYSeries *XYGraph::findSeries(int number) const
{
    const auto found = series_.find(number);
    return found == series_.end() ? nullptr : found->second.get();
}

QList<int> XYGraph::seriesNumbers() const
{
    QList<int> numbers;
    for (const auto &entry : series_)
        numbers << entry.first;
    return numbers;
}

QString XYGraph::axisTitle(GraphAxis axis) const
{
    if (axis == GraphAxis::Horizontal)
        return xScale_.usable ? horizontalTitle_ : tr(ErrorCaption.toLatin1().constData());
    return yScale_.usable ? verticalTitle_ : tr(ErrorCaption.toLatin1().constData());
}

AxisScale XYGraph::scale(GraphAxis axis) const
{
    return axis == GraphAxis::Horizontal ? xScale_ : yScale_;
}

QStringList XYGraph::tickLabels(GraphAxis axis) const
{
    QStringList labels;
    for (const std::string &label : ::tickLabels(axis == GraphAxis::Horizontal ? xScale_ : yScale_))
        labels << QString::fromStdString(label);
    return labels;
}

QList<LegendEntry> XYGraph::legendEntries() const
{
    QList<LegendEntry> entries;
    for (const auto &entry : series_) {
        if (const std::optional<LegendEntry> shown = legendEntryOf(*entry.second))
            entries << *shown;
    }
    return entries;
}

void XYGraph::print(QPrinter &printer)
{
    // The content and size are taken once, so every page callback paints the same snapshot of the
    // widget as it is now.
    const ChartContent shown = content();
    const QSizeF picture = size();
    printPicture(printer, picture, [&](QPainter &painter) { paintChart(painter, shown, picture, false); });
}

void XYGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintChart(painter, content(), size(), true);
}

void XYGraph::seriesChanged(bool pointsChanged)
{
    // Changes that leave the points alone, such as a new name, skip the rescale.
    if (pointsChanged)
        rescale();
    changed();
}

// Sizes the axes to the points of every series.
void XYGraph::rescale()
{
    std::optional<DataRange> xData;
    std::optional<DataRange> yData;
    bool xFinite = true;
    bool yFinite = true;
    for (const auto &entry : series_) {
        for (const QPointF &p : entry.second->points()) {
            // One non-finite coordinate marks its axis as not finite for good, whatever the other
            // points are.
            xFinite = xFinite && std::isfinite(p.x());
            yFinite = yFinite && std::isfinite(p.y());
            // The first point seeds both ranges, and later points widen them. With no points at
            // all, both ranges stay empty for chooseScale.
            if (!xData)
                xData = DataRange{p.x(), p.x()};
            if (!yData)
                yData = DataRange{p.y(), p.y()};
            xData->lo = std::min(xData->lo, p.x());
            xData->hi = std::max(xData->hi, p.x());
            yData->lo = std::min(yData->lo, p.y());
            yData->hi = std::max(yData->hi, p.y());
        }
    }
    xScale_ = chooseScale(HorizontalSettings, xData, xFinite);
    yScale_ = chooseScale(VerticalSettings, yData, yFinite);
}

void XYGraph::changed()
{
    update();
    // Events are built only while assistive technology is listening, so ordinary repaints pay
    // nothing for them.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

ChartContent XYGraph::content() const
{
    ChartContent content;
    content.graphTitle = graphTitle_;
    content.horizontalTitle = axisTitle(GraphAxis::Horizontal);
    content.verticalTitle = axisTitle(GraphAxis::Vertical);
    content.xScale = xScale_;
    content.yScale = yScale_;
    for (const auto &entry : series_)
        content.series << entry.second.get();
    content.legend = legendEntries();
    content.scale = fontScale(this);
    return content;
}

// What assistive technology learns of the chart: a chart named by its
// accessible name (or, without one, by its graph title) whose description
// says what the picture shows.

namespace {

// A value as a screen reader should say it: up to six significant digits,
// no exponent for the chart's magnitudes, and no minus sign on zero.
QString spoken(double value)
{
    // −0.0 compares equal to 0, so it is spoken as "0". With 'g' and six digits, 0.0125 becomes
    // "0.0125".
    return QString::number(value == 0 ? 0.0 : value, 'g', 6);
}

QString axisLine(const XYGraph &graph, GraphAxis axis, const QString &which)
{
    // `which` carries %1 for the title. The range comes from the first and last tick labels and is
    // left out when there are none.
    QString line = which.arg(graph.axisTitle(axis));
    const QStringList ticks = graph.tickLabels(axis);
    if (!ticks.isEmpty())
        line += QCoreApplication::translate("XYGraph", ", from %1 to %2").arg(ticks.first(), ticks.last());
    return line + ".";
}

class XYGraphAccessible : public QAccessibleWidget {
public:
    explicit XYGraphAccessible(XYGraph *graph) : QAccessibleWidget(graph, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *graph = static_cast<const XYGraph *>(widget());
        switch (t) {
        case QAccessible::Name:
            // An accessible name set on the widget takes priority over the graph title.
            return graph->accessibleName().isEmpty() ? graph->graphTitle() : graph->accessibleName();
        case QAccessible::Description:
            return xyGraphDescription(*graph);
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface *xyGraphAccessibleFactory(const QString &className, QObject *object)
{
    // Answers only for XYGraph widgets; returning null leaves every other object to the remaining
    // factories.
    if (className == QLatin1String("XYGraph") && object && object->isWidgetType())
        return new XYGraphAccessible(static_cast<XYGraph *>(object));
    return nullptr;
}

} // namespace

QString xyGraphDescription(const XYGraph &graph)
{
    QStringList lines;
    if (!graph.graphTitle().isEmpty())
        lines << graph.graphTitle() + ".";
    lines << axisLine(graph, GraphAxis::Horizontal, QCoreApplication::translate("XYGraph", "Horizontal axis: %1"));
    lines << axisLine(graph, GraphAxis::Vertical, QCoreApplication::translate("XYGraph", "Vertical axis: %1"));
    const QList<LegendEntry> legend = graph.legendEntries();
    if (!legend.isEmpty()) {
        QStringList names;
        for (const LegendEntry &entry : legend)
            names << entry.text;
        lines << QCoreApplication::translate("XYGraph", "Legend: %1.").arg(names.join("; "));
    }
    for (int number : graph.seriesNumbers()) {
        // Non-null, because the number comes from seriesNumbers.
        const XYSeries &series = *graph.findSeries(number);
        QStringList points;
        for (const QPointF &p : series.points())
            points << spoken(p.x()) + ": " + spoken(p.y());
        // A single point takes the singular form, and every other count, 0 included, takes the
        // plural. A series "A" with points (20, 0.1) and (40, 0.2) reads "A, 2 points: 20: 0.1;
        // 40: 0.2."
        QString line = (points.size() == 1 ? QCoreApplication::translate("XYGraph", "%1, %2 point")
                                           : QCoreApplication::translate("XYGraph", "%1, %2 points"))
                           .arg(series.name(), QString::number(points.size()));
        if (!points.isEmpty())
            line += ": " + points.join("; ");
        lines << line + ".";
    }
    return lines.join('\n');
}

namespace {

// Makes every XYGraph answer assistive technology through the interface
// above; installed once, on the first call.
void installXyGraphAccessibility()
{
    // A function-local static runs its initializer once, so repeated construction of graphs
    // installs the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(xyGraphAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace
