// The printout fonts: the six settings applied in their order to a font with
// its colour, and read back from one.
#include "printing/printfont.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <climits>

namespace {

// Describes the family, point size, the five flags and the colour as #rrggbb on one line, so a
// failed comparison shows every difference at once.
QString describe(const PrintFont &font)
{
    const QFont &f = font.font;
    return QStringLiteral("[%1] %2pt bold=%3 italic=%4 underline=%5 strikeOut=%6 fixed=%7 %8")
        .arg(f.family())
        .arg(f.pointSizeF())
        .arg(f.bold())
        .arg(f.italic())
        .arg(f.underline())
        .arg(f.strikeOut())
        .arg(f.fixedPitch())
        .arg(font.color.name());
}

// The six fields in FontSettings order; the tests compare settings through this text.
QString dump(const FontSettings &font)
{
    return QStringLiteral("Color=%1 Height=%2 Name=[%3] Pitch=%4 Size=%5 Style=%6")
        .arg(font.color)
        .arg(font.height)
        .arg(QString::fromStdString(font.name))
        .arg(font.pitch)
        .arg(font.size)
        .arg(font.style);
}

// Applies the settings to a default-constructed PrintFont, so the result shows what the settings
// alone produce.
PrintFont applied(const FontSettings &settings)
{
    PrintFont font;
    applyFontSettings(settings, font);
    return font;
}

} // namespace

class TestPrintFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void apply_data();
    void apply();
    void applyReplacesEarlierChoice();
    void fontSettingsOf_data();
    void fontSettingsOf();
    void roundTrip_data();
    void roundTrip();
    void throughSettingsFile();
};

// Pixel heights and point sizes convert at 96 pixels per inch, so points are pixels × 72 / 96 (16
// pixels are 12 points); the run stops at once on any other screen.
void TestPrintFont::initTestCase()
{
    // The heights below are for a screen of 96 pixels per inch.
    QVERIFY(QGuiApplication::primaryScreen());
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
}

