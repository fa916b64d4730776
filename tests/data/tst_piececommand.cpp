// The command line's report of a piece, as `tarvello --report` prints it.
// The shelf fixture: one board, radial 4 %, tangential 8 %, flatsawn, 10 wide
// and 2 thick, made at 9 % moisture content; a winter at 6 % and a summer at
// 12 %. By hand, S(M) = (30 - M) * c / 3000: the width (c = 8) measures
// 10 * 0.936 / 0.944 = 9.915254 in winter and 10 * 0.952 / 0.944 = 10.084746 in
// summer; the thickness (c = 4) 2 * 0.968 / 0.972 = 1.991770 and
// 2 * 0.976 / 0.972 = 2.008230.
#include "data/piececommand.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

namespace {

// A piece of one 10 by 1 board, the climate and the part given as JSON.
QByteArray pieceWith(const QByteArray &unit, const QByteArray &madeAt, const QByteArray &part)
{
    return R"({"format": "tarvello-piece", "version": 1, "name": "Test", "unit": "in", "temperatureUnit": ")" + unit +
           R"(", "madeAt": )" + madeAt + R"(, "seasons": [{"name": "Winter", "moistureContent": 6}, )" +
           R"({"name": "Summer", "temperature": 24, "humidity": 70}], "parts": [)" + part + "]}";
}

const QByteArray Board = R"({"name": "Top", "species": {"radial": 4, "tangential": 8}, "width": 10, "thickness": 1})";

} // namespace

class TestPieceCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { loadSpeciesTables(species_, SPECIES_DIR "/"); }
    void csv();
    void text();
    void refused_data();
    void refused();
    void impossibleValuesRefused_data();
    void impossibleValuesRefused();
    void extrapolationNoted();

private:
    SpeciesTables species_;
};

void TestPieceCommand::csv()
{
    std::ostringstream out, err;
    QCOMPARE(reportPiece(TEST_FIXTURES "/shelf.tarvello", true, species_, out, err), ReportDone);
    QCOMPARE(out.str(), std::string("Part,State,EMC (%),Width,Width change,Thickness,Thickness change\n"
                                    "Board,Made at,9.00,10.00,0.00,2.00,0.00\n"
                                    "Board,Winter,6.00,9.92,-0.08,1.99,-0.01\n"
                                    "Board,Summer,12.00,10.08,+0.08,2.01,+0.01\n"));
    QVERIFY(err.str().empty());

    std::ostringstream hall;
    QCOMPARE(reportPiece(TEST_FIXTURES "/hall-table.tarvello", true, species_, hall, err), ReportDone);
    const QStringList lines = QString::fromStdString(hall.str()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 4 * 3); // four parts through the made-at state and two seasons
    QVERIFY2(lines[6].startsWith("Drawer front,Summer,14.00,"),
             qPrintable(lines[6]));
    // Inches with three decimals: the drawer front made 4.500 wide.
    QVERIFY2(lines[4].startsWith("Drawer front,Made at,") && lines[4].contains(",4.500,0.000,0.750,0.000"),
             qPrintable(lines[4]));
}

void TestPieceCommand::text()
{
    std::ostringstream out, err;
    QCOMPARE(reportPiece(TEST_FIXTURES "/hall-table.tarvello", false, species_, out, err), ReportDone);
    const QString text = QString::fromStdString(out.str());
    QVERIFY2(text.startsWith("Hall table\n\nMade at: 70 deg F and 45 % RH (EMC "), qPrintable(text));
    QVERIFY(text.contains("\nSummer: 14 % moisture content\n"));
    QVERIFY(text.contains("\nCut list\n1 x Top: Cherry, black, Flatsawn, 18.500\" (18 1/2\") wide, 0.875\" (7/8\") thick. "
                          "Make the outer peg slots "));
    QVERIFY(text.contains("\n2 x Drawer front: Custom (radial 4.0 %, tangential 8.0 %), Ring angle 30 deg, "));
    QVERIFY(text.contains(", rounded down) wide today"));
    QVERIFY(text.contains("\n2 x Door panel: Oak, northern red, Quartersawn, 11.000\" (11\") wide, 0.500\" (1/2\") thick. Leave "));
    QVERIFY(text.contains("\n1 x Strip top: Glued-up, Walnut, black Flatsawn; Maple, sugar Quartersawn, 6.000\" (6\") wide"));
    QVERIFY(text.contains("Warning: boards 1 and 2"));
}

