#include "xygraphaccessible.h"

#include "xygraph.h"

#include <QAccessibleWidget>
#include <QStringList>

namespace {

// A value as a screen reader should say it: up to six significant digits,
// no exponent for the chart's magnitudes, and no minus sign on zero.
QString Spoken(double value)
{
    return QString::number(value == 0 ? 0.0 : value, 'g', 6);
}

QString AxisLine(const XYGraph &graph, GraphAxis axis, const QString &which)
{
    QString line = which + " axis: " + graph.AxisTitle(axis);
    const QStringList ticks = graph.TickLabels(axis);
    if (!ticks.isEmpty())
        line += ", from " + ticks.first() + " to " + ticks.last();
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
            return graph->accessibleName().isEmpty() ? graph->GraphTitle() : graph->accessibleName();
        case QAccessible::Description:
            return XYGraphDescription(*graph);
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface *XYGraphAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("XYGraph") && object && object->isWidgetType())
        return new XYGraphAccessible(static_cast<XYGraph *>(object));
    return nullptr;
}

} // namespace

QString XYGraphDescription(const XYGraph &graph)
{
    QStringList lines;
    if (!graph.GraphTitle().isEmpty())
        lines << graph.GraphTitle() + ".";
    lines << AxisLine(graph, GraphAxis::Horizontal, QStringLiteral("Horizontal"));
    lines << AxisLine(graph, GraphAxis::Vertical, QStringLiteral("Vertical"));
    const QList<LegendEntry> legend = graph.LegendEntries();
    if (!legend.isEmpty()) {
        QStringList names;
        for (const LegendEntry &entry : legend)
            names << entry.text;
        lines << "Legend: " + names.join("; ") + ".";
    }
    for (int number : graph.SeriesNumbers()) {
        const XYSeries &series = *graph.FindSeries(number);
        QStringList points;
        for (const QPointF &p : series.Points())
            points << Spoken(p.x()) + ": " + Spoken(p.y());
        QString line =
            series.Name() + ", " + QString::number(points.size()) + (points.size() == 1 ? " point" : " points");
        if (!points.isEmpty())
            line += ": " + points.join("; ");
        lines << line + ".";
    }
    return lines.join('\n');
}

void InstallXYGraphAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(XYGraphAccessibleFactory);
        return true;
    }();
    (void)installed;
}
