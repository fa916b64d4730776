/*
 * Keeps a 20 by 20 array of texts and shows it through a QTableView, where the view's 19 by 19
 * items are grid columns 1..19 and data rows, the horizontal header carries the title row, the
 * vertical header the label column, and a painted corner widget the label column's title.
 * StringGrid converts a (column, data row) address into a grid row by adding 1, and the model
 * converts a grid address into a view index or header section by subtracting 1 from each
 * coordinate. Every write refits that column's width. updateGeometries then widens the label
 * column and places the corner over the headers' meeting point.
 */
#include "ui/widgets/stringgrid.h"

#include "ui/fontscale.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <array>
#include <cmath>

// The texts of the grid. The view shows columns 1..19 and data rows as its
// items; the titles of those columns are the horizontal header, the label
// column is the vertical header and its title is painted in the corner.
class StringGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Both coordinates are grid coordinates, each in 0..19; anything else reads as an empty text
    // and is ignored on write.
    static bool valid(int col, int gridRow)
    {
        return col >= 0 && col < StringGrid::ColCount && gridRow >= 0 && gridRow < StringGrid::RowCount;
    }

    // gridRow 0 is the title row.
    QString text(int col, int gridRow) const { return valid(col, gridRow) ? texts_[gridRow][col] : QString(); }

    // Writing the text a cell already holds emits nothing, so repeated writes of unchanged values
    // cost no repaint.
    void setText(int col, int gridRow, const QString &text)
    {
        if (!valid(col, gridRow) || texts_[gridRow][col] == text)
            return;
        texts_[gridRow][col] = text;
        // Routes the change to the part of the view that shows it. setText(3, 0, …) is horizontal
        // section 2, setText(0, 5, …) is vertical section 4, and setText(3, 5, …) is the item at
        // view row 4, column 2. The corner text (0, 0) raises no signal, because
        // StringGrid::setTitle hands it to the corner widget itself.
        if (gridRow == 0 && col > 0) {
            emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        } else if (col == 0 && gridRow > 0) {
            emit headerDataChanged(Qt::Vertical, gridRow - 1, gridRow - 1);
        } else if (col > 0) {
            const QModelIndex changed = index(gridRow - 1, col - 1);
            emit dataChanged(changed, changed, {Qt::DisplayRole});
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat table: only the invisible root has rows.
        return parent.isValid() ? 0 : StringGrid::DataRowCount;
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : StringGrid::ColCount - 1;
    }

    // View row r, column c shows grid cell (c + 1, r + 1), skipping the title row and the label
    // column.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return text(index.column() + 1, index.row() + 1);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }

    // Horizontal section s is title (s + 1); vertical section s is the label in grid row s + 1.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole) {
            return orientation == Qt::Horizontal ? text(section + 1, 0) : text(0, section + 1);
        }
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }

    // Selectable so that a block can be copied, but never editable.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

private:
    std::array<std::array<QString, StringGrid::ColCount>, StringGrid::RowCount> texts_;
};

// The title of the label column, drawn like a header section, right-aligned.
class StringGridCorner : public QWidget {
public:
    // A child of the grid, so it is deleted with it; its position and size come from
    // StringGrid::updateGeometries.
    explicit StringGridCorner(QWidget *grid) : QWidget(grid) {}

    void setText(const QString &text)
    {
        text_ = text;
        // Painted, not a label: the name is what a screen reader reads.
        setAccessibleName(text);
        update();
    }

protected:
    // The section background comes from the style, so the corner matches the headers beside it;
    // the text is then drawn over it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QStyleOptionHeader option;
        option.initFrom(this);
        option.rect = rect();
        option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
        option.orientation = Qt::Horizontal;
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.section = 0;
        style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);

        const int margin = 2;
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect().adjusted(margin, 0, -margin, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                         text_);
    }

private:
    QString text_;
};

