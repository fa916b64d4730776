// What the program shows, prints and stores for a set of worked cases, kept
// in fixtures/workedcases: every window's texts (and a checksum of each
// chart's picture), the text and a checksum of the page pictures of every
// printout, the planner's CSV and copied text, and the settings file. A change
// in any of them fails here, line by line; a deliberate change is written
// down again with TARVELLO_WORKED_CASES_DIR=<folder> (then the files are
// written there instead of compared).
#include "testsupport.h"
#include "ui/movementplannerwindow.h"
#include "ui/piecewindow.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTextEdit>
#include <QtTest>
#include <map>

namespace {

using Dump = std::map<QString, QByteArray>;

// One line per widget a person sees, in the window's own order: what it says
// and what a screen reader hears of it.
void describeWidget(QTextStream &out, QWidget *widget, const QWidget *window, int depth)
{
    // The window itself is always described, shown or not; any other widget hidden relative to it
    // is skipped together with everything inside it.
    if (!widget->isVisibleTo(window) && widget != window)
        return;
    // Each widget adds at most one line of its own kind, chosen by the first type in this chain it
    // matches, followed by what a screen reader hears of it.
    QStringList parts;
    if (auto *label = qobject_cast<QLabel *>(widget))
        parts << "label: " + label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        parts << "button: " + button->text() + (button->isCheckable() && button->isChecked() ? " [on]" : "") +
                     (button->isEnabled() ? "" : " [off]");
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        parts << "field: " + spin->text() + (spin->isEnabled() ? "" : " [off]");
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        parts << "field: " + edit->text() + (edit->isEnabled() ? "" : " [off]");
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        parts << "group: " + group->title();
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        parts << "choice: " + combo->currentText();
    else if (auto *text = qobject_cast<QTextEdit *>(widget))
        parts << "text: " + text->toPlainText();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        parts << "text: " + plain->toPlainText();
    else if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
        // Every row of a view's model becomes one line with its cells joined by " | ". A selected
        // row starts with a marker, so a chosen row of two columns reads "[chosen] | Oak | 4.0".
        const QAbstractItemModel &model = *view->model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            if (view->selectionModel() && view->selectionModel()->isRowSelected(row))
                cells << "[chosen]";
            for (int col = 0; col < model.columnCount(); ++col)
                cells << model.index(row, col).data().toString();
            rows << cells.join(" | ");
        }
        parts << "table:\n" + rows.join('\n');
    } else if (QString(widget->metaObject()->className()).contains("Chart") ||
               QString(widget->metaObject()->className()).contains("Graph")) {
        const QImage picture = widget->grab().toImage();
        parts << QString("picture %1x%2 %3")
                     .arg(picture.width())
                     .arg(picture.height())
                     .arg(QString(QCryptographicHash::hash(QByteArrayView(picture.constBits(), picture.sizeInBytes()),
                                                           QCryptographicHash::Md5)
                                      .toHex()));
    }
    if (!widget->accessibleName().isEmpty())
        parts << "heard: " + widget->accessibleName();
    if (!widget->accessibleDescription().isEmpty())
        parts << "described: " + widget->accessibleDescription();
    // Indentation is two spaces per level of depth. A widget with nothing to say writes no line,
    // but its children are still described one level deeper.
    if (!parts.isEmpty())
        out << QString(depth * 2, ' ') << parts.join("; ") << '\n';
    // Children of a spin box are not walked, so its inner line edit does not repeat its text.
    if (qobject_cast<QAbstractSpinBox *>(widget))
        return; // its line edit says the same
    // Children that are windows of their own, such as dialogs, are left out of this window's
    // description.
    for (QObject *child : widget->children())
        if (auto *childWidget = qobject_cast<QWidget *>(child); childWidget && !childWidget->isWindow())
            describeWidget(out, childWidget, window, depth + 1);
}

// A first line with the window's title, then the widget tree, as UTF-8 bytes.
QByteArray windowTexts(QWidget *window)
{
    QString text;
    QTextStream out(&text);
    out << "title: " << window->windowTitle() << '\n';
    describeWidget(out, window, window, 0);
    return text.toUtf8();
}

