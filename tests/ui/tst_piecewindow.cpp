// The Piece Planner window end to end: a piece built through the window,
// saved, closed and opened again; undo and redo; the question before unsaved
// changes are lost; a refused file; the printout's text and pages, and its
// print flow (a job per copy, files and links that are there, a full disk);
// the controls a screen reader and the keyboard need.
#include "data/piecefile.h"
#include "printedfiles.h"
#include "scripteddialogs.h"
#include "smallfilesystem.h"
#include "testsupport.h"
#include "ui/piecewindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUndoStack>
#include <QtTest>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace piece;

namespace {

int pdfPages(const QString &path)
{
    QProcess process;
    process.start("pdfinfo", {path});
    process.waitForFinished(30000);
    const QRegularExpressionMatch match =
        QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

void type(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

class TestPieceWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buildSaveCloseReopen();
    void undoAndRedo();
    void unsavedChanges_data();
    void unsavedChanges();
    void refusedFileKeepsThePiece();
    void droppedFileOpens();
    void printout_data();
    void printout();
    void printFlow_data();
    void printFlow();
    void fullDiskLeavesTheFileAsItWas_data();
    void fullDiskLeavesTheFileAsItWas();
    void controlsForKeyboardAndReaders();
    void recentListOnANamedPipe();
    void recentListMakesItsFolder();

private:
    std::unique_ptr<PieceWindow> newWindow();

    SpeciesTables species_;
    ProgramDialogs programDialogs_;
    ScriptedDialogs dialogs_{programDialogs_};
    QPrinter printer_{QPrinter::HighResolution};
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestPieceWindow::initTestCase()
{
    loadSpeciesTables(species_, SPECIES_DIR "/");
}

void TestPieceWindow::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
}

void TestPieceWindow::cleanup()
{
    QVERIFY(dialogs_.takeBoxes().isEmpty());
    QVERIFY(dialogs_.takeUnsavedQuestions().isEmpty());
}

std::unique_ptr<PieceWindow> TestPieceWindow::newWindow()
{
    auto window = std::make_unique<PieceWindow>(species_, printer_, dialogs_, folder_->filePath("recent.txt"));
    window->show();
    return window;
}

void TestPieceWindow::buildSaveCloseReopen()
{
    auto window = newWindow();
    type(child<QLineEdit>(window.get(), "pieceNameEdit"), "Side table");
    child<QComboBox>(window.get(), "unitBox")->setCurrentIndex(1);
    emit child<QComboBox>(window.get(), "unitBox")->activated(1);
    // The first part: a black cherry top with breadboard ends.
    type(child<QLineEdit>(window.get(), "partNameEdit"), "Top");
    auto *speciesBox = child<QComboBox>(window.get(), "speciesBox");
    speciesBox->setCurrentIndex(speciesBox->findText("Cherry, black"));
    emit speciesBox->activated(speciesBox->currentIndex());
    type(child<QLineEdit>(window.get(), "widthEdit"), "16 1/2");
    type(child<QLineEdit>(window.get(), "thicknessEdit"), "7/8");
    auto *roleBox = child<QComboBox>(window.get(), "roleBox");
    roleBox->setCurrentIndex(2);
    emit roleBox->activated(2);
    type(child<QLineEdit>(window.get(), "pegDiameterEdit"), "3/8");
    type(child<QLineEdit>(window.get(), "pegDistanceEdit"), "7");
    // A second part: two drawer fronts in a 4 5/8 opening.
    QTest::mouseClick(child<QPushButton>(window.get(), "addPartButton"), Qt::LeftButton);
    QCOMPARE(window->currentPart(), 1);
    type(child<QLineEdit>(window.get(), "partNameEdit"), "Drawer front");
    child<QSpinBox>(window.get(), "quantitySpin")->setValue(2);
    roleBox->setCurrentIndex(3);
    emit roleBox->activated(3);
    type(child<QLineEdit>(window.get(), "widthEdit"), "4 1/2");
    type(child<QLineEdit>(window.get(), "openingEdit"), "4 5/8");
    type(child<QLineEdit>(window.get(), "clearanceEdit"), "1/32");
    QVERIFY(window->results().has_value());
    QVERIFY(window->isWindowModified());
    QVERIFY(window->windowTitle().startsWith("Side table[*]"));
    const auto *cutList = child<QTableWidget>(window.get(), "cutListTable");
    QCOMPARE(cutList->rowCount(), 2);
    QCOMPARE(cutList->item(1, 1)->text(), QString("2"));
    QVERIFY(cutList->item(1, 4)->text().endsWith("rounded down)"));
    QVERIFY(cutList->item(0, 6)->text().startsWith("Make the outer peg slots "));

    // Saved under a name without its extension: the extension is added.
    const QString path = folder_->filePath("side-table.tarvello");
    dialogs_.answerNextSaveFileName(folder_->filePath("side-table"));
    QVERIFY(window->save());
    QVERIFY(QFile::exists(path));
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->windowTitle(), QString("Side table (side-table.tarvello)[*] - Piece Planner"));
    const Piece saved = window->document().piece();
    QVERIFY(window->close()); // nothing unsaved: no question

    auto reopened = newWindow();
    QCOMPARE(reopened->recentFiles().files(), QStringList{path});
    QVERIFY(reopened->openFile(path));
    QCOMPARE(reopened->document().piece(), saved);
    QCOMPARE(saved.parts.size(), std::size_t(2));
    QCOMPARE(saved.parts[0].species.name, std::string("Cherry, black"));
    QCOMPARE(saved.parts[0].width, std::string("16 1/2"));
    QCOMPARE(saved.parts[1].quantity, 2);
    QCOMPARE(saved.parts[1].role.openingWidth, std::string("4 5/8"));
    QCOMPARE(saved.unit, planner::LengthUnit::Inches);
    QCOMPARE(child<QLineEdit>(reopened.get(), "partNameEdit")->text(), QString("Top"));
}

void TestPieceWindow::undoAndRedo()
{
    auto window = newWindow();
    QUndoStack &stack = window->document().undoStack();
    auto *width = child<QLineEdit>(window.get(), "widthEdit");
    QCOMPARE(width->text(), QString("200"));
    type(width, "350");
    // The letters typed into one field are one step.
    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.undoText(), QString("Width"));
    QTest::mouseClick(child<QPushButton>(window.get(), "duplicatePartButton"), Qt::LeftButton);
    QCOMPARE(window->document().piece().parts.size(), std::size_t(2));
    QCOMPARE(window->document().piece().parts[1].width, std::string("350"));
    QTest::mouseClick(child<QPushButton>(window.get(), "movePartUpButton"), Qt::LeftButton);
    QCOMPARE(window->document().piece().parts[0].name, std::string("Part 1 (copy)"));
    QCOMPARE(stack.count(), 3);

