#include "xygraph.h"

#include "chartpainter.h"
#include "chartprint.h"
#include "xygraphaccessible.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

const QString XYGraph::ErrorCaption = QStringLiteral("MAX/MIN VALUES INCONSISTENT");

namespace {

// The design-time axes: relative humidity 0 to 100 across, the change in
// length up the side, sized to the data.
const AxisSettings HorizontalSettings{false, 0, 100, {2, -1}, 0};
const AxisSettings VerticalSettings{true, 0, 1, {2, -1}, -1};

} // namespace

XYGraph::XYGraph(QWidget *parent) : QWidget(parent)
{
    InstallXYGraphAccessibility();
    // The chart paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Rescale();
}

XYGraph::~XYGraph() = default;

XYSeries &XYGraph::Series(int number)
{
    auto found = series.find(number);
    if (found != series.end())
        return *found->second;
    auto created =
        std::unique_ptr<XYSeries>(new XYSeries(number, [this](bool pointsChanged) { SeriesChanged(pointsChanged); }));
    XYSeries &result = *created;
    series.emplace(number, std::move(created));
    Changed();
    return result;
}

void XYGraph::SetGraphTitle(const QString &title)
{
    if (title == graphTitle)
        return;
    graphTitle = title;
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    Changed();
}

void XYGraph::SetAxisTitle(GraphAxis axis, const QString &title)
{
    QString &current = axis == GraphAxis::Horizontal ? horizontalTitle : verticalTitle;
    if (title == current)
        return;
    current = title;
    Changed();
}

const XYSeries *XYGraph::FindSeries(int number) const
{
    const auto found = series.find(number);
    return found == series.end() ? nullptr : found->second.get();
}

QList<int> XYGraph::SeriesNumbers() const
{
    QList<int> numbers;
    for (const auto &entry : series)
        numbers << entry.first;
    return numbers;
}

QString XYGraph::AxisTitle(GraphAxis axis) const
{
    if (axis == GraphAxis::Horizontal)
        return xScale.usable ? horizontalTitle : ErrorCaption;
    return yScale.usable ? verticalTitle : ErrorCaption;
}

AxisScale XYGraph::Scale(GraphAxis axis) const
{
    return axis == GraphAxis::Horizontal ? xScale : yScale;
}

QStringList XYGraph::TickLabels(GraphAxis axis) const
{
    QStringList labels;
    for (const std::string &label : ::TickLabels(axis == GraphAxis::Horizontal ? xScale : yScale))
        labels << QString::fromStdString(label);
    return labels;
}

QList<LegendEntry> XYGraph::LegendEntries() const
{
    QList<LegendEntry> entries;
    for (const auto &entry : series) {
        if (const std::optional<LegendEntry> shown = LegendEntryOf(*entry.second))
            entries << *shown;
    }
    return entries;
}

void XYGraph::Print(QPrinter &printer)
{
    const ChartContent content = Content();
    const QSizeF picture = size();
    PrintPicture(printer, picture, [&](QPainter &painter) { PaintChart(painter, content, picture, false); });
}

void XYGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintChart(painter, Content(), size(), true);
}

void XYGraph::SeriesChanged(bool pointsChanged)
{
    if (pointsChanged)
        Rescale();
    Changed();
}

// Sizes the axes to the points of every series.
void XYGraph::Rescale()
{
    std::optional<DataRange> xData;
    std::optional<DataRange> yData;
    bool xFinite = true;
    bool yFinite = true;
    for (const auto &entry : series) {
        for (const QPointF &p : entry.second->Points()) {
            xFinite = xFinite && std::isfinite(p.x());
            yFinite = yFinite && std::isfinite(p.y());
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
    xScale = ChooseScale(HorizontalSettings, xData, xFinite);
    yScale = ChooseScale(VerticalSettings, yData, yFinite);
}

void XYGraph::Changed()
{
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

ChartContent XYGraph::Content() const
{
    ChartContent content;
    content.graphTitle = graphTitle;
    content.horizontalTitle = AxisTitle(GraphAxis::Horizontal);
    content.verticalTitle = AxisTitle(GraphAxis::Vertical);
    content.xScale = xScale;
    content.yScale = yScale;
    for (const auto &entry : series)
        content.series << entry.second.get();
    content.legend = LegendEntries();
    return content;
}
