#include "gridtexts.h"

#include "stringgrid.h"

GridTexts GridTextsOf(const StringGrid &grid)
{
    GridTexts texts;
    for (int col = 0; col < StringGrid::ColCount; ++col) {
        texts.titles[static_cast<std::size_t>(col)] = grid.title(col);
        for (int row = 0; row < StringGrid::RowCount - 1; ++row)
            texts.cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = grid.cell(col, row);
    }
    return texts;
}
