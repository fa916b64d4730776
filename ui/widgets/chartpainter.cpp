#include "ui/widgets/chartpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Geometry of the chart, in pixels of the chart's own area at the design
// font. Under a larger font (ChartContent::scale) the texts and the lengths
// that hold or space them grow with it; lines stay one pixel wide and marks
// keep their series' sizes.
constexpr double LeftMargin = 50;
constexpr double RightMargin = 15;
constexpr double TopMargin = 45;
constexpr double BottomMargin = 50;
constexpr double GraphTitleOffset = 10;
constexpr double TickLength = 5; // outside the plot area
constexpr double LabelGap = 3;
constexpr double CrossHalf = 5;
const QRectF LegendBox(60, 50, 360, 100);
constexpr double LegendSymbolSpace = 40;
constexpr double LegendPadding = 8;
constexpr int FontPixels = 13;

const QColor Background = Qt::white;
const QColor Ink = Qt::black;
const QColor GridColor(192, 192, 192); // silver
const QColor CrossColor = Qt::red;
// The classic window face, fixed so that the black line samples and texts of
// the legend stay readable under a dark theme too.
const QColor LegendBackground(240, 240, 240);

QFont chartFont(bool bold, double scale)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(static_cast<int>(std::lround(FontPixels * scale)));
    font.setBold(bold);
    return font;
}

Qt::PenStyle penStyleOf(LineStyle style)
{
    switch (style) {
    case LineStyle::Dashed:
        return Qt::DashLine;
    case LineStyle::Dotted:
        return Qt::DotLine;
    case LineStyle::DashDot:
        return Qt::DashDotLine;
    case LineStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case LineStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// The middle of the pixel a coordinate falls in, so that a one-pixel line
// along it is drawn sharp rather than smeared over two pixels.
double sharp(double coordinate)
{
    return std::floor(coordinate) + 0.5;
}

QString elided(const QFontMetricsF &metrics, const QString &text, double width)
{
    return metrics.elidedText(text, Qt::ElideRight, std::max(0.0, width));
}

// Values to positions within the plot area.
struct ValueMap {
    QRectF plot;
    AxisScale x;
    AxisScale y;

    double xAt(double value) const { return plot.left() + (value - x.min) / (x.max - x.min) * plot.width(); }
    double yAt(double value) const { return plot.bottom() - (value - y.min) / (y.max - y.min) * plot.height(); }
    QPointF operator()(QPointF value) const { return {xAt(value.x()), yAt(value.y())}; }
};

// Draws one point mark centred on `centre`. A step runs from the point to
// `stepEnd` (the next point's horizontal position), or `size` pixels for the
// last point.
void drawMark(QPainter &painter, QPointF centre, PointShape shape, int size, const QColor &color, bool filled,
              std::optional<double> stepEnd = std::nullopt)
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

// Dotted gridlines at the ticks of each usable axis.
void paintGrid(QPainter &painter, const ValueMap &map)
{
    painter.setPen(QPen(GridColor, 1, Qt::DotLine));
    for (double value : tickValues(map.x)) {
        const double x = sharp(map.xAt(value));
        painter.drawLine(QPointF(x, map.plot.top()), QPointF(x, map.plot.bottom()));
    }
    for (double value : tickValues(map.y)) {
        const double y = sharp(map.yAt(value));
        painter.drawLine(QPointF(map.plot.left(), y), QPointF(map.plot.right(), y));
    }
}

// The lines joining the points, kept inside the plot area.
void paintLines(QPainter &painter, const ValueMap &map, const QList<const XYSeries *> &series)
{
    painter.save();
    painter.setClipRect(map.plot.adjusted(-1, -1, 1, 1));
    painter.setBrush(Qt::NoBrush);
    for (const XYSeries *s : series) {
        if (!s->linesDrawn() || s->points().size() < 2)
            continue;
        painter.setPen(QPen(s->lineColor(), 1, penStyleOf(s->style())));
        QPolygonF line;
        for (const QPointF &p : s->points())
            line << map(p);
        painter.drawPolyline(line);
    }
    painter.restore();
}

// The two axis lines along the left and bottom edges of the plot, with their
// ticks pointing outwards.
void paintAxes(QPainter &painter, const ValueMap &map, double scale)
{
    const double tick = TickLength * scale;
    painter.setPen(QPen(Ink, 1));
    const double left = sharp(map.plot.left());
    const double bottom = sharp(map.plot.bottom());
    painter.drawLine(QPointF(left, sharp(map.plot.top())), QPointF(left, bottom));
    painter.drawLine(QPointF(left, bottom), QPointF(sharp(map.plot.right()), bottom));
    for (double value : tickValues(map.x)) {
        const double x = sharp(map.xAt(value));
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + tick));
    }
    for (double value : tickValues(map.y)) {
        const double y = sharp(map.yAt(value));
        painter.drawLine(QPointF(left - tick, y), QPointF(left, y));
    }
}

