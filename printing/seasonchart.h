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

#include <functional>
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

// The seasons' names under the plot, for `names.size()` slots `slot` wide
// side by side, measured by `advance`: every name, else every second, third...
// one, always with the first and the last, all in the longest form that fits:
// whole, without a trailing year or bracketed date ("January 2025", "Driest
// (2025-01-30)"), or cut to the shortest start of at least three letters that
// no other name shares ("Jan"). No two come closer than `gap`. Each is centred
// under its slot, moved inwards where it would stick out of the row; `left`
// counts from the row's start. Where not even the first and the last fit, each
// is cut short with an ellipsis into its half of the row, or left out: never a
// bare ellipsis.
struct CategoryLabel {
    qsizetype season = 0;
    QString text;
    double left = 0;
    double width = 0;
};
std::vector<CategoryLabel> chooseCategoryLabels(const QStringList &names, double slot, double gap,
                                                const std::function<double(const QString &)> &advance);

// The least room `chart` needs in `font` on `device` (a widget, a printer):
// its title and each legend entry whole on a line of its own, and a plot that
// can be read.
QSizeF seasonChartMinimumSize(const SeasonChart &chart, const QFont &font, const QPaintDevice *device);

// Paints `chart` into `area` with `font`. Nothing but the frame, the title and
// the legend when it has no seasons.
void paintSeasonChart(QPainter &painter, const QRectF &area, const SeasonChart &chart, const QFont &font,
                      const SeasonChartColours &colours);
