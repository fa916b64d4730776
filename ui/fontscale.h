#pragma once
// The classic windows are laid out in pixels for the program's 11-pixel
// font. Under a larger font (a desktop or accessibility setting) their
// places and sizes grow with it, so that every caption stays whole; at the
// program's own font nothing moves.

class QWidget;

// The program's font size, in pixels, that the fixed layouts are drawn for.
inline constexpr int DesignFontPixels = 11;

// The program's font size, in pixels, for the desktop's font (its size in
// pixels at the screen's logical resolution) and that resolution. An ordinary
// desktop font, up to 11 points at 96 dots per inch, gives the design font;
// a larger one, or a larger resolution (a desktop's text scaling), makes it
// larger in proportion, by the larger of the two, up to four times.
int programFontPixels(double desktopFontPixels, double logicalDpi);

// How much larger than the design font `widget`'s font is; 1 when it is not.
double fontScale(const QWidget *widget);

// Scales the fixed geometry of `window` and its named children (places,
// fixed sizes, and fonts set in pixels) by fontScale(window), or by less
// where the window would not fit the free area of the screen it opens on
// (its parent's): then the window's font is made smaller to match, though
// never below the design font. Call once, at the end of the window's
// construction.
void scaleForFont(QWidget *window);
