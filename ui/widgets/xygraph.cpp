#include "xygraph.h"

#include "apperror.h"
#include "numberformat.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QResizeEvent>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

const QString XYGraph::ErrorCaption = QStringLiteral("MAX/MIN VALUES INCONSISTENT");

namespace {

// Geometry of the chart, in pixels of the chart's own area.
constexpr double LeftMargin = 50;
constexpr double RightMargin = 15;
constexpr double TopMargin = 45;
constexpr double BottomMargin = 50;
constexpr double GraphTitleOffset = 10;
constexpr double TickLength = 5; // drawn by the axes outside the plot area
constexpr double LabelGap = 3;
const QRectF LegendBox(60, 50, 360, 100);
constexpr double LegendSymbolSpace = 40;
constexpr double LegendPadding = 8;
constexpr int FontPixels = 13;

// Tick intervals an axis may have.
constexpr double MaxSteps = 20;
constexpr double MinSteps = 5;

// Share of the printed page the picture fills, and where it is placed.
constexpr double PrintScale = 0.90;
constexpr double PrintXOffset = 0.05;
constexpr double PrintYOffset = 0.20;

const QColor Silver(192, 192, 192);

QFont ChartFont(bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(FontPixels);
    font.setBold(bold);
    return font;
}

// A tick step of the form mantissa * 10^exponent, mantissa 1, 2 or 5.
struct NiceStep {
    int mantissa;
    int exponent;

    double Value() const
    {
        return exponent >= 0 ? mantissa * std::pow(10.0, exponent)
                             : mantissa / std::pow(10.0, -exponent);
    }
    NiceStep Smaller() const
    {
        switch (mantissa) {
        case 5: return {2, exponent};
        case 2: return {1, exponent};
        default: return {5, exponent - 1};
        }
    }
};

// Design-time settings of an axis.
struct AxisSettings {
    bool autoSizing;     // the range follows the data
    double designMin;
    double designMax;
    NiceStep storedStep; // kept while it gives MinSteps to MaxSteps intervals
    int labelDecimals;   // -1: as many as the step needs
};

const AxisSettings HorizontalSettings{false, 0, 100, {2, -1}, 0};
const AxisSettings VerticalSettings{true, 0, 1, {2, -1}, -1};

// Tick indices, forgiving the rounding of the division so that a value lying
// on a tick is not widened to the next one.
double FloorIndex(double q)
{
    return std::floor(q + 1e-9 * std::max(1.0, std::fabs(q)));
}
double CeilIndex(double q)
{
    return std::ceil(q - 1e-9 * std::max(1.0, std::fabs(q)));
}

struct DataRange {
    double lo;
    double hi;
};

AxisScale Unusable(const AxisSettings &settings)
{
    AxisScale scale;
    scale.min = settings.designMin;
    scale.max = settings.designMax;
    scale.step = settings.storedStep.Value();
    scale.usable = false;
    return scale;
}

// The range and step of an axis. An auto-sized axis spans the data widened to
// whole steps; values all equal are spread over a range around them. The
// stored step is kept while it gives between MinSteps and MaxSteps intervals;
// otherwise the step is the largest 1-2-5 step giving at least MinSteps, so
// that the data fill the plot whatever their magnitude.
AxisScale ChooseScale(const AxisSettings &settings, std::optional<DataRange> data, bool dataFinite)
{
    if (!dataFinite)
        return Unusable(settings);
    double lo = settings.designMin;
    double hi = settings.designMax;
    if (settings.autoSizing && data) {
        lo = data->lo;
        hi = data->hi;
        if (lo == hi) {
            const double half = lo == 0 ? 1.0 : std::fabs(lo) / 2;
            lo -= half;
            hi += half;
        }
    }
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi) || !std::isfinite(hi - lo))
        return Unusable(settings);

    auto intervals = [&](NiceStep step) {
        const double value = step.Value();
        if (settings.autoSizing)
            return CeilIndex(hi / value) - FloorIndex(lo / value);
        return (hi - lo) / value + 1e-9;
    };

    NiceStep step = settings.storedStep;
    const double storedIntervals = intervals(step);
    if (storedIntervals < MinSteps || storedIntervals > MaxSteps) {
        // Start well above the span (at most two intervals), then go down.
        step = {1, static_cast<int>(std::ceil(std::log10(hi - lo))) + 1};
        bool found = false;
        for (int guard = 0; guard < 2000 && step.exponent > -300; ++guard, step = step.Smaller()) {
            const double value = step.Value();
            if (!(value > 0) || !std::isfinite(value))
                continue;
            if (intervals(step) >= MinSteps) {
                found = true;
                break;
            }
        }
        if (!found)
            return Unusable(settings);
    }

    AxisScale scale;
    scale.step = step.Value();
    if (settings.autoSizing) {
        scale.min = FloorIndex(lo / scale.step) * scale.step;
        scale.max = CeilIndex(hi / scale.step) * scale.step;
    } else {
        scale.min = lo;
        scale.max = hi;
    }
    scale.decimals = settings.labelDecimals >= 0 ? settings.labelDecimals : std::max(0, -step.exponent);
    scale.usable = std::isfinite(scale.min) && std::isfinite(scale.max) && scale.min < scale.max;
    if (!scale.usable)
        return Unusable(settings);
    return scale;
}

