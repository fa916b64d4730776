/*
 * Builds the Movement Planner's season chart from a plan: translated titles and legends, an axis
 * label in the plan's unit, and one name and width per season in plan order. It also sets the
 * made-at width. The empty chart carries only its title.
 */
#include "ui/plannerchart.h"

#include <QObject>

SeasonChart plannerChart(const planner::Plan &plan, planner::LengthUnit unit)
{
    SeasonChart chart;
    chart.title = QObject::tr("Width through the seasons");
    // Every unit other than inches is labelled in millimetres.
    chart.valueAxis = unit == planner::LengthUnit::Inches ? QObject::tr("Width (in)") : QObject::tr("Width (mm)");
    chart.widthLegend = QObject::tr("Width in each season");
    chart.madeAtLegend = QObject::tr("Made at");
    for (const planner::StateResult &state : plan.seasons) {
        chart.seasons << QString::fromStdString(state.name);
        chart.widths.push_back(state.width);
    }
    chart.madeAt = plan.madeAt.width;
    return chart;
}

SeasonChart emptyPlannerChart()
{
    SeasonChart chart;
    chart.title = QObject::tr("Width through the seasons");
    return chart;
}
