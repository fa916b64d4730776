// Help > User Guide (F1): the guide window opens beside the main window with
// the bundled guide, every section there; its contents move within the page,
// and the Help menu keeps Credits and About. Each translation of the guide
// has every section and link of the English one.
#include "testsupport.h"
#include "ui/mainwindow.h"
#include "ui/userguidewindow.h"

#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The first group of each match of `pattern` in `html`, in order.
QStringList matches(const QString &html, const QString &pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch &match : QRegularExpression(pattern).globalMatch(html))
        found << match.captured(1);
    return found;
}

} // namespace

class TestUserGuide : public QObject {
    Q_OBJECT

    QPrinter printer_;
    TestDialogs dialogs_;
    QTemporaryDir dir_;
    ProgramPrinter programPrinter_{printer_};

    ProgramFiles files() const
    {
        return ProgramFiles{(QStringLiteral(SPECIES_DIR) + "/").toStdString(),
                            dir_.filePath("tarvello.ini").toStdString()};
    }

private slots:
    void helpMenu()
    {
        MainWindow window(files(), programPrinter_, dialogs_);
        const auto *menu = child<QMenu>(&window, "helpMenu");
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries << (action->isSeparator() ? QString("-") : action->text());
        QCOMPARE(entries, (QStringList{"&User Guide", "-", "&Credits", "-", "&About"}));
        QCOMPARE(child<QAction>(&window, "userGuideAction")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void opensWithEverySection()
    {
        MainWindow window(files(), programPrinter_, dialogs_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        auto *guide = window.findChild<UserGuideWindow *>();
        QVERIFY(guide);
        QVERIFY(guide->isVisible());
        QVERIFY(!guide->isModal());
        QCOMPARE(guide->windowTitle(), QString("Tarvello User Guide"));
        const QTextBrowser *browser = guide->browser();
        QCOMPARE(browser->accessibleName(), QString("User Guide"));
        QCOMPARE(browser->source(), QUrl("qrc:/help/userguide.html"));
        QVERIFY(!browser->openExternalLinks());
        const QString text = browser->toPlainText();
        for (const char *section : {"The first calculation", "The Movement Planner", "Reading a logger file", "Pieces",
                                    "Tables in a spreadsheet", "The models and their sources", "Files and settings"})
            QVERIFY2(text.count(section) == 2, section); // in the contents and as the heading
        // The sources the models are cited from.
        for (const char *source :
             {"FPL-GTR-190", "Hailwood-Horrobin", "Tables 4-3 and 4-4", "MacLean", "Report R1473", "Figure 13-1"})
            QVERIFY2(text.contains(source), source);
        // The README's first calculation, with its answers.
        QVERIFY(text.contains("Oak, northern red"));
        QVERIFY(text.contains("1.011 and 10.254"));

        // With TARVELLO_RENDER_DIR set, the window as shown, for a look.
        if (const QString renders = qEnvironmentVariable("TARVELLO_RENDER_DIR"); !renders.isEmpty())
            QVERIFY(guide->grab().save(renders + "/userguide.png"));

        // F1 again shows the same window, not a second one.
        guide->close();
        QTest::keyClick(&window, Qt::Key_F1);
        QCOMPARE(window.findChildren<UserGuideWindow *>().size(), 1);
        QVERIFY(guide->isVisible());
        guide->close();
    }

    void translationsKeepTheStructure_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("German") << ":/help/userguide_de.html";
        QTest::newRow("French") << ":/help/userguide_fr.html";
    }

    void translationsKeepTheStructure()
    {
        QFETCH(QString, page);
        const QString english = resourceText(":/help/userguide.html");
        const QString translated = resourceText(page);
        QVERIFY(!translated.isEmpty());
        // The same anchors and links, in the same order, so that a link into
        // the guide (#models) lands on the same section in every language.
        const QStringList anchors = matches(english, "name=\"([^\"]+)\"");
        QCOMPARE(anchors.size(), 7);
        QCOMPARE(matches(translated, "name=\"([^\"]+)\""), anchors);
        QCOMPARE(matches(translated, "href=\"([^\"]+)\""), matches(english, "href=\"([^\"]+)\""));
        QCOMPARE(translated.count("<h2>"), english.count("<h2>"));
        QCOMPARE(translated.count("<h3>"), english.count("<h3>"));
        // A translation, not a copy; the sources cited as published.
        QVERIFY(!translated.contains("The first calculation"));
        const QString text = translated.simplified();
        for (const char *source : {"FPL-GTR-190", "Hailwood-Horrobin", "Tables 4-3 and 4-4", "Report R1473",
                                   "Figure 13-1", "Understanding Wood", "Oak, northern red", "1.011", "10.254"})
            QVERIFY2(text.contains(source), source);
    }

    void contentsLinksMoveWithinThePage()
    {
        UserGuideWindow guide;
        guide.resize(500, 300);
        guide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        QTextBrowser *browser = guide.browser();
        const int top = browser->verticalScrollBar()->value();
        browser->setSource(QUrl("qrc:/help/userguide.html#models"));
        QCOMPARE(browser->source().fileName(), QString("userguide.html"));
        QVERIFY(browser->verticalScrollBar()->value() > top);
        // Every link of the contents names an anchor of the page.
        const QString html = browser->toHtml();
        for (const char *anchor :
             {"first-calculation", "movement-planner", "logger-file", "pieces", "tables", "models", "files"}) {
            QVERIFY2(html.contains(QString("href=\"#%1\"").arg(anchor)), anchor);
            QVERIFY2(html.contains(QString("name=\"%1\"").arg(anchor)), anchor);
        }
    }
};

QTEST_MAIN(TestUserGuide)
#include "tst_userguide.moc"
