/*
 * Prints the planner report and an optional season chart on one portrait page. printShopCard tries
 * font sizes from 11 points down in half-point steps, calling layOutCard without drawing to
 * measure the card, until it fits or reaches 4 points. It then calls layOutCard once more with
 * drawing on. layOutCard moves a running y down the area: title, facts with a bold label column,
 * the states table, the answers, the chart and the small footer. Measuring and drawing share one
 * code path, so the painted card takes the height that was measured.
 */
#include "printing/shopcard.h"

#include "core/apperror.h"
#include "printing/printerpainter.h"
#include "printing/seasonchart.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QStringList>
#include <QTextOption>

#include <algorithm>

namespace {

QString toQString(const std::string &text)
{
    return QString::fromStdString(text);
}

// Converts each string in order; an empty vector gives an empty list.
QStringList cells(const std::vector<std::string> &texts)
{
    QStringList cells;
    for (const std::string &text : texts)
        cells << toQString(text);
    return cells;
}

// The share of the page's width a column of names may take; a longer name
// is shortened with an ellipsis.
constexpr qreal NameColumnShare = 0.3;
// The chart's height at the least, in lines of body text.
constexpr qreal MinChartLines = 12;

// Lays out the shop card at a font size of `points` in `area` and, with
// `draw`, paints it. Returns the height it takes with the chart at its
// least.
qreal layOutCard(QPainter &painter, const QRectF &area, const planner::Report &report, const SeasonChart *chart,
                 qreal points, bool draw)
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
    // Blocks are a gap apart; facts are separated by a third of it and answers by half of it.
    const qreal gap = bodyMetrics.height() * 0.6;
    const qreal columnGap = bodyMetrics.horizontalAdvance(QStringLiteral("MM"));

    qreal y = area.top();
    // Text wraps at word boundaries, and inside a word too long for a line.
    QTextOption wrapping(Qt::AlignLeft | Qt::AlignTop);
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Measures the wrapped height in a box a million units tall, so only the text bounds it. It
    // draws only when painting and returns the height without moving y; the caller adds it.
    auto text = [&](const QFont &font, const QString &line, qreal left, qreal width) {
        painter.setFont(font);
        const QRectF box = painter.boundingRect(QRectF(left, y, width, 1e6), line, wrapping);
        if (draw)
            painter.drawText(QRectF(left, y, width, box.height()), line, wrapping);
        return box.height();
    };
    // A single line whose height is one line of the font whatever the text, drawn top-aligned with
    // the given horizontal alignment.
    auto cell = [&](const QFont &font, const QString &line, qreal left, qreal width, int align) {
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        if (draw)
            painter.drawText(QRectF(left, y, width, metrics.height()), align | Qt::AlignTop, line);
        return metrics.height();
    };

    y += text(title, QObject::tr("Movement Planner: shop card"), area.left(), area.width()) + gap;

    const std::vector<planner::ReportLine> facts = planner::reportFacts(report);
    // The label column is as wide as the widest bold title plus a column gap, so every value
    // starts at the same x.
    qreal labelWidth = 0;
    for (const planner::ReportLine &fact : facts)
        labelWidth = std::max(labelWidth, boldMetrics.horizontalAdvance(toQString(fact.title)));
    labelWidth += columnGap;
    for (const planner::ReportLine &fact : facts) {
        const qreal labelHeight = cell(bold, toQString(fact.title), area.left(), labelWidth, Qt::AlignLeft);
        const qreal valueHeight = text(body, toQString(fact.text), area.left() + labelWidth, area.width() - labelWidth);
        // A fact takes the taller of its label and its wrapped value.
        y += std::max(labelHeight, valueHeight) + gap / 3;
    }
    y += gap;