// The tick values of a usable scale: the whole multiples of the step within
// the range. A multiple is computed from its index, so the tick at zero is
// exactly 0 and never shows as "-0.0".
QList<double> TickValues(const AxisScale &scale)
{
    QList<double> ticks;
    if (!scale.usable)
        return ticks;
    const double first = CeilIndex(scale.min / scale.step);
    const double last = FloorIndex(scale.max / scale.step);
    for (double n = first; n <= last && ticks.size() <= 1000; ++n)
        ticks << n * scale.step;
    return ticks;
}

// Defaults of a new series; series 1 and 2 as the program relies on them,
// further numbers cycling through other colours, shapes and styles.
QColor DefaultColor(int number)
{
    static const QColor colors[] = {QColor(0, 128, 0), QColor(0, 0, 255), QColor(255, 0, 0),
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

Qt::PenStyle PenStyleOf(LineStyle style)
{
    switch (style) {
    case LineStyle::Dashed: return Qt::DashLine;
    case LineStyle::Dotted: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::DashDotDot: return Qt::DashDotDotLine;
    case LineStyle::Solid: break;
    }
    return Qt::SolidLine;
}

// Draws one point mark centred on `centre`. A step runs from the point to
// `stepEnd` (the next point's horizontal position), or `size` pixels for the
// last point.
void DrawMark(QPainter &painter, QPointF centre, PointShape shape, int size, const QColor &color,
              bool filled, std::optional<double> stepEnd = std::nullopt)
{
    const double half = size / 2.0;
    painter.setPen(QPen(color, 1));
    painter.setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
    const QRectF box(centre.x() - half, centre.y() - half, size, size);
    switch (shape) {
    case PointShape::Square:
        painter.drawRect(box);
        break;
    case PointShape::Circle:
        painter.drawEllipse(box);
        break;
    case PointShape::Diamond: {
        QPainterPath diamond;
        diamond.moveTo(centre.x(), box.top());
        diamond.lineTo(box.right(), centre.y());
        diamond.lineTo(centre.x(), box.bottom());
        diamond.lineTo(box.left(), centre.y());
        diamond.closeSubpath();
        painter.drawPath(diamond);
        break;
    }
    case PointShape::Cross:
        painter.drawLine(QPointF(box.left(), centre.y()), QPointF(box.right(), centre.y()));
        painter.drawLine(QPointF(centre.x(), box.top()), QPointF(centre.x(), box.bottom()));
        break;
    case PointShape::Step:
        painter.drawLine(centre, QPointF(stepEnd.value_or(centre.x() + size), centre.y()));
        break;
    }
}

QString Elided(const QFontMetricsF &metrics, const QString &text, double width)
{
    return metrics.elidedText(text, Qt::ElideRight, std::max(0.0, width));
}

} // namespace

// ---------------------------------------------------------------------------
// XYSeries

XYSeries::XYSeries(XYGraph &graph, int number)
    : graph(graph),
      number(number),
      name(QStringLiteral("Series %1").arg(number)),
      lineColor(DefaultColor(number)),
      pointColor(DefaultColor(number)),
      shape(DefaultShape(number)),
      lineStyle(DefaultStyle(number)),
      pointsFilled(number < 5)
{
}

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
    graph.SeriesChanged(*this, true);
}

void XYSeries::SetLineColor(const QColor &color)
{
    if (color == lineColor)
        return;
    lineColor = color;
    graph.SeriesChanged(*this, false);
}

void XYSeries::SetPointColor(const QColor &color)
{
    if (color == pointColor)
        return;
    pointColor = color;
    graph.SeriesChanged(*this, false);
}

