// The lines of the three text printouts, made from the results and the tables
// as the windows get them from the core.
#include "core/climatetables.h"
#include "core/movement.h"
#include "printing/reports.h"

#include <QFile>
#include <QtTest>

namespace {

// A species with radial and tangential coefficients 4.0 and 8.0.
ShrinkageReportData shrinkageData(bool temperatureHumidityMode, bool celsius, float length)
{
    ShrinkageReportData data;
    data.woodName = "Example Wood";
    data.temperatureHumidityMode = temperatureHumidityMode;
    data.initialTemperatureText = "70";
    data.initialHumidityText = "50";
    // In temperature and humidity mode the initial EMC comes from the same 70 and 50 as the texts
    // above, read in the unit the flag picks; in moisture content mode it is a fixed 12 %.
    const float initialEmc = temperatureHumidityMode ? computeEmc(celsius, 70, 50) : 12.0f;
    // Both lengths are `length`, and radial comes before tangential, so the radial and tangential
    // pages of one call differ only by their coefficient.
    data.table = computeShrinkageTables(celsius, WoodPiece{initialEmc, length, length, 4.0f, 8.0f});
    return data;
}

// The worked case of the results window: 70 deg F and 50 % to 70 deg F and
// 80 %, coefficients 4.0 and 8.0, lengths 10.
ResultsReportData resultsTempRh(bool celsius)
{
    ResultsReportData data;
    data.woodName = "Example Wood";
    data.temperatureHumidityMode = true;
    data.celsius = celsius;
    data.initialTemperature = "70";
    data.initialHumidity = "50";
    data.finalTemperature = "70";
    data.finalHumidity = "80";
    // The model's results (9.25, 16.00, 10.093, 10.191, 0.093, 0.191 shown).
    data.result.completed = InitialFinalResult::StepCount;
    // The model's numbers are set by hand rather than computed, so the report is tested on its
    // rounding alone: 9.2463055 prints with two decimals as 9.25, and 10.092571 with three as
    // 10.093.
    data.result.initialEmc = 9.2463055f;
    data.result.finalEmc = 15.997029f;
    data.result.initialRadialLength = 10;
    data.result.initialTangentialLength = 10;
    data.result.finalRadialLength = 10.092571f;
    data.result.finalTangentialLength = 10.190566f;
    data.result.radialChange = 0.092571f;
    data.result.tangentialChange = 0.190566f;
    return data;
}

ResultsReportData resultsMoistureContent()
{
    ResultsReportData data;
    data.woodName = "Red Oak, Northern";
    data.temperatureHumidityMode = false;
    data.celsius = true;
    data.initialTemperature = "20"; // not printed in this mode
    data.initialHumidity = "65";
    data.finalTemperature = "25";
    data.finalHumidity = "30";
    // Shown as 12.00, 6.50, 2.500, 4.000, 2.474, 3.926, -0.026, -0.074.
    data.result.completed = InitialFinalResult::StepCount;
    // Shrinking from 12 % to 6.5 % gives negative changes, and each keeps its sign when rounded:
    // -0.0259 prints as -0.026.
    data.result.initialEmc = 12;
    data.result.finalEmc = 6.5f;
    data.result.initialRadialLength = 2.5f;
    data.result.initialTangentialLength = 4;
    data.result.finalRadialLength = 2.4741f;
    data.result.finalTangentialLength = 3.9259f;
    data.result.radialChange = -0.0259f;
    data.result.tangentialChange = -0.0741f;
    return data;
}

// Maps a row name to a built document. Each shrinkage report has two pages: index 0 is radial and
// index 1 is tangential, as shrinkageTablePagesInOrder checks.
PrintDocument documentNamed(const QString &name)
{
    if (name == "results T/RH F")
        return resultsReport(resultsTempRh(false));
    if (name == "results T/RH C")
        return resultsReport(resultsTempRh(true));
    if (name == "results MC")
        return resultsReport(resultsMoistureContent());
    if (name == "shrinkage T/RH F radial")
        return shrinkageTableReport(shrinkageData(true, false, 1)).at(0);
    if (name == "shrinkage T/RH F tangential")
        return shrinkageTableReport(shrinkageData(true, false, 1)).at(1);
    if (name == "shrinkage MC C radial")
        return shrinkageTableReport(shrinkageData(false, true, 2.5f)).at(0);
    if (name == "shrinkage MC C tangential")
        return shrinkageTableReport(shrinkageData(false, true, 2.5f)).at(1);
    if (name == "shrinkage MC F radial")
        return shrinkageTableReport(shrinkageData(false, false, 1)).at(0);
    // A length of 0.01 makes every change tiny, so the cells round to zero and the sign of -0.000
    // shows.
    if (name == "shrinkage T/RH F radial, length 0.01")
        return shrinkageTableReport(shrinkageData(true, false, 0.01f)).at(0);
    if (name == "EMC F")
        return emcTableReport(computeEmcTable(false));
    if (name == "EMC C")
        return emcTableReport(computeEmcTable(true));
    // An unknown name ends the whole test run, not just the row, so a typo in a data table cannot
    // pass quietly.
    qFatal("unknown document %s", qPrintable(name));
}

// Reads a golden file from the folder given by TEST_FIXTURES. If the file is missing, the returned
// text names it, so the comparison fails and shows which fixture is gone.
QString fixtureText(const QString &fileName)
{
    QFile file(QString(TEST_FIXTURES) + "/" + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return "missing fixture " + fileName;
    return QString::fromUtf8(file.readAll());
}

// Joins the pieces of a line and drops their font roles, so a line split into several pieces
// compares as one string.
QString lineText(const PrintLine &line)
{
    QString text;
    for (const PrintPiece &piece : line)
        text += piece.text;
    return text;
}

// Index of the table's heading line: the first line in the table font.
std::size_t headingIndex(const PrintDocument &document)
{
    // If no line starts in the table font, the result is the document's size. In tableCells the
    // search then starts past the end, finds no row, and the QVERIFY2 fails.
    for (std::size_t i = 0; i < document.size(); ++i)
        if (!document[i].empty() && document[i][0].role == FontRole::Table)
            return i;
    return document.size();
}

} // namespace

class TestReports : public QObject {
    Q_OBJECT
private slots:
    void golden_data();
    void golden();
    void tableLayout_data();
    void tableLayout();
    void resultsTemperatureLines_data();
    void resultsTemperatureLines();
    void tableCells_data();
    void tableCells();
    void shrinkageTablePagesInOrder();
};

void TestReports::golden_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("fixture");

