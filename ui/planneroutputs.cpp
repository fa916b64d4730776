#include "ui/planneroutputs.h"

#include "core/apperror.h"
#include "data/safefile.h"
#include "printing/pdfjob.h"
#include "printing/printjob.h"
#include "printing/shopcard.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

PlannerOutputs::PlannerOutputs(ProgramPrinter printer, Dialogs &dialogs, QWidget *window)
    : printer_(std::move(printer)), dialogs_(dialogs), window_(window)
{}

void PlannerOutputs::copy(const planner::Report &report)
{
    QApplication::clipboard()->setText(QString::fromStdString(planner::tabSeparatedText(report)));
}

QString PlannerOutputs::suggestedCsvName(const QString &selectedSpecies, const QDate &day)
{
    QString species = selectedSpecies;
    // No character a file system refuses.
    species.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral(" "));
    species = species.simplified().left(80);
    if (species.isEmpty())
        species = tr("Movement plan");
    return tr("%1 %2.csv").arg(species, day.toString(Qt::ISODate));
}

void PlannerOutputs::saveCsv(const planner::Report &report, const QString &suggestedName)
{
    QString path =
        dialogs_.askSaveFileNameSuggesting(window_, tr("Save as CSV"), tr("CSV files (*.csv)"), suggestedName);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    if (!mayWrite(dialogs_, window_, path))
        return;
    // Through a new file beside it: a full disk leaves the old file as it was.
    const QByteArray bytes = QString::fromStdString(planner::csvText(report)).toUtf8();
    if (const int error = replaceFileContents(QFile::encodeName(path).toStdString(), bytes.toStdString()))
        throw AppError(
            tr("Unable to write to %1: %2").arg(path, QString::fromStdString(systemErrorText(error))).toStdString());
}

void PlannerOutputs::printCard(const planner::Report &report, const SeasonChart &chart)
{
    // The print flow of every printout: the print dialog (which asks before
    // replacing a file), each copy a job of its own, a refused job reported,
    // a PDF file replaced in one step.
    runPrintout(printer_.get(), dialogs_, window_, {},
                {[&report, &chart](QPrinter &printer) { paintCard(printer, report, chart); }});
}

void PlannerOutputs::paintCard(QPrinter &printer, const planner::Report &report, const SeasonChart &chart)
{
    printShopCard(printer, report, &chart);
}