// Waits at most 60 seconds and returns only what the program wrote to standard output. A program
// that is missing or fails yields less text, which then shows up as differing lines.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// The printouts printed into `folder` as text, each followed by a checksum
// of its pages drawn at 50 dpi; the files are removed.
QByteArray printouts(const QString &folder)
{
    QByteArray text;
    // Sorted by name, so several printouts always come out in the same order.
    const QStringList files = QDir(folder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const QString path = folder + "/" + name;
        text += "== " + name.toUtf8() + "\n";
        // "-layout" keeps the page's columns, and "-" sends the text to standard output.
        text += run("pdftotext", {"-layout", path, "-"});
        // Without an output name, pdftoppm writes the grey pages at 50 dpi to standard output, and
        // only their hash is kept.
        const QByteArray pages = run("pdftoppm", {"-r", "50", "-gray", path});
        text += "pages drawn: " + QCryptographicHash::hash(pages, QCryptographicHash::Md5).toHex() + "\n";
        // Each PDF is deleted once read, so the next call sees only the printouts made after this
        // one.
        QFile::remove(path);
    }
    return text;
}

// A program folder of its own: the species files, and the settings file the
// program writes there at close.
struct ProgramFolder {
    QTemporaryDir dir;
    // Initialized from dir, which must stay declared first so that it exists when this path is
    // taken from it.
    QString settingsPath = dir.filePath("tarvello.ini");

    // Returns false at the first table that cannot be copied. QFile::copy does not overwrite, so
    // this runs once per fresh folder.
    bool holdsSpecies() const
    {
        for (const char *name : {"HardwoodTable.txt", "SoftwoodTable.txt", "ImportedWoodTable.txt"})
            if (!QFile::copy(QStringLiteral(SPECIES_DIR "/") + name, dir.filePath(name)))
                return false;
        return true;
    }
    ProgramFiles files() const { return {(dir.path() + "/").toStdString(), settingsPath.toStdString()}; }
    QByteArray settings() const
    {
        QFile file(settingsPath);
        // A missing settings file becomes a line of its own that differs from the kept file,
        // rather than an error.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no settings file)");
    }
};

// One row of calculations_data, in the order its comment lists. An empty text leaves that field as
// the form shows it.
struct WorkedCase {
    int woodGroup;
    int speciesRow;
    bool moistureContent;
    bool celsius;
    QString initialTemperature, initialHumidity, initialMoisture;
    QString finalTemperature, finalHumidity, finalMoisture;
    QString radialLength, tangentialLength;
};

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry a WorkedCase.
Q_DECLARE_METATYPE(WorkedCase)

class TestWorkedCases : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void calculations_data();
    void calculations();
    void planners();

private:
    void check(const QString &caseName, const Dump &dump);
    // Every printout of a test lands here; initTestCase creates the folder.
    QString pdfFolder() const { return dir_.filePath("printouts"); }
    void printNextInto(const QString &name)
    {
        // The next print dialog is answered so that the printout is written as <name>.pdf in the
        // printouts folder.
        dialogs_.answerNextPrintDialog({true, 1, pdfFolder() + "/" + name + ".pdf"});
    }

    QTemporaryDir dir_;
    QPrinter printer_;
    TestDialogs dialogs_;
};

void TestWorkedCases::initTestCase()
{
    useProgramFont();
    // Fusion with its standard palette, together with the program's font, makes the pictures and
    // chart checksums come out the same on any desktop.
    QApplication::setStyle("Fusion");
    QApplication::setPalette(QApplication::style()->standardPalette());
    QVERIFY(QDir().mkpath(pdfFolder()));
    // Prints that need no dialog, such as the graph's, become PDF files as well.
    printer_.setOutputFormat(QPrinter::PdfFormat);
}

