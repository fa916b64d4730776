// The context menu of the table windows' grids: Copy Table puts the whole
// table on the clipboard, Save as CSV... writes it, asks before replacing a
// file, and reports a file it cannot write.
#include "ui/emctabledialog.h"
#include "ui/shrinkagetabledialog.h"
#include "ui/widgets/stringgrid.h"
#include "ui/widgets/tablecontextmenu.h"
#include "testsupport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

QAction *action(const QWidget *grid, const char *name)
{
    return child<QAction>(grid, name);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestTableContextMenu : public QObject {
    Q_OBJECT

    QPrinter printer_;
    TestDialogs dialogs_;
    QTemporaryDir dir_;

private slots:
    void cleanup()
    {
        // Every queued answer was taken, and no box was left unread.
        QCOMPARE(dialogs_.takeBoxes(), QStringList());
        QCOMPARE(dialogs_.takeReplaceQuestions(), QStringList());
    }

    void everyGridHasTheMenu_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("grid");
        QTest::newRow("EMC table") << "emc"
                                   << "emcGrid";
        QTest::newRow("radial table") << "shrinkage"
                                      << "radialGrid";
        QTest::newRow("tangential table") << "shrinkage"
                                          << "tangentialGrid";
    }

    void everyGridHasTheMenu()
    {
        QFETCH(QString, window);
        QFETCH(QString, grid);
        CalculationState state;
        std::unique_ptr<QWidget> shown;
        if (window == "emc")
            shown = std::make_unique<EmcTableDialog>(state, printer_, dialogs_);
        else
            shown = std::make_unique<ShrinkageTableDialog>(state, printer_, dialogs_);
        const auto *table = child<StringGrid>(shown.get(), qPrintable(grid));
        // Right click and the menu key show the grid's actions.
        QCOMPARE(table->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(table->actions().size(), 2);
        QCOMPARE(table->actions()[0]->text(), QString("Copy Table"));
        QCOMPARE(table->actions()[1]->text(), QString("Save as CSV..."));
    }

    void copyTable()
    {
        CalculationState state;
        EmcTableDialog window(state, printer_, dialogs_);
        window.computeEmcTable();
        QApplication::clipboard()->clear();
        action(child<StringGrid>(&window, "emcGrid"), "copyTableAction")->trigger();
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        // The header, 19 rows and the empty part after the last line end.
        QCOMPARE(lines.size(), 21);
        QVERIFY2(lines[0].startsWith("Temperature (deg F)\tRH 5%\tRH 10%\t"), qPrintable(lines[0]));
        QVERIFY(lines[0].endsWith("\tRH 95%"));
        // 70 deg F at 50 %: 9.2 % as the window shows it.
        QCOMPARE(lines[5].split('\t')[0], QString("70"));
        QCOMPARE(lines[5].split('\t')[10], QString("9.2"));
        QCOMPARE(lines[20], QString());
    }

    void radialAndTangentialDiffer()
    {
        // Oak, 1 by 10 at 12 %: the two grids save their own direction.
        CalculationState state;
        state.selectedWoodName = "Oak";
        state.selectedRadialShrinkage = 4.0f;
        state.selectedTangentialShrinkage = 8.6f;
        state.temperatureHumidityMode = false;
        ShrinkageTableDialog window(state, printer_, dialogs_);
        MainWindowInputs inputs;
        inputs.initialMoisture = {"12", 12};
        inputs.initialRadialLength = {"1", 1};
        inputs.initialTangentialLength = {"10", 10};
        window.computeShrinkageTable(inputs);

        const QString radial = dir_.filePath("radial.csv");
        const QString tangential = dir_.filePath("tangential.csv");
        dialogs_.answerNextSaveFileName(radial);
        action(child<StringGrid>(&window, "radialGrid"), "saveTableAction")->trigger();
        dialogs_.answerNextSaveFileName(tangential);
        action(child<StringGrid>(&window, "tangentialGrid"), "saveTableAction")->trigger();
        const QList<QByteArray> radialLines = contents(radial).split('\n');
        const QList<QByteArray> tangentialLines = contents(tangential).split('\n');
        QCOMPARE(radialLines.size(), 21);
        QCOMPARE(tangentialLines.size(), 21);
        // The row of 70 deg F and its cell at 95 %: the tangential change of
        // the 10-inch width is larger than the radial change of the 1-inch
        // thickness, and both boards swell (above 12 %).
        const QList<QByteArray> radialRow = radialLines[5].trimmed().split(',');
        const QList<QByteArray> tangentialRow = tangentialLines[5].trimmed().split(',');
        QCOMPARE(radialRow[0], "70");
        QVERIFY(radialRow[19].toDouble() > 0);
        QVERIFY(tangentialRow[19].toDouble() > 10 * radialRow[19].toDouble());
        // Three decimals, a point.
        QVERIFY2(QRegularExpression("^-?\\d+\\.\\d{3}$").match(QString(radialRow[19])).hasMatch(), radialRow[19]);
    }

    void save_data()
    {
        QTest::addColumn<QString>("answer");  // the save dialog's answer
        QTest::addColumn<QString>("written"); // the file written; empty: none
        QTest::addColumn<bool>("existing");   // the file is there before
        QTest::addColumn<int>("replace");     // the answer to "Replace it?": -1 not asked
        QTest::newRow("new file") << "table.csv"
                                  << "table.csv" << false << -1;
        QTest::newRow("extension added") << "table"
                                         << "table.csv" << false << -1;
        QTest::newRow("other extension kept") << "table.txt"
                                              << "table.txt" << false << -1;
        QTest::newRow("replace confirmed") << "table.csv"
                                           << "table.csv" << true << 1;
        QTest::newRow("replace refused") << "table.csv"
                                         << "" << true << 0;
        QTest::newRow("replace of the added name refused") << "table"
                                                           << "" << true << 0;
        QTest::newRow("cancelled") << ""
                                   << "" << false << -1;
    }

    void save()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(bool, existing);
        QFETCH(int, replace);

        QTemporaryDir dir;
        const QString target = dir.filePath("table.csv");
        const QString path = answer.isEmpty() ? QString() : dir.filePath(answer);
        const QString writtenPath = written.isEmpty() ? QString() : dir.filePath(written);
        if (existing)
            QVERIFY(writeFile(target, "old"));

        const TextTable table{{"Temperature (deg C)", "RH 5%"}, {"0", "1.4"}};
        dialogs_.answerNextSaveFileName(path);
        if (replace >= 0)
            dialogs_.answerNextReplace(replace == 1);
        QCOMPARE(saveTableAsCsv(nullptr, dialogs_, table), !written.isEmpty());

        QCOMPARE(dialogs_.takeReplaceQuestions(), replace >= 0 ? QStringList{target} : QStringList());
        if (!written.isEmpty())
            QCOMPARE(contents(writtenPath), QByteArray("Temperature (deg C),RH 5%\r\n0,1.4\r\n"));
        if (existing && replace == 0)
            QCOMPARE(contents(target), QByteArray("old"));
        // Nothing else is left in the folder (no temporary file).
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(files.size(), int(existing || !written.isEmpty()));
    }

    void unwritableFileReported()
    {
        // A folder that is not there: the error box names the file, and
        // nothing is written.
        const QString path = dir_.filePath("missing/table.csv");
        dialogs_.answerNextSaveFileName(path);
        dialogs_.answerNextBox();
        QVERIFY(!saveTableAsCsv(nullptr, dialogs_, TextTable{{"a"}}));
        const QStringList boxes = dialogs_.takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith("error: Unable to write to " + path), qPrintable(boxes[0]));
        QVERIFY(!QFile::exists(path));
    }

    void failedSaveKeepsTheOldFile()
    {
        // A file that cannot be replaced (its folder is read-only) stays as
        // it was: the new text goes to a temporary file first.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir dir;
        const QString path = dir.filePath("table.csv");
        QVERIFY(writeFile(path, "old"));
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        dialogs_.answerNextSaveFileName(path);
        dialogs_.answerNextReplace(true);
        dialogs_.answerNextBox();
        QVERIFY(!saveTableAsCsv(nullptr, dialogs_, TextTable{{"new"}}));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(dialogs_.takeBoxes().size(), 1);
        QCOMPARE(dialogs_.takeReplaceQuestions(), QStringList{path});
        QCOMPARE(contents(path), QByteArray("old"));
    }
};

QTEST_MAIN(TestTableContextMenu)
#include "tst_tablecontextmenu.moc"
