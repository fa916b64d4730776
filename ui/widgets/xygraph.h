#pragma once
// XYGraph: the x-y chart of the graph window. Numbered series of points with
// their own line and mark styles, a graph title, two axis titles, a legend
// box, and printing itself on one page. Qt Charts draws the plot area, the
// grid, the axis lines and the joining lines; the texts, the point marks, the
// legend and the cross at (0, 0) are painted by the chart itself, so that
// every text is shown as plain text and the legend can show a line sample and
// a point mark for each entry.
//
// The chart's look is fixed here: horizontal axis 0 to 100, vertical axis
// sized to the data, dotted silver gridlines, Arial 13-pixel fonts, the
// legend box at (60, 50), 360 x 100.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>

class QPainter;
class QPrinter;
class XYGraph;

enum class PointShape { Square = 0, Circle = 1, Diamond = 2, Cross = 3, Step = 4 };
enum class LineStyle { Solid = 0, Dashed = 1, Dotted = 2, DashDot = 3, DashDotDot = 4 };
// What the legend shows for a series.
enum class LegendMode { NotListed = 0, NameOnly = 1, NameAndMark = 2, NameAndLine = 3, NameLineAndMark = 4 };
enum class GraphAxis { Horizontal, Vertical };

// One numbered series of the chart. Created by XYGraph::Series, owned by the
// chart, alive as long as the chart.
class XYSeries {
public:
    XYSeries(const XYSeries &) = delete;
    XYSeries &operator=(const XYSeries &) = delete;

    // Removes every point; the style and the name stay.
    void Clear();
    void SetLineColor(const QColor &color);
    // Outline of the marks and, for filled marks, their fill.
    void SetPointColor(const QColor &color);
    void SetPointShape(PointShape shape);
    void SetLineStyle(LineStyle style);
    // Below 2 becomes 2; an odd size is raised to the next even one, except
    // for the step shape.
    void SetPointSize(std::int16_t size);
    void SetName(const QString &name);
    void SetShowInLegend(LegendMode mode);
    // Inserted in order of x, after any point with the same x.
    void AddPoint(double x, double y);

    int Number() const { return number; }
    const QList<QPointF> &Points() const { return points; }
    QString Name() const { return name; }
    QColor LineColor() const { return lineColor; }
    QColor PointColor() const { return pointColor; }
    PointShape Shape() const { return shape; }
    LineStyle Style() const { return lineStyle; }
    int PointSize() const; // the size the marks are drawn with
    bool PointsFilled() const { return pointsFilled; }
    bool LinesDrawn() const { return linesDrawn; }
    bool PointsDrawn() const { return pointsDrawn; }
    LegendMode ShowInLegend() const { return legendMode; }

private:
    friend class XYGraph;
    XYSeries(XYGraph &graph, int number);

    XYGraph &graph;
    const int number;
    QList<QPointF> points;
    QString name;
    QColor lineColor;
    QColor pointColor;
    PointShape shape;
    LineStyle lineStyle;
    int requestedPointSize = 4; // as set; int, so that 32767 can become 32768
    bool pointsFilled;
    bool linesDrawn = true;
    bool pointsDrawn = true;
    LegendMode legendMode = LegendMode::NotListed;
};

// The scale of an axis as the chart uses it: the range, the tick step, and
// whether the range can be drawn at all.
struct AxisScale {
    double min = 0;
    double max = 1;
    double step = 0.2;
    int decimals = 1; // of the tick labels
    bool usable = true;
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

class XYGraph : public QWidget {
    Q_OBJECT

public:
    explicit XYGraph(QWidget *parent = nullptr);
    ~XYGraph() override;

    // The series with this number, created with the chart's defaults on first
    // use; the same object on every later call.
    XYSeries &Series(int number);
    void SetGraphTitle(const QString &title);
    void SetAxisTitle(GraphAxis axis, const QString &title);

    // Prints the chart as it shows on screen, as one job of one page in the
    // printer's current orientation. Raises AppError when the printer cannot
    // be opened.
    void Print(QPrinter &printer);

    // Read-only views of what the chart holds and shows.
    const XYSeries *FindSeries(int number) const; // nullptr when there is none
    QList<int> SeriesNumbers() const;             // ascending
    QString GraphTitle() const { return graphTitle; }
    // The title as shown: the error caption while the axis range is unusable.
    QString AxisTitle(GraphAxis axis) const;
    AxisScale Scale(GraphAxis axis) const;
    QStringList TickLabels(GraphAxis axis) const;
    QList<LegendEntry> LegendEntries() const;

    // Text shown in place of an axis title when that axis cannot be drawn.
    static const QString ErrorCaption;

protected:
    void showEvent(QShowEvent *event) override;

private:
    friend class XYSeries;
    class Overlay;
    struct ChartParts;

    void SeriesChanged(XYSeries &series, bool pointsChanged);
    void Rescale();
    void UpdateChart();
    void Relayout();
    void LayOutChart();
    void SyncLine(const XYSeries &series);
    void PaintOverlay(QPainter &painter) const;
    QPointF Map(QPointF value) const;

    std::map<int, std::unique_ptr<XYSeries>> series;
    QString graphTitle;
    QString horizontalTitle;
    QString verticalTitle;
    AxisScale xScale;
    AxisScale yScale;
    std::unique_ptr<ChartParts> parts;
    bool chartPending = false; // changed while hidden: Qt Charts is updated when shown or printed
};
