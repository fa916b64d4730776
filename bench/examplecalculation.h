#pragma once
// The calculation the benchmarks press Compute for: the first domestic
// hardwood, 70 deg F and 50 % RH to 70 deg F and 80 % RH.

#include "ui/mainwindow.h"
#include "namedchild.h"
#include "ui/widgets/spinedit.h"

#include <QListWidget>
#include <QPushButton>

// Fills the main window's inputs; returns its Compute button.
inline QPushButton *fillExampleCalculation(MainWindow &form)
{
    form.selectWoodGroup(DomesticHardwoods);
    namedChild<QListWidget>(&form, "woodList")->setCurrentRow(0);
    namedChild<SpinEdit>(&form, "initialTemperatureEdit")->setValue(70);
    namedChild<SpinEdit>(&form, "initialHumidityEdit")->setValue(50);
    namedChild<SpinEdit>(&form, "finalTemperatureEdit")->setValue(70);
    namedChild<SpinEdit>(&form, "finalHumidityEdit")->setValue(80);
    return namedChild<QPushButton>(&form, "computeButton");
}