void XYSeries::SetPointShape(PointShape newShape)
{
    if (newShape == shape)
        return;
    shape = newShape;
    graph.SeriesChanged(*this, false);
}

void XYSeries::SetLineStyle(LineStyle style)
{
    if (style == lineStyle)
        return;
    lineStyle = style;
    graph.SeriesChanged(*this, false);
}

void XYSeries::SetPointSize(std::int16_t size)
{
    if (size == requestedPointSize)
        return;
    requestedPointSize = size;
    graph.SeriesChanged(*this, false);
}

void XYSeries::SetName(const QString &newName)
{
    if (newName == name)
        return;
    name = newName;
    graph.SeriesChanged(*this, false);
}

void XYSeries::SetShowInLegend(LegendMode mode)
{
    if (mode == legendMode)
        return;
    legendMode = mode;
    graph.SeriesChanged(*this, false);
}

void XYSeries::AddPoint(double x, double y)
{
    const auto after = std::upper_bound(points.begin(), points.end(), x,
                                        [](double value, const QPointF &p) { return value < p.x(); });
    points.insert(after, QPointF(x, y));
    graph.SeriesChanged(*this, true);
}

// ---------------------------------------------------------------------------
// XYGraph

namespace {
// The view of the chart; it tells the graph when it has resized the chart.
class ChartView : public QChartView {
public:
    ChartView(QChart *chart, QWidget *parent, std::function<void()> chartResized)
        : QChartView(chart, parent), chartResized(std::move(chartResized))
    {
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QChartView::resizeEvent(event);
        chartResized();
    }

private:
    std::function<void()> chartResized;
};
} // namespace

// What Qt Charts provides: the scene, the plot area, the axes with their
// grid, and one line series per numbered series.
struct XYGraph::ChartParts {
    QChartView *view = nullptr;
    QChart *chart = nullptr;
    QValueAxis *xAxis = nullptr;
    QValueAxis *yAxis = nullptr;
    Overlay *overlay = nullptr;
    std::map<int, QLineSeries *> lines;
};

// The chart's own painting above the Qt Charts items: titles, tick labels,
// the cross at zero, the point marks and the legend.
class XYGraph::Overlay : public QGraphicsItem {
public:
    Overlay(const XYGraph &graph, QGraphicsItem *parent) : QGraphicsItem(parent), graph(graph) {}

    void SetArea(const QRectF &rect)
    {
        if (rect == area)
            return;
        prepareGeometryChange();
        area = rect;
    }
    QRectF boundingRect() const override { return area; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        graph.PaintOverlay(*painter);
    }

private:
    const XYGraph &graph;
    QRectF area;
};

XYGraph::XYGraph(QWidget *parent) : QWidget(parent), parts(std::make_unique<ChartParts>())
{
    xScale = ChooseScale(HorizontalSettings, std::nullopt, true);
    yScale = ChooseScale(VerticalSettings, std::nullopt, true);

    auto *chart = new QChart;
    chart->legend()->hide(); // the legend is painted by the overlay
    chart->setMargins(QMargins());
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setDropShadowEnabled(false);
    // An invisible plot background: Qt Charts lays out the axes around a
    // fixed plot area only while the plot background is shown.
    chart->setPlotAreaBackgroundBrush(Qt::NoBrush);
    chart->setPlotAreaBackgroundPen(Qt::NoPen);
    chart->setPlotAreaBackgroundVisible(true);

    auto makeAxis = [] {
        auto *axis = new QValueAxis;
        axis->setLabelsVisible(false); // labels are painted by the overlay
        axis->setTitleVisible(false);
        axis->setLinePen(QPen(Qt::black, 1));
        axis->setGridLinePen(QPen(Silver, 1, Qt::DotLine));
        axis->setMinorGridLineVisible(false);
        axis->setShadesVisible(false);
        return axis;
    };
    parts->xAxis = makeAxis();
    parts->yAxis = makeAxis();
    chart->addAxis(parts->xAxis, Qt::AlignBottom);
    chart->addAxis(parts->yAxis, Qt::AlignLeft);

    parts->overlay = new Overlay(*this, chart);
    parts->overlay->setZValue(1000); // above the series and the axes

    parts->view = new ChartView(chart, this, [this] { Relayout(); });
    parts->view->setFrameShape(QFrame::NoFrame);
    parts->view->setRenderHint(QPainter::Antialiasing);
    parts->view->setBackgroundBrush(Qt::white);
    parts->chart = chart;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(parts->view);

    Rescale();
}