    QTest::newRow("results, temperature and humidity, Fahrenheit") << "results T/RH F"
                                                                   << "results_trh_fahrenheit.txt";
    QTest::newRow("results, moisture content") << "results MC"
                                               << "results_mc.txt";
    QTest::newRow("shrinkage radial, T/RH, Fahrenheit") << "shrinkage T/RH F radial"
                                                        << "shrinkage_trh_fahrenheit_radial.txt";
    QTest::newRow("shrinkage tangential, T/RH, Fahrenheit") << "shrinkage T/RH F tangential"
                                                            << "shrinkage_trh_fahrenheit_tangential.txt";
    QTest::newRow("shrinkage radial, MC, Celsius") << "shrinkage MC C radial"
                                                   << "shrinkage_mc_celsius_radial.txt";
    QTest::newRow("shrinkage tangential, MC, Celsius") << "shrinkage MC C tangential"
                                                       << "shrinkage_mc_celsius_tangential.txt";
    QTest::newRow("EMC, Fahrenheit") << "EMC F"
                                     << "emc_fahrenheit.txt";
    QTest::newRow("EMC, Celsius") << "EMC C"
                                  << "emc_celsius.txt";
}

// Each golden file holds the printout's lines, each ended by a line break.
void TestReports::golden()
{
    QFETCH(QString, document);
    QFETCH(QString, fixture);
    // The added line break stands for the one that ends the fixture's last line, since the joined
    // text of the document has none after it.
    QCOMPARE(documentText(documentNamed(document)) + "\n", fixtureText(fixture));
}

void TestReports::tableLayout_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("titleLines"); // lines in the printer font before the table
    QTest::addColumn<int>("headingLength");

    // The title blocks differ in length: 14 lines in temperature and humidity mode and 13 in
    // moisture content mode. The EMC heading is one character longer than the shrinkage headings.
    QTest::newRow("shrinkage, T/RH") << "shrinkage T/RH F tangential" << 14 << 157;
    QTest::newRow("shrinkage, MC") << "shrinkage MC C radial" << 13 << 157;
    QTest::newRow("EMC") << "EMC C" << 10 << 158;
}