// A cell is one centred line of plain text. Drawing it directly is several
// times quicker than the style's full item rendering, which a table window
// of 722 cells feels on every paint.
class StringGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The palette group follows whether the window is active, so a selection in an inactive window
    // takes the inactive highlight.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies the base QStyleOption part (rect, state, palette) into the focus option.
            focus.QStyleOption::operator=(option);
            // The background lets the style pick a focus frame that contrasts with the highlight
            // or the base colour beneath it.
            focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            const QWidget *widget = option.widget;
            (widget ? widget->style() : QApplication::style())
                ->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }
};

// The model and the corner are parented to the grid and are deleted with it.
StringGrid::StringGrid(QWidget *parent)
    : QTableView(parent), model_(new StringGridModel(this)), corner_(new StringGridCorner(this))
{
    setModel(model_);
    setItemDelegate(new StringGridDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    // Texts are centred and clipped at the cell's edge rather than shortened
    // with an ellipsis: "-0.025" must stay readable in a 40-pixel column.
    setTextElideMode(Qt::ElideNone);

    // Fixed sections change size only through fitToFont and fitColumn. A minimum of 1 lets a small
    // scale give narrow sections.
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
        header->setDefaultAlignment(Qt::AlignCenter);
        header->setTextElideMode(Qt::ElideNone);
        header->setHighlightSections(false);
    }
    fitToFont();

    corner_->show();
}

// Multiplies each design size by the font scale. At scale 1.5 a column is lround(60) = 60 pixels,
// the title row 27, and a data row lround(25.5) = 26, since lround rounds halves away from zero.
void StringGrid::fitToFont()
{
    const double scale = fontScale(this);
    auto scaled = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
    usualWidth_ = scaled(ColumnWidth);
    // Setting the default size resizes every section to it.
    horizontalHeader()->setDefaultSectionSize(usualWidth_);
    horizontalHeader()->setFixedHeight(scaled(TitleRowHeight));
    verticalHeader()->setDefaultSectionSize(scaled(DataRowHeight));
    verticalHeader()->setFixedWidth(usualWidth_);
    // Refits every data column afterwards, so a column whose text is wider than the new usual
    // width keeps the width it needs.
    for (int col = 1; col < ColCount; ++col)
        fitColumn(col);
}

// updateGeometries follows so that the label column's width and the corner match the new sizes.
void StringGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitToFont();
        updateGeometries();
    }
}

// The corner text is also stored in the model, because title(0) and selectedText read it from
// there.
void StringGrid::setTitle(int col, const QString &text)
{
    model_->setText(col, 0, text);
    if (col == 0)
        corner_->setText(text);
    else
        fitColumn(col, text);
}

QString StringGrid::title(int col) const
{
    return model_->text(col, 0);
}

// Grid row is dataRow + 1. A row past the last data row is dropped by the model. Labels in column
// 0 do not refit anything, since that column's width is set by updateGeometries.
void StringGrid::setCell(int col, int dataRow, const QString &text)
{
    if (dataRow < 0) // the title row is reached through setTitle only
        return;
    model_->setText(col, dataRow + 1, text);
    if (col > 0)
        fitColumn(col, text);
}

// Titles are measured in the header's font and cells in the grid's font. A text 50 pixels wide
// needs 50 + 2·3 = 56.
int StringGrid::textWidth(int col, int gridRow) const
{
    const QString text = model_->text(col, gridRow);
    if (text.isEmpty())
        return 0;
    const QFontMetrics metrics = gridRow == 0 ? horizontalHeader()->fontMetrics() : fontMetrics();
    return metrics.horizontalAdvance(text) + 2 * TextMargin;
}

// Column col is header section col − 1.
void StringGrid::fitColumn(int col, const QString &text)
{
    const int current = horizontalHeader()->sectionSize(col - 1);
    // A column of the usual width holds only texts that fit it: a new text
    // that fits too costs one measurement. Only a widened column, or one
    // about to widen, is measured in full.
    const QFontMetrics metrics = fontMetrics();
    // With a usual width of 40, a 30-pixel text needs 36 and returns here. A 38-pixel text (44)
    // triggers the full pass, and so does any write into a column that is already wider.
    if (current == usualWidth_ && metrics.horizontalAdvance(text) + 2 * TextMargin <= usualWidth_)
        return;
    fitColumn(col);
}

