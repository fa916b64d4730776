/*
 * Gives the x-y chart an accessible interface with the chart role, whose name falls back to the
 * graph title and whose description comes from xyGraphDescription. installXyGraphAccessibility
 * registers a factory once, and that factory builds an XYGraphAccessible only for widgets whose
 * class name is XYGraph. The description reads everything through the chart's public getters, so
 * it carries the axis titles as shown, including the error caption.
 */
#include "ui/widgets/xygraphaccessible.h"

#include "ui/widgets/xygraph.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringList>

namespace {

// A value as a screen reader should say it: up to six significant digits,
// no exponent for the chart's magnitudes, and no minus sign on zero.
QString spoken(double value)
{
    // -0.0 compares equal to 0, so it is replaced by +0.0 and reads "0"; 'g' with precision 6
    // drops trailing zeros, so 2.50 reads "2.5".
    return QString::number(value == 0 ? 0.0 : value, 'g', 6);
}

// `which` holds a %1 for the axis title; the range is taken from the first and last tick labels,
// so it matches the text drawn on the axis, and it is left out when the axis has no ticks.
QString axisLine(const XYGraph &graph, GraphAxis axis, const QString &which)
{
    QString line = which.arg(graph.axisTitle(axis));
    const QStringList ticks = graph.tickLabels(axis);
    if (!ticks.isEmpty())
        line += QCoreApplication::translate("XYGraph", ", from %1 to %2").arg(ticks.first(), ticks.last());
    return line + ".";
}

class XYGraphAccessible : public QAccessibleWidget {
public:
    explicit XYGraphAccessible(XYGraph *graph) : QAccessibleWidget(graph, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *graph = static_cast<const XYGraph *>(widget());
        switch (t) {
        case QAccessible::Name:
            // An accessible name set on the widget wins; otherwise the graph title is used, which
            // may itself be empty.
            return graph->accessibleName().isEmpty() ? graph->graphTitle() : graph->accessibleName();
        case QAccessible::Description:
            return xyGraphDescription(*graph);
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

// The static_cast relies on this class-name match; any other object gets nullptr, so Qt goes on to
// ask its other factories.
QAccessibleInterface *xyGraphAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("XYGraph") && object && object->isWidgetType())
        return new XYGraphAccessible(static_cast<XYGraph *>(object));
    return nullptr;
}

} // namespace

QString xyGraphDescription(const XYGraph &graph)
{
    QStringList lines;
    if (!graph.graphTitle().isEmpty())
        lines << graph.graphTitle() + ".";
    lines << axisLine(graph, GraphAxis::Horizontal, QCoreApplication::translate("XYGraph", "Horizontal axis: %1"));
    lines << axisLine(graph, GraphAxis::Vertical, QCoreApplication::translate("XYGraph", "Vertical axis: %1"));
    const QList<LegendEntry> legend = graph.legendEntries();
    if (!legend.isEmpty()) {
        QStringList names;
        for (const LegendEntry &entry : legend)
            names << entry.text;
        lines << QCoreApplication::translate("XYGraph", "Legend: %1.").arg(names.join("; "));
    }
    for (int number : graph.seriesNumbers()) {
        // Dereferenced without a check, relying on seriesNumbers naming only series that the chart
        // holds.
        const XYSeries &series = *graph.findSeries(number);
        QStringList points;
        for (const QPointF &p : series.points())
            points << spoken(p.x()) + ": " + spoken(p.y());
        // The singular wording is used only for exactly one point; an empty series reads "Series
        // 3, 0 points." with no list after it.
        QString line = (points.size() == 1 ? QCoreApplication::translate("XYGraph", "%1, %2 point")
                                           : QCoreApplication::translate("XYGraph", "%1, %2 points"))
                           .arg(series.name(), QString::number(points.size()));
        if (!points.isEmpty())
            line += ": " + points.join("; ");
        lines << line + ".";
    }
    return lines.join('\n');
}

void installXyGraphAccessibility()
{
    // A function-local static is initialised once, thread-safely since C++11, so repeated calls
    // register the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(xyGraphAccessibleFactory);
        return true;
    }();
    (void)installed;
}
