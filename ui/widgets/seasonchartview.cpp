/*
 * Shows a SeasonChart as a widget. setChart stores a copy, writes the accessible description, then
 * asks for a new layout and a repaint. Sizing and drawing are handed to seasonChartMinimumSize and
 * paintSeasonChart, with the widget's font and palette.
 */
#include "ui/widgets/seasonchartview.h"

#include "core/numberformat.h"

#include <QPainter>

SeasonChartView::SeasonChartView(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SeasonChartView::setChart(const SeasonChart &chart)
{
    // The minimum size is read before the chart changes, so updateGeometry is called only when
    // that size actually changes.
    const QSize least = minimumSizeHint();
    chart_ = chart;
    // What the eye reads off the chart, in words.
    QStringList points;
    // Seasons and widths are paired up to the shorter of the two lists; with no pairs the
    // description is empty.
    for (qsizetype i = 0; i < chart_.seasons.size() && i < qsizetype(chart_.widths.size()); ++i)
        points << tr("%1 %2").arg(chart_.seasons[i],
                                  QString::fromStdString(formatPlain(chart_.widths[std::size_t(i)], 3)));
    setAccessibleDescription(points.isEmpty() ? QString()
                                              : tr("%1 by season: %2; %3 %4")
                                                    .arg(chart_.valueAxis, points.join("; "), chart_.madeAtLegend,
                                                         QString::fromStdString(formatPlain(chart_.madeAt, 3))));
    // The title and the legend set the least room: other names may need
    // more.
    if (minimumSizeHint() != least)
        updateGeometry();
    update();
}

QSize SeasonChartView::sizeHint() const
{
    const int line = fontMetrics().height();
    // The preferred size is 26 by 17 text lines, never below the minimum.
    return QSize(line * 26, line * 17).expandedTo(minimumSizeHint());
}

QSize SeasonChartView::minimumSizeHint() const
{
    // The legend's names and the title set it, as well as the plot.
    return seasonChartMinimumSize(chart_, font(), this).toSize();
}

void SeasonChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    // A base colour with lightness under 128 counts as dark, and the two accent colours passed
    // below are the lighter ones on it.
    const bool dark = colours.color(QPalette::Base).lightness() < 128;
    paintSeasonChart(painter, QRectF(rect()), chart_, font(),
                     {colours.color(QPalette::Base), colours.color(QPalette::Text), colours.color(QPalette::Mid),
                      dark ? QColor(110, 170, 255) : QColor(0, 90, 200),
                      dark ? QColor(255, 160, 80) : QColor(200, 90, 0)});
}
