#pragma once
// The series model of the x-y chart: one numbered series of points with its
// own line and mark styles and what the legend shows for it.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class XYGraph;

enum class PointShape { Square = 0, Circle = 1, Diamond = 2, Cross = 3, Step = 4 };
enum class LineStyle { Solid = 0, Dashed = 1, Dotted = 2, DashDot = 3, DashDotDot = 4 };
// What the legend shows for a series.
enum class LegendMode { NotListed = 0, NameOnly = 1, NameAndMark = 2, NameAndLine = 3, NameLineAndMark = 4 };

// One numbered series of the chart. Created by XYGraph::Series, owned by the
// chart, alive as long as the chart.
class XYSeries {
public:
    XYSeries(const XYSeries &) = delete;
    XYSeries &operator=(const XYSeries &) = delete;

    // Removes every point; the style and the name stay.
    void clear();
    void setLineColor(const QColor &color);
    // Outline of the marks and, for filled marks, their fill.
    void setPointColor(const QColor &color);
    void setPointShape(PointShape shape);
    void setLineStyle(LineStyle style);
    // Below 2 becomes 2; an odd size is raised to the next even one, except
    // for the step shape.
    void setPointSize(std::int16_t size);
    void setName(const QString &name);
    void setShowInLegend(LegendMode mode);
    // Inserted in order of x, after any point with the same x.
    void addPoint(double x, double y);

    int number() const { return number_; }
    const QList<QPointF> &points() const { return points_; }
    QString name() const { return name_; }
    QColor lineColor() const { return lineColor_; }
    QColor pointColor() const { return pointColor_; }
    PointShape shape() const { return shape_; }
    LineStyle style() const { return lineStyle_; }
    int pointSize() const; // the size the marks are drawn with
    bool pointsFilled() const { return pointsFilled_; }
    bool linesDrawn() const { return linesDrawn_; }
    bool pointsDrawn() const { return pointsDrawn_; }
    LegendMode showInLegend() const { return legendMode_; }

private:
    friend class XYGraph;
    // `changed` is told of every change, with true when the points changed.
    XYSeries(int number, std::function<void(bool pointsChanged)> changed);

    const int number_;
    std::function<void(bool)> changed_;
    QList<QPointF> points_;
    QString name_;
    QColor lineColor_;
    QColor pointColor_;
    PointShape shape_;
    LineStyle lineStyle_;
    int requestedPointSize_ = 4; // as set; int, so that 32767 can become 32768
    bool pointsFilled_;
    bool linesDrawn_ = true;
    bool pointsDrawn_ = true;
    LegendMode legendMode_ = LegendMode::NotListed;
};

// One entry of the legend, in the order shown.
struct LegendEntry {
    QString text;
    bool lineSample = false;
    LineStyle lineStyle = LineStyle::Solid;
    QColor lineColor;
    bool mark = false;
    PointShape shape = PointShape::Square;
    QColor pointColor;
    bool filled = true;
    int pointSize = 4;
};

// What the legend shows for a series; nothing when it is not listed. A line
// sample only when the series draws lines, a mark only when it draws points.
std::optional<LegendEntry> legendEntryOf(const XYSeries &series);
