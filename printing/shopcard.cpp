#include "shopcard.h"

#include "apperror.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

QString toQString(const std::string &text)
{
    return QString::fromStdString(text);
}

QStringList cells(const std::vector<std::string> &texts)
{
    QStringList cells;
    for (const std::string &text : texts)
        cells << toQString(text);
    return cells;
}

// Lays out the shop card at a font size of `points` in `area` and, with
// `draw`, paints it. Returns the height it takes, or infinity when the states
// table is wider than the page.
qreal layOutCard(QPainter &painter, const QRectF &area, const planner::Report &report, qreal points, bool draw)
{
    QFont body = QApplication::font();
    body.setPointSizeF(points);
    QFont bold = body;
    bold.setBold(true);
    QFont title = bold;
    title.setPointSizeF(points * 1.6);
    QFont small = body;
    small.setPointSizeF(points * 0.8);
    const QFontMetricsF bodyMetrics(body, painter.device());
    const QFontMetricsF boldMetrics(bold, painter.device());
    const qreal gap = bodyMetrics.height() * 0.6;
    const qreal columnGap = bodyMetrics.horizontalAdvance(QStringLiteral("MM"));

    qreal y = area.top();
    auto text = [&](const QFont &font, const QString &line, qreal left, qreal width, int flags) {
        painter.setFont(font);
        const QRectF box = painter.boundingRect(QRectF(left, y, width, 1e6), flags, line);
        if (draw)
            painter.drawText(QRectF(left, y, width, box.height()), flags, line);
        return box.height();
    };
    const int wrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

    y += text(title, QObject::tr("Movement Planner: shop card"), area.left(), area.width(), wrap) + gap;

    const std::vector<planner::ReportLine> facts = planner::reportFacts(report);
    qreal labelWidth = 0;
    for (const planner::ReportLine &fact : facts)
        labelWidth = std::max(labelWidth, boldMetrics.horizontalAdvance(toQString(fact.title)));
    labelWidth += columnGap;
    for (const planner::ReportLine &fact : facts) {
        const qreal labelHeight = text(bold, toQString(fact.title), area.left(), labelWidth, wrap);
        const qreal valueHeight =
            text(body, toQString(fact.text), area.left() + labelWidth, area.width() - labelWidth, wrap);
        y += std::max(labelHeight, valueHeight) + gap / 3;
    }
    y += gap;

    // The states table: each column as wide as its widest text.
    const QStringList header = cells(report.header);
    std::vector<QStringList> rows;
    for (const std::vector<std::string> &row : report.rows)
        rows.push_back(cells(row));
    const int columns = static_cast<int>(header.size());
    std::vector<qreal> widths(static_cast<std::size_t>(columns), 0);
    for (int column = 0; column < columns; ++column) {
        qreal &width = widths[static_cast<std::size_t>(column)];
        width = boldMetrics.horizontalAdvance(header[column]);
        for (const QStringList &row : rows)
            width = std::max(width, bodyMetrics.horizontalAdvance(row.value(column)));
    }
    qreal tableWidth = columnGap * (columns - 1);
    for (qreal width : widths)
        tableWidth += width;
    if (tableWidth > area.width())
        return std::numeric_limits<qreal>::infinity();
    auto tableRow = [&](const QStringList &cells, const QFont &font) {
        qreal x = area.left();
        qreal height = 0;
        for (int column = 0; column < columns; ++column) {
            const qreal width = widths[static_cast<std::size_t>(column)];
            const int align = (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
            height = std::max(height, text(font, cells.value(column), x, width, align));
            x += width + columnGap;
        }
        y += height;
    };
    tableRow(header, bold);
    if (draw)
        painter.drawLine(QPointF(area.left(), y + 1), QPointF(area.left() + tableWidth, y + 1));
    y += gap / 3;
    for (const QStringList &row : rows)
        tableRow(row, body);
    y += gap;

    for (const planner::ReportLine &answer : planner::reportAnswers(report)) {
        y += text(bold, toQString(answer.title), area.left(), area.width(), wrap);
        y += text(body, toQString(answer.text), area.left(), area.width(), wrap) + gap / 2;
    }
    y += gap;
    y += text(small,
              QObject::tr("Tarvello. Width moves with S = S_T·cos²θ + S_R·sin²θ (MacLean 1945, FPL report R1473); "
                          "moisture contents from the Wood Handbook's sorption equation."),
              area.left(), area.width(), wrap);
    return y - area.top();
}

} // namespace

void printShopCard(QPrinter &printer, const planner::Report &report)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        throw AppError("Operation not supported on selected printer");
    const QRectF area(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // The largest type that fits the one page.
    qreal points = 10;
    while (points > 4 && layOutCard(painter, area, report, points, false) > area.height())
        points -= 0.5;
    layOutCard(painter, area, report, points, true);
    painter.end();
}