    stack.undo(); // the move
    stack.undo(); // the duplicate
    QCOMPARE(window->document().piece().parts.size(), std::size_t(1));
    QCOMPARE(window->currentPart(), 0);
    stack.undo(); // the width
    QCOMPARE(width->text(), QString("200"));
    QVERIFY(!window->isWindowModified());
    stack.redo();
    QCOMPARE(width->text(), QString("350"));
    QCOMPARE(child<QTableWidget>(window.get(), "resultsTable")->item(0, 3)->text(), QString("350.00 mm"));
    stack.redo();
    stack.redo();
    QCOMPARE(window->document().piece().parts[0].name, std::string("Part 1 (copy)"));

    // The climate is part of the piece: its edits are undone as well.
    type(child<QLineEdit>(window.get(), "pieceNameEdit"), "Chest");
    QCOMPARE(stack.undoText(), QString("Name"));
    stack.undo();
    QCOMPARE(child<QLineEdit>(window.get(), "pieceNameEdit")->text(), QString());
    QVERIFY(window->windowTitle().startsWith("Untitled piece[*]"));
    window->document().undoStack().setClean();
    window->close();
}

void TestPieceWindow::unsavedChanges_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save") << int(UnsavedAnswer::Save) << true << true;
    QTest::newRow("Discard") << int(UnsavedAnswer::Discard) << true << false;
    QTest::newRow("Cancel") << int(UnsavedAnswer::Cancel) << false << false;
}

