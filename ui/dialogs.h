#pragma once
// Every question the program asks a person through a modal dialog: the error
// and message boxes, the font dialog, the printer-setup dialog, the save and
// open dialogs, a choice among a few answers and whether to save unsaved
// changes, and what printouts ask (printing/printquestions.h). The windows
// and the printouts are given a Dialogs to ask through: the program's own
// shows the real dialogs (ui/programdialogs.h), a test's answers them as the
// test has scripted.

#include "printing/printfont.h"
#include "printing/printquestions.h"

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// The answer to closing or replacing a document with unsaved changes.
enum class UnsavedAnswer { Save, Discard, Cancel };

class Dialogs : public PrintQuestions {
public:
    // The error box: `text` with the error icon and OK, captioned with the
    // application's title.
    virtual void showError(QWidget *parent, const QString &text) = 0;
    // The plain message box: `text` and OK, captioned likewise.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // The font dialog for `font`; on confirmation `font` takes the choice,
    // on cancel it stays as it was. Returns whether it was confirmed.
    virtual bool chooseFont(QWidget *parent, PrintFont &font) = 0;
    // The printer-setup dialog (printer, paper, orientation); a cancelled
    // dialog leaves the printer as it was.
    virtual void setUpPrinter(QWidget *parent, QPrinter &printer) = 0;
    // The save dialog for a file of `filter` (`caption` its title), which
    // leaves replacing a file to confirmReplace: the name chosen, or an empty
    // one when cancelled.
    virtual QString askSaveFileName(QWidget *parent, const QString &caption, const QString &filter) = 0;
    // The same, offering `suggestedName` to start from.
    virtual QString askSaveFileNameSuggesting(QWidget *parent, const QString &caption, const QString &filter,
                                              const QString &suggestedName)
    {
        (void)suggestedName;
        return askSaveFileName(parent, caption, filter);
    }
    // The open dialog for a file of `filter` (`caption` its title): the
    // name chosen, or an empty one when cancelled.
    virtual QString askOpenFileName(QWidget *parent, const QString &caption, const QString &filter) = 0;
    // A question with a few answers, `choices[preferred]` offered first:
    // the index of the answer chosen, or -1 when cancelled.
    virtual int askChoice(QWidget *parent, const QString &question, const QStringList &choices, int preferred) = 0;
    // Whether to save the changes made to `document` before it is closed:
    // "Save the changes to <document>?" with Save, Discard and Cancel.
    virtual UnsavedAnswer askUnsavedChanges(QWidget *parent, const QString &document) = 0;
};
