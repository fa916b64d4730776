#include "ui/widgets/chartprint.h"

#include "core/apperror.h"
#include "printing/printerpainter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// Share of the printed page the picture fills, and where it is placed.
constexpr double PrintScale = 0.90;
constexpr double PrintXOffset = 0.05;
constexpr double PrintYOffset = 0.20;

// The busy cursor while a page is produced, restored however printing ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

QRectF printPlacement(QSizeF page, QSizeF picture)
{
    if (picture.isEmpty() || page.isEmpty())
        return {};
    const double scale = PrintScale * std::min(page.width() / picture.width(), page.height() / picture.height());
    const QSizeF size = picture * scale;
    const double x = std::min(PrintXOffset * page.width(), page.width() - size.width());
    const double y = std::min(PrintYOffset * page.height(), page.height() - size.height());
    return {QPointF(x, y), size};
}

void printPicture(QPrinter &printer, QSizeF picture, const std::function<void(QPainter &)> &paint)
{
    const BusyCursor busy;
    QPainter painter;
    if (!beginOnPrinter(painter, printer))
        throw AppError(QCoreApplication::translate("Printing", "Printer selected is not valid").toStdString());
    // The page is what the printer can print on: the printable area, or the
    // whole sheet when the printer is set to the full page.
    const QSizeF page(painter.device()->width(), painter.device()->height());
    const QRectF target = printPlacement(page, picture);
    if (!target.isEmpty()) {
        painter.translate(target.topLeft());
        painter.scale(target.width() / picture.width(), target.height() / picture.height());
        paint(painter);
    }
    painter.end();
}
