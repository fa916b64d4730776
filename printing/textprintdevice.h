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
// openToCount lays a printout out the same way without printing it, to tell
// its pages beforehand.
//
// open, the page breaks and close raise AppError("Printer selected is not
// valid") when the printer refuses. A job whose page break failed is still
// open: abort it (the destructor does so too).

#include "printing/printfont.h"

#include <QPainter>
#include <QString>
#include <functional>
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
    // Starts laying out a job as open would, on the printer as it is set,
    // without printing anything: pageCount() then tells its pages so far.
    void openToCount(QPrinter &printer);
    // Called at each page break, the page before it finished; it may raise
    // an exception to stop the job, which must then be aborted.
    void setPageFinished(std::function<void()> pageFinished);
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
    // The pages begun since the job was opened: 1 on opening.
    int pageCount() const;

private:
    class Surface;

    void start(QPrinter &printer, bool counting);

    QPrinter *printer_ = nullptr;
    bool counting_ = false;
    std::function<void()> pageFinished_;
    QPainter painter_;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<TextLayout> layout_;
};
