/*
 * Qt Test cases for SpinEdit. Each data function feeds rows of text, locale, range and decimal
 * settings into a test slot. That slot sets or types the text and compares value(), text() or
 * holdsNumber() with the row's expectation. Tests that need real focus changes build a FocusBench,
 * wait for its window to become active, then type keys into the edit or move the focus to the
 * second field. cleanup runs after every test function and sets Qt's default locale and the C
 * library locale back to C, so a comma-locale row cannot leak into the next test.
 */
#include "ui/widgets/spinedit.h"

#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <clocale>
#include <limits>

// A window with the edit and a second field, so that the focus can really
// leave the edit.
struct FocusBench {
    // Must stay the first member: edit and other are initialised in declaration order with &window
    // as their parent, and window deletes them when it is destroyed.
    QWidget window;
    SpinEdit *edit = new SpinEdit(&window);
    QLineEdit *other = new QLineEdit(&window);

    FocusBench()
    {
        // Installing the layout on the window stacks the two fields and gives the edit a real
        // size.
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        // Activation is only requested here; callers must wait for it through ready() before
        // moving the focus.
        window.activateWindow();
    }

    // Focus changes between child widgets only take effect in an active window; this returns false
    // on timeout, which each caller turns into a failure with QVERIFY.
    bool ready() { return QTest::qWaitForWindowActive(&window); }

    void leave()
    {
        // Giving the edit the focus first makes the next line a real focus-out even when the edit
        // did not hold the focus, so every call yields exactly one exit.
        edit->setFocus(Qt::TabFocusReason);
        other->setFocus(Qt::TabFocusReason);
    }
};

