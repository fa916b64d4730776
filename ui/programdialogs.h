#pragma once
// The program's own dialogs: the real error and message boxes, print dialog,
// font dialog, printer-setup dialog, save and open dialogs, replace question,
// long-printout question, choice of answers and unsaved-changes question,
// shown modally over their parent, and the progress of a long printout.

#include "ui/dialogs.h"

class ProgramDialogs : public Dialogs {
public:
    void showError(QWidget *parent, const QString &text) override;
    void showMessage(QWidget *parent, const QString &text) override;
    PrintDialogAnswer askPrint(QWidget *parent, QPrinter &printer) override;
    bool chooseFont(QWidget *parent, PrintFont &font) override;
    void setUpPrinter(QWidget *parent, QPrinter &printer) override;
    QString askSaveFileName(QWidget *parent, const QString &caption, const QString &filter) override;
    QString askSaveFileNameSuggesting(QWidget *parent, const QString &caption, const QString &filter,
                                      const QString &suggestedName) override;
    bool confirmReplace(QWidget *parent, const QString &path) override;
    bool confirmLongPrintout(QWidget *parent, int pages) override;
    std::unique_ptr<Progress> showProgress(QWidget *parent, const QString &text, int steps) override;
    QString askOpenFileName(QWidget *parent, const QString &caption, const QString &filter) override;
    int askChoice(QWidget *parent, const QString &question, const QStringList &choices, int preferred) override;
    UnsavedAnswer askUnsavedChanges(QWidget *parent, const QString &document) override;
};
