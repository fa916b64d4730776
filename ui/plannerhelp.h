#pragma once
// The Movement Planner's help: what each input means, the equations and
// their sources, how the answers round, what Copy and Save CSV give.

#include <QCoreApplication>
#include <QString>

class PlannerHelp {
    Q_DECLARE_TR_FUNCTIONS(PlannerHelp)
public:
    static QString text();
};