void TestPrintFont::apply_data()
{
    // The columns follow the FontSettings field order used in the brace initialiser in apply:
    // color, height, name, pitch, size, style.
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expected");

    QTest::newRow("printer font defaults")
        << 0 << -16 << "Times New Roman" << 0 << 12 << 0
        << "[Times New Roman] 12pt bold=0 italic=0 underline=0 strikeOut=0 fixed=0 #000000";
    QTest::newRow("table font defaults") << 0 << -11 << "Courier New" << 0 << 8 << 1
                                         << "[Courier New] 8pt bold=1 italic=0 underline=0 strikeOut=0 fixed=0 #000000";
    // A positive size is used as the point size, and the height is then ignored.
    QTest::newRow("size 10 decides over height -40")
        << 0 << -40 << "Arial" << 0 << 10 << 0
        << "[Arial] 10pt bold=0 italic=0 underline=0 strikeOut=0 fixed=0 #000000";
    // With size 0 the height decides, by magnitude: 40 pixels × 72 / 96 = 30 points.
    QTest::newRow("no size: height -40 pixels is 30 points")
        << 0 << -40 << "Arial" << 0 << 0 << 0 << "[Arial] 30pt bold=0 italic=0 underline=0 strikeOut=0 fixed=0 #000000";
    // A negative size counts as no size; a positive height of 20 pixels gives 20 × 72 / 96 = 15
    // points.
    QTest::newRow("negative size: height 20 pixels is 15 points")
        << 0 << 20 << "Arial" << 0 << -3 << 0 << "[Arial] 15pt bold=0 italic=0 underline=0 strikeOut=0 fixed=0 #000000";
    // The colour packs red in the low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33,
    // which is #996633.
    QTest::newRow("red in the low byte") << 0x000000FF << -16 << "Arial" << 0 << 12 << 0
                                         << "[Arial] 12pt bold=0 italic=0 underline=0 strikeOut=0 fixed=0 #ff0000";
    QTest::newRow("red, green, blue") << 0x00336699 << -16 << "Arial" << 0 << 12 << 0
                                      << "[Arial] 12pt bold=0 italic=0 underline=0 "
                                         "strikeOut=0 fixed=0 #996633";
    // The top byte is dropped, leaving green 0xFF and #00ff00.
    QTest::newRow("high byte ignored") << int(0xFF00FF00) << -16 << "Arial" << 0 << 12 << 0
                                       << "[Arial] 12pt bold=0 italic=0 underline=0 "
                                          "strikeOut=0 fixed=0 #00ff00";
    // Style bit 1 is bold and 2 is italic, while 4 and 8 are underline and strike-out; 15 sets all
    // four.
    QTest::newRow("every style bit") << 0 << -16 << "Arial" << 0 << 12 << 15
                                     << "[Arial] 12pt bold=1 italic=1 underline=1 "
                                        "strikeOut=1 fixed=0 #000000";
    // Bit 16 and the sign bit are dropped, so only italic (2) takes effect.
    QTest::newRow("unknown style bits ignored")
        << 0 << -16 << "Arial" << 0 << 12 << (16 | 2 | int(0x80000000))
        << "[Arial] 12pt bold=0 italic=1 underline=0 strikeOut=0 fixed=0 #000000";
    // Pitch 2 sets fixed pitch; 1, 0 and unknown values leave fixed off.
    QTest::newRow("fixed pitch") << 0 << -16 << "Courier New" << 2 << 12 << 0
                                 << "[Courier New] 12pt bold=0 italic=0 underline=0 "
                                    "strikeOut=0 fixed=1 #000000";
    QTest::newRow("variable pitch") << 0 << -16 << "Arial" << 1 << 12 << 0
                                    << "[Arial] 12pt bold=0 italic=0 underline=0 "
                                       "strikeOut=0 fixed=0 #000000";
    QTest::newRow("unknown pitch is the default") << 0 << -16 << "Arial" << 7 << 12 << 0
                                                  << "[Arial] 12pt bold=0 italic=0 "
                                                     "underline=0 strikeOut=0 fixed=0 #000000";
    // A comma in the face name stays part of one family name and is not split into a list.
    QTest::newRow("comma in the face name") << 0 << -16 << "Arial, Narrow" << 0 << 12 << 0
                                            << "[Arial, Narrow] 12pt bold=0 italic=0 "
                                               "underline=0 strikeOut=0 fixed=0 #000000";
    // Huge sizes are capped at 1638 points; the next two rows reach the same cap from heights of
    // INT_MIN and INT_MAX pixels.
    QTest::newRow("huge size cut") << 0 << -16 << "Arial" << 0 << INT_MAX << 0
                                   << "[Arial] 1638pt bold=0 italic=0 underline=0 "
                                      "strikeOut=0 fixed=0 #000000";
    QTest::newRow("most negative height cut") << 0 << INT_MIN << "Arial" << 0 << 0 << 0
                                              << "[Arial] 1638pt bold=0 italic=0 "
                                                 "underline=0 strikeOut=0 fixed=0 #000000";
    // Size INT_MIN is negative, so it counts as no size and the height decides.
    QTest::newRow("largest height cut") << 0 << INT_MAX << "Arial" << 0 << INT_MIN << 0
                                        << "[Arial] 1638pt bold=0 italic=0 underline=0 "
                                           "strikeOut=0 fixed=0 #000000";
}

void TestPrintFont::apply()
{
    QFETCH(int, color);
    QFETCH(int, height);
    QFETCH(QString, name);
    QFETCH(int, pitch);
    QFETCH(int, size);
    QFETCH(int, style);
    QFETCH(QString, expected);

    const FontSettings settings{color, height, name.toStdString(), pitch, size, style};
    QCOMPARE(describe(applied(settings)), expected);
}

// The result depends on the settings alone, not on what the font was before.
void TestPrintFont::applyReplacesEarlierChoice()
{
    // Every field here differs from after and is nonzero, so anything that survived the second
    // apply would show in either comparison.
    const FontSettings before{0x00FF00FF, -19, "DejaVu Sans Mono", 2, 14, 15};
    const FontSettings after{0, -16, "Times New Roman", 0, 12, 0};
    PrintFont font = applied(before);
    applyFontSettings(after, font);
    QCOMPARE(describe(font), describe(applied(after)));
    // Reading back gives exactly the applied settings, so nothing of the earlier font remains.
    QCOMPARE(dump(::fontSettingsOf(font)), dump(after));

    // A size of 0 and no height keep the size the font had.
    applyFontSettings({0, 0, "Times New Roman", 0, 0, 0}, font);
    QCOMPARE(font.font.pointSizeF(), 12.0);
}