// The title block is in the printer font; the heading, the rule and the data
// lines in the table font, the rule and data lines 158 characters long, with
// an empty line after every third data row from the fourth on.
void TestReports::tableLayout()
{
    QFETCH(QString, document);
    QFETCH(int, titleLines);
    QFETCH(int, headingLength);

    const PrintDocument page = documentNamed(document);
    // After the title come the heading, the rule and an empty line, then 25 lines: 19 data rows
    // plus the 6 empty lines that the loop below expects (19 + 6 = 25).
    QCOMPARE(page.size(), std::size_t(titleLines + 3 + 25));
    QCOMPARE(headingIndex(page), std::size_t(titleLines));
    for (int i = 0; i < titleLines; ++i)
        for (const PrintPiece &piece : page[i])
            QCOMPARE(piece.role, FontRole::Normal);

    QCOMPARE(lineText(page[titleLines]).size(), headingLength);
    QCOMPARE(lineText(page[titleLines + 1]), QString(158, '_'));
    QVERIFY(page[titleLines + 2].empty());
    int dataRow = 0;
    for (std::size_t i = titleLines + 3; i < page.size(); ++i) {
        QVERIFY2(page[i].size() == 1, qPrintable(QString("line %1").arg(i + 1)));
        QCOMPARE(page[i][0].role, FontRole::Table);
        QCOMPARE(page[i][0].text.size(), 158);
        // dataRow counts from 0, so the empty lines follow rows 3, 6, ... 18, which are the
        // fourth, seventh ... nineteenth rows. The one after the nineteenth row is the document's
        // last line.
        if (dataRow > 0 && dataRow % 3 == 0) {
            // Steps over the empty line here, so the loop's own ++i lands on the next data row.
            ++i;
            QVERIFY2(i < page.size() && page[i].empty(), qPrintable(QString("after row %1").arg(dataRow)));
        }
        ++dataRow;
    }
    // Nineteen rows, one for each temperature of the table.
    QCOMPARE(dataRow, 19);
}

void TestReports::resultsTemperatureLines_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("unit");
    QTest::newRow("Fahrenheit") << false << " deg F";
    QTest::newRow("Celsius") << true << " deg C";
}

// The temperature lines are written in two pieces, the label with the value
// and then the unit; the whole report is in the printer font.
void TestReports::resultsTemperatureLines()
{
    QFETCH(bool, celsius);
    QFETCH(QString, unit);
    const PrintDocument report = resultsReport(resultsTempRh(celsius));
    // The worked report has 28 lines. Its two temperature lines, initial and final, sit at indexes
    // 8 and 17.
    QCOMPARE(report.size(), std::size_t(28));
    for (std::size_t index : {std::size_t(8), std::size_t(17)}) {
        QCOMPARE(report[index].size(), std::size_t(2));
        // Only the end of the first piece is checked, so the label's wording before "Temperature"
        // can change without breaking this test.
        QVERIFY(report[index][0].text.endsWith("Temperature: 70"));
        QCOMPARE(report[index][1].text, unit);
    }
    for (const PrintLine &line : report)
        for (const PrintPiece &piece : line)
            QCOMPARE(piece.role, FontRole::Normal);
}