XYGraph::~XYGraph() = default;

XYSeries &XYGraph::Series(int number)
{
    auto found = series.find(number);
    if (found != series.end())
        return *found->second;

    auto created = std::unique_ptr<XYSeries>(new XYSeries(*this, number));
    XYSeries &result = *created;
    series.emplace(number, std::move(created));

    auto *line = new QLineSeries;
    parts->chart->addSeries(line);
    line->attachAxis(parts->xAxis);
    line->attachAxis(parts->yAxis);
    parts->lines[number] = line;
    SyncLine(result);
    parts->overlay->update();
    return result;
}

void XYGraph::SetGraphTitle(const QString &title)
{
    if (title == graphTitle)
        return;
    graphTitle = title;
    parts->overlay->update();
}

void XYGraph::SetAxisTitle(GraphAxis axis, const QString &title)
{
    QString &current = axis == GraphAxis::Horizontal ? horizontalTitle : verticalTitle;
    if (title == current)
        return;
    current = title;
    parts->overlay->update();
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
    const AxisScale &scale = axis == GraphAxis::Horizontal ? xScale : yScale;
    QStringList labels;
    for (double value : TickValues(scale))
        labels << QString::fromStdString(FormatFixed(value, 0, scale.decimals));
    return labels;
}

QList<LegendEntry> XYGraph::LegendEntries() const
{
    QList<LegendEntry> entries;
    for (const auto &[number, s] : series) {
        const LegendMode mode = s->ShowInLegend();
        if (mode == LegendMode::NotListed)
            continue;
        LegendEntry entry;
        entry.text = s->Name();
        entry.lineSample = s->LinesDrawn()
            && (mode == LegendMode::NameAndLine || mode == LegendMode::NameLineAndMark);
        entry.lineStyle = s->Style();
        entry.lineColor = s->LineColor();
        entry.mark = s->PointsDrawn()
            && (mode == LegendMode::NameAndMark || mode == LegendMode::NameLineAndMark);
        entry.shape = s->Shape();
        entry.pointColor = s->PointColor();
        entry.filled = s->PointsFilled();
        entry.pointSize = s->PointSize();
        entries << entry;
    }
    return entries;
}

void XYGraph::SeriesChanged(XYSeries &changed, bool pointsChanged)
{
    if (pointsChanged)
        Rescale();
    else if (isVisible())
        SyncLine(changed);
    else
        chartPending = true;
    parts->overlay->update();
}

// Gives the Qt Charts line of a series its pen and points.
void XYGraph::SyncLine(const XYSeries &s)
{
    QLineSeries *line = parts->lines.at(s.Number());
    QPen pen(s.LineColor(), 1, PenStyleOf(s.Style()));
    if (line->pen() != pen)
        line->setPen(pen);
    if (line->points() != s.Points())
        line->replace(s.Points());
    line->setVisible(s.LinesDrawn() && xScale.usable && yScale.usable);
}

// Sizes the axes to the data and redraws.
//
// Handing a change to Qt Charts makes it lay out its axes again, measuring
// every label, and a calculation adds its points one at a time while the
// graph window is hidden. So a hidden chart keeps only its own scales up to
// date, and Qt Charts gets the axes, the lines and the layout once, when the
// chart is shown or printed.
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
    if (!isVisible()) {
        chartPending = true;
        return;
    }
    UpdateChart();
}

// Gives Qt Charts the scales, the lines and the layout.
void XYGraph::UpdateChart()
{
    chartPending = false;
    auto applyScale = [](QValueAxis *axis, const AxisScale &scale) {
        axis->setRange(scale.min, scale.max);
        const double intervals = (scale.max - scale.min) / scale.step;
        if (std::fabs(intervals - std::round(intervals)) < 1e-6 && intervals <= 1000) {
            axis->setTickType(QValueAxis::TicksFixed);
            axis->setTickCount(static_cast<int>(std::round(intervals)) + 1);
        } else {
            axis->setTickType(QValueAxis::TicksDynamic);
            axis->setTickAnchor(0);
            axis->setTickInterval(scale.step);
        }
        axis->setGridLineVisible(scale.usable);
    };
    applyScale(parts->xAxis, xScale);
    applyScale(parts->yAxis, yScale);
    for (const auto &entry : series)
        SyncLine(*entry.second);
    LayOutChart();
}