// The graph title above the plot, the axis titles and the tick labels.
void paintTexts(QPainter &painter, const ValueMap &map, const ChartContent &content, const QRectF &area)
{
    const QRectF &plot = map.plot;
    const double scale = content.scale;
    const QFont titleFont = chartFont(true, scale);
    const QFont labelFont = chartFont(false, scale);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF labelMetrics(labelFont);
    const double titleHeight = titleMetrics.height();
    const double labelHeight = labelMetrics.height();
    painter.setPen(Ink);

    // A title centred over the plot, or over the whole chart when wider than the plot.
    auto drawCentred = [&](const QString &title, double top) {
        const QString text = elided(titleMetrics, title, area.width() - 10 * scale);
        const double width = titleMetrics.horizontalAdvance(text);
        const double centre = width <= plot.width() ? plot.center().x() : area.center().x();
        painter.drawText(QRectF(centre - width / 2 - 1, top, width + 2, titleHeight),
                         Qt::AlignCenter | Qt::TextSingleLine, text);
    };

    painter.setFont(titleFont);
    drawCentred(content.graphTitle, GraphTitleOffset * scale);
    {
        // The vertical axis's title stands above that axis, clear of its top label.
        const double width = area.width() - plot.left() - RightMargin * scale;
        painter.drawText(QRectF(plot.left(), plot.top() - 2 * scale - titleHeight, width, titleHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         elided(titleMetrics, content.verticalTitle, width));
    }

    painter.setFont(labelFont);
    const double labelTop = plot.bottom() + (TickLength + 1) * scale;
    const std::vector<double> xTicks = tickValues(map.x);
    const std::vector<std::string> xLabels = tickLabels(map.x);
    for (size_t i = 0; i < xTicks.size(); ++i) {
        const QString label = QString::fromStdString(xLabels[i]);
        const double width = labelMetrics.horizontalAdvance(label) + 2;
        painter.drawText(QRectF(map.xAt(xTicks[i]) - width / 2, labelTop, width, labelHeight), Qt::AlignCenter, label);
    }
    const std::vector<double> yTicks = tickValues(map.y);
    const std::vector<std::string> yLabels = tickLabels(map.y);
    const double labelRight = plot.left() - (TickLength + LabelGap) * scale;
    for (size_t i = 0; i < yTicks.size(); ++i)
        painter.drawText(QRectF(0, map.yAt(yTicks[i]) - labelHeight / 2, labelRight, labelHeight),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(yLabels[i]));

    painter.setFont(titleFont);
    drawCentred(content.horizontalTitle, labelTop + labelHeight + 2 * scale);
}

// The small red cross at (0, 0), when both ranges hold 0.
void paintCrossAtZero(QPainter &painter, const ValueMap &map, double scale)
{
    if (map.x.min > 0 || map.x.max < 0 || map.y.min > 0 || map.y.max < 0)
        return;
    const QPointF zero(sharp(map.xAt(0)), sharp(map.yAt(0)));
    const double half = CrossHalf * scale;
    painter.setPen(QPen(CrossColor, 1));
    painter.drawLine(zero - QPointF(half, 0), zero + QPointF(half, 0));
    painter.drawLine(zero - QPointF(0, half), zero + QPointF(0, half));
}

// The marks of the points that lie within the plot.
void paintMarks(QPainter &painter, const ValueMap &map, const QList<const XYSeries *> &series)
{
    const QRectF inside = map.plot.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const XYSeries *s : series) {
        if (!s->pointsDrawn())
            continue;
        const QList<QPointF> &points = s->points();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF at = map(points[i]);
            if (!inside.contains(at))
                continue;
            std::optional<double> stepEnd;
            if (i + 1 < points.size())
                stepEnd = std::clamp(map.xAt(points[i + 1].x()), map.plot.left(), map.plot.right());
            drawMark(painter, at, s->shape(), s->pointSize(), s->pointColor(), s->pointsFilled(), stepEnd);
        }
    }
}

