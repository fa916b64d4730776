#pragma once
// The text printout device: a print job written like a text file, piece by
// piece and line by line, laid out by TextLayout on the printer's printable
// area (no margins of its own). Each piece is drawn in the font it is written
// with (face, size, style, underline, strike-out, colour), scaled to the
// printer's resolution; an empty line takes the height of the font last given.
//
//   TextPrintDevice device;
//   device.open(printer);        // the job begins
//   device.setFont(normalFont);
//   device.write("text", normalFont);
//   device.endLine();
//   device.close();              // the job ends and is printed
//
// open, the page breaks and close raise AppError("Printer selected is not
// valid") when the printer refuses. A job whose page break failed is still
// open: abort it (the destructor does so too).

#include "printing/printfont.h"

#include <QPainter>
#include <QString>
#include <memory>

class QPrinter;
class TextLayout;

class TextPrintDevice {
public:
    TextPrintDevice();
    ~TextPrintDevice(); // abandons an unfinished job (see abort)
    TextPrintDevice(const TextPrintDevice &) = delete;
    TextPrintDevice &operator=(const TextPrintDevice &) = delete;

    // Starts a job on the printer in its current orientation, at the top-left
    // corner of the printable area.
    void open(QPrinter &printer);
    // The font of the pieces and empty lines that follow.
    void setFont(const PrintFont &font);
    // Sets the font, then writes the text at the current position.
    void write(const QString &text, const PrintFont &font);
    void endLine();
    // Ends the job; a partly filled page is printed.
    void close();
    // Abandons the job: the printer aborts it; where the printer cannot (a
    // PDF file), the partly written file is removed, so that nothing of the
    // job comes out.
    void abort();

    bool isOpen() const { return printer_ != nullptr; }

private:
    class Surface;

    QPrinter *printer_ = nullptr;
    QPainter painter_;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<TextLayout> layout_;
};
