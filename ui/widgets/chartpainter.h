#pragma once
// Painting of the x-y chart: white background, dotted grid, axes with their
// ticks and labels, the joining lines and point marks of each series, the
// titles, the cross at (0, 0) and the legend box. The same picture goes to
// the screen and, scaled, to the printed page.
//
// Every colour is fixed here rather than taken from the palette: the chart is
// a picture of the printed page, black on white, and stays readable with
// light and dark desktop themes alike.

#include "ui/widgets/axisscale.h"
#include "ui/widgets/xyseries.h"

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// What the chart shows, as the painter needs it.
struct ChartContent {
    QString graphTitle;
    QString horizontalTitle; // as shown: the error caption while that axis is unusable
    QString verticalTitle;
    AxisScale xScale;
    AxisScale yScale;
    QList<const XYSeries *> series; // in number order
    QList<LegendEntry> legend;      // in the order shown
    // How much larger than the design font the chart's texts are: 1 at the
    // program's own font.
    double scale = 1;
};

// Where the plot area lies in a chart of this size, with texts `scale` times
// the design size. The left margin grows when the vertical axis's labels need
// more room than it gives.
QRectF plotArea(QSizeF size, const AxisScale &yScale, double scale);

// Paints the chart into the rectangle (0, 0, size). With `background` false
// the white background is left off, as on paper.
void paintChart(QPainter &painter, const ChartContent &content, QSizeF size, bool background);
