#include "printing/seasonchart.h"

#include "core/numberformat.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

std::vector<double> ValueTicks::values() const
{
    std::vector<double> ticks;
    const long long first = std::llround(min / step);
    const long long last = std::llround(max / step);
    for (long long i = first; i <= last; ++i)
        ticks.push_back(i == 0 ? 0.0 : static_cast<double>(i) * step);
    return ticks;
}

ValueTicks chooseValueTicks(double low, double high, double length, double minSpacing)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return {};
    if (!(high > low)) {
        // All values alike: a small range around them.
        const double half = std::max(std::abs(low) * 0.001, 0.01);
        low -= half;
        high += half;
    }
    const long long maxIntervals =
        std::max(1LL, static_cast<long long>(std::floor(length / std::max(minSpacing, 1e-9))));
    int exponent = static_cast<int>(std::floor(std::log10((high - low) / static_cast<double>(maxIntervals)))) - 1;
    for (;; ++exponent) {
        for (const int mantissa : {1, 2, 5}) {
            const double step = mantissa * std::pow(10.0, exponent);
            // A value a rounding error off a multiple of the step counts as
            // on it.
            const double min = std::floor(low / step + 1e-9) * step;
            const double max = std::ceil(high / step - 1e-9) * step;
            if (std::llround((max - min) / step) <= maxIntervals)
                return {min, max, step, std::max(0, -exponent)};
        }
    }
}

namespace {

QString tickLabel(double value, int decimals)
{
    return QString::fromStdString(formatFixed(value, 1, decimals));
}

// The legend's entries: a sample of each line, then its name. Side by side
// when both fit on one line, else one under the other; a name too long for a
// line of its own wraps at its blanks. `names` are the rectangles of the
// names, each entry's sample on its first line before it.
struct LegendLayout {
    std::vector<QRectF> names;
    qreal height = 0;
};

qreal legendSample(qreal line)
{
    return line * 1.6;
}

// The sample and the room between it and its name.
qreal legendLead(qreal line)
{
    return legendSample(line) + line / 3;
}

LegendLayout layOutLegend(const QStringList &names, const QFontMetricsF &metrics, qreal left, qreal top, qreal width)
{
    const qreal line = metrics.height();
    const qreal lead = legendLead(line);
    const qreal indent = line * 2.5;
    const qreal between = line;
    std::vector<QSizeF> sizes;
    qreal together = -between;
    qreal widest = 0;
    for (const QString &name : names) {
        QSizeF size(metrics.horizontalAdvance(name), line);
        const qreal room = std::max(width - lead, line);
        if (size.width() > room)
            size = metrics.boundingRect(QRectF(0, 0, room, 1e6), Qt::TextWordWrap, name).size();
        sizes.push_back(size);
        together += between + lead + size.width();
        widest = std::max(widest, lead + size.width());
    }
    LegendLayout layout;
    if (together <= width) {
        qreal x = left + std::min(indent, width - together);
        for (const QSizeF &size : sizes) {
            layout.names.emplace_back(QPointF(x + lead, top), size);
            x += lead + size.width() + between;
            layout.height = std::max(layout.height, size.height());
        }
    } else {
        const qreal x = left + std::max<qreal>(0, std::min(indent, width - widest));
        for (const QSizeF &size : sizes) {
            layout.names.emplace_back(QPointF(x + lead, top + layout.height), size);
            layout.height += size.height();
        }
    }
    return layout;
}

QStringList legendNames(const SeasonChart &chart)
{
    return {chart.widthLegend, chart.madeAtLegend};
}

} // namespace

QSizeF seasonChartMinimumSize(const SeasonChart &chart, const QFont &font, const QPaintDevice *device)
{
    const QFontMetricsF metrics(font, device);
    QFont titleFont = font;
    titleFont.setBold(true);
    const qreal line = metrics.height();
    const qreal pad = line * 0.5;
    // Room for the title and for each legend entry on a line of its own;
    // whole pixels, so that a widget of this size leaves none of them short.
    qreal widest = QFontMetricsF(titleFont, device).horizontalAdvance(chart.title);
    for (const QString &name : legendNames(chart))
        widest = std::max(widest, legendLead(line) + metrics.horizontalAdvance(name));
    const qreal width = std::ceil(std::max(line * 16, widest + 2 * pad));
    // Twelve lines with a legend of one.
    const LegendLayout legend = layOutLegend(legendNames(chart), metrics, 0, 0, width - 2 * pad);
    return {width, std::ceil(line * 11 + legend.height)};
}