// The view has resized the chart.
void XYGraph::Relayout()
{
    if (!isVisible()) {
        chartPending = true;
        return;
    }
    LayOutChart();
}

void XYGraph::showEvent(QShowEvent *event)
{
    if (chartPending)
        UpdateChart();
    QWidget::showEvent(event);
}

// Places the plot area inside the chart. The left margin grows when the
// vertical axis's labels need more room than it gives.
void XYGraph::LayOutChart()
{
    const QSizeF size = parts->chart->size();
    const QFontMetricsF labelMetrics(ChartFont(false));
    double widestLabel = 0;
    for (const QString &label : TickLabels(GraphAxis::Vertical))
        widestLabel = std::max(widestLabel, labelMetrics.horizontalAdvance(label));
    const double left = std::max(LeftMargin, std::ceil(widestLabel + TickLength + LabelGap + 2));
    const QRectF plot(left, TopMargin, std::max(1.0, size.width() - left - RightMargin),
                      std::max(1.0, size.height() - TopMargin - BottomMargin));
    if (parts->chart->plotArea() != plot)
        parts->chart->setPlotArea(plot);
    // Qt Charts moves the series to a new plot area or range at once, the
    // axes and their grid only when its layout runs again: run it now, so
    // that the picture is whole whenever it is drawn or printed.
    parts->chart->layout()->invalidate();
    parts->chart->layout()->activate();
    parts->overlay->SetArea(QRectF(QPointF(0, 0), size));
    parts->overlay->update();
}

QPointF XYGraph::Map(QPointF value) const
{
    const QRectF plot = parts->chart->plotArea();
    return {plot.left() + (value.x() - xScale.min) / (xScale.max - xScale.min) * plot.width(),
            plot.bottom() - (value.y() - yScale.min) / (yScale.max - yScale.min) * plot.height()};
}

