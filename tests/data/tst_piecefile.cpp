// The piece file: the form a person writes by hand is read as meant, what is
// written reads back the same (and writes the same bytes again), and every
// kind of bad file is refused with a message naming the file, the part and
// the field.
#include "core/apperror.h"
#include "data/piecefile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace piece;

// The four ways unreadableFile prepares a path that readPieceFile must refuse, each paired with
// the message expected for it.
enum class Unreadable { Missing, Folder, Device, TooLarge };
// Q_DECLARE_METATYPE is needed for Unreadable to serve as a QTest data column and to be taken back
// out with QFETCH.
Q_DECLARE_METATYPE(Unreadable)

class TestPieceFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readsTheHandWrittenForm();
    void roundTrip();
    void writesAtomically();
    void refusals_data();
    void refusals();
    void unreadableFile_data();
    void unreadableFile();

private:
    // Loaded once in initTestCase and passed to every read and parse below, which look up species
    // names in it.
    SpeciesTables species_;
};

void TestPieceFile::initTestCase()
{
    // Runs once before any test, so each test sees the same tables; a name such as "Oak,
    // imaginary" is judged unknown only against what is loaded here.
    loadSpeciesTables(species_, SPECIES_DIR "/");
}

void TestPieceFile::readsTheHandWrittenForm()
{
    // The fixture is written in inches with a Fahrenheit climate, so unit is Inches, celsius is
    // false and the 70 comes back as written, not converted.
    const Piece piece = readPieceFile(TEST_FIXTURES "/hall-table.tarvello", species_);
    QCOMPARE(piece.name, std::string("Hall table"));
    QCOMPARE(piece.unit, planner::LengthUnit::Inches);
    QVERIFY(!piece.celsius);
    QCOMPARE(piece.madeAt.temperature, 70.f);
    QCOMPARE(piece.madeAt.relativeHumidity, 45.f);
    QCOMPARE(piece.seasons.size(), std::size_t(2));
    QCOMPARE(piece.seasons[1].name, std::string("Summer"));
    // This season is stated as a moisture content (14) rather than as a temperature and humidity,
    // and the flag records which form was used.
    QVERIFY(piece.seasons[1].state.byMoistureContent);
    QCOMPARE(piece.seasons[1].state.moistureContent, 14.f);
    QCOMPARE(piece.parts.size(), std::size_t(4));

    const Part &top = piece.parts[0];
    // Cherry, black: radial 3.7, tangential 7.1 in the hardwood table.
    QCOMPARE(top.species, (Species{"Cherry, black", 3.7f, 7.1f}));
    QCOMPARE(top.width, std::string("18 1/2"));
    QCOMPARE(top.role.kind, RoleKind::Breadboard);
    QCOMPARE(top.role.pegDiameter, std::string("3/8"));
    QCOMPARE(top.role.outerPegFromCentre, std::string("8"));

    const Part &front = piece.parts[1];
    QCOMPARE(front.quantity, 2);
    // A species given by its own shrinkage numbers instead of a table name reads as custom, and
    // its tangential value (8) is kept as written.
    QVERIFY(front.species.custom());
    QCOMPARE(front.species.tangential, 8.f);
    // A ring-angle cut carries its angle in degrees; the named cuts, such as the quartersawn part
    // below, carry only their kind.
    QCOMPARE(front.cut, (Cut{CutKind::RingAngle, 30}));
    QCOMPARE(front.role.openingWidth, std::string("4 5/8"));
    QCOMPARE(front.role.clearance, std::string("1/32"));

    QCOMPARE(piece.parts[2].cut.kind, CutKind::Quartersawn);
    QCOMPARE(piece.parts[2].role.grooveDepth, std::string("3/8"));

    const Part &strips = piece.parts[3];
    QCOMPARE(strips.role.kind, RoleKind::GluedUp);
    QCOMPARE(strips.boards.size(), std::size_t(2));
    QCOMPARE(strips.boards[1].species.name, std::string("Maple, sugar"));
    QCOMPARE(strips.boards[1].cut.kind, CutKind::Quartersawn);
    // A length written as a number is kept as its shortest text.
    QCOMPARE(strips.thickness, std::string("1.25"));
    // Parsing alone is not enough: the piece must also pass checkPiece, whose empty result means
    // no problems were found.
    QVERIFY(checkPiece(piece).empty());
}

