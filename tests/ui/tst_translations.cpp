// The program in German and in French: the translations built from
// i18n/*.ts, installed here as the program installs them for a German or
// French desktop, reach the windows' captions, the menus and the texts the
// core builds; no caption of the fixed-pixel windows is clipped by a longer
// translation; and every message of both translations is finished. With
// TARVELLO_RENDER_DIR set, the main window, the planner and the results
// window are saved there as PNGs in each language, to be looked at. The
// user guide follows the language the program's translation is chosen in;
// a piece file is refused in the language, its field names as written.
#include "app/programwindows.h"
#include "app/translations.h"
#include "captioncheck.h"
#include "core/apperror.h"
#include "core/planner.h"
#include "core/text.h"
#include "data/piecefile.h"
#include "testsupport.h"
#include "ui/movementplannerwindow.h"
#include "ui/resultsdialog.h"
#include "ui/userguidewindow.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

void save(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("TARVELLO_RENDER_DIR");
    if (!dir.isEmpty())
        window->grab().save(dir + "/" + name + ".png");
}

QStringList placeholders(const QString &text)
{
    QStringList found;
    for (const QRegularExpressionMatch &match : QRegularExpression("%\\d").globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void everyMessageFinished_data();
    void everyMessageFinished();
    void pieceFileRefusals_data();
    void pieceFileRefusals();
    void userGuideInTheDesktopsLanguage_data();
    void userGuideInTheDesktopsLanguage();

private:
    void install(const QString &language);

    QPrinter printer_;
    TestDialogs dialogs_;
    std::unique_ptr<QTranslator> translator_;
};

void TestTranslations::initTestCase()
{
    useProgramFont();
}

void TestTranslations::install(const QString &language)
{
    translator_ = std::make_unique<QTranslator>();
    QVERIFY2(translator_->load("tarvello_" + language, TRANSLATIONS_DIR), qPrintable(language));
    QVERIFY(QCoreApplication::installTranslator(translator_.get()));
    translateCoreTexts();
}

void TestTranslations::cleanup()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    // Those installTranslations() made, removed as they go.
    qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    setTextTranslator(nullptr);
}

void TestTranslations::windowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("compute");  // the main window's Compute button
    QTest::addColumn<QString>("fileMenu"); // its first menu
    QTest::addColumn<QString>("results");  // the results window's title
    QTest::addColumn<QString>("planner");  // the planner's title
    QTest::addColumn<QString>("state");    // the planner's first results column (core)
    QTest::addColumn<QString>("madeAt");   // its first row (core)
    QTest::addColumn<QString>("swing");    // how its swing answer starts
    QTest::addColumn<QString>("noChange"); // a change of nothing (core)
    QTest::newRow("German") << "de"
                            << "&Berechnen"
                            << "&Datei"
                            << "Geschätzte Holzbewegung"
                            << "Bewegungsplaner"
                            << "Zustand"
                            << "Gefertigt bei"
                            << "Jahreszeitliche Schwankung: "
                            << "0.00 mm (keine Änderung)";
    QTest::newRow("French") << "fr"
                            << "&Calculer"
                            << "&Fichier"
                            << "Mouvement du bois estimé"
                            << "Planificateur de mouvement"
                            << "État"
                            << "Fabriqué à"
                            << "Variation saisonnière : "
                            << "0.00 mm (aucune variation)";
}

void TestTranslations::windowsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, compute);
    QFETCH(QString, fileMenu);
    QFETCH(QString, results);
    QFETCH(QString, planner);
    QFETCH(QString, state);
    QFETCH(QString, madeAt);
    QFETCH(QString, swing);
    QFETCH(QString, noChange);
    install(language);

    // The core's texts, numbers in the program's own format.
    QCOMPARE(QString::fromStdString(planner::formatChange(0.f, planner::LengthUnit::Millimetres)), noChange);

    QTemporaryDir dir;
    for (const char *name : {"HardwoodTable.txt", "SoftwoodTable.txt", "ImportedWoodTable.txt"})
        QFile::copy(QStringLiteral(SPECIES_DIR "/") + name, dir.filePath(name));
    ProgramWindows windows(ProgramFiles{(dir.path() + "/").toStdString(), dir.filePath("x.ini").toStdString()},
                           printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    enterWorkedCase(form, ui);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(ui.computeButton->text(), compute);
    QCOMPARE(form.menuBar()->actions().first()->text(), fileMenu);
    QCOMPARE(clippedCaptions(&form).join(", "), QString());
    save(&form, "main-" + language);
    form.selectMode(1);
    QCOMPARE(clippedCaptions(&form).join(", "), QString());

    const auto resultsWindow = form.windows().newResultsDialog();
    form.selectMode(0);
    resultsWindow->computeInitialFinal(form.inputs());
    resultsWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(resultsWindow.get()));
    QCOMPARE(resultsWindow->windowTitle(), results);
    QCOMPARE(clippedCaptions(resultsWindow.get()).join(", "), QString());
    save(resultsWindow.get(), "results-" + language);
    resultsWindow->hide();

    form.showMovementPlanner();
    MovementPlannerWindow *plannerWindow = form.planner();
    QVERIFY(QTest::qWaitForWindowExposed(plannerWindow));
    child<QListWidget>(plannerWindow, "speciesList")->setCurrentRow(3);
    QVERIFY(plannerWindow->windowTitle().startsWith(planner));
    const auto *table = child<QTableWidget>(plannerWindow, "resultsTable");
    QVERIFY2(table->rowCount() > 0, qPrintable(child<QLabel>(plannerWindow, "messageLine")->text()));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), state);
    QCOMPARE(table->item(0, 0)->text(), madeAt);
    // The planner's lists of short choices show them whole, however long the
    // language makes them (the temperature unit sits in a crowded row), in
    // the layout as the user meets it after the choice above.
    QCoreApplication::processEvents();
    for (const char *name : {"unitCombo", "cutCombo", "madeAtModeCombo", "temperatureUnitCombo"})
        if (const auto *combo = child<QComboBox>(plannerWindow, name);
            combo->isVisible() && combo->width() < combo->sizeHint().width())
            QFAIL(qPrintable(QString("%1: %2 < %3").arg(name).arg(combo->width()).arg(combo->sizeHint().width())));
    const QString swingText = child<QLabel>(plannerWindow, "swingLabel")->text();
    QVERIFY2(swingText.startsWith(swing), qPrintable(swingText));
    save(plannerWindow, "planner-" + language);
}

