#pragma once
// Captions a window cannot show whole: the windows of the classic calculator
// are laid out in fixed pixels, so a longer caption (a larger font, another
// language) may not fit.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

// The room a caption needs beside its indicator (radio buttons, check boxes).
inline int indicatorRoom(const QWidget *widget)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    const QStyle *style = widget->style();
    if (qobject_cast<const QRadioButton *>(widget))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, widget) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, widget);
    return 0;
}

// Captions wider than the control that shows them.
inline QStringList clippedCaptions(const QWidget *window)
{
    QStringList clipped;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                clipped << label->objectName() + " (wrapped text too tall)";
            continue;
        }
        const int need = label->fontMetrics().horizontalAdvance(label->text().remove('&'));
        if (need > label->contentsRect().width() || label->fontMetrics().height() > label->height())
            clipped << QString("%1 (%2 > %3)").arg(label->objectName()).arg(need).arg(label->width());
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(window))
            continue;
        const int need = button->fontMetrics().horizontalAdvance(button->text().remove('&')) + indicatorRoom(button) +
                         (qobject_cast<const QRadioButton *>(button) ? 2 : 8);
        if (need > button->width())
            clipped << QString("%1 (%2 > %3)").arg(button->objectName()).arg(need).arg(button->width());
    }
    for (const QGroupBox *group : window->findChildren<QGroupBox *>()) {
        const int need = group->fontMetrics().horizontalAdvance(group->title()) + 16;
        if (need > group->width())
            clipped << group->objectName();
    }
    return clipped;
}