void TestPieceFile::roundTrip()
{
    Piece piece = readPieceFile(TEST_FIXTURES "/hall-table.tarvello", species_);
    piece.seasons[0].state.temperature = 20.1f; // not exact in binary
    // The quotes must be escaped in the JSON, while the accented letters must come out as UTF-8
    // bytes.
    piece.name = "Hall table \u00e9\u00e8 \"quoted\"";
    const QByteArray first = pieceJson(piece);
    const Piece again = parsePiece(first, species_, "written");
    // Reading what was written gives an equal piece, and writing that again gives the same bytes,
    // so repeated saves do not drift.
    QCOMPARE(again, piece);
    QCOMPARE(pieceJson(again), first);
    QVERIFY(first.contains("\"temperature\": 20.1\n"));
    QVERIFY(first.contains("\u00e9")); // UTF-8, not escaped
}

void TestPieceFile::writesAtomically()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("table.tarvello");
    const Piece piece = readPieceFile(TEST_FIXTURES "/hall-table.tarvello", species_);
    writePieceFile(path, piece);
    QCOMPARE(readPieceFile(path, species_), piece);
    // After the write only the piece file is in the folder, so no temporary file is left beside
    // it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"table.tarvello"});
    // A folder in the file's place cannot be written: refused, nothing left behind.
    QDir(folder.path()).mkdir("taken.tarvello");
    QVERIFY_THROWS_EXCEPTION(AppError, writePieceFile(folder.filePath("taken.tarvello"), piece));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"table.tarvello"});
}

void TestPieceFile::refusals_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    // A valid start that stops inside the "parts" array; each part row below appends its parts and
    // closes the array and the object with "]}".
    const QByteArray head =
        R"({"format": "tarvello-piece", "version": 1, "unit": "in", "madeAt": {"moistureContent": 8},
                               "seasons": [{"name": "Winter", "moistureContent": 6}], "parts": [)";
    // Rows are matched by prefix in refusals, so this one ends at ": " and lets the JSON parser's
    // own detail follow.
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "f.tarvello is not a Tarvello piece: ";
    QTest::newRow("another format") << QByteArray(R"({"format": "other", "version": 1})")
                                    << "f.tarvello is not a Tarvello piece.";
    // An array is valid JSON but not an object, so it is refused as not a piece, the same as a
    // wrong "format".
    QTest::newRow("an array") << QByteArray("[]") << "f.tarvello is not a Tarvello piece.";
    QTest::newRow("newer version")
        << QByteArray(R"({"format": "tarvello-piece", "version": 2})")
        << "f.tarvello was written by a newer Tarvello (piece version 2); this one reads version 1.";
    QTest::newRow("no seasons")
        << QByteArray(R"({"format": "tarvello-piece", "version": 1, "madeAt": {"moistureContent": 8}})")
        << "f.tarvello: field \"seasons\": must list at least one season";
    // There are no seasons here either, yet the humidity is what is named, so madeAt is checked
    // before the season list.
    QTest::newRow("humidity over 100")
        << QByteArray(R"({"format": "tarvello-piece", "version": 1, "madeAt": {"temperature": 20, "humidity": 101}})")
        << "f.tarvello: field \"madeAt.humidity\": must be from 0 to 100 %";
    QTest::newRow("unknown species")
        << head + R"({"name": "Top", "species": "Oak, imaginary", "width": 1}]})"
        << "f.tarvello: part 1 (\"Top\"), field \"species\": \"Oak, imaginary\" is not a species of the species tables";
    // The first part has no width and passes; the second is reported as "part 2", so parts are
    // counted from one.
    QTest::newRow("width not a number")
        << head +
               R"({"name": "Top", "species": "Cherry, black"}, {"name": "Leg", "species": "Cherry, black", "width": "2 x"}]})"
        << "f.tarvello: part 2 (\"Leg\"), field \"width\": \"2 x\" is not a length";
    // A value that is neither text nor a number is refused with no quoted text, as there is no
    // text to show.
    QTest::newRow("width true") << head + R"({"name": "Top", "species": "Cherry, black", "width": true}]})"
                                << "f.tarvello: part 1 (\"Top\"), field \"width\": is not a length";
    // Boards are counted from one in the field path, and "1/0" is refused as a length rather than
    // read as a division by zero.
    QTest::newRow("board width")
        << head +
               R"({"name": "Strips", "role": {"kind": "glued-up"}, "boards": [{"species": "Cherry, black", "width": "1/0"}]}]})"
        << "f.tarvello: part 1 (\"Strips\"), field \"boards[1].width\": \"1/0\" is not a length";
    QTest::newRow("unknown role")
        << head + R"({"name": "Top", "species": "Cherry, black", "role": {"kind": "leg"}}]})"
        << "f.tarvello: part 1 (\"Top\"), field \"role.kind\": must be free, panel, breadboard, opening or glued-up";
    QTest::newRow("unknown cut")
        << head + R"({"name": "Top", "species": "Cherry, black", "cut": "sliced"}]})"
        << "f.tarvello: part 1 (\"Top\"), field \"cut\": must be flatsawn, riftsawn, quartersawn or a ring angle";
    QTest::newRow("quantity 1.5") << head + R"({"name": "Top", "species": "Cherry, black", "quantity": 1.5}]})"
                                  << "f.tarvello: part 1 (\"Top\"), field \"quantity\": must be a whole number from 1";
    // An object in place of a species name makes a custom species, for which the tangential value
    // is required.
    QTest::newRow("custom without tangential")
        << head + R"({"name": "Top", "species": {"radial": 4}}]})"
        << "f.tarvello: part 1 (\"Top\"), field \"species.tangential\": is missing";
}

