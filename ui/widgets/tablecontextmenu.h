#pragma once
// The context menu of a table window's grid: "Copy Table" puts the whole table
// on the clipboard as tab-separated text (a spreadsheet pastes it into cells),
// "Save as CSV..." writes it to a CSV file. Both take the table from the
// numbers the window shows (core/tablecsv.h). Saving asks before replacing a
// file and writes atomically: the old file stays whole if the save fails.

#include "ui/dialogs.h"
#include "core/tablecsv.h"

#include <QString>
#include <functional>

class QWidget;

// Adds the two commands to `table` (actions named copyTableAction and
// saveTableAction) and shows them as its context menu (right click, the menu
// key). `contents` gives the table when a command runs.
void addTableContextMenu(QWidget *table, Dialogs &dialogs, std::function<TextTable()> contents);

// Save as CSV...: asks for the file name (".csv" is added to a name without
// an extension), asks before replacing a file, and writes the table; a file
// that cannot be written is reported in the error box. Returns whether the
// file was written.
bool saveTableAsCsv(QWidget *parent, Dialogs &dialogs, const TextTable &table);
