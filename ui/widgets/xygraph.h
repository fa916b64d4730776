#pragma once
// XYGraph: the x-y chart of the graph window. Numbered series of points with
// their own line and mark styles, a graph title, two axis titles, a legend
// box, and printing itself on one page. The chart paints itself (see
// chartpainter.h); its axes scale themselves to the data (axisscale.h).
//
// The chart's look is fixed here: horizontal axis 0 to 100, vertical axis
// sized to the data, dotted silver gridlines, Arial 13-pixel fonts, the
// legend box at (60, 50), 360 x 100. Under a font larger than the program's
// own, the texts and the room around them grow with it (see fontscale.h).
//
// Assistive technology reads the chart as a whole: its name, and a
// description that gives the titles, the legend and every point.

#include "ui/widgets/axisscale.h"
#include "ui/widgets/xyseries.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>

class QPrinter;
struct ChartContent;

enum class GraphAxis { Horizontal, Vertical };

class XYGraph : public QWidget {
    Q_OBJECT

public:
    explicit XYGraph(QWidget *parent = nullptr);
    ~XYGraph() override;

    // The series with this number, created with the chart's defaults on first
    // use; the same object on every later call.
    XYSeries &series(int number);
    void setGraphTitle(const QString &title);
    void setAxisTitle(GraphAxis axis, const QString &title);

    // Prints the chart as it shows on screen, as one job of one page in the
    // printer's current orientation. Raises AppError when the printer cannot
    // be opened.
    void print(QPrinter &printer);

    // Read-only views of what the chart holds and shows.
    const XYSeries *findSeries(int number) const; // nullptr when there is none
    QList<int> seriesNumbers() const;             // ascending
    QString graphTitle() const { return graphTitle_; }
    // The title as shown: the error caption while the axis range is unusable.
    QString axisTitle(GraphAxis axis) const;
    AxisScale scale(GraphAxis axis) const;
    QStringList tickLabels(GraphAxis axis) const;
    QList<LegendEntry> legendEntries() const;

    // Text shown in place of an axis title when that axis cannot be drawn.
    static const QString ErrorCaption;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void seriesChanged(bool pointsChanged);
    void rescale();
    void changed(); // repaints and tells assistive technology
    ChartContent content() const;

    std::map<int, std::unique_ptr<XYSeries>> series_;
    QString graphTitle_;
    QString horizontalTitle_;
    QString verticalTitle_;
    AxisScale xScale_;
    AxisScale yScale_;
};

// What assistive technology learns of the chart, one line per item: the
// graph title, each axis with its range, the legend entries, then each
// series with its points as "x: y" pairs in order of x.
QString xyGraphDescription(const XYGraph &graph);
