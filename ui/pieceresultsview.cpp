/*
 * Fills a message line and two tabbed, read-only tables from a piece and its optional result. The
 * constructor builds the label, the tabs and both tables once, and showResults rewrites all of
 * them on each call. Rows come from the piece report's cut list and results table, and the fill
 * helper converts them to Qt items cell by cell. With no result both tables are emptied and only
 * the message is left.
 */
#include "ui/pieceresultsview.h"

#include "core/piecereport.h"
#include "core/text.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Each table is read-only, selects whole rows and hides its row numbers. Tab moves focus out of
// the table rather than from cell to cell.
QTableWidget *newTable(const char *name, const QString &accessibleName)
{
    auto *table = new QTableWidget;
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setWordWrap(true);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

// clear() drops every item and header label, so fill replaces the table's contents rather than
// merging into them. An empty header with no rows leaves zero columns and zero rows. A row shorter
// than the header leaves its trailing cells without items.
void fill(QTableWidget *table, const std::vector<std::string> &header, const std::vector<std::vector<std::string>> &rows)
{
    table->clear();
    table->setColumnCount(static_cast<int>(header.size()));
    table->setRowCount(static_cast<int>(rows.size()));
    QStringList labels;
    for (const std::string &label : header)
        labels << QString::fromStdString(label);
    table->setHorizontalHeaderLabels(labels);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            table->setItem(static_cast<int>(r), static_cast<int>(c),
                           new QTableWidgetItem(QString::fromStdString(rows[r][c])));
}

} // namespace

PieceResultsView::PieceResultsView(QWidget *parent)
    : QWidget(parent), messageLabel_(new QLabel), tabs_(new QTabWidget),
      cutListTable_(newTable("cutListTable", tr("Cut list"))), resultsTable_(newTable("resultsTable", tr("Results")))
{
    messageLabel_->setObjectName("messageLabel");
    messageLabel_->setWordWrap(true);
    messageLabel_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    messageLabel_->setAccessibleName(tr("Message"));
    tabs_->setObjectName("resultTabs");
    tabs_->addTab(cutListTable_, tr("C&ut List"));
    tabs_->addTab(resultsTable_, tr("R&esults"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(messageLabel_);
    layout->addWidget(tabs_);
}

void PieceResultsView::showResults(const piece::Piece &piece, const std::optional<piece::PieceResult> &result,
                                   const QString &message)
{
    messageLabel_->setText(message);
    messageLabel_->setAccessibleDescription(message);
    // The label takes no space when there is nothing to say.
    messageLabel_->setVisible(!message.isEmpty());
    // Both tables are emptied so that numbers from an earlier, workable piece never stay beside a
    // message saying this one cannot be worked out.
    if (!result) {
        fill(cutListTable_, {}, {});
        fill(resultsTable_, {}, {});
        return;
    }
    std::vector<std::vector<std::string>> rows;
    for (const piece::CutListLine &line : piece::cutList(piece, *result)) {
        std::string answer = line.answer;
        // Each warning is appended to the answer cell after a space. For example, answer "ok" with
        // warnings "A" and "B" gives "ok A B".
        for (const std::string &warning : line.warnings)
            answer += " " + warning;
        rows.push_back({line.part, std::to_string(line.quantity), line.species, line.cut, line.width, line.thickness,
                        answer});
    }
    fill(cutListTable_,
         {coreText("PieceReport", "Part"), coreText("PieceReport", "Quantity"), coreText("PieceReport", "Species"),
          coreText("PieceReport", "Cut"), coreText("PieceReport", "Width to cut"), coreText("PieceReport", "Thickness"),
          coreText("PieceReport", "Answer")},
         rows);
    cutListTable_->resizeColumnsToContents();
    // Column 6 is Answer, the last of the seven headers. Stretching it gives it the remaining
    // width, and the wrapped text then sets the row heights, so the row resize must come after.
    cutListTable_->horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch);
    cutListTable_->resizeRowsToContents();
    // The results table brings its own header, so its column count follows the report rather than
    // a fixed list.
    const piece::ResultsTable table = piece::resultsTable(piece, *result);
    fill(resultsTable_, table.header, table.rows);
    resultsTable_->resizeColumnsToContents();
}
