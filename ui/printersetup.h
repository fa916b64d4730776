#pragma once
// The printer-setup dialog of both printer-setup commands, on the program's
// one printer: printer, paper and orientation.

#include <QtGlobal>
#include <optional>

class QPrinter;
class QWidget;

namespace PrinterSetup {

// Shows the page-setup dialog; a cancelled dialog leaves the printer as it was.
void Run(QWidget *parent, QPrinter &printer);

// Test seam: the next Run() shows nothing; with an orientation (0 portrait,
// 1 landscape) it acts as a confirmed dialog that chose it, with
// std::nullopt as a cancelled one.
void SetNextAnswer(std::optional<quint8> orientation);

} // namespace PrinterSetup
