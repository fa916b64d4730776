#pragma once
// A read-only table of texts, 20 columns by 20 rows: a title row holding each
// column's title, then 19 data rows. Column 0 is the label column (row labels
// in its cells, its title in the top-left corner). The title row and the label
// column stay in view when the grid scrolls.
//
// Cells are addressed by (column, data row); data row 0 is the row directly
// below the title row. Every column is 40 pixels wide, or as wide as its
// widest text so that no number loses its sign or digits (the label column
// can widen to the grid's free width), the title row 18 pixels high and the
// data rows 17: sizes for the program's 11-pixel font, which grow in
// proportion under a larger one (fontscale.h). The corner's title is also its
// accessible name. All texts are plain and centred, except the label column's
// title, which is right-aligned. Ctrl+C copies the selected cells, with their
// row labels and column titles, as tab-separated text.

#include <QTableView>

class StringGridModel;
class StringGridCorner;

class StringGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int ColCount = 20;
    static constexpr int RowCount = 20; // the title row and 19 data rows
    static constexpr int DataRowCount = RowCount - 1;
    // At the program's 11-pixel font.
    static constexpr int ColumnWidth = 40;
    static constexpr int TitleRowHeight = 18;
    static constexpr int DataRowHeight = 17;

    explicit StringGrid(QWidget *parent = nullptr);

    void setTitle(int col, const QString &text);
    QString title(int col) const;
    void setCell(int col, int dataRow, const QString &text);
    QString cell(int col, int dataRow) const;

    // Column 0 widens to take the width that the other columns leave free.
    void setLabelColumnAutoExpand(bool expand);
    bool labelColumnAutoExpand() const;
    // The width of column 0 as shown.
    int labelColumnWidth() const;

    // The selected block as tab-separated lines: the titles first, then one
    // line per row beginning with its label. Empty when nothing is selected.
    QString selectedText() const;
    // Puts selectedText() on the clipboard (nothing happens without a selection).
    void copySelection();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void updateGeometries() override;

private:
    // Sizes the rows and columns for the grid's font.
    void fitToFont();
    int expandedLabelWidth() const;
    // The width a text of the grid (gridRow 0: the title) needs, margins
    // included; 0 for an empty text.
    int textWidth(int col, int gridRow) const;
    // Widens column col to its widest text, or narrows it back to the usual
    // width; `text` is the text just written into it.
    void fitColumn(int col, const QString &text);
    void fitColumn(int col);

    static constexpr int TextMargin = 3;

    StringGridModel *model_;
    StringGridCorner *corner_;
    int usualWidth_ = ColumnWidth; // a column's width at the grid's font
    bool autoExpand_ = false;
    bool updatingGeometries_ = false;
};
