/*
 * Qt Test cases for StringGrid, a grid of ColCount columns by DataRowCount data rows with a title
 * over each column. Column 0's cells act as row labels in the view's vertical header, and the
 * titles of the other columns fill the horizontal header, so view column c shows grid column c +
 * 1. fillWithAddresses writes each cell's own address into it, so any misplaced or lost text shows
 * up in a comparison. initTestCase sets the shared grid test font once; the fixed pixel sizes
 * compared below (40-wide columns, 17-high rows, an 18-high title row) are checked under it. Other
 * tests cover scaling with the font, widening to text, scrolling with fixed headers and copying a
 * selection to the clipboard.
 */
#include "gridsupport.h"
#include "ui/fontscale.h"
#include "ui/widgets/stringgrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTest>

#include <cmath>

namespace {

// Fills every title and cell with its own address, "c<col>r<dataRow>".
void fillWithAddresses(StringGrid &grid)
{
    for (int col = 0; col < StringGrid::ColCount; ++col) {
        // Titles are written as "t<col>", so the header checks can tell titles from cells.
        grid.setTitle(col, QString("t%1").arg(col));
        for (int row = 0; row < StringGrid::DataRowCount; ++row)
            grid.setCell(col, row, QString("c%1r%2").arg(col).arg(row));
    }
}

} // namespace