void paintSeasonChart(QPainter &painter, const QRectF &area, const SeasonChart &chart, const QFont &font,
                      const SeasonChartColours &colours)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, colours.background);
    painter.setClipRect(area);
    QFont titleFont = font;
    titleFont.setBold(true);
    const QFontMetricsF metrics(font, painter.device());
    const QFontMetricsF titleMetrics(titleFont, painter.device());
    const qreal line = metrics.height();
    const qreal pad = line * 0.5;
    const qreal pen = std::max<qreal>(1, line / 12);

    painter.setPen(colours.text);
    painter.setFont(titleFont);
    QRectF rest = area.adjusted(pad, pad, -pad, -pad);
    painter.drawText(QRectF(rest.left(), rest.top(), rest.width(), titleMetrics.height()), Qt::AlignHCenter,
                     titleMetrics.elidedText(chart.title, Qt::ElideRight, rest.width()));
    rest.setTop(rest.top() + titleMetrics.height() + pad / 2);

    painter.setFont(font);
    const QStringList names = legendNames(chart);
    const LegendLayout legend = layOutLegend(names, metrics, rest.left(), rest.top(), rest.width());
    const QColor sampleColours[] = {colours.width, colours.madeAt};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QRectF &name = legend.names[static_cast<std::size_t>(i)];
        const qreal left = name.left() - legendLead(line);
        const qreal y = name.top() + line / 2;
        painter.setPen(QPen(sampleColours[i], pen * 1.5, i == 0 ? Qt::SolidLine : Qt::DashLine));
        painter.drawLine(QPointF(left, y), QPointF(left + legendSample(line), y));
        if (i == 0) {
            // The width's sample carries a point, as each season does.
            painter.setBrush(sampleColours[i]);
            painter.drawEllipse(QPointF(left + legendSample(line) / 2, y), line / 5, line / 5);
            painter.setBrush(Qt::NoBrush);
        }
        painter.setPen(colours.text);
        if (name.height() > line)
            painter.drawText(name, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, names[i]);
        else
            painter.drawText(QPointF(name.left(), name.top() + metrics.ascent()), names[i]);
    }
    rest.setTop(rest.top() + legend.height + pad);

    if (chart.seasons.isEmpty() || chart.widths.size() != static_cast<std::size_t>(chart.seasons.size())) {
        painter.restore();
        return;
    }

    // The value axis title runs up the left side; the seasons' names sit
    // under the plot.
    const qreal axisTitle = line * 1.2;
    QRectF plot(rest.left() + axisTitle, rest.top() + line / 2, rest.width() - axisTitle,
                rest.height() - line * 1.5 - pad / 2);
    double low = chart.madeAt;
    double high = chart.madeAt;
    for (const double width : chart.widths) {
        low = std::min(low, width);
        high = std::max(high, width);
    }
    // Labels a line and a half apart at least, so that none overprints.
    const ValueTicks ticks = chooseValueTicks(low, high, plot.height(), line * 1.5);
    const std::vector<double> values = ticks.values();
    qreal labelWidth = 0;
    for (const double value : values)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tickLabel(value, ticks.decimals)));
    plot.setLeft(plot.left() + labelWidth + line / 2);
    if (plot.width() < line || plot.height() < line) {
        painter.restore();
        return;
    }
    auto yOf = [&](double value) {
        return plot.bottom() - (value - ticks.min) / (ticks.max - ticks.min) * plot.height();
    };

    painter.save();
    painter.translate(rest.left() + metrics.ascent(), plot.center().y());
    painter.rotate(-90);
    painter.setPen(colours.text);
    const QString axis = metrics.elidedText(chart.valueAxis, Qt::ElideRight, plot.height());
    painter.drawText(QPointF(-metrics.horizontalAdvance(axis) / 2, 0), axis);
    painter.restore();

    for (const double value : values) {
        const qreal y = yOf(value);
        painter.setPen(QPen(colours.grid, pen));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(colours.text);
        painter.drawText(QRectF(plot.left() - labelWidth - line / 2, y - line / 2, labelWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, tickLabel(value, ticks.decimals));
    }
    painter.setPen(QPen(colours.text, pen));
    painter.drawRect(plot);

    const qreal madeAtY = yOf(chart.madeAt);
    painter.setPen(QPen(colours.madeAt, pen * 1.5, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), madeAtY), QPointF(plot.right(), madeAtY));

    // Each season in its own slot, a stem from the made-at width to its own.
    const qreal slot = plot.width() / static_cast<qreal>(chart.seasons.size());
    for (qsizetype i = 0; i < chart.seasons.size(); ++i) {
        const qreal centre = plot.left() + slot * (static_cast<qreal>(i) + 0.5);
        const qreal y = yOf(chart.widths[static_cast<std::size_t>(i)]);
        painter.setPen(QPen(colours.width, pen * 2));
        painter.drawLine(QPointF(centre, madeAtY), QPointF(centre, y));
        painter.setBrush(colours.width);
        painter.drawEllipse(QPointF(centre, y), line / 4, line / 4);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(colours.text);
        const QString name = metrics.elidedText(chart.seasons[i], Qt::ElideRight, slot - line / 4);
        painter.drawText(QRectF(centre - slot / 2, plot.bottom() + pad / 2, slot, line), Qt::AlignHCenter, name);
    }
    painter.restore();
}