void XYGraph::PaintOverlay(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), parts->chart->size());
    const QRectF plot = parts->chart->plotArea();
    const QFont titleFont = ChartFont(true);
    const QFont labelFont = ChartFont(false);

    // Titles.
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    const QFontMetricsF titleMetrics = painter.fontMetrics();
    const double titleHeight = titleMetrics.height();
    {
        const QString text = Elided(titleMetrics, graphTitle, area.width() - 10);
        const double width = titleMetrics.horizontalAdvance(text);
        // Centred over the plot, or over the whole chart when wider than the plot.
        const double centre = width <= plot.width() ? plot.center().x() : area.center().x();
        painter.drawText(QRectF(centre - width / 2 - 1, GraphTitleOffset, width + 2, titleHeight),
                         Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    {
        // The vertical axis's title stands above that axis, clear of the
        // axis's top label.
        const double left = plot.left();
        const double width = area.width() - left - RightMargin;
        const QString text = Elided(titleMetrics, AxisTitle(GraphAxis::Vertical), width);
        painter.drawText(QRectF(left, plot.top() - 2 - titleHeight, width, titleHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }

    // Tick labels, then the horizontal axis's title below them.
    painter.setFont(labelFont);
    const QFontMetricsF labelMetrics = painter.fontMetrics();
    const double labelHeight = labelMetrics.height();
    const double labelTop = plot.bottom() + TickLength + 1;
    const QStringList xLabels = TickLabels(GraphAxis::Horizontal);
    const QList<double> xTicks = TickValues(xScale);
    for (qsizetype i = 0; i < xTicks.size(); ++i) {
        const double x = Map({xTicks[i], yScale.min}).x();
        const double width = labelMetrics.horizontalAdvance(xLabels[i]) + 2;
        painter.drawText(QRectF(x - width / 2, labelTop, width, labelHeight), Qt::AlignCenter, xLabels[i]);
    }
    const QStringList yLabels = TickLabels(GraphAxis::Vertical);
    const QList<double> yTicks = TickValues(yScale);
    for (qsizetype i = 0; i < yTicks.size(); ++i) {
        const double y = Map({xScale.min, yTicks[i]}).y();
        const double right = plot.left() - TickLength - LabelGap;
        painter.drawText(QRectF(0, y - labelHeight / 2, right, labelHeight), Qt::AlignRight | Qt::AlignVCenter, yLabels[i]);
    }
    painter.setFont(titleFont);
    {
        const QString text = Elided(titleMetrics, AxisTitle(GraphAxis::Horizontal), area.width() - 10);
        const double width = titleMetrics.horizontalAdvance(text);
        const double centre = width <= plot.width() ? plot.center().x() : area.center().x();
        painter.drawText(QRectF(centre - width / 2 - 1, labelTop + labelHeight + 2, width + 2, titleHeight),
                         Qt::AlignCenter | Qt::TextSingleLine, text);
    }

    if (xScale.usable && yScale.usable) {
        // The small red cross at (0, 0).
        if (xScale.min <= 0 && 0 <= xScale.max && yScale.min <= 0 && 0 <= yScale.max) {
            const QPointF zero = Map({0, 0});
            painter.setPen(QPen(Qt::red, 1));
            painter.drawLine(zero - QPointF(5, 0), zero + QPointF(5, 0));
            painter.drawLine(zero - QPointF(0, 5), zero + QPointF(0, 5));
        }
        // Point marks, of the points within the plot.
        const QRectF inside = plot.adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const auto &entry : series) {
            const XYSeries &s = *entry.second;
            if (!s.PointsDrawn())
                continue;
            const QList<QPointF> &points = s.Points();
            for (qsizetype i = 0; i < points.size(); ++i) {
                const QPointF at = Map(points[i]);
                if (!inside.contains(at))
                    continue;
                std::optional<double> stepEnd;
                if (i + 1 < points.size())
                    stepEnd = std::clamp(Map(points[i + 1]).x(), plot.left(), plot.right());
                DrawMark(painter, at, s.Shape(), s.PointSize(), s.PointColor(), s.PointsFilled(), stepEnd);
            }
        }
    }

    // The legend box, its entries one below the other.
    const QList<LegendEntry> entries = LegendEntries();
    if (!entries.isEmpty()) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(palette().color(QPalette::Window));
        painter.drawRect(LegendBox);
        painter.setClipRect(LegendBox);
        painter.setFont(titleFont);
        double top = LegendBox.top() + LegendPadding / 2;
        for (const LegendEntry &entry : entries) {
            const int markSize = entry.pointSize;
            const double rowHeight = std::max<double>(titleHeight, markSize) + 4;
            const double middle = top + rowHeight / 2;
            const double symbolLeft = LegendBox.left() + LegendPadding;
            const double symbolRight = symbolLeft + LegendSymbolSpace - LegendPadding;
            if (entry.lineSample) {
                painter.setPen(QPen(entry.lineColor, 1, PenStyleOf(entry.lineStyle)));
                painter.drawLine(QPointF(symbolLeft, middle), QPointF(symbolRight, middle));
            }
            if (entry.mark) {
                const QPointF centre((symbolLeft + symbolRight) / 2, middle);
                DrawMark(painter, centre, entry.shape, markSize, entry.pointColor, entry.filled,
                         centre.x() + markSize / 2.0);
            }
            painter.setPen(Qt::black);
            const double textLeft = LegendBox.left() + LegendPadding + LegendSymbolSpace;
            const double textWidth = LegendBox.right() - LegendPadding - textLeft;
            painter.drawText(QRectF(textLeft, top, textWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             Elided(titleMetrics, entry.text, textWidth));
            top += rowHeight;
        }
    }
    painter.restore();
}

namespace {
// The busy cursor while a page is produced, restored however printing ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
} // namespace

void XYGraph::Print(QPrinter &printer)
{
    const BusyCursor busy;
    QPainter painter;
    if (!painter.begin(&printer))
        throw AppError("Printer selected is not valid");
    if (chartPending)
        UpdateChart();

    const QRectF source(parts->chart->scenePos(), parts->chart->size());
    // The page is what the printer can print on: the printable area, or the
    // whole sheet when the printer is set to the full page.
    const QRectF page(0, 0, painter.device()->width(), painter.device()->height());

    const double scale = PrintScale * std::min(page.width() / source.width(), page.height() / source.height());
    const QSizeF size = source.size() * scale;
    double x = PrintXOffset * page.width();
    double y = PrintYOffset * page.height();
    if (x + size.width() > page.width())
        x = page.width() - size.width();
    if (y + size.height() > page.height())
        y = page.height() - size.height();
    const QRectF target(QPointF(x, y), size);

    // The white background stays off the paper.
    if (!source.isEmpty()) {
        parts->chart->setBackgroundVisible(false);
        parts->view->scene()->render(&painter, target, source, Qt::KeepAspectRatio);
        parts->chart->setBackgroundVisible(true);
    }
    painter.end();
}
