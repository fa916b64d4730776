/*
 * Runs TextLayout on a QPrinter. Surface implements TextSurface: it measures with font metrics at
 * the printer's resolution and draws through the device's painter, or, with no painter, only
 * counts pages. start builds the Surface and a TextLayout sized to the printer's width and height.
 * write and endLine forward to the layout, and close or abort tear both down. The order of calls
 * is open or openToCount, then fonts and text, then close or abort.
 */
#include "printing/textprintdevice.h"

#include "core/apperror.h"
#include "printing/printerpainter.h"
#include "printing/textlayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>

namespace {

// Marked for translation here and translated only when an error is thrown.
const char *const InvalidPrinter = QT_TRANSLATE_NOOP("Printing", "Printer selected is not valid");

// The font as it is drawn on the printer. A font given in pixels holds screen
// pixels; it becomes the same size in points, so that it prints as large as
// it shows.
QFont printerFont(const QFont &font, QPrinter &printer)
{
    QFont scaled(font, &printer);
    // A pixel-sized font becomes the same size in points at the screen's density: 16 px at 96 dpi
    // gives 12 pt. The density falls back to 96 without a screen.
    if (font.pointSizeF() <= 0 && font.pixelSize() > 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const double screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        scaled.setPointSizeF(font.pixelSize() * 72.0 / screenDpi);
    }
    return scaled;
}

} // namespace

// Measures in the current font, on the printer, and draws in the painter
// (none when the pages are only counted).
class TextPrintDevice::Surface : public TextSurface {
public:
    Surface(QPainter *painter, QPrinter &printer, std::function<void()> pageFinished)
        : painter_(painter), printer_(printer), pageFinished_(std::move(pageFinished)),
          metrics_(painter ? painter->font() : QFont(), &printer)
    {}

    void setFont(const PrintFont &font)
    {
        const QFont scaled = printerFont(font.font, printer_);
        if (painter_) {
            painter_->setFont(scaled);
            painter_->setPen(font.color);
        }
        // Metrics follow each font even when counting, so a counted layout breaks pages where the
        // printed one would.
        metrics_ = QFontMetricsF(scaled, &printer_);
    }

    double textWidth(const QString &text) const override { return metrics_.horizontalAdvance(text); }
    double characterHeight() const override { return metrics_.height(); }

    void drawText(double x, double y, const QString &text) override
    {
        if (painter_)
            painter_->drawText(QPointF(x, y + metrics_.ascent()), text);
    }

    void newPage() override
    {
        if (painter_ && !printer_.newPage())
            throw AppError(QCoreApplication::translate("Printing", InvalidPrinter).toStdString());
        // The count rises before the callback runs, so it is already raised if the callback
        // throws.
        ++pages;
        if (pageFinished_)
            pageFinished_();
    }

    int pages = 1;

private:
    QPainter *painter_;
    QPrinter &printer_;
    std::function<void()> pageFinished_;
    QFontMetricsF metrics_;
};

TextPrintDevice::TextPrintDevice() = default;

TextPrintDevice::~TextPrintDevice()
{
    if (isOpen())
        abort();
}

void TextPrintDevice::open(QPrinter &printer)
{
    start(printer, false);
}

void TextPrintDevice::openToCount(QPrinter &printer)
{
    start(printer, true);
}

void TextPrintDevice::start(QPrinter &printer, bool counting)
{
    // Reopening first closes the previous job, which may throw.
    if (isOpen())
        close();
    // Set before the painter begins, so the origin and the printer's width and height refer to the
    // printable area.
    printer.setFullPage(false); // the origin is the printable area's corner
    if (!counting && !beginOnPrinter(painter_, printer))
        throw AppError(QCoreApplication::translate("Printing", InvalidPrinter).toStdString());
    printer_ = &printer;
    counting_ = counting;
    // The callback is copied in here, so a later setPageFinished does not reach a job already
    // open.
    surface_ = std::make_unique<Surface>(counting ? nullptr : &painter_, printer, pageFinished_);
    layout_ = std::make_unique<TextLayout>(*surface_, printer.width(), printer.height());
}

void TextPrintDevice::setPageFinished(std::function<void()> pageFinished)
{
    pageFinished_ = std::move(pageFinished);
}

int TextPrintDevice::pageCount() const
{
    return surface_ ? surface_->pages : 0;
}

void TextPrintDevice::setFont(const PrintFont &font)
{
    surface_->setFont(font);
}

void TextPrintDevice::write(const QString &text, const PrintFont &font)
{
    setFont(font);
    layout_->write(text);
}

void TextPrintDevice::endLine()
{
    layout_->endLine();
}

void TextPrintDevice::close()
{
    // The layout goes first because it holds a reference to the surface.
    layout_.reset();
    surface_.reset();
    printer_ = nullptr;
    // A counting job never began the painter, so there is nothing to end.
    if (counting_)
        return;
    // A job that the printer fails to finish must not pass for printed.
    if (!painter_.end())
        throw AppError(QCoreApplication::translate("Printing", InvalidPrinter).toStdString());
}

void TextPrintDevice::abort()
{
    if (!isOpen())
        return;
    // printer_ is cleared before the printer is used, so the device reads as closed whatever the
    // printer does.
    QPrinter *printer = printer_;
    layout_.reset();
    surface_.reset();
    printer_ = nullptr;
    if (counting_)
        return;
    const bool aborted = printer->abort();
    painter_.end();
    // The painter is ended first; the file is then removed only when aborting failed and the
    // output went to a named PDF file.
    if (!aborted && printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        QFile::remove(printer->outputFileName());
}
