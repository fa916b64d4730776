#pragma once
// The windows that the main window shows over itself: the four result
// windows and the About and Credits dialogs. Each is made when it is to be
// shown and released when it closes, so that a window costs no memory while
// it is not on the screen. What a window keeps from one showing to the next
// is kept here instead.

#include "ui/calculationstate.h"
#include "ui/dialogs.h"
#include "ui/programprinter.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <map>
#include <memory>

class QDialog;
class QWidget;
class AboutDialog;
class CreditsDialog;
class ResultsDialog;
class ShrinkageTableDialog;
class EmcTableDialog;
class ShrinkageGraphDialog;

class ResultWindows {
public:
    ResultWindows(CalculationState &state, ProgramPrinter printer, Dialogs &dialogs, QWidget *owner);

    std::unique_ptr<AboutDialog> newAboutDialog() const;
    std::unique_ptr<CreditsDialog> newCreditsDialog() const;
    std::unique_ptr<ResultsDialog> newResultsDialog() const;
    std::unique_ptr<ShrinkageTableDialog> newShrinkageTableDialog() const;
    std::unique_ptr<EmcTableDialog> newEmcTableDialog() const;
    std::unique_ptr<ShrinkageGraphDialog> newShrinkageGraphDialog() const;

    // Shows the window modally and returns when it is closed. The window
    // comes back as a window that was only hidden would: its tables scrolled
    // as they were left, and a window the user can resize with the place,
    // size and maximised state it had when it last closed.
    void showModal(QDialog &window);

private:
    // What the user left of a window when it closed.
    struct Left {
        QByteArray geometry;                  // only for a sizeable window
        std::map<QString, QPoint> scrolledTo; // by the scroll area's object name
    };

    CalculationState &state_;
    ProgramPrinter printer_;
    Dialogs &dialogs_;
    QWidget *owner_;
    std::map<QString, Left> left_; // by the window's object name
};
