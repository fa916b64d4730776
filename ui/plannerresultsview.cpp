/*
 * Puts a planner report into the window's controls: the table, the four answer labels, the message
 * line, the chart and the result buttons. show() fills the table and the labels at once, and its
 * zero-interval single-shot timer redraws the chart later. clear() empties everything and redraws
 * the chart at once. showAnswer() keeps each label's accessible name in step with its text, so a
 * screen reader hears the answer or the label's caption.
 */
#include "ui/plannerresultsview.h"

#include "ui/handler.h"
#include "ui/widgets/seasonchartview.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// The label's first accessible name is stored as its "caption" property on the first call, and an
// empty answer puts it back.
void showAnswer(QLabel *label, const QString &title, const std::string &text)
{
    // A screen reader hears the answer itself; an empty one keeps the
    // label's caption.
    if (!label->property("caption").isValid())
        label->setProperty("caption", label->accessibleName());
    const QString shown = text.empty() ? QString() : title.arg(q(text));
    // An unchanged text returns early, so a screen reader is not sent a NameChanged event without
    // a change.
    if (label->text() == shown)
        return;
    label->setText(shown);
    label->setAccessibleName(shown.isEmpty() ? label->property("caption").toString() : shown);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

PlannerResultsView::PlannerResultsView(const PlannerResultsControls &controls, Dialogs &dialogs, QWidget *window,
                                       std::function<SeasonChart()> chart)
    : controls_(controls), chart_(std::move(chart))
{
    // Redrawing the chart takes far longer than the numbers: it follows once
    // the typing pauses for an event loop turn.
    chartTimer_.setSingleShot(true);
    // A zero interval fires once pending events are handled. Several show() calls in one turn
    // restart the timer and give one redraw.
    chartTimer_.setInterval(0);
    QObject::connect(&chartTimer_, &QTimer::timeout, window, guarded(dialogs, window, [this] { showChart(); }));
}

void PlannerResultsView::showMessage(const QString &note, const QStringList &problems)
{
    // Starting from the application's palette undoes an earlier red when the problems are gone.
    QPalette palette = QApplication::palette(controls_.messageLine);
    if (!problems.isEmpty()) {
        // A dark window background (lightness below 128) gets a lighter red that can still be
        // read.
        const bool dark = palette.color(QPalette::Window).lightness() < 128;
        palette.setColor(QPalette::WindowText, dark ? QColor(255, 120, 120) : QColor(170, 0, 0));
    }
    controls_.messageLine->setPalette(palette);
    // Without problems, the note (an extrapolation) or nothing.
    const QString text = problems.isEmpty() ? note : tr("Check: %1.").arg(problems.join("; "));
    if (text == controls_.messageLine->text())
        return;
    // The "%1" title passes the text through unchanged.
    showAnswer(controls_.messageLine, QStringLiteral("%1"), text.toStdString());
    // A fault found is said at once, wherever the focus is.
    if (!problems.isEmpty()) {
        QAccessibleEvent alert(controls_.messageLine, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

QString PlannerResultsView::messageText() const
{
    return controls_.messageLine->text();
}

void PlannerResultsView::clear()
{
    controls_.table->setRowCount(0);
    for (QLabel *label : {controls_.swingLabel, controls_.panelAnswerLabel, controls_.breadboardAnswerLabel,
                          controls_.openingAnswerLabel})
        showAnswer(label, QString(), {});
    // The chart is redrawn here directly, not through the timer, and showChart() stops any pending
    // redraw.
    showChart();
    for (QPushButton *button : controls_.resultButtons)
        button->setEnabled(false);
}

void PlannerResultsView::show(const planner::Report &report)
{
    QStringList header;
    for (const std::string &title : report.header)
        header << q(title);
    std::vector<QStringList> rows;
    for (const std::vector<std::string> &texts : report.rows) {
        QStringList &cells = rows.emplace_back();
        for (const std::string &text : texts)
            cells << q(text);
    }
    QTableWidget *table = controls_.table;
    // The header labels are set only when the column count changes.
    if (table->columnCount() != header.size()) {
        table->setColumnCount(static_cast<int>(header.size()));
        table->setHorizontalHeaderLabels(header);
    }
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const QStringList &cells = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < cells.size(); ++column) {
            QTableWidgetItem *item = table->item(row, column);
            // Items are created once and then reused, so each gets its alignment only at creation:
            // columns 0 and 1 are left-aligned, the rest right-aligned.
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(column <= 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                                   : Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(row, column, item);
            }
            item->setText(cells[column]);
        }
    }
    // Each column as wide as its longest text and a letter more. Measuring
    // one text per column keeps an update quick; asking every cell for its
    // size would take most of the update's time.
    const QFontMetrics metrics = table->fontMetrics();
    // The margin is twice the focus frame's margin, plus 12 pixels, plus the width of one 'M'.
    const int margin = 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 12 +
                       metrics.horizontalAdvance(QLatin1Char('M'));
    for (int column = 0; column < table->columnCount(); ++column) {
        QString longest;
        // "Longest" counts characters, not pixels, so only one text per column is measured.
        for (const QStringList &cells : rows)
            if (cells.value(column).size() > longest.size())
                longest = cells.value(column);
        const int width = std::max(table->horizontalHeader()->fontMetrics().horizontalAdvance(header.value(column)),
                                   metrics.horizontalAdvance(longest));
        // Only widths that differ are set, so an unchanged layout is not redone.
        if (table->columnWidth(column) != width + margin)
            table->setColumnWidth(column, width + margin);
    }
    showAnswer(controls_.swingLabel, tr("Seasonal swing: %1."), report.swing);
    showAnswer(controls_.panelAnswerLabel, tr("Panel in a groove: %1"), report.panel);
    showAnswer(controls_.breadboardAnswerLabel, tr("Breadboard end: %1"), report.breadboard);
    showAnswer(controls_.openingAnswerLabel, tr("Fit an opening: %1"), report.opening);
    chartTimer_.start();
    for (QPushButton *button : controls_.resultButtons)
        button->setEnabled(true);
}

void PlannerResultsView::showChart()
{
    // Stopping the timer cancels a redraw already queued when this is called directly.
    chartTimer_.stop();
    controls_.chart->setChart(chart_());
}