void TestReports::tableCells_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("rowStart");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("field");

    // Columns count from 1 in steps of 5 % humidity: column 1 is 5 %, column 10 is 50 %, column 19
    // is 95 %. At the initial state of 70 F and 50 % the change is zero.
    QTest::newRow("radial, 70 F, 50% is the initial state") << "shrinkage T/RH F radial"
                                                            << "  70 F" << 10 << "   0.000";
    QTest::newRow("tangential, 70 F, 50%") << "shrinkage T/RH F tangential"
                                           << "  70 F" << 10 << "   0.000";
    QTest::newRow("radial, 70 F, 80%") << "shrinkage T/RH F radial"
                                       << "  70 F" << 16 << "   0.009";
    QTest::newRow("tangential, 70 F, 80%") << "shrinkage T/RH F tangential"
                                           << "  70 F" << 16 << "   0.019";
    QTest::newRow("radial, 70 F, 20%") << "shrinkage T/RH F radial"
                                       << "  70 F" << 4 << "  -0.007";
    QTest::newRow("tangential, 70 F, 20%") << "shrinkage T/RH F tangential"
                                           << "  70 F" << 4 << "  -0.013";
    QTest::newRow("radial, 210 F, 5%") << "shrinkage T/RH F radial"
                                       << " 210 F" << 1 << "  -0.012";
    QTest::newRow("tangential, 210 F, 5%") << "shrinkage T/RH F tangential"
                                           << " 210 F" << 1 << "  -0.025";
    QTest::newRow("radial, 30 F, 95%") << "shrinkage T/RH F radial"
                                       << "  30 F" << 19 << "   0.021";
    QTest::newRow("tangential, 30 F, 95%") << "shrinkage T/RH F tangential"
                                           << "  30 F" << 19 << "   0.043";
    // A tiny shrinkage shown as "-0.000" in the window keeps its sign.
    QTest::newRow("radial, 110 F, 55% keeps the sign of -0.000") << "shrinkage T/RH F radial"
                                                                 << " 110 F" << 11 << "  -0.000";
    QTest::newRow("tangential, 80 F, 50% keeps the sign of -0.000") << "shrinkage T/RH F tangential"
                                                                    << "  80 F" << 10 << "  -0.000";
    QTest::newRow("radial from 12 % moisture, 20 C, 65% keeps the sign of -0.000") << "shrinkage MC C radial"
                                                                                   << "  20 C" << 13 << "  -0.000";
    // Starting from 12 % moisture content, the 70 F, 50 % cell comes out negative, since that
    // condition's EMC of 9.2 (row "EMC, 70 F, 50%") is below 12.
    QTest::newRow("radial from 12 % moisture, 70 F, 50%") << "shrinkage MC F radial"
                                                          << "  70 F" << 10 << "  -0.004";
    // The window shows "-0.000" (a change of -0.00007); so does the printout.
    QTest::newRow("shrinkage shown as -0.000") << "shrinkage T/RH F radial, length 0.01"
                                               << "  70 F" << 4 << "  -0.000";
    // EMC cells show one decimal in an 8-character field.
    QTest::newRow("EMC, 70 F, 50%") << "EMC F"
                                    << "  70 F" << 10 << "     9.2";
    QTest::newRow("EMC, 30 F, 5%") << "EMC F"
                                   << "  30 F" << 1 << "     1.4";
    QTest::newRow("EMC, 210 F, 95%") << "EMC F"
                                     << " 210 F" << 19 << "    16.9";
    QTest::newRow("EMC, 20 C, 65%") << "EMC C"
                                    << "  20 C" << 13 << "    12.0";
    QTest::newRow("EMC, 0 C, 5%") << "EMC C"
                                  << "   0 C" << 1 << "     1.4";
    QTest::newRow("EMC, 90 C, 95%") << "EMC C"
                                    << "  90 C" << 19 << "    17.9";
    QTest::newRow("EMC, 0 C, 95%") << "EMC C"
                                   << "   0 C" << 19 << "    24.3";
}

// A cell of the printed table: the row found by its printed label, the
// column by its place (6 characters of label, then 8 per column).
void TestReports::tableCells()
{
    QFETCH(QString, document);
    QFETCH(QString, rowStart);
    QFETCH(int, column);
    QFETCH(QString, field);

    const PrintDocument page = documentNamed(document);
    QString row;
    // The search starts after the heading, so the heading never counts as a row. If several lines
    // match the label, the last one wins.
    for (std::size_t i = headingIndex(page) + 1; i < page.size(); ++i)
        if (lineText(page[i]).startsWith(rowStart))
            row = lineText(page[i]);
    QVERIFY2(!row.isEmpty(), qPrintable("no row " + rowStart));
    // For column 10 the field is mid(6 + 8 * 9, 8), which is mid(78, 8).
    QCOMPARE(row.mid(6 + 8 * (column - 1), 8), field);
}

// Radial page first, then tangential; the initial state of the main window.
void TestReports::shrinkageTablePagesInOrder()
{
    ShrinkageReportData data = shrinkageData(true, false, 1);
    data.table.wood.initialRadialLength = 1.25f;
    data.table.wood.initialTangentialLength = 3.0f;
    // The humidity text is printed as given, with only a "%" added, so "50.5" is not rounded to
    // the integer that computeEmc received.
    data.initialHumidityText = "50.5";
    const std::vector<PrintDocument> pages = shrinkageTableReport(data);
    QCOMPARE(pages.size(), std::size_t(2));
    QCOMPARE(lineText(pages[0][6]), QString("Estimated Radial Length Change for Example Wood"));
    QCOMPARE(lineText(pages[0][8]), QString("Initial Radial Length = 1.250"));
    QCOMPARE(lineText(pages[1][6]), QString("Estimated Tangential Length Change for Example Wood"));
    QCOMPARE(lineText(pages[1][8]), QString("Initial Tangential Length = 3.000"));
    QCOMPARE(lineText(pages[1][10]), QString("Initial Relative Humidity = 50.5%"));
}

// No QApplication is created: building report lines needs neither painting nor dialogs, unlike the
// print job test.
QTEST_APPLESS_MAIN(TestReports)
#include "tst_reports.moc"