void TestTranslations::everyMessageFinished_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("German") << "tarvello_de.ts";
    QTest::newRow("French") << "tarvello_fr.ts";
}

// Every message has a translation that is neither unfinished nor left over
// from a text the program no longer has, and keeps the placeholders (%1...)
// of its English text, which the program fills in.
void TestTranslations::everyMessageFinished()
{
    QFETCH(QString, file);
    QFile ts(QStringLiteral(TS_DIR "/") + file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString source;
    int messages = 0;
    QStringList faults;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            ++messages;
            const QString type = xml.attributes().value("type").toString();
            const QString translation = xml.readElementText();
            if (!type.isEmpty() || translation.isEmpty())
                faults << QString("%1 (%2)").arg(source, type.isEmpty() ? "empty" : type);
            else if (placeholders(translation) != placeholders(source))
                faults << QString("%1 (placeholders)").arg(source);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 600);
    QCOMPARE(faults.join("\n"), QString());
}

void TestTranslations::pieceFileRefusals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    const QByteArray humidity =
        R"({"format": "tarvello-piece", "version": 1, "madeAt": {"temperature": 20, "humidity": 101}})";
    const QByteArray tangential =
        R"({"format": "tarvello-piece", "version": 1, "madeAt": {"moistureContent": 8},
            "seasons": [{"moistureContent": 6}], "parts": [{"name": "Top", "species": {"radial": 4}}]})";
    QTest::newRow("German, a field of the piece")
        << "de" << humidity << "f.tarvello: Feld „madeAt.humidity“: muss zwischen 0 und 100 % liegen";
    QTest::newRow("German, a field of a part")
        << "de" << tangential << "f.tarvello: Teil 1 („Top“), Feld „species.tangential“: fehlt";
    QTest::newRow("French, a field of the piece")
        << "fr" << humidity << "f.tarvello : champ « madeAt.humidity » : doit être de 0 à 100 %";
    QTest::newRow("French, a field of a part")
        << "fr" << tangential << "f.tarvello : pièce 1 (« Top »), champ « species.tangential » : manque";
}

void TestTranslations::pieceFileRefusals()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, json);
    install(language);
    try {
        parsePiece(json, SpeciesTables{}, "f.tarvello");
        QFAIL("not refused");
    } catch (const AppError &error) {
        QTEST(QString::fromStdString(error.message()), "message");
    }
}

void TestTranslations::userGuideInTheDesktopsLanguage_data()
{
    QTest::addColumn<QString>("desktop"); // the desktop's locale
    QTest::addColumn<bool>("translated"); // whether a translation is installed
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << "en_US" << false << "qrc:/help/userguide.html";
    QTest::newRow("German") << "de_DE" << true << "qrc:/help/userguide_de.html";
    QTest::newRow("Swiss German") << "de_CH" << true << "qrc:/help/userguide_de.html";
    QTest::newRow("French") << "fr_FR" << true << "qrc:/help/userguide_fr.html";
    QTest::newRow("Canadian French") << "fr_CA" << true << "qrc:/help/userguide_fr.html";
    QTest::newRow("Japanese, no translation") << "ja_JP" << false << "qrc:/help/userguide.html";
}

// The translation the program installs for the desktop's language names the
// guide's page of that language; without one the English guide is shown.
void TestTranslations::userGuideInTheDesktopsLanguage()
{
    QFETCH(QString, desktop);
    QFETCH(bool, translated);
    QFETCH(QString, page);
    QCOMPARE(installTranslations(*QCoreApplication::instance(), QLocale(desktop), TRANSLATIONS_DIR), translated);
    QCOMPARE(UserGuideWindow::page(), QUrl(page));
    QVERIFY2(QFile::exists(":" + QUrl(page).path()), qPrintable(page));
    const UserGuideWindow guide;
    QCOMPARE(guide.browser()->source(), QUrl(page));
    QVERIFY(!guide.browser()->toPlainText().isEmpty());
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
