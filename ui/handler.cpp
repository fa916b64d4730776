#include "handler.h"

#include <QApplication>

void ReportError(QWidget *parent, const std::exception &error)
{
    MessageBoxes::ShowError(parent, QString::fromUtf8(error.what()));
}
