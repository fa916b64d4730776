#include "printing/seasonchart.h"

#include "core/numberformat.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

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

// A name without its trailing year or bracketed part ("January 2025",
// "Driest (2025-01-30)"), the rest still naming the season; the name itself
// when nothing else is left.
QString withoutDate(const QString &name)
{
    static const QRegularExpression tail(R"(\s*(\([^()]*\)|\b\d{4})\s*$)");
    QString core = name.trimmed();
    for (QRegularExpressionMatch match = tail.match(core); match.hasMatch() && match.capturedStart() > 0;
         match = tail.match(core))
        core = core.left(match.capturedStart()).trimmed();
    return core;
}

bool allDifferent(const QStringList &names)
{
    return QSet<QString>(names.begin(), names.end()).size() == names.size();
}

// The forms the names may take, longest first: whole, without their dates,
// and cut short. A form that would make two names alike, or that shortens
// nothing, is left out.
std::vector<QStringList> nameForms(const QStringList &names)
{
    std::vector<QStringList> forms{names};
    QStringList cores;
    for (const QString &name : names)
        cores << withoutDate(name);
    if (!allDifferent(cores))
        return forms;
    if (cores != names)
        forms.push_back(cores);
    // The shortest start of at least three letters that no other name shares.
    QStringList starts;
    for (qsizetype i = 0; i < cores.size(); ++i) {
        qsizetype length = std::min<qsizetype>(3, cores[i].size());
        auto shared = [&] {
            for (qsizetype j = 0; j < cores.size(); ++j)
                if (j != i && cores[j].left(length) == cores[i].left(length))
                    return true;
            return false;
        };
        while (length < cores[i].size() && shared())
            ++length;
        starts << cores[i].left(length).trimmed();
    }
    if (allDifferent(starts) && starts != forms.back())
        forms.push_back(starts);
    return forms;
}

// The labels of the seasons `shown` (in order) in `form`, each centred under
// its slot and kept inside the row, or nothing when two would come closer than
// `gap`.
std::optional<std::vector<CategoryLabel>> placeLabels(const std::vector<qsizetype> &shown, const QStringList &form,
                                                      const std::vector<double> &widths, double slot, double gap)
{
    const double row = slot * static_cast<double>(form.size());
    std::vector<CategoryLabel> labels;
    for (const qsizetype season : shown) {
        const double width = widths[static_cast<std::size_t>(season)];
        if (width > row)
            return std::nullopt;
        const double centre = slot * (static_cast<double>(season) + 0.5);
        const double left = std::clamp(centre - width / 2, 0.0, row - width);
        if (!labels.empty() && labels.back().left + labels.back().width + gap > left)
            return std::nullopt;
        labels.push_back({season, form[season], left, width});
    }
    return labels;
}

// A text cut short with an ellipsis to fit `room`, keeping three letters at
// least; empty when not even that fits.
QString shortened(const QString &text, double room, const std::function<double(const QString &)> &advance)
{
    if (advance(text) <= room)
        return text;
    for (qsizetype length = text.size() - 1; length >= 3; --length) {
        const QString cut = text.left(length).trimmed() + QChar(0x2026);
        if (advance(cut) <= room)
            return cut;
    }
    return {};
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

std::vector<CategoryLabel> chooseCategoryLabels(const QStringList &names, double slot, double gap,
                                                const std::function<double(const QString &)> &advance)
{
    const qsizetype count = names.size();
    if (count == 0)
        return {};
    const std::vector<QStringList> forms = nameForms(names);
    std::vector<std::vector<double>> widths;
    for (const QStringList &form : forms) {
        std::vector<double> &measured = widths.emplace_back();
        for (const QString &name : form)
            measured.push_back(advance(name));
    }
    // Every name, then every second, third... one and the last, each step in
    // the longest form that fits: a season left unnamed is harder to read off
    // than a short name. Where the last stands too close to the one before
    // it, that one is left out.
    for (qsizetype step = 1; step < std::max<qsizetype>(count, 2); ++step) {
        std::vector<qsizetype> shown;
        for (qsizetype season = 0; season < count; season += step)
            shown.push_back(season);
        if (shown.back() != count - 1)
            shown.push_back(count - 1);
        for (std::size_t form = 0; form < forms.size(); ++form) {
            if (auto labels = placeLabels(shown, forms[form], widths[form], slot, gap))
                return *labels;
            if (shown.size() > 2 && (count - 1) % step != 0) {
                std::vector<qsizetype> fewer = shown;
                fewer.erase(fewer.end() - 2);
                if (auto labels = placeLabels(fewer, forms[form], widths[form], slot, gap))
                    return *labels;
            }
        }
    }
    // Not even the first and the last fit: each in its shortest form, cut
    // short into its half of the row, at its end.
    const double row = slot * static_cast<double>(count);
    const double room = count == 1 ? row : (row - gap) / 2;
    std::vector<CategoryLabel> labels;
    for (const qsizetype season : count == 1 ? std::vector<qsizetype>{0} : std::vector<qsizetype>{0, count - 1}) {
        const QString text = shortened(forms.back()[season], room, advance);
        if (text.isEmpty())
            continue;
        const double width = advance(text);
        labels.push_back({season, text, season == 0 ? 0.0 : row - width, width});
    }
    return labels;
}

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
    }
    // A third of a line between two names keeps them apart as words.
    painter.setPen(colours.text);
    const auto labels = chooseCategoryLabels(chart.seasons, slot, line / 3,
                                             [&](const QString &text) { return metrics.horizontalAdvance(text); });
    for (const CategoryLabel &label : labels)
        painter.drawText(QPointF(plot.left() + label.left, plot.bottom() + pad / 2 + metrics.ascent()), label.text);
    painter.restore();
}
