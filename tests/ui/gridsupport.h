#pragma once
// Reading a table window's grid in tests: by row label and column title, or
// whole rows and columns at once.

#include "ui/widgets/stringgrid.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

// The font the grid tests measure column widths in, the same on every
// machine whatever its screen resolution.
inline void useGridTestFont()
{
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    QApplication::setFont(font);
}

// The cell under the row labelled rowLabel and the column titled title.
inline QString cellAt(const StringGrid &grid, const QString &rowLabel, const QString &title)
{
    int row = -1, col = -1;
    for (int i = 0; i < StringGrid::DataRowCount; ++i)
        if (grid.cell(0, i) == rowLabel)
            row = i;
    for (int j = 1; j < StringGrid::ColCount; ++j)
        if (grid.title(j) == title)
            col = j;
    if (row < 0 || col < 0)
        return "<no such cell>";
    return grid.cell(col, row);
}

inline QStringList titlesOf(const StringGrid &grid)
{
    QStringList titles;
    for (int col = 0; col < StringGrid::ColCount; ++col)
        titles << grid.title(col);
    return titles;
}

inline QStringList column(const StringGrid &grid, int col)
{
    QStringList texts;
    for (int row = 0; row < StringGrid::DataRowCount; ++row)
        texts << grid.cell(col, row);
    return texts;
}

// Every text of a grid, titles first, for comparing whole tables.
inline QStringList allTexts(const StringGrid &grid)
{
    QStringList texts = titlesOf(grid);
    for (int row = 0; row < StringGrid::DataRowCount; ++row)
        for (int col = 0; col < StringGrid::ColCount; ++col)
            texts << grid.cell(col, row);
    return texts;
}

// The label column of every table window: the 19 row temperatures, written
// 3:0 with the unit ("  0 C" ... " 90 C", " 30 F" ... "210 F").
inline QStringList rowLabels(bool celsius)
{
    QStringList labels;
    for (int i = 0; i < 19; ++i)
        labels << (celsius ? QString("%1 C").arg(5 * i, 3) : QString("%1 F").arg(30 + 10 * i, 3));
    return labels;
}
