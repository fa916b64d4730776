// The program's own dialogs, as the windows ask them: the boxes' caption,
// icon and text, the replace question's answers and default, and the print
// dialog's one question before a file is replaced.
#include "testsupport.h"
#include "ui/programdialogs.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

// Every entry below `folder` with what it is (a link's target, a file's
// contents) and every folder's modification time: a file made and removed
// again changes its folder's time.
QStringList folderState(const QString &folder)
{
    QStringList state;
    const auto addFolderTime = [&state, &folder](const QString &path) {
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        state << QDir(folder).relativeFilePath(path) + "/ modified " + QString::number(info.st_mtim.tv_sec) + "." +
                     QString::number(info.st_mtim.tv_nsec);
    };
    addFolderTime(folder);
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString name = QDir(folder).relativeFilePath(path);
        const QFileInfo info(path);
        if (info.isSymLink()) {
            state << name + " -> " + info.symLinkTarget();
        } else if (info.isDir()) {
            addFolderTime(path);
        } else {
            QFile file(path);
            state << name + ": " + (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
    }
    state.sort();
    return state;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

class TestProgramDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void boxes_data();
    void boxes();
    void replaceQuestion_data();
    void replaceQuestion();
    void printDialogAsksOnceBeforeReplacing_data();
    void printDialogAsksOnceBeforeReplacing();
};

void TestProgramDialogs::initTestCase()
{
    useProgramFont();
}

void TestProgramDialogs::boxes_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::newRow("error") << true << "File not found." << int(QMessageBox::Critical);
    QTest::newRow("message, markup shown as written")
        << false << "<b>Oak</b>: 1,5 is not a number" << int(QMessageBox::NoIcon);
}

void TestProgramDialogs::boxes()
{
    QFETCH(bool, error);
    QFETCH(QString, text);
    QFETCH(int, icon);
    ProgramDialogs dialogs;
    QWidget parent;
    bool seen = false;
    onNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        seen = true;
        QCOMPARE(box->windowTitle(), QApplication::applicationName());
        QCOMPARE(box->text(), text);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(int(box->icon()), icon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
    });
    if (error)
        dialogs.showError(&parent, text);
    else
        dialogs.showMessage(&parent, text);
    QVERIFY(seen);
}

void TestProgramDialogs::replaceQuestion_data()
{
    QTest::addColumn<int>("pressed"); // 0: the default button
    QTest::addColumn<bool>("replace");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
    QTest::newRow("the default is No") << 0 << false;
}

void TestProgramDialogs::replaceQuestion()
{
    QFETCH(int, pressed);
    QFETCH(bool, replace);
    ProgramDialogs dialogs;
    QWidget parent;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen = true;
        QCOMPARE(box->windowTitle(), QApplication::applicationName());
        QCOMPARE(box->text(), QString("/tmp/plan.csv already exists. Replace it?"));
        QAbstractButton *button = box->defaultButton();
        if (pressed)
            button = box->button(QMessageBox::StandardButton(pressed));
        QVERIFY(button);
        button->click();
    });
    QCOMPARE(dialogs.confirmReplace(&parent, "/tmp/plan.csv"), replace);
    QVERIFY(seen);
}

void TestProgramDialogs::printDialogAsksOnceBeforeReplacing_data()
{
    QTest::addColumn<QString>("chosen"); // out.pdf in the test's folder
    QTest::addColumn<bool>("asked");
    QTest::newRow("a link that points nowhere") << "link to elsewhere/away.pdf" << true;
    QTest::newRow("a link to a file") << "link to elsewhere/mine.pdf" << true;
    QTest::newRow("a file that is there") << "file" << true;
    QTest::newRow("a new file") << "nothing" << false;
}

// The real print dialog, printing to a PDF file, as a person answers it:
// Print, and where the name is taken the program's own question, once: No
// stays in the dialog, then Print and Yes. Qt asks no question of its own,
// and the dialog creates nothing, not even an empty file for a moment or
// one where a link points: the folders stay exactly as they were.
void TestProgramDialogs::printDialogAsksOnceBeforeReplacing()
{
    QFETCH(QString, chosen);
    QFETCH(bool, asked);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
    writeFile(dir.filePath("elsewhere/mine.pdf"), "a file of the user's own\n");
    const QString file = dir.filePath("out.pdf");
    if (chosen == "file")
        writeFile(file, "an earlier printout\n");
    else if (chosen.startsWith("link to "))
        QVERIFY(QFile::link(dir.filePath(chosen.mid(8)), file));
    // The folders' times change only a little later than the writes above.
    QTest::qWait(20);
    const QStringList before = folderState(dir.path());

    ProgramDialogs dialogs;
    QWidget parent;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    int printPresses = 0;
    QStringList questions;
    QStringList otherWindows;
    std::function<void()> answer = [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            questions << box->text();
            QTimer::singleShot(10, &parent, answer);
            box->button(questions.size() == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
        } else if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
            if (printPresses == 3) { // more presses than the test wants
                dialog->reject();
                return;
            }
            ++printPresses;
            QTimer::singleShot(10, &parent, answer);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        } else if (modal) {
            otherWindows << modal->metaObject()->className();
            modal->close();
        } else {
            QTimer::singleShot(10, &parent, answer);
        }
    };
    QTimer::singleShot(0, &parent, answer);
    const PrintDialogAnswer printAnswer = dialogs.askPrint(&parent, printer);

    const QString question = file + " already exists. Replace it?";
    QCOMPARE(questions, asked ? QStringList(2, question) : QStringList());
    QCOMPARE(otherWindows, QStringList());
    QCOMPARE(folderState(dir.path()), before);
    QCOMPARE(printPresses, asked ? 2 : 1);
    QVERIFY(printAnswer.accepted);
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(printer.outputFileName(), file);
    // The printout that follows asks no second time.
    QVERIFY(printAnswer.replaceAsked);
}

QTEST_MAIN(TestProgramDialogs)
#include "tst_programdialogs.moc"
