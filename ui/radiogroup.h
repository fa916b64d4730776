#pragma once
// Radio buttons in a QButtonGroup, numbered 0, 1, ... in the order given,
// and selected by number.

#include <initializer_list>

class QAbstractButton;
class QButtonGroup;
class QObject;

QButtonGroup *makeRadioGroup(QObject *owner, std::initializer_list<QAbstractButton *> items);

// Selects item `item` of a group, or clears the group for an id it lacks
// (NoChoice). Clearing fires nothing; selecting fires the group's handler
// through idToggled.
void selectRadio(QButtonGroup *group, int item);
