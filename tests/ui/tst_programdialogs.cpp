// The program's own dialogs, as the windows ask them: the boxes' caption,
// icon and text, and the replace question's answers and default.
#include "ui/programdialogs.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class TestProgramDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void boxes_data();
    void boxes();
    void replaceQuestion_data();
    void replaceQuestion();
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

QTEST_MAIN(TestProgramDialogs)
#include "tst_programdialogs.moc"