void TestPieceCommand::refused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << "/nonexistent.tarvello" << "Unable to read /nonexistent.tarvello";
    QTest::newRow("not a piece") << TEST_FIXTURES "/settings/defaults.ini" << "is not a Tarvello piece";
}

void TestPieceCommand::refused()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    std::ostringstream out, err;
    QCOMPARE(reportPiece(path, false, species_, out, err), ReportRefused);
    QVERIFY(out.str().empty());
    QVERIFY2(QString::fromStdString(err.str()).contains(message), err.str().c_str());
}

void TestPieceCommand::impossibleValuesRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message"); // after the file's name
    const QByteArray climate = R"({"temperature": 20, "humidity": 45})";
    QTest::newRow("made at -1000 C") << pieceWith("C", R"({"temperature": -1000, "humidity": 45})", Board)
                                     << ": field \"madeAt.temperature\": is below absolute zero (-273.15 deg C)";
    QTest::newRow("summer at -459.68 F")
        << pieceWith("F", climate, Board).replace(R"("temperature": 24)", R"("temperature": -459.68)")
        << ": field \"seasons[2].temperature\": is below absolute zero (-459.67 deg F)";
    QTest::newRow("width 1e20 in") << pieceWith("C", climate,
                                                QByteArray(Board).replace(R"("width": 10)", R"("width": 1e20)"))
                                   << ": part 1 (\"Top\"), field \"width\": is too large (at most 100 m, 3937 in)";
    QTest::newRow("thickness 0") << pieceWith("C", climate,
                                              QByteArray(Board).replace(R"("thickness": 1)", R"("thickness": "0")"))
                                 << ": part 1 (\"Top\"), field \"thickness\": must be more than 0";
}

// Values no piece can have are refused as the reader refuses a damaged file:
// the file, the part and the field named, nothing on the output.
void TestPieceCommand::impossibleValuesRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("impossible.tarvello");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(json) == json.size());
    file.close();
    for (const bool csv : {false, true}) {
        std::ostringstream out, err;
        QCOMPARE(reportPiece(path, csv, species_, out, err), ReportRefused);
        QCOMPARE(QString::fromStdString(out.str()), QString());
        QCOMPARE(QString::fromStdString(err.str()), path + message + "\n");
    }
}

// A temperature outside the range the equation was fitted for is worked
// out and noted: after the cut list, and beside the CSV table.
void TestPieceCommand::extrapolationNoted()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hot.tarvello");
    QFile file(path);
    const QByteArray json = pieceWith("C", R"({"temperature": 95, "humidity": 45})", Board);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(json) == json.size());
    file.close();
    const std::string note = "Note: Made at temperature is outside 0 to 90 deg C, the range the equation was fitted "
                             "for: the result is an extrapolation.\n";

    std::ostringstream out, err;
    QCOMPARE(reportPiece(path, false, species_, out, err), ReportDone);
    QVERIFY2(out.str().find("\nCut list\n1 x Top: ") != std::string::npos, out.str().c_str());
    QVERIFY2(out.str().size() > note.size() && out.str().ends_with("\n\n" + note), out.str().c_str());
    QCOMPARE(err.str(), std::string());

    std::ostringstream table, notes;
    QCOMPARE(reportPiece(path, true, species_, table, notes), ReportDone);
    QVERIFY(table.str().starts_with("Part,State,EMC (%),Width,Width change,Thickness,Thickness change\n"));
    QCOMPARE(QString::fromStdString(table.str()).count('\n'), 4); // the header and three states
    QCOMPARE(notes.str(), note);
}

QTEST_APPLESS_MAIN(TestPieceCommand)
#include "tst_piececommand.moc"
