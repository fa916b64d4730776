#pragma once
// The classic windows are laid out in pixels for the program's 11-pixel
// font. Under a larger font (a desktop or accessibility setting) their
// places and sizes grow with it, so that every caption stays whole; at the
// program's own font nothing moves.

class QWidget;

// The program's font size, in pixels, that the fixed layouts are drawn for.
inline constexpr int DesignFontPixels = 11;

// How much larger than the design font `widget`'s font is; 1 when it is not.
double fontScale(const QWidget *widget);

// Scales the fixed geometry of `window` and its named children (places,
// fixed sizes, and fonts set in pixels) by fontScale(window). Call once, at
// the end of the window's construction.
void scaleForFont(QWidget *window);
