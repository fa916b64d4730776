// Every window as a person sees it, under a light and a dark palette: no
// caption may be clipped under the program's font or a larger one, and every
// caption must stand out from its background. A window grown with a larger
// font still fits its screen. With TARVELLO_RENDER_DIR set, each window is
// also saved as a PNG there (the dark ones suffixed -dark, the larger fonts
// with their size), filled with a worked case, to be looked at.
//
// Headless, the windows show on the offscreen platform's screens: a large
// desktop, where even the much larger font's windows have room, and a
// laptop's 1366 x 768.
#include "app/programwindows.h"
#include "captioncheck.h"
#include "testsupport.h"
#include "ui/aboutdialog.h"
#include "ui/creditsdialog.h"
#include "ui/emctabledialog.h"
#include "ui/fontcolordialog.h"
#include "ui/fontscale.h"
#include "ui/piecewindow.h"
#include "ui/resultsdialog.h"
#include "ui/shrinkagegraphdialog.h"
#include "ui/shrinkagetabledialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

const QRect DesktopScreen(0, 0, 2560, 1440);
const QRect LaptopScreen(2560, 0, 1366, 768);

// The dark palette of a desktop dark theme, on the Fusion style.
QPalette darkPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), disabledText(127, 127, 127);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::PlaceholderText, disabledText);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, disabledText);
    return dark;
}

// WCAG relative luminance.
double luminance(const QColor &colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Enabled captions whose colour hardly differs from the background they are
// drawn on (the window's, as no label fills its own).
QStringList unreadableCaptions(const QWidget *window)
{
    QStringList unreadable;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isEnabled() || !label->isVisibleTo(window))
            continue;
        const QColor text = label->palette().color(label->foregroundRole());
        const QColor background = label->palette().color(QPalette::Window);
        if (contrast(text, background) < 4.5)
            unreadable << QString("%1 (%2 on %3)").arg(label->objectName(), text.name(), background.name());
    }
    return unreadable;
}

QString suffix()
{
    const int pixels = QApplication::font().pixelSize();
    return QString(QApplication::palette().color(QPalette::Window).lightness() < 128 ? "-dark" : "") +
           (pixels > 11 ? QString("-%1px").arg(pixels) : QString());
}

void save(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("TARVELLO_RENDER_DIR");
    if (dir.isEmpty())
        return;
    window->grab().save(dir + "/" + name + suffix() + ".png");
}

// Empty when the window, frame and all, fits the free area of `screen`.
QString overflow(const QWidget *window, const QScreen *screen)
{
    const QSize room = screen->availableGeometry().size();
    const QSize size = window->frameGeometry().size();
    if (size.width() <= room.width() && size.height() <= room.height())
        return {};
    return QString("%1: %2x%3 on %4x%5")
        .arg(window->objectName())
        .arg(size.width())
        .arg(size.height())
        .arg(room.width())
        .arg(room.height());
}

QJsonObject screenConfig(const QString &name, const QRect &geometry)
{
    return {{"name", name},
            {"x", geometry.x()},
            {"y", geometry.y()},
            {"width", geometry.width()},
            {"height", geometry.height()},
            {"logicalDpi", 96},
            {"logicalBaseDpi", 96},
            {"dpr", 1.0}};
}

// A program folder with the species files.
struct ProgramFolder {
    QTemporaryDir dir;
    ProgramFiles files() const
    {
        for (const char *name : {"HardwoodTable.txt", "SoftwoodTable.txt", "ImportedWoodTable.txt"})
            QFile::copy(QStringLiteral(SPECIES_DIR "/") + name, dir.filePath(name));
        return {(dir.path() + "/").toStdString(), dir.filePath("x.ini").toStdString()};
    }
};

// The result windows of the main window, each showing the worked case.
struct WorkedResults {
    explicit WorkedResults(MainWindow &form) : made(form.windows())
    {
        form.state().selectedWoodName = "Example Wood";
        form.state().selectedRadialShrinkage = 4.0f;
        form.state().selectedTangentialShrinkage = 8.0f;
        const MainWindowInputs inputs = form.inputs();
        results->computeInitialFinal(inputs);
        shrinkageTable->computeShrinkageTable(inputs);
        emcTable->computeEmcTable();
        shrinkageGraph->computeShrinkageGraph(inputs);
    }

