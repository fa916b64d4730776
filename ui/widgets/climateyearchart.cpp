/*
 * Draws a climate log's year as a widget. setYear and setBoard store the points and the board,
 * derive the board's width at each point's smoothed moisture content, refresh the accessible
 * description and schedule a repaint. paintEvent lays out one or two panels over a shared time
 * axis and scales each panel with ticksFor. It then draws the reading band, the smoothed line and
 * the made-at levels, and labels the months below the lowest panel. Colours follow the widget
 * palette, switching to lighter tones when the base colour is dark, and the month labels actually
 * drawn are kept for shownMonthLabels.
 */
#include "ui/widgets/climateyearchart.h"

#include "core/climatelogtime.h"
#include "core/planner.h"
#include "core/numberformat.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using climatelog::ChartPoint;

namespace {

// A tick step of 1, 2 or 5 times a power of ten giving at most `intervals`
// intervals over [low, high], and the range widened to whole steps.
struct Ticks {
    // low and high are whole multiples of step, so every grid line from low to high falls on a
    // round value.
    double low, high, step;
};

// Example: 8.3 to 14.7 over 5 intervals gives a rough step of 1.28 and power 1; the first factor
// reaching 1.28 is 2, so the range becomes 8 to 16 in steps of 2.
Ticks ticksFor(double low, double high, int intervals)
{
    // When high does not exceed low, as with one repeated value, each end moves out by 0.5 so that
    // the range becomes one unit wide and rough is not zero.
    if (!(high > low)) {
        low -= 0.5;
        high += 0.5;
    }
    const double rough = (high - low) / intervals;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    // Since power is at most rough and 10 times power exceeds it, the factor 10 always satisfies
    // the test and the loop always sets a step.
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

QString number(double value, int decimals)
{
    return QString::fromStdString(formatPlain(value, decimals));
}

} // namespace

// The Base role with auto-fill has Qt clear the widget to the palette's base colour before each
// paintEvent, which then draws no background of its own.
ClimateYearChart::ClimateYearChart(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Chart of the year's moisture content and board width"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// The current board is applied again so that widths_ is recomputed for the new points and the
// description and picture follow; points_ must be replaced first.
void ClimateYearChart::setYear(std::vector<ChartPoint> points)
{
    points_ = std::move(points);
    setBoard(board_);
}

// widths_ is cleared first so that without a board the width panel disappears; with one, widths
// come from each point's smoothed EMC in point order, and paintEvent pairs widths_[i] with
// points_[i].
void ClimateYearChart::setBoard(std::optional<Board> board)
{
    board_ = board;
    widths_.clear();
    if (board_) {
        std::vector<float> moistureContents;
        moistureContents.reserve(points_.size());
        for (const ChartPoint &point : points_)
            moistureContents.push_back(point.smoothedEmc);
        widths_ = planner::widthsAt(board_->madeAtWidth, board_->madeAtEmc, board_->shrinkage, moistureContents);
    }
    describe();
    update();
}

void ClimateYearChart::describe()
{
    if (points_.empty()) {
        setAccessibleDescription(tr("No climate log read."));
        return;
    }
    // minmax_element returns the first smallest and the last largest value, so on ties the
    // earliest driest and the latest wettest dates are named.
    const auto [driest, wettest] =
        std::minmax_element(points_.begin(), points_.end(),
                            [](const ChartPoint &a, const ChartPoint &b) { return a.smoothedEmc < b.smoothedEmc; });
    QString text =
        tr("From %1 to %2. Smoothed moisture content from %3 % around %4 to %5 % around %6.")
            .arg(QString::fromStdString(climatelog::formatDate(points_.front().time)),
                 QString::fromStdString(climatelog::formatDate(points_.back().time)), number(driest->smoothedEmc, 2),
                 QString::fromStdString(climatelog::formatDate(driest->time)), number(wettest->smoothedEmc, 2),
                 QString::fromStdString(climatelog::formatDate(wettest->time)));
    // The width sentence is added only when widths were computed for a board.
    if (board_ && !widths_.empty()) {
        const auto [narrow, wide] = std::minmax_element(widths_.begin(), widths_.end());
        text += tr(" Made at %1 % moisture content; board width from %2 to %3 %4.")
                    .arg(number(board_->madeAtEmc, 2), number(*narrow, 3), number(*wide, 3), board_->unit);
    }
    setAccessibleDescription(text);
}

void ClimateYearChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colours = palette();
    const QColor ink = colours.color(QPalette::Text);
    // A base colour with lightness below 128 out of 255 counts as dark, and the lighter variant of
    // each series colour is used on it.
    const bool dark = colours.color(QPalette::Base).lightness() < 128;
    const QColor emcColour = dark ? QColor(110, 170, 255) : QColor(20, 80, 180);
    const QColor widthColour = dark ? QColor(255, 170, 90) : QColor(180, 80, 0);
    const QColor madeAtColour = dark ? QColor(130, 220, 130) : QColor(0, 120, 0);
    QColor band = emcColour;
    // The band is the EMC colour at alpha 60 of 255, so it stays faint under the smoothed line.
    band.setAlpha(60);
    const QFontMetrics metrics = fontMetrics();
    // Cleared before any early return, so an empty log or too small a widget leaves no labels
    // recorded.
    shownLabels_.clear();

    if (points_.empty()) {
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignCenter, tr("No climate log read"));
        return;
    }