void TestPieceWindow::unsavedChanges()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    auto window = newWindow();
    type(child<QLineEdit>(window.get(), "pieceNameEdit"), "Cabinet");
    const QString path = folder_->filePath("cabinet.tarvello");
    dialogs_.answerNextUnsaved(static_cast<UnsavedAnswer>(answer));
    if (saved)
        dialogs_.answerNextSaveFileName(path);
    QCOMPARE(window->close(), closes);
    QCOMPARE(dialogs_.takeUnsavedQuestions(), QStringList{"Cabinet"});
    QCOMPARE(QFile::exists(path), saved);
    QCOMPARE(window->isVisible(), !closes);
    if (!closes) {
        // Nothing lost; a new piece asks again.
        QCOMPARE(window->document().piece().name, std::string("Cabinet"));
        dialogs_.answerNextUnsaved(UnsavedAnswer::Discard);
        QVERIFY(window->newPiece());
        QCOMPARE(dialogs_.takeUnsavedQuestions(), QStringList{"Cabinet"});
        QCOMPARE(window->document().piece().name, std::string());
        QVERIFY(window->close());
    }
}

void TestPieceWindow::refusedFileKeepsThePiece()
{
    auto window = newWindow();
    type(child<QLineEdit>(window.get(), "pieceNameEdit"), "Bench");
    const QString bad = folder_->filePath("bad.tarvello");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "tarvello-piece", "version": 1, "madeAt": {"moistureContent": 8},
                  "seasons": [{"moistureContent": 6}], "parts": [{"name": "Leg", "species": "Cherry, black", "width": "2 x"}]})");
    file.close();
    dialogs_.answerNextUnsaved(UnsavedAnswer::Discard);
    dialogs_.answerNextBox();
    QVERIFY(!window->openFile(bad));
    QCOMPARE(dialogs_.takeUnsavedQuestions(), QStringList{"Bench"});
    QCOMPARE(dialogs_.takeBoxes(),
             QStringList{"error: " + bad + ": part 1 (\"Leg\"), field \"width\": \"2 x\" is not a length"});
    QCOMPARE(window->document().piece().name, std::string("Bench"));
    QVERIFY(window->isWindowModified());
    window->document().undoStack().setClean();
}

void TestPieceWindow::droppedFileOpens()
{
    auto window = newWindow();
    const QString path = TEST_FIXTURES "/../../data/fixtures/hall-table.tarvello";
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QTRY_COMPARE(window->document().piece().name, std::string("Hall table"));
    QCOMPARE(window->recentFiles().files(), QStringList{QFileInfo(path).absoluteFilePath()});
    // Another kind of file is not taken.
    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(folder_->filePath("notes.txt"))});
    QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &other);
    QVERIFY(!other.isAccepted());
}

void TestPieceWindow::printout_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("copies"); // of the hall table's parts: many make several pages
    QTest::newRow("A4, one page") << int(QPageSize::A4) << 1;
    QTest::newRow("Letter, one page") << int(QPageSize::Letter) << 1;
    QTest::newRow("A4, 30 times the parts") << int(QPageSize::A4) << 30;
    QTest::newRow("Letter, 30 times the parts") << int(QPageSize::Letter) << 30;
}

void TestPieceWindow::printout()
{
    QFETCH(int, pageSize);
    QFETCH(int, copies);
    Piece piece = readPieceFile(TEST_FIXTURES "/../../data/fixtures/hall-table.tarvello", species_);
    const std::vector<Part> parts = piece.parts;
    for (int i = 1; i < copies; ++i)
        piece.parts.insert(piece.parts.end(), parts.begin(), parts.end());
    const QString piecePath = folder_->filePath("hall.tarvello");
    writePieceFile(piecePath, piece);
    auto window = newWindow();
    QVERIFY(window->openFile(piecePath));

    const QString text = window->printout(QDate(2026, 3, 14))->toPlainText();
    QVERIFY2(text.startsWith("Hall table\nPrinted 2026-03-14\nMade at: 70 deg F and 45 % RH (EMC "), qPrintable(text));
    QVERIFY(text.contains("\nWinter: 68 deg F and 30 % RH (EMC 6.19 %)\nSummer: 14 % moisture content\n"));
    QVERIFY(text.contains("Cut list"));
    QVERIFY(text.contains("Drawer front\n2\nCustom (radial 4.0 %, tangential 8.0 %)\nRing angle 30 deg\n"));
    QVERIFY(text.contains(", rounded down)\n0.750\" (3/4\")\nCut it "));
    QVERIFY(text.contains("Warning: boards 1 and 2"));
    QVERIFY2(text.contains(
                 "Results\nPart\nState\nEMC (%)\nWidth\nWidth change\nThickness\nThickness change\nTop\nMade at\n"),
             qPrintable(text.mid(text.indexOf("Results") - 20, 150)));

    const QString pdf = folder_->filePath("hall.pdf");
    printer_.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(pageSize)));
    PrintedFiles printed = PrintedFiles::toFile(pdf);
    dialogs_.answerNextPrintDialog(PrintDialogAnswer(true, 1, pdf));
    window->print();
    QCOMPARE(printed.takeJobs(), QStringList{pdf});
    const int pages = pdfPages(pdf);
    // The hall table fits two pages; thirty times its parts flow over many more.
    QVERIFY2(copies == 1 ? pages >= 1 && pages <= 2 : pages > 4, qPrintable(QString::number(pages)));
    // Printing again to the same file asks once, in the print dialog (here
    // answered by the test): the piece asks no second time and replaces the
    // file whole.
    dialogs_.answerNextPrintDialog(PrintDialogAnswer(true, 1, pdf));
    window->print();
    QCOMPARE(dialogs_.takeReplaceQuestions(), QStringList());
    QCOMPARE(printed.takeJobs(), QStringList{pdf});
    QCOMPARE(pdfPages(pdf), pages);
    printer_.setOutputFileName(QString());
    printer_.setOutputFormat(QPrinter::NativeFormat);
}