// The legend box, its entries one below the other: line sample and mark in
// the symbol space, then the series name.
void paintLegend(QPainter &painter, const QList<LegendEntry> &entries, double scale)
{
    if (entries.isEmpty())
        return;
    painter.save();
    const QRectF legendBox(LegendBox.topLeft() * scale, LegendBox.size() * scale);
    const double padding = LegendPadding * scale;
    const QRectF box(sharp(legendBox.left()), sharp(legendBox.top()), legendBox.width(), legendBox.height());
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(LegendBackground);
    painter.drawRect(box);
    painter.setClipRect(legendBox);
    const QFont font = chartFont(true, scale);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    double top = legendBox.top() + padding / 2;
    for (const LegendEntry &entry : entries) {
        const double rowHeight = std::max<double>(metrics.height(), entry.pointSize) + 4 * scale;
        const double middle = top + rowHeight / 2;
        const double symbolLeft = legendBox.left() + padding;
        const double symbolRight = symbolLeft + (LegendSymbolSpace - LegendPadding) * scale;
        if (entry.lineSample) {
            painter.setPen(QPen(entry.lineColor, 1, penStyleOf(entry.lineStyle)));
            painter.drawLine(QPointF(symbolLeft, middle), QPointF(symbolRight, middle));
        }
        if (entry.mark) {
            const QPointF centre((symbolLeft + symbolRight) / 2, middle);
            drawMark(painter, centre, entry.shape, entry.pointSize, entry.pointColor, entry.filled,
                     centre.x() + entry.pointSize / 2.0);
        }
        painter.setPen(Ink);
        const double textLeft = legendBox.left() + padding + LegendSymbolSpace * scale;
        const double textWidth = legendBox.right() - padding - textLeft;
        painter.drawText(QRectF(textLeft, top, textWidth, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided(metrics, entry.text, textWidth));
        top += rowHeight;
    }
    painter.restore();
}

} // namespace

QRectF plotArea(QSizeF size, const AxisScale &yScale, double scale)
{
    const QFontMetricsF labelMetrics(chartFont(false, scale));
    double widestLabel = 0;
    for (const std::string &label : tickLabels(yScale))
        widestLabel = std::max(widestLabel, labelMetrics.horizontalAdvance(QString::fromStdString(label)));
    const double left = std::max(LeftMargin * scale, std::ceil(widestLabel + (TickLength + LabelGap + 2) * scale));
    const double top = TopMargin * scale;
    return {left, top, std::max(1.0, size.width() - left - RightMargin * scale),
            std::max(1.0, size.height() - top - BottomMargin * scale)};
}

void paintChart(QPainter &painter, const ChartContent &content, QSizeF size, bool background)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), size);
    if (background)
        painter.fillRect(area, Background);
    const ValueMap map{plotArea(size, content.yScale, content.scale), content.xScale, content.yScale};
    const bool drawable = content.xScale.usable && content.yScale.usable;

    paintGrid(painter, map);
    if (drawable)
        paintLines(painter, map, content.series);
    paintAxes(painter, map, content.scale);
    paintTexts(painter, map, content, area);
    if (drawable) {
        paintCrossAtZero(painter, map, content.scale);
        paintMarks(painter, map, content.series);
    }
    paintLegend(painter, content.legend, content.scale);
    painter.restore();
}