void TestPrintFont::fontSettingsOf_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expected");

    // The height is minus the size in pixels, rounded: 12 points × 96 / 72 is 16; 8 gives 10.67,
    // so -11; 10 gives 13.33, so -13; 14 gives 18.67, so -19.
    QTest::newRow("12 points is 16 pixels") << QFont("DejaVu Serif", 12) << QColor(Qt::black)
                                            << "Color=0 Height=-16 Name=[DejaVu Serif] Pitch=0 Size=12 Style=0";
    QTest::newRow("8 points bold is 11 pixels") << QFont("DejaVu Sans Mono", 8, QFont::Bold) << QColor(Qt::black)
                                                << "Color=0 Height=-11 Name=[DejaVu Sans Mono] Pitch=0 Size=8 Style=1";
    QTest::newRow("10 points is 13 pixels")
        << QFont("Arial", 10) << QColor(Qt::black) << "Color=0 Height=-13 Name=[Arial] Pitch=0 Size=10 Style=0";
    // Red in the low byte: 64 × 65536 + 128 × 256 + 255 = 4227327; bold plus italic is style 3.
    QTest::newRow("colour, bold italic, 14 points")
        << QFont("DejaVu Serif", 14, QFont::Bold, true) << QColor(255, 128, 64)
        << "Color=4227327 Height=-19 Name=[DejaVu Serif] Pitch=0 Size=14 Style=3";
    QTest::newRow("white") << QFont("Arial", 12) << QColor(Qt::white)
                           << "Color=16777215 Height=-16 Name=[Arial] Pitch=0 Size=12 Style=0";
    // The HSV colour is turned into RGB first: hue 240 is full blue, which lands in the third byte
    // as 0xFF0000.
    QTest::newRow("colour given as HSV") << QFont("Arial", 12) << QColor::fromHsv(240, 255, 255)
                                         << "Color=16711680 Height=-16 Name=[Arial] Pitch=0 "
                                            "Size=12 Style=0";
    QFont halfPoint("Arial");
    halfPoint.setPointSizeF(10.5);
    // The size rounds to 11 points, and the height -15 follows from those 11 points (11 × 96 / 72
    // ≈ 14.7), not from 10.5 points, which would give exactly 14.
    QTest::newRow("half point rounds up")
        << halfPoint << QColor(Qt::black) << "Color=0 Height=-15 Name=[Arial] Pitch=0 Size=11 Style=0";
    QFont pixels("Arial");
    pixels.setPixelSize(40);
    // A pixel-sized font keeps its pixels as the height and gets 40 × 72 / 96 = 30 points.
    QTest::newRow("pixel-sized font") << pixels << QColor(Qt::black)
                                      << "Color=0 Height=-40 Name=[Arial] Pitch=0 Size=30 Style=0";
    QFont tiny("Arial");
    tiny.setPointSizeF(0.25);
    // Sizes under one point are raised to 1 point, and 1 × 96 / 72 ≈ 1.3 gives a height of -1.
    QTest::newRow("tiny font is 1 point")
        << tiny << QColor(Qt::black) << "Color=0 Height=-1 Name=[Arial] Pitch=0 Size=1 Style=0";
    QFont fixed("DejaVu Sans Mono", 9);
    fixed.setFixedPitch(true);
    QTest::newRow("fixed pitch") << fixed << QColor(Qt::black)
                                 << "Color=0 Height=-12 Name=[DejaVu Sans Mono] Pitch=2 Size=9 "
                                    "Style=0";
    QFont variable("Arial", 12);
    variable.setFixedPitch(false);
    // Only a pitch that was set explicitly gives 1 or 2: false gives 1 here, while the fonts that
    // never set it give 0.
    QTest::newRow("variable pitch") << variable << QColor(Qt::black)
                                    << "Color=0 Height=-16 Name=[Arial] Pitch=1 Size=12 Style=0";
    QFont decorated("Arial", 12, QFont::DemiBold);
    decorated.setUnderline(true);
    decorated.setStrikeOut(true);
    // DemiBold counts as bold (1), and with underline and strike-out (4 and 8) the style is 13.
    QTest::newRow("demibold, underline, strike-out")
        << decorated << QColor(Qt::black) << "Color=0 Height=-16 Name=[Arial] Pitch=0 Size=12 Style=13";
    // Medium weight stays below the bold threshold, so style bit 1 stays clear.
    QTest::newRow("medium is not bold") << QFont("Arial", 12, QFont::Medium) << QColor(Qt::black)
                                        << "Color=0 Height=-16 Name=[Arial] Pitch=0 Size=12 "
                                           "Style=0";
}