void TestPieceWindow::printFlow_data()
{
    QTest::addColumn<QString>("there"); // at hall.pdf before printing: "", "file" or "link to nowhere"
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("replace"); // the answer to the replace question; -1: not asked
    QTest::addColumn<QStringList>("jobs");
    QTest::newRow("two copies, two jobs") << "" << 2 << -1 << QStringList{"hall.pdf", "hall-2.pdf"};
    QTest::newRow("three copies onto a file that is there")
        << "file" << 3 << -1 << QStringList{"hall.pdf", "hall-2.pdf", "hall-3.pdf"};
    QTest::newRow("a link that points nowhere, replaced") << "link to nowhere" << 1 << 1 << QStringList{"hall.pdf"};
    QTest::newRow("a link that points nowhere, kept") << "link to nowhere" << 1 << 0 << QStringList();
}

// The piece prints through the print flow of every printout: each copy a
// job of its own, a whole PDF for each (the printer's copy count stays 1),
// a file that is there replaced whole, and a link that points nowhere asked
// about once and never written through.
void TestPieceWindow::printFlow()
{
    QFETCH(QString, there);
    QFETCH(int, copies);
    QFETCH(int, replace);
    QFETCH(QStringList, jobs);
    auto window = newWindow();
    QVERIFY(window->openFile(TEST_FIXTURES "/../../data/fixtures/hall-table.tarvello"));
    const QString pdf = folder_->filePath("hall.pdf");
    const QString nowhere = folder_->filePath("elsewhere/away.pdf");
    QVERIFY(QDir(folder_->path()).mkdir("elsewhere"));
    if (there == "file") {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier printout\n");
    } else if (there == "link to nowhere") {
        QVERIFY(QFile::link(nowhere, pdf));
    }
    PrintedFiles printed = PrintedFiles::toFile(pdf);
    printer_.setPageOrientation(QPageLayout::Landscape); // as a table printout leaves it

    dialogs_.answerNextPrintDialog(PrintDialogAnswer(true, copies, pdf));
    if (replace >= 0)
        dialogs_.answerNextReplace(replace == 1);
    child<QAction>(window.get(), "printAction")->trigger();

    QCOMPARE(dialogs_.takeReplaceQuestions(), replace >= 0 ? QStringList{pdf} : QStringList());
    QStringList jobFiles;
    for (const QString &job : jobs)
        jobFiles << folder_->filePath(job);
    QCOMPARE(printed.takeJobs(), jobFiles);
    for (const QString &job : jobFiles) {
        const int pages = pdfPages(job);
        QVERIFY2(pages >= 1 && pages <= 2, qPrintable(job + ": " + QString::number(pages)));
        for (const QPageLayout::Orientation orientation : pdfPageOrientations(job))
            QCOMPARE(orientation, QPageLayout::Portrait);
    }
    QCOMPARE(QFileInfo(pdf).isSymLink(), replace == 0);
    QCOMPARE(QDir(folder_->filePath("elsewhere")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(printer_.copyCount(), 1);
    QCOMPARE(printer_.outputFileName(), pdf);
    printer_.setOutputFileName(QString());
    printer_.setOutputFormat(QPrinter::NativeFormat);
}

void TestPieceWindow::fullDiskLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("existing"); // empty: no file there
    QTest::newRow("a new file") << QByteArray();
    QTest::newRow("replacing a file") << QByteArray("an earlier printout\n");
}

// On a file system with room for one page of 4 KB (the piece's PDF takes
// more), Print fails with the system's reason in an error box; a file that
// was there is left as it was, no cut-off file stays behind, and the next
// printout into a folder with room is whole.
void TestPieceWindow::fullDiskLeavesTheFileAsItWas()
{
    QFETCH(QByteArray, existing);
    SmallFilesystem disk(4);
    if (!disk.mounted())
        QSKIP("mounting a small tmpfs needs root");
    auto window = newWindow();
    QVERIFY(window->openFile(TEST_FIXTURES "/../../data/fixtures/hall-table.tarvello"));
    const QString pdf = disk.filePath("hall.pdf");
    if (!existing.isEmpty()) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(existing);
    }
    dialogs_.answerNextPrintDialog(PrintDialogAnswer(true, 1, pdf));
    dialogs_.answerNextBox();
    child<QAction>(window.get(), "printAction")->trigger();
    QCOMPARE(dialogs_.takeBoxes(), QStringList{"error: Unable to write to " + pdf + ": No space left on device."});
    QCOMPARE(disk.entries(), existing.isEmpty() ? QStringList() : QStringList{"hall.pdf"});
    if (!existing.isEmpty()) {
        QFile kept(pdf);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), existing);
    }

    const QString roomy = folder_->filePath("hall.pdf");
    dialogs_.answerNextPrintDialog(PrintDialogAnswer(true, 1, roomy));
    child<QAction>(window.get(), "printAction")->trigger();
    QVERIFY(pdfPages(roomy) >= 1);
    printer_.setOutputFileName(QString());
    printer_.setOutputFormat(QPrinter::NativeFormat);
}

