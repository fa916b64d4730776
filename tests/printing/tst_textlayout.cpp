// The page layout of the text printouts, on a page of simple measures: every
// character of a font is equally wide, and a font has one height.
#include "core/apperror.h"
#include "printing/textlayout.h"

#include <QtTest>
#include <cmath>

namespace {

// Records what the layout draws; fonts are "width x height".
class FakeSurface : public TextSurface {
public:
    double charWidth = 10;
    double height = 20;
    bool failNewPage = false;
    QStringList events;

    double textWidth(const QString &text) const override { return charWidth * text.size(); }
    double characterHeight() const override { return height; }
    void drawText(double x, double y, const QString &text) override
    {
        events << QString("draw %1 %2 %3").arg(x).arg(y).arg(text);
    }
    void newPage() override
    {
        if (failNewPage)
            throw AppError("Printer selected is not valid");
        events << "page";
    }
};

// Runs a script: "font W H", "write TEXT", "end", "pos" (records X Y H).
QStringList run(double pageWidth, double pageHeight, const QStringList &script)
{
    FakeSurface surface;
    TextLayout layout(surface, pageWidth, pageHeight);
    for (const QString &step : script) {
        const QStringList words = step.split(' ');
        if (words[0] == "font") {
            surface.charWidth = words[1].toDouble();
            surface.height = words[2].toDouble();
        } else if (words[0] == "write") {
            layout.write(step.mid(6));
        } else if (words[0] == "end") {
            layout.endLine();
        } else if (words[0] == "pos") {
            surface.events << QString("at %1 %2 %3").arg(layout.x()).arg(layout.y()).arg(layout.lineHeight());
        }
    }
    return surface.events;
}

} // namespace

class TestTextLayout : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void failedPageBreakIsRaised();
    void nonPositiveHeightIsRefused_data();
    void nonPositiveHeightIsRefused();
};

void TestTextLayout::layout_data()
{
    QTest::addColumn<double>("pageWidth");
    QTest::addColumn<double>("pageHeight");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("line height is the text height plus 2")
        << 100.0 << 1000.0 << QStringList{"write abc", "pos", "end", "write d", "pos"}
        << QStringList{"draw 0 0 abc", "at 30 0 22", "draw 0 22 d", "at 10 22 22"};
    QTest::newRow("a piece ending exactly at the edge is not cut")
        << 30.0 << 1000.0 << QStringList{"write abc", "pos"} << QStringList{"draw 0 0 abc", "at 30 0 22"};
    QTest::newRow("a long piece is cut and continued on the next lines")
        << 35.0 << 1000.0 << QStringList{"write abcdefgh", "pos"}
        << QStringList{"draw 0 0 abc", "draw 0 22 def", "draw 0 44 gh", "at 20 44 22"};
    QTest::newRow("the piece that passes the edge is cut where it stands")
        << 35.0 << 1000.0 << QStringList{"write ab", "write cdef"}
        << QStringList{"draw 0 0 ab", "draw 20 0 c", "draw 0 22 def"};
    QTest::newRow("nothing of a piece fits: it starts the next line")
        << 35.0 << 1000.0 << QStringList{"write abc", "write de"} << QStringList{"draw 0 0 abc", "draw 0 22 de"};
    QTest::newRow("a page narrower than a character takes one per line")
        << 5.0 << 1000.0 << QStringList{"write abc", "pos"}
        << QStringList{"draw 0 0 a", "draw 0 22 b", "draw 0 44 c", "at 10 44 22"};
    QTest::newRow("a taller font on the line sets the advance")
        << 1000.0 << 1000.0 << QStringList{"write ab", "font 5 30", "write cd", "end", "pos"}
        << QStringList{"draw 0 0 ab", "draw 20 0 cd", "at 0 32 0"};
    QTest::newRow("a smaller font later on the line does not lower it")
        << 1000.0 << 1000.0 << QStringList{"font 5 30", "write ab", "font 10 20", "write cd", "end", "pos"}
        << QStringList{"draw 0 0 ab", "draw 10 0 cd", "at 0 32 0"};
    QTest::newRow("a font just taller than the line so far")
        << 1000.0 << 1000.0 << QStringList{"write a", "font 10 21", "write b", "pos", "font 10 23", "write c", "pos"}
        << QStringList{"draw 0 0 a", "draw 10 0 b", "at 20 0 22", "draw 20 0 c", "at 30 0 25"};
    QTest::newRow("an empty line advances by the font height")
        << 1000.0 << 1000.0 << QStringList{"end", "end", "pos", "write a"} << QStringList{"at 0 40 0", "draw 0 40 a"};
    QTest::newRow("an empty line takes the current font")
        << 1000.0 << 1000.0 << QStringList{"write a", "end", "font 5 30", "end", "pos"}
        << QStringList{"draw 0 0 a", "at 0 52 0"};
    QTest::newRow("a new page when Y passes the page height less two lines")
        << 1000.0 << 100.0 << QStringList{"write a", "end", "write b", "end", "write c", "end", "pos", "write d"}
        << QStringList{"draw 0 0 a", "draw 0 22 b", "draw 0 44 c", "page", "at 0 0 0", "draw 0 0 d"};
    QTest::newRow("empty lines break the page only beyond its height")
        << 1000.0 << 100.0 << QStringList{"end", "end", "end", "end", "end", "pos", "end", "pos"}
        << QStringList{"at 0 100 0", "page", "at 0 0 0"};
    QTest::newRow("a cut piece breaks the page between its parts")
        << 35.0 << 60.0 << QStringList{"write abcdefghi"}
        << QStringList{"draw 0 0 abc", "page", "draw 0 0 def", "page", "draw 0 0 ghi"};
}

void TestTextLayout::layout()
{
    QFETCH(double, pageWidth);
    QFETCH(double, pageHeight);
    QFETCH(QStringList, script);
    QFETCH(QStringList, expected);
    QCOMPARE(run(pageWidth, pageHeight, script), expected);
}

void TestTextLayout::failedPageBreakIsRaised()
{
    FakeSurface surface;
    surface.failNewPage = true;
    TextLayout layout(surface, 1000, 60);
    layout.write("first");
    try {
        layout.endLine();
        QFAIL("the page break did not fail");
    } catch (const AppError &error) {
        QCOMPARE(QString::fromStdString(error.message()), QString("Printer selected is not valid"));
    }
}

void TestTextLayout::nonPositiveHeightIsRefused_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("step");
    QTest::newRow("text, negative height") << -300.0 << "write";
    QTest::newRow("text, zero height") << 0.0 << "write";
    QTest::newRow("empty line, negative height") << -300.0 << "end";
    QTest::newRow("empty line, not a number") << std::nan("") << "end";
}

// A font far too large measures with a negative height on the printer: the
// layout refuses it rather than draw every line above the page.
void TestTextLayout::nonPositiveHeightIsRefused()
{
    QFETCH(double, height);
    QFETCH(QString, step);
    FakeSurface surface;
    surface.height = height;
    TextLayout layout(surface, 1000, 1000);
    try {
        if (step == "write")
            layout.write("Initial to Final Shrinkage");
        layout.endLine();
        QFAIL("the layout went on");
    } catch (const AppError &error) {
        QCOMPARE(QString::fromStdString(error.message()), QString("The font is too large to print"));
    }
    QCOMPARE(surface.events, QStringList());
}

QTEST_APPLESS_MAIN(TestTextLayout)
#include "tst_textlayout.moc"
