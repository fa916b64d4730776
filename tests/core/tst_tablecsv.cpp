// The climate tables as Copy Table and Save as CSV give them: the header, the
// row temperatures, the decimals and decimal point, the rows of a table that
// a fault stopped, and the quoting of CSV fields.
#include "core/climatetables.h"
#include "core/tablecsv.h"

#include <QtTest>

Q_DECLARE_METATYPE(TextTable)

class TestTableCsv : public QObject {
    Q_OBJECT
private slots:
    void csvQuoting_data();
    void csvQuoting();
    void tabSeparated();
    void emcTable_data();
    void emcTable();
    void shrinkageTables();
    void stoppedTable();
};

void TestTableCsv::csvQuoting_data()
{
    QTest::addColumn<TextTable>("table");
    QTest::addColumn<QByteArray>("csv");
    QTest::newRow("plain fields") << TextTable{{"a", "1.5"}, {"-0.011", ""}} << QByteArray("a,1.5\r\n-0.011,\r\n");
    QTest::newRow("comma quoted") << TextTable{{"Oak, red", "2"}} << QByteArray("\"Oak, red\",2\r\n");
    QTest::newRow("quotes doubled") << TextTable{{"8 1/4\"", "x"}} << QByteArray("\"8 1/4\"\"\",x\r\n");
    QTest::newRow("line ends quoted") << TextTable{{"a\nb", "c\rd"}} << QByteArray("\"a\nb\",\"c\rd\"\r\n");
    QTest::newRow("empty row") << TextTable{{"h"}, {}} << QByteArray("h\r\n\r\n");
    QTest::newRow("no rows") << TextTable{} << QByteArray();
}

void TestTableCsv::csvQuoting()
{
    QFETCH(TextTable, table);
    QFETCH(QByteArray, csv);
    QCOMPARE(QByteArray::fromStdString(csvText(table)), csv);
}

void TestTableCsv::tabSeparated()
{
    // Nothing is quoted: a spreadsheet splits pasted text at tabs only.
    QCOMPARE(tabSeparatedText({{"Temperature (deg F)", "RH 5%"}, {"30", "1.4"}, {"Oak, \"red\"", ""}}),
             std::string("Temperature (deg F)\tRH 5%\n30\t1.4\nOak, \"red\"\t\n"));
}

void TestTableCsv::emcTable_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("corner");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("emc");
    // The Wood Handbook's EMC at 70 deg F: 7.7 % at 40 % RH, 16.0 % at 80 %
    // (the README's first calculation shows 7.70 and 16.00). Row 4 is
    // 30 + 4 * 10 = 70 deg F; step 8 is 40 %, step 16 is 80 %.
    QTest::newRow("70 F, 40 %") << false << "Temperature (deg F)" << 4 << "70" << 8 << "7.7";
    QTest::newRow("70 F, 80 %") << false << "Temperature (deg F)" << 4 << "70" << 16 << "16.0";
    // The first and the last row: 30 and 210 deg F, 0 and 90 deg C.
    QTest::newRow("first row F") << false << "Temperature (deg F)" << 0 << "30" << 1 << "";
    QTest::newRow("last row F") << false << "Temperature (deg F)" << 18 << "210" << 1 << "";
    QTest::newRow("first row C") << true << "Temperature (deg C)" << 0 << "0" << 1 << "";
    QTest::newRow("last row C") << true << "Temperature (deg C)" << 18 << "90" << 1 << "";
}

void TestTableCsv::emcTable()
{
    QFETCH(bool, celsius);
    QFETCH(QString, corner);
    QFETCH(int, row);
    QFETCH(QString, temperature);
    QFETCH(int, step);
    QFETCH(QString, emc);

    const TextTable table = emcTableText(computeEmcTable(celsius));
    QCOMPARE(table.size(), std::size_t(1 + 19));
    for (const auto &fields : table)
        QCOMPARE(fields.size(), std::size_t(20));
    QCOMPARE(QString::fromStdString(table[0][0]), corner);
    QCOMPARE(table[0][1], "RH 5%");
    QCOMPARE(table[0][10], "RH 50%");
    QCOMPARE(table[0][19], "RH 95%");
    QCOMPARE(QString::fromStdString(table[1 + row][0]), temperature);
    if (!emc.isEmpty())
        QCOMPARE(QString::fromStdString(table[1 + row][step]), emc);
    // One decimal, a point whatever the locale.
    for (std::size_t r = 1; r < table.size(); ++r)
        for (std::size_t c = 1; c < table[r].size(); ++c)
            QVERIFY2(QRegularExpression("^\\d+\\.\\d$").match(QString::fromStdString(table[r][c])).hasMatch(),
                     table[r][c].c_str());
}

void TestTableCsv::shrinkageTables()
{
    // The README's first calculation: northern red oak (radial 4.0 %,
    // tangential 8.6 %), 1 by 10 at 7.70 % moisture content, grows 0.011 in
    // thickness and 0.254 in width at 70 deg F and 80 % RH (row 4, step 16).
    const ShrinkageTables tables = computeShrinkageTables(false, WoodPiece{7.70f, 1.0f, 10.0f, 4.0f, 8.6f});
    const TextTable radial = shrinkageTableText(tables, TableDirection::Radial);
    const TextTable tangential = shrinkageTableText(tables, TableDirection::Tangential);
    QCOMPARE(radial.size(), std::size_t(20));
    QCOMPARE(radial[0][0], "Temperature (deg F)");
    QCOMPARE(radial[5][0], "70");
    QCOMPARE(radial[5][16], "0.011");
    QCOMPARE(tangential[5][16], "0.254");
    // Drier than the initial state: the board shrinks.
    QVERIFY(tangential[5][1].starts_with('-'));
    const std::string csv = csvText(tangential);
    QVERIFY(csv.starts_with("Temperature (deg F),RH 5%,RH 10%,"));
    QVERIFY(csv.find("\r\n70,-") != std::string::npos);
}

void TestTableCsv::stoppedTable()
{
    // A fault at the second cell of the second row: 19 + 1 cells done. The
    // second row has its temperature and one cell, the later rows are left
    // out, as the window leaves them empty.
    EmcTable table;
    table.celsius = true;
    table.completed = 20;
    table.fault = "Floating point overflow";
    table.emc[0][0] = 1.25f; // exactly 1.25: rounds half away from zero
    table.emc[1][0] = 0.04f; // rounds to 0.0
    table.emc[1][1] = 99.0f; // not done: left out
    const TextTable text = emcTableText(table);
    QCOMPARE(text.size(), std::size_t(3));
    QCOMPARE(text[1].size(), std::size_t(20));
    QCOMPARE(text[1][0], "0");
    QCOMPARE(text[1][1], "1.3");
    QCOMPARE(text[2], (std::vector<std::string>{"5", "0.0"}));

    // Stopped at the first cell of the third row: that row has its
    // temperature only.
    table.completed = 38;
    QCOMPARE(emcTableText(table).back(), std::vector<std::string>{"10"});
}

QTEST_APPLESS_MAIN(TestTableCsv)
#include "tst_tablecsv.moc"
