// The text printout device on a PDF printer: where the text lands on the
// page, which fonts it is drawn in, and how a job ends.
#include "core/apperror.h"
#include "printing/textprintdevice.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

PrintFont font(const QString &family, int points, bool bold = false, QColor color = Qt::black)
{
    QFont font(family, points);
    font.setBold(bold);
    return PrintFont{font, color};
}

// A4 portrait PDF at 1200 dots per inch.
void setUpPdf(QPrinter &printer, const QString &fileName)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

QString tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool haveTools()
{
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdffonts").isEmpty() &&
           !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

QStringList textLines(const QString &pdf, int page = 0)
{
    QStringList arguments;
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    arguments << pdf << "-";
    QStringList lines = tool("pdftotext", arguments).split('\n');
    lines.removeAll(QString());
    lines.removeAll(QString("\f"));
    return lines;
}

int pageCount(const QString &pdf)
{
    const QRegularExpression pages("Pages:\\s+(\\d+)");
    return pages.match(tool("pdfinfo", {pdf})).captured(1).toInt();
}

// Each word of the first page with its box in points.
struct Word {
    QString text;
    double xMin, yMin;
};

QList<Word> wordsOf(const QString &pdf)
{
    const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>");
    QList<Word> words;
    auto it = word.globalMatch(tool("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"}));
    while (it.hasNext()) {
        const auto match = it.next();
        words.append(Word{match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    return words;
}

double pixelsToPoints(double pixels, const QPrinter &printer)
{
    return pixels * 72.0 / printer.resolution();
}

} // namespace

class TestTextPrintDevice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void longLineIsCutAtTheRightEdge();
    void tallestFontSetsTheLineAdvance();
    void pageBreaksNearTheBottom();
    void piecesKeepTheirFonts();
    void fontInScreenPixelsPrintsAtItsScreenSize();
    void jobEnd_data();
    void jobEnd();
    void unusablePrinterIsReported();

private:
    QTemporaryDir dir_;
};

void TestTextPrintDevice::initTestCase()
{
    QVERIFY(dir_.isValid());
    if (!haveTools())
        QSKIP("poppler-utils (pdftotext, pdfinfo, pdffonts, pdftoppm) are needed");
}

// A line of the table font wider than the page goes on at the left edge of
// the printable area of the next line, as many characters per line as fit.
void TestTextPrintDevice::longLineIsCutAtTheRightEdge()
{
    const QString pdf = dir_.filePath("cut.pdf");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdf);
    const PrintFont table = font("Courier New", 8, true);
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QChar('A' + i % 26);

    TextPrintDevice device;
    device.open(printer);
    device.write(text, table);
    device.endLine();
    device.close();

    const QFontMetricsF metrics(QFont(table.font, &printer), &printer);
    const int perLine = int(printer.width() / metrics.horizontalAdvance('A'));
    QVERIFY(perLine > 100 && perLine < 200);
    QCOMPARE(textLines(pdf), (QStringList{text.left(perLine), text.mid(perLine)}));

    const QList<Word> words = wordsOf(pdf);
    QCOMPARE(words.size(), 2);
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    QVERIFY2(qAbs(words[0].xMin - printable.left()) < 1.0, qPrintable(QString::number(words[0].xMin)));
    QVERIFY(qAbs(words[1].xMin - words[0].xMin) < 0.5);
}

// The second line starts the tallest text of the first line plus 2 device
// pixels below it: 24 point Times, about 1.1 of 24 points, not 12 point's.
void TestTextPrintDevice::tallestFontSetsTheLineAdvance()
{
    const QString pdf = dir_.filePath("mixed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdf);
    const PrintFont small = font("Times New Roman", 12);
    const PrintFont big = font("Times New Roman", 24);

    TextPrintDevice device;
    device.open(printer);
    device.write("Small ", small);
    device.write("Big", big);
    device.endLine();
    device.write("Next", small);
    device.endLine();
    device.close();

    QHash<QString, Word> words;
    for (const Word &word : wordsOf(pdf))
        words.insert(word.text, word);
    QCOMPARE(words.size(), 3);
    QVERIFY(words.contains("Small") && words.contains("Next"));
    QVERIFY(qAbs(words["Next"].xMin - words["Small"].xMin) < 0.5);
    const double advance = words["Next"].yMin - words["Small"].yMin;
    const double expected = pixelsToPoints(QFontMetricsF(QFont(big.font, &printer), &printer).height() + 2, printer);
    QVERIFY2(qAbs(advance - expected) < 0.3, qPrintable(QString("%1 vs %2").arg(advance).arg(expected)));
    QVERIFY2(advance > 24 * 1.05 && advance < 24 * 1.25, qPrintable(QString::number(advance)));
}

// A page ends after the first line whose end passes the page height less
// two line heights; the next line is the first of the new page.
void TestTextPrintDevice::pageBreaksNearTheBottom()
{
    const QString pdf = dir_.filePath("pages.pdf");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdf);
    const PrintFont normal = font("Times New Roman", 12);
    const double lineHeight = QFontMetricsF(QFont(normal.font, &printer), &printer).height() + 2;
    int linesOnPage = 1;
    while (linesOnPage * lineHeight <= printer.height() - 2 * lineHeight)
        ++linesOnPage;
    QVERIFY(linesOnPage > 40 && linesOnPage < 80);

    TextPrintDevice device;
    device.open(printer);
    for (int line = 1; line <= linesOnPage + 3; ++line) {
        device.write(QString("Line %1").arg(line), normal);
        device.endLine();
    }
    device.close();

    QCOMPARE(pageCount(pdf), 2);
    QCOMPARE(textLines(pdf, 1).last(), QString("Line %1").arg(linesOnPage));
    QCOMPARE(textLines(pdf, 2).first(), QString("Line %1").arg(linesOnPage + 1));
}