class TestStringGrid : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useGridTestFont(); }

    void keepsTitlesAndCells()
    {
        StringGrid grid;
        fillWithAddresses(grid);
        for (int col = 0; col < StringGrid::ColCount; ++col) {
            QCOMPARE(grid.title(col), QString("t%1").arg(col));
            for (int row = 0; row < StringGrid::DataRowCount; ++row)
                QCOMPARE(grid.cell(col, row), QString("c%1r%2").arg(col).arg(row));
        }
        // Replacing a text leaves its neighbours alone.
        grid.setCell(5, 7, "-0.013");
        // Cell (5, 7) and title 5 are replaced, then their neighbours in the same column and row
        // are checked.
        grid.setTitle(5, "25%");
        QCOMPARE(grid.cell(5, 7), QString("-0.013"));
        QCOMPARE(grid.title(5), QString("25%"));
        QCOMPARE(grid.cell(5, 6), QString("c5r6"));
        QCOMPARE(grid.cell(4, 7), QString("c4r7"));
        QCOMPARE(grid.title(4), QString("t4"));
    }

    // What the view shows is what was set: titles of columns 1..19 in the
    // title row, row labels beside the data rows, cells centred.
    void showsTexts()
    {
        StringGrid grid;
        fillWithAddresses(grid);
        QAbstractItemModel *model = grid.model();
        // Column 0 lives in the vertical header, so the model has one column fewer than the grid.
        QCOMPARE(model->columnCount(), StringGrid::ColCount - 1);
        QCOMPARE(model->rowCount(), StringGrid::DataRowCount);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("t1"));
        QCOMPARE(model->headerData(18, Qt::Horizontal).toString(), QString("t19"));
        QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QString("c0r0"));
        QCOMPARE(model->headerData(18, Qt::Vertical).toString(), QString("c0r18"));
        // View index (2, 3) is data row 2 of grid column 4.
        QCOMPARE(model->index(2, 3).data().toString(), QString("c4r2"));
        QCOMPARE(model->index(2, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        // Cells can only be changed through setCell, not edited in the view.
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
    }

    void outsideAddressesAreIgnored_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("dataRow");
        QTest::newRow("column -1") << -1 << 0;
        QTest::newRow("column 20") << 20 << 0;
        // Row -1 would be the title row, which setCell must not reach; titles go through setTitle
        // only.
        QTest::newRow("row -1 (the title row)") << 1 << -1;
        QTest::newRow("row -2 (above the titles)") << 1 << -2;
        QTest::newRow("row 19") << 1 << 19;
    }

    void outsideAddressesAreIgnored()
    {
        QFETCH(int, col);
        QFETCH(int, dataRow);
        StringGrid grid;
        fillWithAddresses(grid);
        grid.setCell(col, dataRow, "x");
        // Reading outside the grid returns an empty string.
        QCOMPARE(grid.cell(col, dataRow), QString());
        // The far corner, the titles and the last column keep their addresses, so the ignored
        // write landed nowhere.
        QCOMPARE(grid.cell(1, 18), QString("c1r18"));
        QCOMPARE(grid.title(1), QString("t1"));
        QCOMPARE(grid.cell(19, 0), QString("c19r0"));
    }

    void geometry_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("autoExpand");
        QTest::addColumn<int>("labelWidth"); // -1: the free width

        QTest::newRow("narrow, fixed") << 729 << 201 << false << 40;
        // At 729 pixels the nineteen 40-pixel columns already take 760, leaving no free width, so
        // auto-expand keeps the label column at 40.
        QTest::newRow("narrow, auto-expand stays at 40") << 729 << 201 << true << 40;
        QTest::newRow("wide, fixed") << 1000 << 400 << false << 40;
        // At 1000 pixels with frame width f, the label column takes 1000 - 2f - 760 = 240 - 2f.
        QTest::newRow("wide, auto-expand takes the free width") << 1000 << 400 << true << -1;
    }

    void geometry()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, autoExpand);
        QFETCH(int, labelWidth);

        QWidget window;
        StringGrid grid(&window);
        grid.setLabelColumnAutoExpand(autoExpand);
        grid.setGeometry(0, 0, width, height);
        window.resize(width, height);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Data columns stay 40 wide in all four cases; only the label column varies.
        for (int col = 0; col < StringGrid::ColCount - 1; ++col)
            QCOMPARE(grid.columnWidth(col), 40);
        for (int row = 0; row < StringGrid::DataRowCount; ++row)
            QCOMPARE(grid.rowHeight(row), 17);
        QCOMPARE(grid.horizontalHeader()->height(), 18);

        if (labelWidth < 0) // 1000 wide, all 341 pixels of rows fit: no scroll bar
            labelWidth = width - 2 * grid.frameWidth() - 19 * 40;
        QCOMPARE(grid.labelColumnWidth(), labelWidth);
        // The first data column starts right after the label column.
        QCOMPARE(grid.viewport()->geometry().left(), grid.frameWidth() + labelWidth);
        // The cells start just below the 18-pixel title row.
        QCOMPARE(grid.viewport()->geometry().top(), grid.frameWidth() + 18);
    }

    // Under a larger font every size grows in proportion, a widened column
    // stays as wide as its text, and the program's font brings back the
    // design sizes exactly.
    void sizesFollowTheFont_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::newRow("16 pixels") << 16;
        QTest::newRow("22 pixels") << 22;
    }

    void sizesFollowTheFont()
    {
        QFETCH(int, pixels);
        QWidget window;
        StringGrid grid(&window);
        fillWithAddresses(grid);
        const QString wide = "-107.591";
        grid.setCell(3, 5, wide);
        grid.setGeometry(0, 0, 1000, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QFont font = window.font();
        // Kept so the program's size can be restored at the end.
        const int programPixels = font.pixelSize();
        font.setPixelSize(pixels);
        window.setFont(font);
        // fontScale measures the grid against the program's font; a larger pixel size must give a
        // ratio above 1.
        const double scale = fontScale(&grid);
        QVERIFY(scale > 1);
        // Design sizes are scaled and rounded to the nearest pixel, e.g. 40 × 1.5 = 60.
        auto scaled = [scale](int size) { return static_cast<int>(std::lround(size * scale)); };
        QCOMPARE(grid.columnWidth(0), scaled(40));
        const int widened = grid.columnWidth(2);
        // The column holding "-107.591" stays wider than that text under the larger font.
        QVERIFY(widened > grid.fontMetrics().horizontalAdvance(wide));
        for (int row = 0; row < StringGrid::DataRowCount; ++row)
            QCOMPARE(grid.rowHeight(row), scaled(17));
        QCOMPARE(grid.horizontalHeader()->height(), scaled(18));
        QCOMPARE(grid.labelColumnWidth(), scaled(40));
        // The title row uses a font of the same height as the cells.
        QCOMPARE(grid.horizontalHeader()->fontMetrics().height(), grid.fontMetrics().height());

        font.setPixelSize(programPixels);
        window.setFont(font);
        // Back at the program's size, the design sizes return exactly, and the widened column
        // shrinks while still fitting its text.
        QCOMPARE(grid.columnWidth(0), 40);
        QVERIFY(grid.columnWidth(2) > grid.fontMetrics().horizontalAdvance(wide));
        QVERIFY(grid.columnWidth(2) < widened);
        QCOMPARE(grid.rowHeight(0), 17);
        QCOMPARE(grid.horizontalHeader()->height(), 18);
        QCOMPARE(grid.labelColumnWidth(), 40);
    }

    // A column widens to its widest text, so that a long number keeps its
    // sign and digits, and narrows back when the text is gone.
    void columnsWidenToTheirText()
    {
        StringGrid grid;
        // The grid is never shown; widths are compared without a window.
        grid.resize(729, 201);
        const QString wide = "-107.591";
        grid.setCell(3, 5, wide);
        const int need = grid.fontMetrics().horizontalAdvance(wide);
        // On failure the message prints the actual width.
        QVERIFY2(grid.columnWidth(2) > need, qPrintable(QString::number(grid.columnWidth(2))));
        // Column 1 holds no long text and keeps its design width.
        QCOMPARE(grid.columnWidth(1), 40);
        grid.setCell(3, 5, "-0.001");
        // A shorter text narrows the column back to exactly 40.
        QCOMPARE(grid.columnWidth(2), 40);
        grid.setTitle(4, "a very long title");
        // A long title widens its column too, measured with the header's font.
        QVERIFY(grid.columnWidth(3) > grid.horizontalHeader()->fontMetrics().horizontalAdvance("a very long title"));
    }

    // The title row and the label column stay in view while the cells scroll.
    void headersStayWhenScrolled()
    {
        QWidget window;
        StringGrid grid(&window);
        fillWithAddresses(grid);
        // 300 by 150 is too small for all cells, so both scroll bars move.
        grid.setGeometry(0, 0, 300, 150);
        window.resize(300, 150);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        grid.scrollTo(grid.model()->index(18, 18));
        QVERIFY(grid.horizontalScrollBar()->value() > 0);
        QVERIFY(grid.verticalScrollBar()->value() > 0);
        QVERIFY(grid.horizontalHeader()->isVisible());
        QVERIFY(grid.verticalHeader()->isVisible());
        // The headers stay at the frame's edge instead of scrolling with the cells.
        QCOMPARE(grid.horizontalHeader()->geometry().top(), grid.frameWidth());
        QCOMPARE(grid.verticalHeader()->geometry().left(), grid.frameWidth());
    }

    void copiesSelection_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("expected");

        // Rows and columns of the view: data rows, and grid columns less one.
        QTest::newRow("one cell") << 0 << 0 << 0 << 0 << "t0\tt1\nc0r0\tc1r0\n";
        // View columns 4 and 5 are grid columns 5 and 6, hence t5 and t6.
        QTest::newRow("block") << 3 << 4 << 4 << 5 << "t0\tt5\tt6\nc0r3\tc5r3\tc6r3\nc0r4\tc5r4\tc6r4\n";
        QTest::newRow("last corner") << 18 << 18 << 18 << 18 << "t0\tt19\nc0r18\tc19r18\n";
    }

    void copiesSelection()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, bottom);
        QFETCH(int, right);
        QFETCH(QString, expected);

        StringGrid grid;
        fillWithAddresses(grid);
        // A known text shows whether the copy replaced the clipboard.
        QApplication::clipboard()->setText("before");
        grid.selectionModel()->select(
            QItemSelection(grid.model()->index(top, left), grid.model()->index(bottom, right)),
            QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    void copyWithoutSelectionKeepsClipboard()
    {
        StringGrid grid;
        fillWithAddresses(grid);
        QApplication::clipboard()->setText("before");
        // With nothing selected, Ctrl+C must leave the clipboard's text as it was.
        grid.selectionModel()->clearSelection();
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("before"));
    }
};

QTEST_MAIN(TestStringGrid)
#include "tst_stringgrid.moc"
