#pragma once
// The year of a climate log on a date axis, in two panels sharing it: above,
// the moisture content the climate gives (each reading's EMC faintly, as the
// band between the lowest and highest of each span, and the smoothed EMC the
// board follows as a line) with the made-at level; below, the board's width
// through the year with its made-at width. Months are marked on the axis
// and labelled in full, short or by initial, as room allows; a label that
// would touch its neighbour is left out, so none ever overlap.

#include "core/climatelogsummary.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class ClimateYearChart : public QWidget {
    Q_OBJECT
public:
    explicit ClimateYearChart(QWidget *parent = nullptr);

    void setYear(std::vector<climatelog::ChartPoint> points);
    // The board: its made-at moisture content and width, its total
    // shrinkage across the width and the unit of its width ("mm", "in");
    // nothing when the planner has no result.
    struct Board {
        float madeAtEmc = 0;
        float madeAtWidth = 0;
        float shrinkage = 0;
        QString unit;
    };
    void setBoard(std::optional<Board> board);

    const std::vector<climatelog::ChartPoint> &points() const { return points_; }
    // The month labels as last painted, left to right.
    QStringList shownMonthLabels() const { return shownLabels_; }

    QSize sizeHint() const override { return {560, 300}; }
    QSize minimumSizeHint() const override { return {320, 220}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();

    std::vector<climatelog::ChartPoint> points_;
    std::vector<float> widths_; // the board's width at each point's smoothed EMC
    std::optional<Board> board_;
    QStringList shownLabels_;
};
