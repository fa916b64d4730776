#include "printing/textprintdevice.h"

#include "core/apperror.h"
#include "printing/textlayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>

namespace {

const char *const InvalidPrinter = QT_TRANSLATE_NOOP("Printing", "Printer selected is not valid");

// The font as it is drawn on the printer. A font given in pixels holds screen
// pixels; it becomes the same size in points, so that it prints as large as
// it shows.
QFont printerFont(const QFont &font, QPrinter &printer)
{
    QFont scaled(font, &printer);
    if (font.pointSizeF() <= 0 && font.pixelSize() > 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const double screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        scaled.setPointSizeF(font.pixelSize() * 72.0 / screenDpi);
    }
    return scaled;
}

} // namespace

// Measures and draws in the painter's current font.
class TextPrintDevice::Surface : public TextSurface {
public:
    Surface(QPainter &painter, QPrinter &printer)
        : painter_(painter), printer_(printer), metrics_(painter.font(), &printer)
    {}

    void setFont(const PrintFont &font)
    {
        const QFont scaled = printerFont(font.font, printer_);
        painter_.setFont(scaled);
        painter_.setPen(font.color);
        metrics_ = QFontMetricsF(scaled, &printer_);
    }

    double textWidth(const QString &text) const override { return metrics_.horizontalAdvance(text); }
    double characterHeight() const override { return metrics_.height(); }

    void drawText(double x, double y, const QString &text) override
    {
        painter_.drawText(QPointF(x, y + metrics_.ascent()), text);
    }

    void newPage() override
    {
        if (!printer_.newPage())
            throw AppError(QCoreApplication::translate("Printing", InvalidPrinter).toStdString());
    }

private:
    QPainter &painter_;
    QPrinter &printer_;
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
    if (isOpen())
        close();
    printer.setFullPage(false); // the origin is the printable area's corner
    if (!painter_.begin(&printer))
        throw AppError(QCoreApplication::translate("Printing", InvalidPrinter).toStdString());
    printer_ = &printer;
    surface_ = std::make_unique<Surface>(painter_, printer);
    layout_ = std::make_unique<TextLayout>(*surface_, printer.width(), printer.height());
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
    layout_.reset();
    surface_.reset();
    printer_ = nullptr;
    // A job that the printer fails to finish must not pass for printed.
    if (!painter_.end())
        throw AppError(QCoreApplication::translate("Printing", InvalidPrinter).toStdString());
}

void TextPrintDevice::abort()
{
    if (!isOpen())
        return;
    QPrinter *printer = printer_;
    layout_.reset();
    surface_.reset();
    printer_ = nullptr;
    const bool aborted = printer->abort();
    painter_.end();
    if (!aborted && printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        QFile::remove(printer->outputFileName());
}
