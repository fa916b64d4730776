#include "messageboxes.h"

#include <QApplication>
#include <QMessageBox>

namespace MessageBoxes {

namespace {
int pendingAnswers = 0;
QStringList recorded;

bool Answered(const QString &entry)
{
    if (pendingAnswers <= 0)
        return false;
    --pendingAnswers;
    recorded << entry;
    return true;
}

void Show(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // messages may quote file names and species
    box.exec();
}
} // namespace

void ShowError(QWidget *parent, const QString &message)
{
    const QString text = message + ".";
    if (!Answered("error: " + text))
        Show(parent, QMessageBox::Critical, text);
}

void ShowMessage(QWidget *parent, const QString &message)
{
    if (!Answered("message: " + message))
        Show(parent, QMessageBox::NoIcon, message);
}

void SetNextAnswer()
{
    ++pendingAnswers;
}

QStringList TakeRecorded()
{
    pendingAnswers = 0;
    QStringList result;
    result.swap(recorded);
    return result;
}

} // namespace MessageBoxes