void TestPrintFont::fontSettingsOf()
{
    QFETCH(QFont, font);
    QFETCH(QColor, color);
    QFETCH(QString, expected);
    QCOMPARE(dump(::fontSettingsOf(PrintFont{font, color})), expected);
}

void TestPrintFont::roundTrip_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("style");

    // Each row's height matches its size at 96 pixels per inch (72 points are 96 pixels), so apply
    // and read back must return all six fields unchanged.
    QTest::newRow("printer font defaults") << 0 << -16 << "Times New Roman" << 0 << 12 << 0;
    QTest::newRow("table font defaults") << 0 << -11 << "Courier New" << 0 << 8 << 1;
    QTest::newRow("coloured bold italic 14 points") << 0x00336699 << -19 << "DejaVu Serif" << 1 << 14 << 3;
    QTest::newRow("fixed, underline, strike-out") << 0x00FFFFFF << -13 << "DejaVu Sans Mono" << 2 << 10 << 12;
    QTest::newRow("comma in the face name") << 0x000000FF << -96 << "Arial, Narrow" << 0 << 72 << 2;
}

void TestPrintFont::roundTrip()
{
    QFETCH(int, color);
    QFETCH(int, height);
    QFETCH(QString, name);
    QFETCH(int, pitch);
    QFETCH(int, size);
    QFETCH(int, style);

    const FontSettings settings{color, height, name.toStdString(), pitch, size, style};
    // The comparison goes settings, then font, then settings.
    QCOMPARE(dump(::fontSettingsOf(applied(settings))), dump(settings));
}

// A font chosen in a session comes back the same at the next start.
void TestPrintFont::throughSettingsFile()
{
    // Goes through saveSettings and loadSettings on a file in a temporary directory, then applies
    // what was loaded to fresh fonts.
    PrintFont chosen;
    chosen.font = QFont("DejaVu Serif", 14, QFont::Bold, true);
    chosen.color = QColor(0x99, 0x66, 0x33);
    PrintFont table;
    table.font = QFont("DejaVu Sans Mono", 10);
    table.font.setFixedPitch(true);
    table.font.setUnderline(true);
    table.color = QColor(Qt::blue);

    // The directory and its file are removed when the test ends.
    QTemporaryDir dir;
    const std::string path = dir.filePath("tarvello.ini").toStdString();
    Settings settings;
    settings.normalFont = ::fontSettingsOf(chosen);
    settings.tableFont = ::fontSettingsOf(table);
    saveSettings(path, settings);

    const Settings loaded = loadSettings(path);
    PrintFont normalBack;
    PrintFont tableBack;
    applyFontSettings(loaded.normalFont, normalBack);
    applyFontSettings(loaded.tableFont, tableBack);
    // Both the literal text and the comparison with chosen must hold, so bold, italic and the
    // colour come back exactly as chosen.
    QCOMPARE(describe(normalBack), "[DejaVu Serif] 14pt bold=1 italic=1 underline=0 strikeOut=0 fixed=0 #996633");
    QCOMPARE(describe(normalBack), describe(chosen));
    // Fixed pitch, underline and the blue colour survive the file; the 10 points give a height of
    // -13.
    QCOMPARE(describe(tableBack), "[DejaVu Sans Mono] 10pt bold=0 italic=0 underline=1 strikeOut=0 fixed=1 #0000ff");
}

// A GUI application is needed here, unlike in the flag tests, because initTestCase reads the
// primary screen.
QTEST_MAIN(TestPrintFont)
#include "tst_printfont.moc"
