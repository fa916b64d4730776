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

} // namespace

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

    // The legend: a sample of each line and its name, side by side.
    painter.setFont(font);
    const qreal sample = line * 1.6;
    qreal x = rest.left() + line * 2.5;
    auto legend = [&](const QColor &colour, Qt::PenStyle style, bool point, const QString &name) {
        const qreal y = rest.top() + line / 2;
        painter.setPen(QPen(colour, pen * 1.5, style));
        painter.drawLine(QPointF(x, y), QPointF(x + sample, y));
        if (point) {
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(x + sample / 2, y), line / 5, line / 5);
            painter.setBrush(Qt::NoBrush);
        }
        x += sample + line / 3;
        painter.setPen(colours.text);
        painter.drawText(QPointF(x, rest.top() + metrics.ascent()), name);
        x += metrics.horizontalAdvance(name) + line;
    };
    legend(colours.width, Qt::SolidLine, true, chart.widthLegend);
    legend(colours.madeAt, Qt::DashLine, false, chart.madeAtLegend);
    rest.setTop(rest.top() + line + pad);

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
    const qreal slot = plot.width() / chart.seasons.size();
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