    const int lineHeight = metrics.height();
    // The left margin fits a tick label as wide as "000.000" plus 12 px; top and bottom each leave
    // one text line, for the panel title and for the month labels.
    const int left = metrics.horizontalAdvance(QStringLiteral("000.000")) + 12;
    const int right = width() - 12;
    const int top = lineHeight + 6;
    const int bottom = height() - lineHeight - 8;
    const bool withWidth = !widths_.empty();
    const int gap = lineHeight + 10;
    // With a width panel, the EMC panel takes three fifths of the height left after the gap, which
    // holds the width panel's title; e.g. top 20, bottom 280 and gap 24 give emcBottom 20 + 236 *
    // 3 / 5 = 161.
    const int emcBottom = withWidth ? top + (bottom - top - gap) * 3 / 5 : bottom;
    const QRect emcArea(QPoint(left, top), QPoint(right, emcBottom));
    const QRect widthArea(QPoint(left, emcBottom + gap), QPoint(right, bottom));
    // Only the background shows when the EMC panel would be under 20 px in either direction.
    if (emcArea.width() < 20 || emcArea.height() < 20)
        return;

    const double first = static_cast<double>(points_.front().time);
    // last is kept at least one second past first, so xAt never divides by zero when the log has
    // one point or all points share a time.
    const double last = std::max(static_cast<double>(points_.back().time), first + 1);
    auto xAt = [&](double time) { return left + (time - first) / (last - first) * (right - left); };