void TestWorkedCases::check(const QString &caseName, const Dump &dump)
{
    const QString writeTo = qEnvironmentVariable("TARVELLO_WORKED_CASES_DIR");
    // Each content is taken by value because the dump is const and the path replacements below
    // change the text.
    for (auto [name, content] : dump) {
        // What differs from folder to folder.
        content.replace(QDir(QStringLiteral(TEST_FIXTURES "/../../..")).canonicalPath().toUtf8(), "<source>");
        content.replace(QDir::tempPath().toUtf8(), "<temp>");
        // In writing mode each file goes to <folder>/<case>/<name> and nothing is compared, so the
        // test passes.
        if (!writeTo.isEmpty()) {
            QDir().mkpath(writeTo + "/" + caseName);
            QFile file(writeTo + "/" + caseName + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            continue;
        }
        QFile file(QStringLiteral(TEST_FIXTURES "/workedcases/") + caseName + "/" + name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QList<QByteArray> expected = file.readAll().split('\n');
        const QList<QByteArray> actual = content.split('\n');
        for (qsizetype line = 0; line < std::max(expected.size(), actual.size()); ++line) {
            const QByteArray want = line < expected.size() ? expected[line] : "(no line)";
            const QByteArray got = line < actual.size() ? actual[line] : "(no line)";
            QVERIFY2(want == got, qPrintable(QString("%1/%2 line %3:\n   now: %4\n  kept: %5")
                                                 .arg(caseName, name)
                                                 .arg(line + 1)
                                                 .arg(QString::fromUtf8(got), QString::fromUtf8(want))));
        }
    }
}

void TestWorkedCases::calculations_data()
{
    QTest::addColumn<WorkedCase>("workedCase");
    // group, species row, by moisture content, deg C, initial T RH MC, final T RH MC, radial, tangential
    QTest::newRow("hardwood-fahrenheit") << WorkedCase{0, 3, false, false, "70", "50", "", "70", "80", "", "10", "10"};
    QTest::newRow("softwood-celsius") << WorkedCase{1, 5, false, true, "20", "65", "", "30", "30", "", "250", "150"};
    // By moisture content, so the temperature and humidity fields stay empty and moisture goes
    // from 12 to 6.
    QTest::newRow("imported-moisture") << WorkedCase{2, 0, true, false, "", "", "12", "", "", "6", "8", "5.5"};
    // Beyond the temperatures the sorption equation was fitted for.
    QTest::newRow("hot-celsius") << WorkedCase{0, 10, false, true, "95", "95", "", "5", "10", "", "1", "1"};
}

void TestWorkedCases::calculations()
{
    QFETCH(WorkedCase, workedCase);
    ProgramFolder folder;
    QVERIFY(folder.holdsSpecies());
    Dump dump;
    {
        ProgramWindows windows(folder.files(), printer_, dialogs_);
        MainWindow &form = *windows.mainWindow;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Index 0 is Celsius and 1 Fahrenheit; mode 1 is by moisture content and 0 by humidity.
        form.selectTemperature(workedCase.celsius ? 0 : 1);
        form.selectMode(workedCase.moistureContent ? 1 : 0);
        form.selectWoodGroup(workedCase.woodGroup);
        child<QListWidget>(&form, "woodList")->setCurrentRow(workedCase.speciesRow);
        const std::pair<const char *, QString> fields[] = {
            {"initialTemperatureEdit", workedCase.initialTemperature},
            {"initialHumidityEdit", workedCase.initialHumidity},
            {"initialMoistureEdit", workedCase.initialMoisture},
            {"finalTemperatureEdit", workedCase.finalTemperature},
            {"finalHumidityEdit", workedCase.finalHumidity},
            {"finalMoistureEdit", workedCase.finalMoisture},
            {"initialRadialLengthEdit", workedCase.radialLength},
            {"initialTangentialLengthEdit", workedCase.tangentialLength},
        };
        // Fields the case leaves empty keep what the form shows.
        for (const auto &[name, text] : fields)
            if (!text.isEmpty())
                child<SpinEdit>(&form, name)->setText(text);
        form.acceptInitialRadialLength();
        form.acceptInitialTangentialLength();
        // Dumped before any calculation, and again as main-after.txt after all four, so whatever a
        // calculation leaves on the main window shows up.
        dump["main.txt"] = windowTexts(&form);

        // Indices 0 to 3 of selectCalculation, in this order; index 2 is the graph.
        const char *calculationNames[] = {"results", "shrinkagetable", "graph", "emctable"};
        for (int calculation = 0; calculation < 4; ++calculation) {
            const QString name = calculationNames[calculation];
            form.selectCalculation(calculation);
            // Set up before Compute is clicked, because Compute opens a modal window. The handler
            // dumps that window, sets where its printout goes and presses Print.
            onNextModal([&](QWidget *window) {
                dump[name + ".txt"] = windowTexts(window);
                // The graph prints on the current printer without a dialog.
                if (calculation == 2)
                    printer_.setOutputFileName(pdfFolder() + "/" + name + ".pdf");
                else
                    printNextInto(name);
                child<QPushButton>(window, "printButton")->click();
            });
            child<QPushButton>(&form, "computeButton")->click();
            // Waits until no modal window is left before the PDFs of this calculation are
            // gathered.
            QTRY_VERIFY(!QApplication::activeModalWidget());
            dump[name + "-printout.txt"] = printouts(pdfFolder());
        }
        dump["main-after.txt"] = windowTexts(&form);
        // Closed inside the block so the windows are gone and the settings written before the
        // settings file is read below.
        form.close();
    }
    dump["settings.ini"] = folder.settings();
    // Any message box shown during the run fails the case here.
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    // The data tag, such as "softwood-celsius", names the case's folder of kept files.
    check(QTest::currentDataTag(), dump);
}

// The Movement Planner as it opens, with its Copy, Save as CSV and Print, and
// the Piece Planner with the hall table.
void TestWorkedCases::planners()
{
    ProgramFolder folder;
    QVERIFY(folder.holdsSpecies());
    Dump dump;
    {
        ProgramWindows windows(folder.files(), printer_, dialogs_);
        MainWindow &form = *windows.mainWindow;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.showMovementPlanner();
        QWidget *planner = form.planner();
        QVERIFY(QTest::qWaitForWindowExposed(planner));
        // One day for every run: the shop card's pages draw the date.
        qobject_cast<MovementPlannerWindow *>(planner)->setReportDate(QDate(2026, 12, 17));
        // Black cherry, 8 1/4" by 7/8" flat-sawn, made at 70 deg F and 45 %.
        auto *speciesList = child<QListWidget>(planner, "speciesList");
        // Every matching row is selected in turn, so the last species whose name starts this way
        // is the one kept.
        for (int row = 0; row < speciesList->count(); ++row)
            if (speciesList->item(row)->text().startsWith("Cherry, black"))
                speciesList->setCurrentRow(row);
        child<QComboBox>(planner, "unitCombo")->setCurrentIndex(1);
        child<QComboBox>(planner, "cutCombo")->setCurrentIndex(1);
        child<QComboBox>(planner, "temperatureUnitCombo")->setCurrentIndex(1);
        child<QComboBox>(planner, "madeAtModeCombo")->setCurrentIndex(0);
        // Typed as a person would, with mixed fractions, a hyphenated fraction and an inch mark,
        // so the dump shows how each is read.
        const std::pair<const char *, QString> fields[] = {
            {"widthEdit", "8 1/4"},       {"thicknessEdit", "7/8\""}, {"madeAtTemperatureEdit", "70"},
            {"madeAtHumidityEdit", "45"}, {"grooveDepthEdit", "3/8"}, {"pegDiameterEdit", "1/4"},
            {"pegDistanceEdit", "3"},     {"openingEdit", "8-1/2"},   {"clearanceEdit", "1/16"},
        };
        for (const auto &[name, text] : fields)
            child<QLineEdit>(planner, name)->setText(text);
        QTest::qWait(100); // the chart follows an event loop turn later
        dump["planner.txt"] = windowTexts(planner);
        child<QPushButton>(planner, "copyButton")->click();
        // The text that Copy put on the clipboard.
        dump["planner-copied.txt"] = QApplication::clipboard()->text().toUtf8();
        const QString csvPath = dir_.filePath("planner.csv");
        // The save dialog is answered before the click, so the CSV goes to a known path and is
        // read back.
        dialogs_.answerNextSaveFileName(csvPath);
        child<QPushButton>(planner, "saveButton")->click();
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        dump["planner.csv"] = csv.readAll();
        printNextInto("planner");
        child<QPushButton>(planner, "printButton")->click();
        dump["planner-printout.txt"] = printouts(pdfFolder());

        form.showPiecePlanner(QStringLiteral(TEST_FIXTURES "/../../data/fixtures/hall-table.tarvello"));
        QWidget *pieces = form.piecePlanner();
        QVERIFY(QTest::qWaitForWindowExposed(pieces));
        dump["piece.txt"] = windowTexts(pieces);
        planner->close();
        pieces->close();
        form.close();
    }
    dump["settings.ini"] = folder.settings();
    QCOMPARE(dialogs_.takeBoxes(), QStringList());
    // Both planners are kept under the one fixed folder "planners".
    check("planners", dump);
}

QTEST_MAIN(TestWorkedCases)
#include "tst_workedcases.moc"
