#pragma once
// The Movement Planner's chart of the board's width in each season: the
// seasons side by side as named places along the bottom, a point for each
// season's width, a dashed line at the width it was made at, and a legend
// naming both. Painted the same on the window and on the shop card.

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

class QPaintDevice;
class QPainter;
class QRectF;

struct SeasonChart {
    QString title;
    QString valueAxis; // "Width (mm)"
    QString widthLegend;
    QString madeAtLegend;
    QStringList seasons;
    std::vector<double> widths; // one per season
    double madeAt = 0;
};

struct SeasonChartColours {
    QColor background;
    QColor text;
    QColor grid;
    QColor width;
    QColor madeAt;
};

// The value axis: ticks at whole multiples of a 1-2-5 step, as many as fit
// with at least `minSpacing` between them along `length` (both in the same
// unit), spanning `low` to `high`.
struct ValueTicks {
    double min = 0;
    double max = 1;
    double step = 1;
    int decimals = 0;
    std::vector<double> values() const;
};
ValueTicks chooseValueTicks(double low, double high, double length, double minSpacing);

// The least room `chart` needs in `font` on `device` (a widget, a printer):
// its title and each legend entry whole on a line of its own, and a plot that
// can be read.
QSizeF seasonChartMinimumSize(const SeasonChart &chart, const QFont &font, const QPaintDevice *device);

// Paints `chart` into `area` with `font`. Nothing but the frame, the title and
// the legend when it has no seasons.
void paintSeasonChart(QPainter &painter, const QRectF &area, const SeasonChart &chart, const QFont &font,
                      const SeasonChartColours &colours);