class TestSpinEdit : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Runs after each test function, including failed ones, so every test starts under the C
        // locale.
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }

    void readsText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ranged");
        QTest::addColumn<double>("expected");

        QTest::newRow("whole number") << "C"
                                      << "12" << false << 12.0;
        QTest::newRow("point") << "C"
                               << "2.5" << false << 2.5;
        QTest::newRow("negative") << "C"
                                  << "-3.25" << false << -3.25;
        QTest::newRow("blanks around") << "C"
                                       << " 7 " << false << 7.0;
        QTest::newRow("letters") << "C"
                                 << "abc" << false << 0.0;
        QTest::newRow("empty") << "C"
                               << "" << false << 0.0;
        QTest::newRow("number then letters") << "C"
                                             << "12abc" << false << 0.0;
        // Under the C locale a comma is not a decimal separator, so "2,5" does not parse and reads
        // as 0.
        QTest::newRow("comma under a point locale") << "C"
                                                    << "2,5" << false << 0.0;
        QTest::newRow("not a number, ranged") << "C"
                                              << "abc" << true << 0.0;
        // Texts that a float parser could accept as infinity or NaN must still read as no number,
        // giving 0.
        QTest::newRow("infinity is not a number") << "C"
                                                  << "inf" << false << 0.0;
        QTest::newRow("nan is not a number") << "C"
                                             << "nan" << false << 0.0;
        QTest::newRow("comma locale, comma") << "de_DE"
                                             << "2,5" << false << 2.5;
        // The program writes its own values with a point: under a comma
        // locale "1.000" is one, not a thousand and not nothing.
        QTest::newRow("comma locale, own text") << "de_DE"
                                                << "1.000" << false << 1.0;
        // A comma locale accepts the point too; this row also sets a 0..100 range to show the
        // range does not change reading.
        QTest::newRow("comma locale, point") << "de_DE"
                                             << "2.5" << true << 2.5;
    }

    void readsText()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, ranged);
        QFETCH(double, expected);

        if (locale != "C") {
            QLocale::setDefault(QLocale(locale));
            // setlocale returns null where the system has no de_DE.UTF-8; the test then goes on
            // with only Qt's default locale changed.
            if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
                std::setlocale(LC_NUMERIC, "C.UTF-8"); // Qt's locale is what counts
        }
        SpinEdit edit;
        // With a 0..100 range the minimum is 0, so unreadable text still expects 0.
        if (ranged)
            edit.setRange(0, 100);
        edit.setText(text);
        QCOMPARE(edit.value(), expected);
        QCOMPARE(edit.text(), text); // reading never rewrites the text
    }

    // A length field also reads inch fractions; holdsNumber tells a text
    // that is not a number from an empty one, which both read as the minimum.
    void readsLengths_data()
    {
        // Whether the edit also reads inch fractions such as "7/8".
        QTest::addColumn<bool>("fractions");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("expected");

        QTest::newRow("decimal") << true << "8.25" << true << 8.25;
        QTest::newRow("mixed number") << true << "8 1/4" << true << 8.25;
        QTest::newRow("mixed with hyphen") << true << "8-1/4" << true << 8.25;
        QTest::newRow("fraction with inch mark") << true << " 7/8\" " << true << 0.875;
        // Division by zero makes the text unreadable rather than infinite, so holdsNumber is
        // false.
        QTest::newRow("zero denominator") << true << "1/0" << false << 0.0;
        QTest::newRow("fraction where none is read") << false << "7/8" << false << 0.0;
        // Empty and blank-only text count as holding a number, unlike "abc"; holdsNumber is false
        // only for text that fails to parse.
        QTest::newRow("empty") << false << "" << true << 0.0;
        QTest::newRow("blanks only") << true << "   " << true << 0.0;
        QTest::newRow("letters") << false << "abc" << false << 0.0;
        // The value passes through a float, so "0.1" expects double(0.1f), not the double 0.1.
        QTest::newRow("rounded once to a float") << false << "0.1" << true << double(0.1f);
        // 1e39 is above the float maximum of about 3.4e38; the expectation is the largest double,
        // neither infinity nor 0.
        QTest::newRow("beyond float range stays large")
            << false << "1e39" << true << std::numeric_limits<double>::max();
    }

    void readsLengths()
    {
        QFETCH(bool, fractions);
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(double, expected);

        SpinEdit edit;
        // Set before the text so the text is read under this setting.
        edit.setFractionsAllowed(fractions);
        edit.setText(text);
        QCOMPARE(edit.holdsNumber(), number);
        QCOMPARE(edit.value(), expected);
    }

    // A number wider than the field shows its start: its sign and first digits.
    void showsStartOfWrittenText()
    {
        FocusBench bench;
        QVERIFY(bench.ready());
        // Sixty pixels is far narrower than the eighteen characters set next, so the text
        // overflows the field.
        bench.edit->setFixedWidth(60);
        bench.edit->setText("-1234567954432.000");
        QCOMPARE(bench.edit->findChild<QLineEdit *>()->cursorPosition(), 0);
        // A value near the float maximum is written as a long string, so it overflows as well.
        bench.edit->setValue(3.4e38);
        QCOMPARE(bench.edit->findChild<QLineEdit *>()->cursorPosition(), 0);
    }

    void stepsAndCorrects_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("ranged");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("steps"); // 0: the focus leaves instead
        QTest::addColumn<QString>("shown");

        // 99.5 plus a step of 1 is 100.5, which clamps to the maximum and is written with two
        // decimals.
        QTest::newRow("step up to the maximum") << 2 << true << "99.5" << 1 << "100.00";
        QTest::newRow("step down to the minimum") << 2 << true << "0.5" << -1 << "0.00";
        QTest::newRow("step inside the range") << 2 << true << "50" << 1 << "51.00";
        // Unreadable text reads as the minimum 0, so one step gives 1.00.
        QTest::newRow("step from no number") << 2 << true << "abc" << 1 << "1.00";
        QTest::newRow("temperature step") << 0 << false << "70" << 1 << "71";
        // Without a range, stepping goes below 0.
        QTest::newRow("temperature step down below 0") << 0 << false << "0" << -1 << "-1";
        // Three steps of 1 from 1.25 give 4.25.
        QTest::newRow("several steps") << 2 << false << "1.25" << 3 << "4.25";
        QTest::newRow("too high, leaves") << 2 << true << "150" << 0 << "100.00";
        QTest::newRow("too low, leaves") << 2 << true << "-5" << 0 << "0.00";
        // On focus-out, text inside the range is left as typed, not rewritten as 12.50.
        QTest::newRow("in range, kept as typed") << 2 << true << "12.5" << 0 << "12.5";
        QTest::newRow("no number, kept as typed") << 2 << true << "abc" << 0 << "abc";
        QTest::newRow("no range, kept as typed") << 2 << false << "150" << 0 << "150";
    }

    void stepsAndCorrects()
    {
        QFETCH(int, decimals);
        QFETCH(bool, ranged);
        QFETCH(QString, typed);
        QFETCH(int, steps);
        QFETCH(QString, shown);

        FocusBench bench;
        QVERIFY(bench.ready());
        bench.edit->setDecimals(decimals);
        if (ranged)
            bench.edit->setRange(0, 100);
        bench.edit->setFocus(Qt::TabFocusReason);
        // Selecting all first makes the typed text replace whatever the edit held.
        bench.edit->selectAll();
        QTest::keyClicks(bench.edit, typed);
        // Typing must reach the edit unchanged before any step or focus change.
        QCOMPARE(bench.edit->text(), typed);

        if (steps == 0) {
            bench.other->setFocus(Qt::TabFocusReason);
        } else {
            // The sign of steps picks the arrow key and its size the number of presses.
            const Qt::Key key = steps > 0 ? Qt::Key_Up : Qt::Key_Down;
            for (int i = 0; i < std::abs(steps); ++i)
                QTest::keyClick(bench.edit, key);
        }
        QCOMPARE(bench.edit->text(), shown);
    }

    void arrowButtonsStep()
    {
        SpinEdit edit;
        edit.setRange(0, 100);
        edit.setText("99.5");
        // The up arrow stays enabled at 99.5 below the maximum.
        QVERIFY(edit.stepEnabled().testFlag(QAbstractSpinBox::StepUpEnabled));
        edit.stepUp();
        QCOMPARE(edit.text(), QString("100.00"));
        // Still enabled at the end of the range, and does not wrap.
        QVERIFY(edit.stepEnabled().testFlag(QAbstractSpinBox::StepUpEnabled));
        edit.stepUp();
        QCOMPARE(edit.text(), QString("100.00"));
    }

    void exitedOncePerFocusOut()
    {
        FocusBench bench;
        QVERIFY(bench.ready());
        bench.edit->setRange(0, 100);
        QSignalSpy exited(bench.edit, &SpinEdit::exited);
        QString textAtExit;
        // Records the text at the moment exited fires; passing the edit as context disconnects the
        // lambda when the edit goes away.
        connect(bench.edit, &SpinEdit::exited, bench.edit, [&] { textAtExit = bench.edit->text(); });

        bench.edit->setText("150");
        bench.leave();
        QCOMPARE(exited.count(), 1);
        QCOMPARE(textAtExit, QString("100.00")); // corrected before the signal

        bench.edit->setText("20");
        bench.leave();
        QCOMPARE(exited.count(), 2);
        // In-range text is left alone, and the count of 2 shows one exit per focus-out.
        QCOMPARE(textAtExit, QString("20"));
    }

    void setValueWritesDecimals()
    {
        SpinEdit edit;
        // Two decimals is the default.
        QCOMPARE(edit.decimals(), 2);
        // With two decimals, 2.345 is expected to be written as 2.35.
        edit.setValue(2.345);
        QCOMPARE(edit.text(), QString("2.35"));
        edit.setRange(0, 30);
        QVERIFY(edit.hasRange());
        // setValue clamps to the range: 31 becomes 30.00.
        edit.setValue(31);
        QCOMPARE(edit.text(), QString("30.00"));
        edit.clearRange();
        QVERIFY(!edit.hasRange());
        edit.setDecimals(0);
        // With no decimals, -12.5 is written as -13.
        edit.setValue(-12.5);
        QCOMPARE(edit.text(), QString("-13"));
    }
};

QTEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"
