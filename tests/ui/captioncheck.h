#pragma once
// Captions a window cannot show whole: the windows of the classic calculator
// are laid out in fixed pixels, so a longer caption (a larger font, another
// language) may not fit.

#include "ui/widgets/stringgrid.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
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

// The width a header section of `size` pixels leaves its text: the style
// draws it inside a margin.
inline int headerTextRoom(const QHeaderView *header, int size)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = header->orientation() == Qt::Horizontal ? QRect(0, 0, size, header->height())
                                                          : QRect(0, 0, header->width(), size);
    return header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
}

// The texts of a grid that their cells cannot show whole: column titles, row
// labels, the corner's title and the numbers; and rows too low to keep their
// text a pixel clear of the grid lines.
inline QStringList clippedGridTexts(const StringGrid *grid)
{
    QStringList clipped;
    const QString name = grid->objectName();
    const QHeaderView *titles = grid->horizontalHeader();
    const QHeaderView *labels = grid->verticalHeader();
    const QFontMetrics titleMetrics = titles->fontMetrics();
    const QFontMetrics labelMetrics = labels->fontMetrics();
    auto clip = [&](const QString &what, int need, int room) {
        if (need > room)
            clipped << QString("%1 %2 (%3 > %4)").arg(name, what).arg(need).arg(room);
    };
    // The corner paints its title with 2-pixel margins.
    clip("corner \"" + grid->title(0) + "\"", titleMetrics.horizontalAdvance(grid->title(0)) + 4,
         grid->labelColumnWidth());
    clip("title row height", titleMetrics.height() + 2, titles->height());
    for (int col = 1; col < StringGrid::ColCount; ++col) {
        const int width = grid->columnWidth(col - 1);
        clip("title \"" + grid->title(col) + "\"", titleMetrics.horizontalAdvance(grid->title(col)),
             headerTextRoom(titles, width));
        for (int row = 0; row < StringGrid::DataRowCount; ++row)
            clip("cell \"" + grid->cell(col, row) + "\"", grid->fontMetrics().horizontalAdvance(grid->cell(col, row)),
                 width);
    }
    for (int row = 0; row < StringGrid::DataRowCount; ++row) {
        const int height = grid->rowHeight(row);
        clip("label \"" + grid->cell(0, row) + "\"", labelMetrics.horizontalAdvance(grid->cell(0, row)),
             headerTextRoom(labels, height));
        clip(QString("row %1 height").arg(row), std::max(labelMetrics.height(), grid->fontMetrics().height()) + 2,
             height);
    }
    return clipped;
}

// Captions wider or taller than the control that shows them.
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
        // A push button's text keeps two pixels clear of its frame.
        const int height = button->fontMetrics().height() + (qobject_cast<const QPushButton *>(button) ? 4 : 0);
        if (height > button->height())
            clipped << QString("%1 (height %2 > %3)").arg(button->objectName()).arg(height).arg(button->height());
    }
    for (const QGroupBox *group : window->findChildren<QGroupBox *>()) {
        const int need = group->fontMetrics().horizontalAdvance(group->title()) + 16;
        if (need > group->width())
            clipped << group->objectName();
    }
    for (const StringGrid *grid : window->findChildren<StringGrid *>())
        clipped << clippedGridTexts(grid);
    return clipped;
}
