#pragma once
// How the windows reach the program's one printer. The program makes its
// printer only when a window first needs it (app/main.cpp): making a printer
// asks the print system for its default printer, which can take long, and
// start-up should not wait for that. A window given a QPrinter uses that one.

#include <functional>
#include <utility>

class QPrinter;

class ProgramPrinter {
public:
    // The given printer (implicit, so that a QPrinter can be passed as it is).
    ProgramPrinter(QPrinter &printer) : get_([&printer]() -> QPrinter & { return printer; }) {}
    // The printer that `get` returns, made on its first call if need be.
    explicit ProgramPrinter(std::function<QPrinter &()> get) : get_(std::move(get)) {}

    QPrinter &get() const { return get_(); }

private:
    std::function<QPrinter &()> get_;
};
