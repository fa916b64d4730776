#pragma once
// The program's two message boxes, both captioned with the application's
// title: the standard error box (the error's message and a point, error icon,
// OK) and the plain message box (the message, OK).
//
// Tests answer them without a person: while answers are queued, a box is not
// shown; its text is recorded and the next answer consumed.

#include <QString>
#include <QStringList>

class QWidget;

namespace MessageBoxes {

void ShowError(QWidget *parent, const QString &message); // adds the point
void ShowMessage(QWidget *parent, const QString &message);

// Test seam: the next box is not shown but recorded.
void SetNextAnswer();
// Texts of the boxes answered through the seam, oldest first, with their
// kind: "error: File not found." or "message: A wood needs to be selected first".
QStringList TakeRecorded();

} // namespace MessageBoxes
