// Every window as a person sees it, under a light and a dark palette: no
// caption may be clipped under the program's font, and every caption must
// stand out from its background. With TARVELLO_RENDER_DIR set, each window is
// also saved as a PNG there (the dark ones suffixed -dark), filled with a
// worked case, to be looked at.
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
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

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

} // namespace

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windows_data();
    void windows();
    void programFontFollowsDesktop_data();
    void programFontFollowsDesktop();

private:
    QPrinter printer_;
    TestDialogs dialogs_;
};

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
}

void TestScreens::windows()
{
    QFETCH(bool, dark);
    QFETCH(int, fontPixels);
    const QFont programFont = QApplication::font();
    if (fontPixels > 0) {
        QFont larger = programFont;
        larger.setPixelSize(fontPixels);
        QApplication::setFont(larger);
    }
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(programFont); });
    QApplication::setStyle("Fusion");
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());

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
    save(&form, "main");
    QCOMPARE(clippedCaptions(&form).join(", "), QString());
    QCOMPARE(unreadableCaptions(&form).join(", "), QString());

    // The worked case in every result window.
    form.state().selectedWoodName = "Example Wood";
    form.state().selectedRadialShrinkage = 4.0f;
    form.state().selectedTangentialShrinkage = 8.0f;
    const MainWindowInputs inputs = form.inputs();
    ResultWindows &made = form.windows();
    const auto aboutDialog = made.newAboutDialog();
    const auto creditsDialog = made.newCreditsDialog();
    const auto results = made.newResultsDialog();
    const auto shrinkageTable = made.newShrinkageTableDialog();
    const auto emcTable = made.newEmcTableDialog();
    const auto shrinkageGraph = made.newShrinkageGraphDialog();
    results->computeInitialFinal(inputs);
    shrinkageTable->computeShrinkageTable(inputs);
    emcTable->computeEmcTable();
    shrinkageGraph->computeShrinkageGraph(inputs);

    const std::pair<QWidget *, const char *> shown[] = {
        {aboutDialog.get(), "about"}, {creditsDialog.get(), "credits"},
        {results.get(), "results"},   {shrinkageTable.get(), "shrinkagetable"},
        {emcTable.get(), "emctable"}, {shrinkageGraph.get(), "shrinkagegraph"},
    };
    for (const auto &[window, name] : shown) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(clippedCaptions(window).join(", "), QString());
        QCOMPARE(unreadableCaptions(window).join(", "), QString());
        save(window, name);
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