    ResultWindows &made;
    std::unique_ptr<ResultsDialog> results = made.newResultsDialog();
    std::unique_ptr<ShrinkageTableDialog> shrinkageTable = made.newShrinkageTableDialog();
    std::unique_ptr<EmcTableDialog> emcTable = made.newEmcTableDialog();
    std::unique_ptr<ShrinkageGraphDialog> shrinkageGraph = made.newShrinkageGraphDialog();
};

// The program's font at `pixels` (0: as it is), for as long as the guard lives.
auto useFontPixels(int pixels)
{
    const QFont programFont = QApplication::font();
    if (pixels > 0) {
        QFont larger = programFont;
        larger.setPixelSize(pixels);
        QApplication::setFont(larger);
    }
    return qScopeGuard([programFont] { QApplication::setFont(programFont); });
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT
public:
    static void initMain();

private slots:
    void initTestCase();
    void cleanup();
    void windows_data();
    void windows();
    void grownWindowsFitALaptopScreen();
    void programFontFollowsDesktop_data();
    void programFontFollowsDesktop();

private:
    QPrinter printer_;
    TestDialogs dialogs_;
};

// Before the application starts: the offscreen platform's own screen of
// 800 x 800 would leave the larger fonts' windows no room to grow.
void TestScreens::initMain()
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    static QTemporaryFile config(QDir::tempPath() + "/tst_screens-XXXXXX.json");
    if (!config.open())
        return;
    const QJsonArray screens{screenConfig("desktop", DesktopScreen), screenConfig("laptop", LaptopScreen)};
    config.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson());
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

void TestScreens::initTestCase()
{
    useProgramFont();
}

void TestScreens::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestScreens::windows_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("fontPixels"); // 0: the program's own
    QTest::newRow("light palette") << false << 0;
    QTest::newRow("dark palette") << true << 0;
    // A larger desktop or accessibility font: the pixel layouts grow with it.
    QTest::newRow("larger font") << false << 16;
    QTest::newRow("much larger font") << false << 22;
    QTest::newRow("larger font, dark palette") << true << 16;
    QTest::newRow("much larger font, dark palette") << true << 22;
}

void TestScreens::windows()
{
    QFETCH(bool, dark);
    QFETCH(int, fontPixels);
    const auto restoreFont = useFontPixels(fontPixels);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());

    const ProgramFolder folder;
    ProgramWindows windows(folder.files(), printer_, dialogs_);
    MainWindow &form = *windows.mainWindow;
    const MainWindowControls ui(&form);
    enterWorkedCase(form, ui);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    save(&form, "main");
    QCOMPARE(clippedCaptions(&form).join(", "), QString());
    QCOMPARE(unreadableCaptions(&form).join(", "), QString());
    // A grown window fits its screen; at the program's font every window
    // keeps its design size, whatever the screen.
    if (fontPixels > 0)
        QCOMPARE(overflow(&form, form.screen()), QString());

    const auto aboutDialog = form.windows().newAboutDialog();
    const auto creditsDialog = form.windows().newCreditsDialog();
    const WorkedResults worked(form);
    const std::pair<QWidget *, const char *> shown[] = {
        {aboutDialog.get(), "about"},        {creditsDialog.get(), "credits"},
        {worked.results.get(), "results"},   {worked.shrinkageTable.get(), "shrinkagetable"},
        {worked.emcTable.get(), "emctable"}, {worked.shrinkageGraph.get(), "shrinkagegraph"},
    };
    for (const auto &[window, name] : shown) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        save(window, name);
        QCOMPARE(clippedCaptions(window).join(", "), QString());
        QCOMPARE(unreadableCaptions(window).join(", "), QString());
        if (fontPixels > 0)
            QCOMPARE(overflow(window, window->screen()), QString());
        window->hide();
    }

    // The font dialog of the font commands.
    FontColorDialog fonts(&form);
    fonts.setCurrentFont(form.state().tableFont);
    fonts.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fonts));
    QCOMPARE(clippedCaptions(&fonts).join(", "), QString());
    save(&fonts, "fontdialog");
    fonts.hide();

    // The other modes of the main window.
    form.selectMode(MoistureContentInput);
    form.selectCalculation(ShrinkageGraphCalculation);
    QCOMPARE(clippedCaptions(&form).join(", "), QString());
    save(&form, "main_mc_graph");
    form.selectCalculation(EmcTableCalculation);
    save(&form, "main_emc");

    // The piece planner with the hall table of the README.
    form.showPiecePlanner(QStringLiteral(TEST_FIXTURES "/../../data/fixtures/hall-table.tarvello"));
    QWidget *pieces = form.piecePlanner();
    QVERIFY(QTest::qWaitForWindowExposed(pieces));
    QCOMPARE(clippedCaptions(pieces).join(", "), QString());
    QCOMPARE(unreadableCaptions(pieces).join(", "), QString());
    save(pieces, "piece");
}

