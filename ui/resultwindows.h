#pragma once
// The windows that the main window shows over itself: the four result
// windows and the About and Credits dialogs. Each is made when it is to be
// shown and released when it closes, so that a window costs no memory while
// it is not on the screen. What a window keeps from one showing to the next
// is kept here instead.

#include "calculationstate.h"
#include "programprinter.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>

class QDialog;
class QWidget;
class TAboutBox;
class TCreditsDlg;
class TResults;
class TShrinkTable;
class TEMCform;
class TRHGraphForm;

class ResultWindows {
public:
    ResultWindows(CalculationState &state, ProgramPrinter printer, QWidget *owner);

    std::unique_ptr<TAboutBox> NewAboutBox() const;
    std::unique_ptr<TCreditsDlg> NewCreditsDlg() const;
    std::unique_ptr<TResults> NewResults() const;
    std::unique_ptr<TShrinkTable> NewShrinkTable() const;
    std::unique_ptr<TEMCform> NewEMCform() const;
    std::unique_ptr<TRHGraphForm> NewRHGraphForm() const;

    // Shows the window modally and returns when it is closed. A window the
    // user can resize comes back with the place, size and maximised state
    // it had when it last closed, as a window that was only hidden would.
    void ShowModal(QDialog &window);

private:
    CalculationState &state_;
    ProgramPrinter printer_;
    QWidget *owner_;
    std::map<QString, QByteArray> geometries_; // by the window's object name
};