    // The states table: each column as wide as its widest text, the names
    // and climates shortened to their share of the page.
    const QStringList header = cells(report.header);
    std::vector<QStringList> rows;
    for (const std::vector<std::string> &row : report.rows)
        rows.push_back(cells(row));
    // The header sets the column count: extra cells in a row are ignored, and missing ones read as
    // empty through value().
    const int columns = static_cast<int>(header.size());
    std::vector<qreal> widths(static_cast<std::size_t>(columns), 0);
    for (int column = 0; column < columns; ++column) {
        qreal &width = widths[static_cast<std::size_t>(column)];
        width = boldMetrics.horizontalAdvance(header[column]);
        for (const QStringList &row : rows)
            width = std::max(width, bodyMetrics.horizontalAdvance(row.value(column)));
        // Column 0 is capped at 0.3 of the width and column 1 at 0.24 (0.3 × 0.8); on a 2000-unit
        // area that gives 600 and 480.
        if (column <= 1)
            width = std::min(width, area.width() * NameColumnShare * (column == 0 ? 1.0 : 0.8));
    }
    qreal tableWidth = columnGap * (columns - 1);
    for (qreal width : widths)
        tableWidth += width;
    // A table wider than the page even after the caps makes the function report twice the page
    // height, so the font search keeps shrinking.
    const bool tableFits = tableWidth <= area.width();
    // Each cell is elided to its column's width. The first two columns are left-aligned and the
    // rest right-aligned, and the row advances y by its tallest cell.
    auto tableRow = [&](const QStringList &texts, const QFont &font) {
        const QFontMetricsF metrics(font, painter.device());
        qreal x = area.left();
        qreal height = 0;
        for (int column = 0; column < columns; ++column) {
            const qreal width = widths[static_cast<std::size_t>(column)];
            const QString shown = metrics.elidedText(texts.value(column), Qt::ElideRight, width);
            height = std::max(height, cell(font, shown, x, width, column <= 1 ? Qt::AlignLeft : Qt::AlignRight));
            x += width + columnGap;
        }
        y += height;
    };
    tableRow(header, bold);
    if (draw) {
        // A rule as thick on a 1200-dpi printer as in a 96-dpi PDF file.
        painter.setPen(QPen(Qt::black, std::max<qreal>(1, bodyMetrics.height() / 16)));
        // The rule sits one unit under the header and is no longer than the area is wide.
        painter.drawLine(QPointF(area.left(), y + 1), QPointF(area.left() + std::min(tableWidth, area.width()), y + 1));
    }
    y += gap / 3;
    for (const QStringList &row : rows)
        tableRow(row, body);
    y += gap;

    for (const planner::ReportLine &answer : planner::reportAnswers(report)) {
        y += cell(bold, toQString(answer.title), area.left(), area.width(), Qt::AlignLeft);
        y += text(body, toQString(answer.text), area.left(), area.width()) + gap / 2;
    }

    const QString footer =
        QObject::tr("Tarvello. Width moves with S = S_T·cos²θ + S_R·sin²θ (MacLean 1945, FPL report R1473); "
                    "moisture contents from the Wood Handbook's sorption equation. Fractions of an inch: clearances, "
                    "gaps and slots rounded up, widths to cut rounded down.");
    painter.setFont(small);
    // The footer is measured before the chart so that the chart can take the room left above it.
    const qreal footerHeight =
        painter.boundingRect(QRectF(area.left(), 0, area.width(), 1e6), footer, wrapping).height();

    // The chart takes the room left above the footer, within reason.
    const qreal minChart = chart ? bodyMetrics.height() * MinChartLines : 0;
    if (chart) {
        y += gap;
        // The room runs from y to the bottom, less the gap before the footer and the footer's
        // height.
        const qreal room = area.bottom() - y - gap - footerHeight;
        // The max keeps clamp's bounds ordered. With minChart 240 and width 2000, the height lies
        // between 240 and 1200; when room is under 240 it is 240.
        const qreal height = std::clamp(room, minChart, std::max(minChart, area.width() * 0.6));
        if (draw)
            paintSeasonChart(painter, QRectF(area.left(), y, area.width(), height), *chart, body,
                             {Qt::white, Qt::black, QColor(200, 200, 200), QColor(0, 90, 200), QColor(200, 90, 0)});
        // When measuring, the chart counts at its least, so the returned height tells whether the
        // card fits with the chart at its minimum.
        y += draw ? height : minChart;
    }
    y += gap;
    y += text(small, footer, area.left(), area.width());
    return tableFits ? y - area.top() : area.height() * 2;
}

} // namespace

void printShopCard(QPrinter &printer, const planner::Report &report, const SeasonChart *chart)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    // Throws AppError when the painter cannot begin on the printer.
    if (!beginOnPrinter(painter, printer))
        throw AppError(
            QCoreApplication::translate("Printing", "Operation not supported on selected printer").toStdString());
    // The area has the paint rectangle's size in device pixels at the printer's resolution, with
    // its origin at the painter's origin.
    const QRectF area(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // The largest type that fits the one page.
    qreal points = 11;
    while (points > 4 && layOutCard(painter, area, report, chart, points, false) > area.height())
        points -= 0.5;
    // When even 4.5 points overflowed, the loop has stopped at 4, and the card is drawn at that
    // size without a further check.
    layOutCard(painter, area, report, chart, points, true);
    painter.end();
}