// Fonts change between pieces: the fixed-pitch table font and the printer
// font both reach the page, and a piece keeps its colour.
void TestTextPrintDevice::piecesKeepTheirFonts()
{
    const QString pdf = dir_.filePath("fonts.pdf");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdf);

    TextPrintDevice device;
    device.open(printer);
    device.write("Title ", font("Times New Roman", 12));
    device.write("TABLE", font("Courier New", 8, true));
    device.endLine();
    device.write("XXXXXXXX", font("Times New Roman", 48, true, Qt::red));
    device.endLine();
    device.close();

    const QString fonts = tool("pdffonts", {pdf});
    QVERIFY2(fonts.contains("LiberationMono-Bold"), qPrintable(fonts));
    QVERIFY2(fonts.contains("LiberationSerif"), qPrintable(fonts));

    QCOMPARE(QProcess::execute("pdftoppm", {"-png", "-r", "30", "-f", "1", "-l", "1", pdf, dir_.filePath("fonts")}), 0);
    const QImage image(dir_.filePath("fonts-1.png"));
    QVERIFY(!image.isNull());
    int redPixels = 0;
    for (int y = 0; y < image.height() / 4; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                ++redPixels;
        }
    QVERIFY2(redPixels > 50, qPrintable(QString::number(redPixels)));
}

// A font given in screen pixels prints as large as the same font given in
// points, not in the printer's far smaller pixels.
void TestTextPrintDevice::fontInScreenPixelsPrintsAtItsScreenSize()
{
    const QString pdf = dir_.filePath("pixels.pdf");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdf);
    PrintFont inPixels = font("Times New Roman", 12);
    inPixels.font.setPixelSize(32);
    const double screenDpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();

    TextPrintDevice device;
    device.open(printer);
    device.write("Pixels", inPixels);
    device.endLine();
    device.write("Points", font("Times New Roman", qRound(32 * 72 / screenDpi)));
    device.endLine();
    device.write("End", font("Times New Roman", 12));
    device.endLine();
    device.close();

    QHash<QString, Word> words;
    for (const Word &word : wordsOf(pdf))
        words.insert(word.text, word);
    QCOMPARE(words.size(), 3);
    const double pixelsLine = words["Points"].yMin - words["Pixels"].yMin;
    const double pointsLine = words["End"].yMin - words["Points"].yMin;
    QVERIFY2(qAbs(pixelsLine - pointsLine) < 0.05 * pointsLine,
             qPrintable(QString("%1 vs %2").arg(pixelsLine).arg(pointsLine)));
}

void TestTextPrintDevice::jobEnd_data()
{
    QTest::addColumn<bool>("abort");
    QTest::newRow("closed: the page is printed") << false;
    QTest::newRow("aborted: nothing comes out") << true;
}

void TestTextPrintDevice::jobEnd()
{
    QFETCH(bool, abort);
    const QString pdf = dir_.filePath(abort ? "aborted.pdf" : "closed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdf);

    TextPrintDevice device;
    device.open(printer);
    QVERIFY(device.isOpen());
    device.write("Partly filled", font("Times New Roman", 12));
    if (abort)
        device.abort();
    else
        device.close();
    QVERIFY(!device.isOpen());

    QCOMPARE(QFile::exists(pdf), !abort);
    if (!abort)
        QCOMPARE(textLines(pdf), QStringList{"Partly filled"});
}

void TestTextPrintDevice::unusablePrinterIsReported()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, dir_.filePath("no such folder/out.pdf"));
    TextPrintDevice device;
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    try {
        device.open(printer);
        QFAIL("the job opened");
    } catch (const AppError &error) {
        QCOMPARE(QString::fromStdString(error.message()), QString("Printer selected is not valid"));
    }
    QVERIFY(!device.isOpen());
}

QTEST_MAIN(TestTextPrintDevice)
#include "tst_textprintdevice.moc"