// Measures all 20 grid rows, the title included, and never goes below the usual width. The full
// pass lets a column narrow again once its widest text is replaced.
void StringGrid::fitColumn(int col)
{
    int widest = usualWidth_;
    for (int gridRow = 0; gridRow < RowCount; ++gridRow)
        widest = std::max(widest, textWidth(col, gridRow));
    // Resizing only on a real change avoids a relayout of the header.
    if (widest != horizontalHeader()->sectionSize(col - 1))
        horizontalHeader()->resizeSection(col - 1, widest);
}

QString StringGrid::cell(int col, int dataRow) const
{
    // Negative rows return empty, and the model returns empty for rows or columns past the grid.
    if (dataRow < 0)
        return {};
    return model_->text(col, dataRow + 1);
}

void StringGrid::setLabelColumnAutoExpand(bool expand)
{
    // Applies the new label width at once instead of waiting for the next resize.
    autoExpand_ = expand;
    updateGeometries();
}

bool StringGrid::labelColumnAutoExpand() const
{
    return autoExpand_;
}

int StringGrid::labelColumnWidth() const
{
    return verticalHeader()->width();
}

QString StringGrid::selectedText() const
{
    // Takes the bounding rectangle of every selected index, so the copied block is a full
    // rectangle of rows and columns.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {};
    int top = selected.first().row(), bottom = top;
    int left = selected.first().column(), right = left;
    for (const QModelIndex &index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }

    // View rows and columns are the grid's data rows and columns 1..19.
    QString text = title(0);
    // Converts view columns to grid columns (left + 1 .. right + 1). The first line starts with
    // the corner title, so each row label sits under it. Every line, the last included, ends in a
    // newline.
    for (int col = left + 1; col <= right + 1; ++col)
        text += u'\t' + title(col);
    text += u'\n';
    for (int dataRow = top; dataRow <= bottom; ++dataRow) {
        text += cell(0, dataRow);
        for (int col = left + 1; col <= right + 1; ++col)
            text += u'\t' + cell(col, dataRow);
        text += u'\n';
    }
    return text;
}

void StringGrid::copySelection()
{
    const QString text = selectedText();
    // With nothing selected the clipboard keeps what it had.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    // QKeySequence::Copy matches the platform's copy shortcut. Accepting the event stops it from
    // reaching the parent; all other keys go to the view for navigation.
    if (event == QKeySequence::Copy) {
        copySelection();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Viewport width minus the width of all data columns. At 900 pixels with a 1-pixel frame and no
// scroll bar, the viewport is 898; 19 columns of 40 take 760, which leaves 138. When the free
// width is less than the usual width, the usual width wins.
int StringGrid::expandedLabelWidth() const
{
    if (!autoExpand_)
        return usualWidth_;
    int inner = width() - 2 * frameWidth();
    if (verticalScrollBar()->isVisible())
        inner -= verticalScrollBar()->width();
    const int free = inner - horizontalHeader()->length();
    return std::max(usualWidth_, free);
}

void StringGrid::updateGeometries()
{
    // The flag stops a nested call made while this one runs from repeating the work.
    if (updatingGeometries_)
        return;
    updatingGeometries_ = true;
    const int labelWidth = expandedLabelWidth();
    // The width is set only when it differs, to avoid a needless relayout.
    if (verticalHeader()->width() != labelWidth || verticalHeader()->minimumWidth() != labelWidth)
        verticalHeader()->setFixedWidth(labelWidth);
    // The base class lays out the headers and scroll bars using the label width set just above.
    QTableView::updateGeometries();
    // Sits inside the frame over the top-left corner, as wide as the label column and as tall as
    // the title row. raise keeps it above the headers, which are also children of the grid.
    corner_->setGeometry(frameWidth(), frameWidth(), labelWidth, horizontalHeader()->height());
    corner_->raise();
    updatingGeometries_ = false;
}
