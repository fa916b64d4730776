#pragma once
// What a printout asks a person and tells as it prints: the print dialog,
// whether to replace a file, whether to print a long printout and the
// progress of a long printout (which can be cancelled). The windows' Dialogs
// (ui/dialogs.h) answer these with the others.

#include <QString>
#include <memory>
#include <utility>

class QPrinter;
class QWidget;

// The print dialog's answer.
struct PrintDialogAnswer {
    PrintDialogAnswer(bool accepted = false, int copies = 1, QString outputFileName = {})
        : accepted(accepted), copies(copies), outputFileName(std::move(outputFileName))
    {}
    bool accepted;
    int copies;
    // When not empty, the answer chooses printing to this PDF file.
    QString outputFileName;
    // The dialog itself asked whether to replace the file chosen when its
    // name was taken (by a file or a link, even one that points nowhere): the
    // printout asks no second time. A dialog that leaves this false is taken
    // to ask only about a file that is there; a printout then asks about a
    // link that points nowhere.
    bool replaceAsked = false;
};

// The progress of a long task, shown while the object lives.
class Progress {
public:
    virtual ~Progress() = default;
    // `done` of the task's steps are done. False once the person has asked
    // to cancel the task.
    virtual bool setDone(int done) = 0;

protected:
    Progress() = default;
    Progress(const Progress &) = default;
    Progress &operator=(const Progress &) = default;
};

class PrintQuestions {
public:
    virtual ~PrintQuestions() = default;

    // The print dialog on the printer (printer choice and copies).
    virtual PrintDialogAnswer askPrint(QWidget *parent, QPrinter &printer) = 0;
    // Whether the file `path`, which exists, may be replaced: "<path> already
    // exists. Replace it?", No unless the person says Yes.
    virtual bool confirmReplace(QWidget *parent, const QString &path) = 0;
    // Whether to print a printout of `pages` pages: "This printout is <pages>
    // pages long. Print it?", No unless the person says Yes.
    virtual bool confirmLongPrintout(QWidget *parent, int pages) = 0;
    // Shows `text` and the progress of a task of `steps` steps, with a
    // Cancel button, for as long as the returned object lives; null when
    // nothing is shown.
    virtual std::unique_ptr<Progress> showProgress(QWidget *parent, const QString &text, int steps) = 0;

protected:
    PrintQuestions() = default;
    PrintQuestions(const PrintQuestions &) = default;
    PrintQuestions &operator=(const PrintQuestions &) = default;
};
