/*
 * Builds two actions owned by the table widget and lists them through Qt's actions context menu.
 * Each one calls `contents` only when triggered, so it works on the numbers shown at that moment.
 * Saving resolves a file name, adds ".csv" when the name has no extension, passes the path through
 * mayWrite, writes with replaceFileContents, and reports a nonzero error number as text.
 */
#include "ui/widgets/tablecontextmenu.h"

#include "ui/handler.h"
#include "printing/pdfjob.h"
#include "data/safefile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QWidget>

void addTableContextMenu(QWidget *table, Dialogs &dialogs, std::function<TextTable()> contents)
{
    auto *copy = new QAction(QObject::tr("Copy Table"), table);
    copy->setObjectName(QStringLiteral("copyTableAction"));
    QObject::connect(copy, &QAction::triggered, table, guarded(dialogs, table->window(), [contents] {
                         QApplication::clipboard()->setText(QString::fromStdString(tabSeparatedText(contents())));
                     }));
    auto *save = new QAction(QObject::tr("Save as CSV..."), table);
    save->setObjectName(QStringLiteral("saveTableAction"));
    // `dialogs` is captured by reference, so it must outlive the table's actions.
    QObject::connect(save, &QAction::triggered, table, guarded(dialogs, table->window(), [table, &dialogs, contents] {
                         saveTableAsCsv(table->window(), dialogs, contents());
                     }));
    table->addAction(copy);
    table->addAction(save);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
}

bool saveTableAsCsv(QWidget *parent, Dialogs &dialogs, const TextTable &table)
{
    QString path = dialogs.askSaveFileName(parent, QObject::tr("Save as CSV"), QObject::tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return false;
    // "table" becomes "table.csv", while "table.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    if (!mayWrite(dialogs, parent, path))
        return false;
    // Written beside the file and renamed over it once complete.
    if (const int error = replaceFileContents(QFile::encodeName(path).toStdString(), csvText(table))) {
        // A nonzero result is a system error number, shown as its message text.
        dialogs.showError(
            parent, QObject::tr("Unable to write to %1: %2").arg(path, QString::fromStdString(systemErrorText(error))));
        return false;
    }
    return true;
}