void TestPieceFile::refusals()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    try {
        parsePiece(json, species_, "f.tarvello");
        QFAIL("not refused");
    } catch (const AppError &error) {
        // A prefix match allows for detail after the expected message; on failure error.what() is
        // printed so the actual message shows.
        QVERIFY2(QString::fromStdString(error.message()).startsWith(message), error.what());
    }
}

void TestPieceFile::unreadableFile_data()
{
    QTest::addColumn<Unreadable>("kind");
    QTest::addColumn<QString>("message"); // %1: the path
    QTest::newRow("missing") << Unreadable::Missing << "Unable to read %1: No such file or directory";
    QTest::newRow("a folder") << Unreadable::Folder << "Unable to read %1: Is a directory";
    QTest::newRow("a device") << Unreadable::Device << "Unable to read %1: it is not a plain file";
    // The message names the size instead of a system error, because the file exists and could be
    // opened.
    QTest::newRow("above 4 MB") << Unreadable::TooLarge << "%1 is too large for a Tarvello piece.";
}

// A piece that cannot be read says why, truly: a folder is said to be one,
// and a device is never read from (a named pipe is refused the same way).
void TestPieceFile::unreadableFile()
{
    QFETCH(Unreadable, kind);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QString path = folder.filePath("piece.tarvello");
    switch (kind) {
    case Unreadable::Missing:
        break;
    case Unreadable::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Unreadable::Device:
        // Reading /dev/zero would never end, so it must be refused before any read; path is
        // reassigned here, so the message holds /dev/zero.
        path = "/dev/zero";
        break;
    case Unreadable::TooLarge: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is extended with zero bytes to 4 × 1024 × 1024 + 1 = 4 194 305 bytes, one byte
        // over 4 MiB.
        QVERIFY(file.resize(4 * 1024 * 1024 + 1));
        break;
    }
    }
    try {
        readPieceFile(path, species_);
        QFAIL("not refused");
    } catch (const AppError &error) {
        // Compared whole, not by prefix, with %1 replaced by the path used for this row.
        QCOMPARE(QString::fromStdString(error.message()), message.arg(path));
    }
}

// No QApplication is made; the tests need only file access.
QTEST_APPLESS_MAIN(TestPieceFile)
#include "tst_piecefile.moc"
