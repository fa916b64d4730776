#pragma once
// The dialogs as the tests answer them, without a person. A question with a
// queued answer is not shown: the answer is taken instead, and a box's text
// kept. An error or message box the test did not queue an answer for fails
// the test, with the box's text: a test must say which boxes it expects. Any
// other question with no answer queued is passed on to the dialogs given, in
// the window tests the program's own, so that a test can drive the real
// dialog. What a printout printed is read from its files (printedfiles.h).

#include "ui/dialogs.h"

#include <QPageLayout>
#include <QPrinter>
#include <QStringList>
#include <QTest>
#include <QList>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(Dialogs &unanswered) : unanswered_(unanswered) {}

    // The next error or message box is not shown but its text kept.
    void answerNextBox() { ++boxAnswers_; }
    // The texts of the boxes answered so far, oldest first, with their kind:
    // "error: File not found." or "message: A wood needs to be selected
    // first"; the list is emptied and answers not used are dropped.
    QStringList takeBoxes()
    {
        boxAnswers_ = 0;
        QStringList result;
        result.swap(boxes_);
        return result;
    }

    // The next print dialog answers so: when confirmed with a file name, the
    // printer is set to print to that PDF file, as the dialog would.
    void answerNextPrintDialog(PrintDialogAnswer answer) { printAnswers_.push_back(std::move(answer)); }
    bool hasPrintDialogAnswer() const { return !printAnswers_.empty(); }

    // The next font dialog confirms this font, or with std::nullopt is
    // cancelled.
    void answerNextFontDialog(std::optional<PrintFont> font) { fontAnswers_.push_back(std::move(font)); }

    // The next printer-setup dialog is confirmed with this orientation (0
    // portrait, 1 landscape), or with std::nullopt cancelled.
    void answerNextPrinterSetup(std::optional<quint8> orientation) { setupAnswers_.push_back(orientation); }

    // The next save dialog answers with this name (empty: cancelled).
    void answerNextSaveFileName(QString fileName) { saveAnswers_.push_back(std::move(fileName)); }

    // The next question whether to replace a file answers so; the files
    // asked about are kept.
    void answerNextReplace(bool replace) { replaceAnswers_.push_back(replace); }
    // The files asked about through answered questions, oldest first; the
    // list is emptied.
    QStringList takeReplaceQuestions()
    {
        QStringList result;
        result.swap(replaceQuestions_);
        return result;
    }

    // The next question whether to print a long printout answers so; the
    // page counts asked about are kept. One not answered so fails the test.
    void answerNextLongPrintout(bool print) { longPrintoutAnswers_.push_back(print); }
    QList<int> takeLongPrintoutQuestions() { return std::exchange(longPrintoutQuestions_, {}); }

    // The next progress shown asks to cancel once this many steps are done.
    void cancelNextProgressAt(int done) { progressCancels_.push_back(done); }
    // The progress shown so far, oldest first, as "<text> | <steps>", each
    // followed by the steps reported done; the list is emptied.
    QStringList takeProgress() { return std::exchange(progress_, {}); }

    // The next open dialog answers with this name (empty: cancelled).
    void answerNextOpenFileName(QString fileName) { openAnswers_.push_back(std::move(fileName)); }

    // The next question with several answers is answered with the answer
    // of this index (-1: cancelled); the questions asked are kept.
    void answerNextChoice(int index) { choiceAnswers_.push_back(index); }
    // The questions answered so, oldest first, each followed by its answers
    // after " | "; the list is emptied.
    QStringList takeChoiceQuestions()
    {
        QStringList result;
        result.swap(choiceQuestions_);
        return result;
    }

    // The next question whether to save unsaved changes answers so; the
    // documents asked about are kept.
    void answerNextUnsaved(UnsavedAnswer answer) { unsavedAnswers_.push_back(answer); }
    // The documents asked about through answered questions, oldest first;
    // the list is emptied.
    QStringList takeUnsavedQuestions()
    {
        QStringList result;
        result.swap(unsavedQuestions_);
        return result;
    }

    void showError(QWidget *, const QString &text) override
    {
        if (!answeredBox("error: " + text))
            unexpectedBox("error: " + text);
    }

    void showMessage(QWidget *, const QString &text) override
    {
        if (!answeredBox("message: " + text))
            unexpectedBox("message: " + text);
    }

    PrintDialogAnswer askPrint(QWidget *parent, QPrinter &printer) override
    {
        std::optional<PrintDialogAnswer> answer = takeNext(printAnswers_);
        if (!answer)
            return unanswered_.askPrint(parent, printer);
        if (answer->accepted && !answer->outputFileName.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(answer->outputFileName);
        }
        return *answer;
    }

    bool chooseFont(QWidget *parent, PrintFont &font) override
    {
        const std::optional<std::optional<PrintFont>> answer = takeNext(fontAnswers_);
        if (!answer)
            return unanswered_.chooseFont(parent, font);
        if (*answer)
            font = **answer;
        return answer->has_value();
    }

    void setUpPrinter(QWidget *parent, QPrinter &printer) override
    {
        const std::optional<std::optional<quint8>> answer = takeNext(setupAnswers_);
        if (!answer)
            unanswered_.setUpPrinter(parent, printer);
        else if (*answer)
            printer.setPageOrientation(**answer == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

    QString askSaveFileName(QWidget *parent, const QString &caption, const QString &filter) override
    {
        std::optional<QString> answer = takeNext(saveAnswers_);
        return answer ? *answer : unanswered_.askSaveFileName(parent, caption, filter);
    }

    QString askSaveFileNameSuggesting(QWidget *parent, const QString &caption, const QString &filter,
                                      const QString &suggestedName) override
    {
        std::optional<QString> answer = takeNext(saveAnswers_);
        if (!answer)
            return unanswered_.askSaveFileNameSuggesting(parent, caption, filter, suggestedName);
        suggestedNames_ << suggestedName;
        return *answer;
    }
    // The names offered by the save dialogs answered so far.
    QStringList takeSuggestedNames() { return std::exchange(suggestedNames_, {}); }

    bool confirmReplace(QWidget *parent, const QString &path) override
    {
        const std::optional<bool> answer = takeNext(replaceAnswers_);
        if (!answer)
            return unanswered_.confirmReplace(parent, path);
        replaceQuestions_ << path;
        return *answer;
    }

    bool confirmLongPrintout(QWidget *parent, int pages) override
    {
        (void)parent;
        const std::optional<bool> answer = takeNext(longPrintoutAnswers_);
        if (!answer) {
            unexpectedBox(QString("question: a printout of %1 pages").arg(pages));
            return false;
        }
        longPrintoutQuestions_ << pages;
        return *answer;
    }

    // Nothing is shown: the progress is kept as text.
    std::unique_ptr<Progress> showProgress(QWidget *, const QString &text, int steps) override
    {
        const std::optional<int> cancelAt = takeNext(progressCancels_);
        progress_ << text + " | " + QString::number(steps);
        return std::make_unique<RecordedProgress>(progress_, progress_.size() - 1, cancelAt.value_or(-1));
    }

    QString askOpenFileName(QWidget *parent, const QString &caption, const QString &filter) override
    {
        std::optional<QString> answer = takeNext(openAnswers_);
        return answer ? *answer : unanswered_.askOpenFileName(parent, caption, filter);
    }

    int askChoice(QWidget *parent, const QString &question, const QStringList &choices, int preferred) override
    {
        const std::optional<int> answer = takeNext(choiceAnswers_);
        if (!answer)
            return unanswered_.askChoice(parent, question, choices, preferred);
        choiceQuestions_ << question + " | " + choices.join(" | ");
        return *answer;
    }

    UnsavedAnswer askUnsavedChanges(QWidget *parent, const QString &document) override
    {
        const std::optional<UnsavedAnswer> answer = takeNext(unsavedAnswers_);
        if (!answer)
            return unanswered_.askUnsavedChanges(parent, document);
        unsavedQuestions_ << document;
        return *answer;
    }

private:
    // Adds each step done to its entry in the list.
    class RecordedProgress : public Progress {
    public:
        RecordedProgress(QStringList &entries, qsizetype entry, int cancelAt)
            : entries_(entries), entry_(entry), cancelAt_(cancelAt)
        {}
        bool setDone(int done) override
        {
            entries_[entry_] += " " + QString::number(done);
            return cancelAt_ < 0 || done < cancelAt_;
        }

    private:
        QStringList &entries_;
        qsizetype entry_;
        int cancelAt_;
    };

    // The oldest queued answer, taken off its queue; nothing when none is
    // queued.
    template <class Answer> static std::optional<Answer> takeNext(std::deque<Answer> &answers)
    {
        if (answers.empty())
            return std::nullopt;
        Answer answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

    // A box no answer was queued for fails the running test (a program that
    // is no Qt Test ends), rather than waiting for a person or being closed
    // unseen.
    static void unexpectedBox(const QString &entry)
    {
        const QByteArray text = ("a box the test did not expect: " + entry).toUtf8();
        if (QTest::currentTestFunction())
            QTest::qFail(text.constData(), __FILE__, __LINE__);
        else
            qFatal("%s", text.constData());
    }

    bool answeredBox(const QString &entry)
    {
        if (boxAnswers_ <= 0)
            return false;
        --boxAnswers_;
        boxes_ << entry;
        return true;
    }

    Dialogs &unanswered_;
    int boxAnswers_ = 0;
    QStringList boxes_;
    std::deque<PrintDialogAnswer> printAnswers_;
    std::deque<std::optional<PrintFont>> fontAnswers_;
    std::deque<std::optional<quint8>> setupAnswers_;
    std::deque<QString> saveAnswers_;
    std::deque<bool> replaceAnswers_;
    QStringList replaceQuestions_;
    std::deque<bool> longPrintoutAnswers_;
    QList<int> longPrintoutQuestions_;
    std::deque<int> progressCancels_;
    QStringList progress_;
    std::deque<QString> openAnswers_;
    std::deque<int> choiceAnswers_;
    QStringList choiceQuestions_;
    QStringList suggestedNames_;
    std::deque<UnsavedAnswer> unsavedAnswers_;
    QStringList unsavedQuestions_;
};