// On a laptop's screen the much larger font's windows would run off it: they
// grow only as far as it has room, their font with them, and still show every
// caption whole.
void TestScreens::grownWindowsFitALaptopScreen()
{
    QScreen *laptop = nullptr;
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->geometry().size() == LaptopScreen.size())
            laptop = screen;
    if (!laptop)
        QSKIP("no screen of 1366 x 768 (its size is set for the offscreen platform, at a scale factor of 1)");
    const auto restoreFont = useFontPixels(22);
    QApplication::setStyle("Fusion");

    // Windows open on their parent's screen.
    QWidget anchor;
    anchor.setScreen(laptop);
    anchor.move(laptop->geometry().topLeft());
    anchor.winId();
    const ProgramFolder folder;
    MainWindow form(folder.files(), printer_, dialogs_, &anchor);
    enterWorkedCase(form, MainWindowControls(&form));
    const WorkedResults worked(form);
    const std::pair<QWidget *, const char *> shown[] = {
        {&form, "main"},
        {worked.results.get(), "results"},
        {worked.shrinkageTable.get(), "shrinkagetable"},
        {worked.emcTable.get(), "emctable"},
        {worked.shrinkageGraph.get(), "shrinkagegraph"},
    };
    for (const auto &[window, name] : shown) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        save(window, QString(name) + "-laptop");
        QCOMPARE(overflow(window, laptop), QString());
        QCOMPARE(clippedCaptions(window).join(", "), QString());
        window->hide();
    }
    // Smaller than asked for, but still larger than the program's own.
    const int mainPixels = QFontInfo(form.font()).pixelSize();
    QVERIFY2(mainPixels > 16 && mainPixels < 22, qPrintable(QString::number(mainPixels)));
}

// At 96 dpi an 11-point font is 14.67 pixels: up to that the desktop's font
// is ordinary and the program keeps its own 11 pixels.
void TestScreens::programFontFollowsDesktop_data()
{
    QTest::addColumn<double>("desktopFontPixels");
    QTest::addColumn<double>("logicalDpi");
    QTest::addColumn<int>("programPixels");
    QTest::newRow("Qt's own 9 pt at 96 dpi (12 px)") << 12.0 << 96.0 << 11;
    QTest::newRow("11 pt at 96 dpi (14.67 px)") << 14.67 << 96.0 << 11;
    QTest::newRow("a font given in pixels too small to read") << 0.0 << 96.0 << 11;
    QTest::newRow("16 pt at 96 dpi: 11 * 21.33 / 14.67 = 16") << 21.33 << 96.0 << 16;
    QTest::newRow("22 pt at 96 dpi: 11 * 29.33 / 14.67 = 22") << 29.33 << 96.0 << 22;
    QTest::newRow("text scaled 125 % (120 dpi), 9 pt: 11 * 1.25 = 13.75") << 15.0 << 120.0 << 14;
    QTest::newRow("text scaled 200 % (192 dpi)") << 24.0 << 192.0 << 22;
    QTest::newRow("an absurd desktop font stops at four times") << 1000.0 << 96.0 << 44;
    QTest::newRow("no resolution known") << qQNaN() << qQNaN() << 11;
}

void TestScreens::programFontFollowsDesktop()
{
    QFETCH(double, desktopFontPixels);
    QFETCH(double, logicalDpi);
    QFETCH(int, programPixels);
    QCOMPARE(programFontPixels(desktopFontPixels, logicalDpi), programPixels);
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
