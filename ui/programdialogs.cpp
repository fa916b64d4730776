#include "ui/programdialogs.h"

#include "printing/printjob.h"
#include "ui/fontcolordialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProgressDialog>

namespace {

// A modal progress dialog: setting its value lets the window repaint and
// the Cancel button be pressed.
class ProgressDialog : public Progress {
public:
    ProgressDialog(QWidget *parent, const QString &text, int steps) : dialog_(parent)
    {
        dialog_.setWindowTitle(QApplication::applicationName());
        dialog_.setLabelText(text);
        dialog_.setRange(0, steps);
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(500);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setValue(0);
    }

    bool setDone(int done) override
    {
        dialog_.setValue(done);
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // messages may quote file names and species
    box.exec();
}

} // namespace

void ProgramDialogs::showError(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Critical, text);
}

void ProgramDialogs::showMessage(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::NoIcon, text);
}

PrintDialogAnswer ProgramDialogs::askPrint(QWidget *parent, QPrinter &printer)
{
    return showPrintDialog(parent, printer, *this);
}

bool ProgramDialogs::chooseFont(QWidget *parent, PrintFont &font)
{
    return FontColorDialog::choose(parent, font);
}

void ProgramDialogs::setUpPrinter(QWidget *parent, QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

QString ProgramDialogs::askSaveFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

QString ProgramDialogs::askSaveFileNameSuggesting(QWidget *parent, const QString &caption, const QString &filter,
                                                  const QString &suggestedName)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool ProgramDialogs::confirmReplace(QWidget *parent, const QString &path)
{
    return QMessageBox::question(parent, QApplication::applicationName(),
                                 QObject::tr("%1 already exists. Replace it?").arg(path),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool ProgramDialogs::confirmLongPrintout(QWidget *parent, int pages)
{
    return QMessageBox::question(parent, QApplication::applicationName(),
                                 QObject::tr("This printout is %1 pages long. Print it?").arg(pages),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

std::unique_ptr<Progress> ProgramDialogs::showProgress(QWidget *parent, const QString &text, int steps)
{
    return std::make_unique<ProgressDialog>(parent, text, steps);
}

QString ProgramDialogs::askOpenFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

int ProgramDialogs::askChoice(QWidget *parent, const QString &question, const QStringList &choices, int preferred)
{
    bool accepted = false;
    const QString choice =
        QInputDialog::getItem(parent, QApplication::applicationName(), question, choices, preferred, false, &accepted);
    return accepted ? static_cast<int>(choices.indexOf(choice)) : -1;
}

UnsavedAnswer ProgramDialogs::askUnsavedChanges(QWidget *parent, const QString &document)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                    QObject::tr("Save the changes to %1?").arg(document),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedAnswer::Save;
    case QMessageBox::Discard:
        return UnsavedAnswer::Discard;
    default:
        return UnsavedAnswer::Cancel;
    }
}
