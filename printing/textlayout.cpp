#include "printing/textlayout.h"

#include "core/apperror.h"

#include <QCoreApplication>

namespace {

// A line must move the position down, or every line of the printout would
// be drawn at the same place, above the page for a negative height (a font
// far too large for the printer measures so).
double checkedHeight(double height)
{
    if (!(height > 0))
        throw AppError(QCoreApplication::translate("Printing", "The font is too large to print").toStdString());
    return height;
}

} // namespace

TextLayout::TextLayout(TextSurface &surface, double pageWidth, double pageHeight)
    : surface_(surface), pageWidth_(pageWidth), pageHeight_(pageHeight)
{}

void TextLayout::write(const QString &text)
{
    QString rest = text;
    while (!rest.isEmpty()) {
        const double width = surface_.textWidth(rest);
        if (x_ + width <= pageWidth_) {
            place(rest, width);
            return;
        }
        const qsizetype fitting = fittingLength(rest);
        const QString part = rest.left(fitting);
        if (!part.isEmpty())
            place(part, surface_.textWidth(part));
        if (fitting == rest.size())
            return; // a single character wider than the page: nothing left over
        endLine();
        rest = rest.mid(fitting);
    }
}

void TextLayout::endLine()
{
    x_ = 0;
    y_ += lineHeight_ > 0 ? lineHeight_ : checkedHeight(surface_.characterHeight());
    if (y_ > pageHeight_ - 2 * lineHeight_) {
        surface_.newPage();
        y_ = 0;
    }
    lineHeight_ = 0;
}

qsizetype TextLayout::fittingLength(const QString &text) const
{
    // Binary search for the longest start that fits; widths grow with length.
    qsizetype low = 0;            // fits
    qsizetype high = text.size(); // does not fit (the caller checked)
    while (high - low > 1) {
        const qsizetype middle = (low + high) / 2;
        if (x_ + surface_.textWidth(text.left(middle)) <= pageWidth_)
            low = middle;
        else
            high = middle;
    }
    // Never split a character made of two UTF-16 units.
    if (low > 0 && text.at(low - 1).isHighSurrogate())
        --low;
    // At the left edge at least one character is taken, even on a page too
    // narrow for it; otherwise the text would never get printed and the
    // layout would end lines for ever.
    if (low == 0 && x_ == 0)
        low = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return low;
}

void TextLayout::place(const QString &part, double width)
{
    const double height = checkedHeight(surface_.characterHeight());
    surface_.drawText(x_, y_, part);
    if (lineHeight_ < height)
        lineHeight_ = height + 2;
    x_ += width;
}
