#include "ui/radiogroup.h"

#include <QAbstractButton>
#include <QButtonGroup>

QButtonGroup *makeRadioGroup(QObject *owner, std::initializer_list<QAbstractButton *> items)
{
    auto *group = new QButtonGroup(owner);
    int id = 0;
    for (QAbstractButton *item : items)
        group->addButton(item, id++);
    return group;
}

void selectRadio(QButtonGroup *group, int item)
{
    if (item >= 0 && group->button(item)) {
        group->button(item)->setChecked(true);
        return;
    }
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}
