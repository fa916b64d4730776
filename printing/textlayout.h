#pragma once
// The page layout of the text printouts, kept apart from the painting so that
// it can be checked with any measure.
//
// The layout keeps the position X, Y (0, 0 is the top-left corner of the
// printable area, on every page) and H, the height of the line being built.
// - Writing a piece: a piece that would end beyond the page width is cut after
//   the last character that still fits; the part that fits is drawn at (X, Y),
//   H becomes its height plus 2 when H is less than its height, and X moves
//   right by its width. A cut piece ends the line and its rest continues at
//   the left edge of the next line, cut again if need be.
// - Ending a line: X returns to 0; Y moves down by H, or by the character
//   height of the current font when nothing was written on the line; when Y is
//   then greater than the page height less 2 * H a new page begins and Y
//   returns to 0; H returns to 0.
// There are no margins of its own: indentation and top space come from the
// text. A character height that is not positive (a font too large for the
// printer) raises an AppError instead of printing off the page.

#include <QString>

// What the layout needs of the page it fills. The font is the surface's
// business: measures are taken in the font it currently has.
class TextSurface {
public:
    virtual ~TextSurface() = default;
    virtual double textWidth(const QString &text) const = 0;
    virtual double characterHeight() const = 0;
    // Draws `text` with its top-left corner at (x, y).
    virtual void drawText(double x, double y, const QString &text) = 0;
    // Ends the page and begins the next; may raise an AppError.
    virtual void newPage() = 0;
};

class TextLayout {
public:
    TextLayout(TextSurface &surface, double pageWidth, double pageHeight);

    void write(const QString &text);
    void endLine();

    double x() const { return x_; }
    double y() const { return y_; }
    double lineHeight() const { return lineHeight_; }

private:
    // How many characters of `text`, from its start, fit between X and the
    // right edge.
    qsizetype fittingLength(const QString &text) const;
    void place(const QString &part, double width);

    TextSurface &surface_;
    double pageWidth_;
    double pageHeight_;
    double x_ = 0;
    double y_ = 0;
    double lineHeight_ = 0;
};
