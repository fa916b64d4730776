#pragma once
// Printing of the x-y chart: the picture as on screen, on one page of one
// print job, scaled to fill most of the page and placed towards its top left.

#include <QRectF>
#include <QSizeF>

#include <functional>

class QPainter;
class QPrinter;

// Where a picture of `picture` size goes on a page of `page` size: its
// proportions kept, scaled so that it fills 90 % of the page in the limiting
// direction, 5 % of the page width from the left and 20 % of the page height
// from the top, an offset being reduced where the picture would otherwise run
// off the page.
QRectF printPlacement(QSizeF page, QSizeF picture);

// Prints one page holding what `paint` draws into the rectangle (0, 0,
// picture), scaled and placed as PrintPlacement says; line widths and font
// sizes scale with it. Shows the busy cursor meanwhile. Raises AppError when
// the printer cannot be opened.
void printPicture(QPrinter &printer, QSizeF picture, const std::function<void(QPainter &)> &paint);