void TestPieceWindow::controlsForKeyboardAndReaders()
{
    auto window = newWindow();
    auto *roleBox = child<QComboBox>(window.get(), "roleBox");
    roleBox->setCurrentIndex(4); // glued-up: the boards table with its controls
    emit roleBox->activated(4);
    QCOMPARE(child<QTableWidget>(window.get(), "boardsTable")->rowCount(), 1);
    for (QTableWidget *table : window->findChildren<QTableWidget *>())
        QVERIFY2(!table->tabKeyNavigation(), qPrintable(table->objectName()));
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool input = qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control) ||
                           qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QAbstractItemView *>(control);
        // Line edits inside spin boxes and combo boxes are named by their owners.
        if (input && !qobject_cast<QAbstractSpinBox *>(control->parentWidget()) &&
            !qobject_cast<QComboBox *>(control->parentWidget()) &&
            control->parentWidget()->objectName() != "qt_scrollarea_viewport" &&
            !control->inherits("QComboBoxListView") && !qobject_cast<QHeaderView *>(control) &&
            !control->objectName().startsWith("qt_"))
            QVERIFY2(!control->accessibleName().isEmpty(),
                     qPrintable(QString(control->metaObject()->className()) + " " + control->objectName()));
    }
    window->document().undoStack().setClean();
}

// A named pipe in the recent list's place is not waited on: the Piece
// Planner opens with an empty list. The list is read in a thread of its own;
// one that waits on the pipe is let go by opening the pipe's writing end,
// so that the test fails instead of hanging.
void TestPieceWindow::recentListOnANamedPipe()
{
    const QString path = folder_->filePath("recent.txt");
    const QByteArray pipe = QFile::encodeName(path);
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    std::future<QStringList> files = std::async(std::launch::async, [&path] { return RecentPieces(path).files(); });
    const bool atOnce = files.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    while (files.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0)
            ::close(fd);
    QVERIFY2(atOnce, "the recent list waited on a named pipe");
    QCOMPARE(files.get(), QStringList());
}

// On the first run the configuration folder, where the list lives beside
// the settings, is not there yet: the list makes it, and the piece opened is
// listed at the next start.
void TestPieceWindow::recentListMakesItsFolder()
{
    const QString recent = folder_->filePath("config/tarvello/TarvelloRecentPieces.txt");
    const QString piece = folder_->filePath("table.tarvello");
    {
        PieceWindow window(species_, printer_, dialogs_, recent);
        writePieceFile(piece, window.document().piece());
        QVERIFY(window.openFile(piece));
    }
    QCOMPARE(RecentPieces(recent).files(), QStringList{piece});
}

QTEST_MAIN(TestPieceWindow)
#include "tst_piecewindow.moc"