    // Moisture content axis.
    double low = points_.front().lowestEmc, high = points_.front().highestEmc;
    // The EMC range spans every point's lowest and highest reading and, with a board, the made-at
    // level, so the dashed line falls inside the panel.
    for (const ChartPoint &point : points_) {
        low = std::min<double>(low, point.lowestEmc);
        high = std::max<double>(high, point.highestEmc);
    }
    if (board_) {
        low = std::min<double>(low, board_->madeAtEmc);
        high = std::max<double>(high, board_->madeAtEmc);
    }
    // Draws one panel's dotted grid, the right-aligned tick labels in the left margin, the frame
    // and the title above it, and returns that panel's value-to-y mapping; yAt copies area and
    // ticks, so it stays valid after drawPanel returns.
    auto drawPanel = [&](const QRect &area, Ticks ticks, const QString &title, int decimals) {
        auto yAt = [area, ticks](double value) {
            return area.bottom() - (value - ticks.low) / (ticks.high - ticks.low) * area.height();
        };
        // Pen width 0 draws a cosmetic line, one device pixel wide whatever the transform.
        painter.setPen(QPen(colours.color(QPalette::Mid), 0, Qt::DotLine));
        // The half-step allowance keeps the top tick when repeated addition of step drifts just
        // past ticks.high.
        for (double value = ticks.low; value <= ticks.high + ticks.step / 2; value += ticks.step) {
            const double y = yAt(value);
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        }
        painter.setPen(ink);
        for (double value = ticks.low; value <= ticks.high + ticks.step / 2; value += ticks.step) {
            const double y = yAt(value);
            painter.drawText(QRectF(0, y - lineHeight / 2.0, area.left() - 6, lineHeight),
                             Qt::AlignRight | Qt::AlignVCenter, number(value, decimals));
        }
        painter.drawRect(area);
        painter.drawText(QRect(area.left(), area.top() - lineHeight - 3, area.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignBottom, title);
        return yAt;
    };

    const Ticks emcTicks = ticksFor(low, high, 5);
    // Decimals follow the step: 0.5 gets one, 0.05 gets two, and a step of 1 or more gets none.
    const int emcDecimals = emcTicks.step < 1 ? (emcTicks.step < 0.1 ? 2 : 1) : 0;
    const auto emcY =
        drawPanel(emcArea, emcTicks, tr("Moisture content (%): each reading faintly, smoothed as a line"), emcDecimals);
    painter.save();
    // Everything drawn until restore is clipped to the EMC panel, the made-at caption included.
    painter.setClipRect(emcArea);
    QPainterPath bandPath;
    // The band runs forward along each point's highest EMC and back along the lowest, closing into
    // one polygon between them.
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const QPointF point(xAt(static_cast<double>(points_[i].time)), emcY(points_[i].highestEmc));
        i == 0 ? bandPath.moveTo(point) : bandPath.lineTo(point);
    }
    for (std::size_t i = points_.size(); i-- > 0;)
        bandPath.lineTo(xAt(static_cast<double>(points_[i].time)), emcY(points_[i].lowestEmc));
    bandPath.closeSubpath();
    painter.fillPath(bandPath, band);
    QPainterPath smoothed;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const QPointF point(xAt(static_cast<double>(points_[i].time)), emcY(points_[i].smoothedEmc));
        i == 0 ? smoothed.moveTo(point) : smoothed.lineTo(point);
    }
    painter.setPen(QPen(emcColour, 2));
    painter.drawPath(smoothed);
    if (board_) {
        painter.setPen(QPen(madeAtColour, 1.5, Qt::DashLine));
        const double y = emcY(board_->madeAtEmc);
        painter.drawLine(QPointF(emcArea.left(), y), QPointF(emcArea.right(), y));
        // The caption sits right-aligned just above the dashed line.
        painter.drawText(QRectF(emcArea.left() + 4, y - lineHeight - 1, emcArea.width() - 8, lineHeight),
                         Qt::AlignRight | Qt::AlignBottom, tr("made at %1 %").arg(number(board_->madeAtEmc, 2)));
    }
    painter.restore();

    if (withWidth) {
        double narrow = *std::min_element(widths_.begin(), widths_.end());
        double wide = *std::max_element(widths_.begin(), widths_.end());
        // The width range includes the made-at width so that its dashed line stays inside the
        // panel.
        narrow = std::min<double>(narrow, board_->madeAtWidth);
        wide = std::max<double>(wide, board_->madeAtWidth);
        const Ticks widthTicks = ticksFor(narrow, wide, 3);
        // Enough decimals to show the step: 0.2 gives ceil(0.70) = 1, 0.05 gives 2, and 2 gives a
        // negative value clamped to 0.
        const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(widthTicks.step))), 0, 4);
        const auto widthY = drawPanel(widthArea, widthTicks, tr("Board width (%1)").arg(board_->unit), decimals);
        painter.save();
        painter.setClipRect(widthArea);
        QPainterPath path;
        for (std::size_t i = 0; i < widths_.size(); ++i) {
            // Each width is placed at the time of the point with the same index.
            const QPointF point(xAt(static_cast<double>(points_[i].time)), widthY(widths_[i]));
            i == 0 ? path.moveTo(point) : path.lineTo(point);
        }
        painter.setPen(QPen(widthColour, 2));
        painter.drawPath(path);
        painter.setPen(QPen(madeAtColour, 1.5, Qt::DashLine));
        const double y = widthY(board_->madeAtWidth);
        painter.drawLine(QPointF(widthArea.left(), y), QPointF(widthArea.right(), y));
        painter.restore();
    }

    // The date axis: a mark at the start of each month, its name centred
    // over the month's part of the axis in the longest form that fits.
    const QRect axisArea = withWidth ? widthArea : emcArea;
    // Months are walked from the first day of the first point's month, and each entry's start and
    // end are clipped to the log's span, so the first and last months may be partial.
    climatelog::CivilDate month = climatelog::dateOf(points_.front().time);
    month.day = 1;
    struct Month {
        double start, end;
        int number, year;
    };
    std::vector<Month> months;
    // guard ends the walk after 1200 months whatever the dates.
    for (int guard = 0; guard < 1200; ++guard) {
        // Times are in seconds: day counts from daysFromCivil are multiplied by 86400.
        const double start = static_cast<double>(climatelog::daysFromCivil(month.year, month.month, 1) * 86400);
        // December wraps to January of the next year, since 12 % 12 + 1 = 1.
        const int nextMonth = month.month % 12 + 1;
        const int nextYear = month.year + (month.month == 12 ? 1 : 0);
        const double end = static_cast<double>(climatelog::daysFromCivil(nextYear, nextMonth, 1) * 86400);
        months.push_back({std::max(start, first), std::min(end, last), month.month, month.year});
        // The walk stops with the month that reaches last.
        if (end >= last)
            break;
        month = {nextYear, nextMonth, 1};
    }
    const QLocale locale = this->locale();
    // The narrow form is the short name's first letter: some locales give
    // the month's number there.
    auto name = [&locale](int number, QLocale::FormatType format) {
        return format == QLocale::NarrowFormat ? locale.monthName(number, QLocale::ShortFormat).left(1)
                                               : locale.monthName(number, format);
    };
    // A form fits when each month's name plus 6 px fits across that month's stretch of axis; the
    // 20-day test below decides which months count as cut short.
    auto fits = [&](QLocale::FormatType format) {
        return std::all_of(months.begin(), months.end(), [&](const Month &m) {
            return metrics.horizontalAdvance(name(m.number, format)) + 6 <= xAt(m.end) - xAt(m.start) ||
                   m.end - m.start < 86400 * 20; // a month cut short at either end need not fit
        });
    };
    // The longest form that fits every month is used; the narrow form is the fallback and is not
    // checked.
    const QLocale::FormatType format = fits(QLocale::LongFormat)    ? QLocale::LongFormat
                                       : fits(QLocale::ShortFormat) ? QLocale::ShortFormat
                                                                    : QLocale::NarrowFormat;
    painter.setPen(ink);
    double lastRight = -1e9;
    for (const Month &m : months) {
        const double x = xAt(m.start);
        // No mark is drawn for a month starting at first, which lies on the panel's left edge.
        if (m.start > first)
            painter.drawLine(QPointF(x, axisArea.bottom()), QPointF(x, axisArea.bottom() + 4));
        QString label = name(m.number, format);
        // January and the first month shown carry the year, except in the narrow form.
        if (m.number == 1 || &m == &months.front())
            label += format == QLocale::NarrowFormat ? QString() : QStringLiteral(" %1").arg(m.year);
        const double textWidth = metrics.horizontalAdvance(label);
        const double centre = (xAt(m.start) + xAt(m.end)) / 2;
        // The label is centred on its month, then held within the widget's width.
        const double labelLeft = std::clamp(centre - textWidth / 2, 0.0, width() - textWidth);
        // lastRight starts far to the left, so the first label is drawn; each later label starting
        // within 4 px of the previous label's right end is skipped.
        if (labelLeft < lastRight + 4)
            continue; // it would touch the label before it
        painter.drawText(QRectF(labelLeft, axisArea.bottom() + 5, textWidth + 1, lineHeight), Qt::AlignLeft, label);
        // Only labels actually drawn are recorded here, for shownMonthLabels.
        shownLabels_ << label;
        lastRight = labelLeft + textWidth;
    }
}
