// A piece's parts against hand arithmetic from the movement model:
// S(M) = (30 - M) * c / 3000 is the shrinkage from green at a moisture
// content M for a total c (percent), and a length L made at Mi measures
// L * (1 - S(Mf)) / (1 - S(Mi)) at Mf. The states are given by moisture
// content, so no climate enters: made at 9 %, a winter at 6 % and a summer at
// 12 %. Species totals radial 4 %, tangential 8 %: flatsawn widths move with
// c = 8 (thicknesses with 4), quartersawn the other way round, riftsawn 6,
// a 30 degree ring angle 8 * 0.75 + 4 * 0.25 = 7.
//
// With c = 8: S(9) = 0.056, S(6) = 0.064, S(12) = 0.048; with c = 4:
// S(9) = 0.028, S(6) = 0.032, S(12) = 0.024.
#include "core/apperror.h"
#include "core/piece.h"
#include "core/piecereport.h"

#include <QtTest>
#include <cmath>

using namespace piece;

namespace {

planner::WoodState moisture(float value)
{
    return planner::WoodState{true, 0, 0, value};
}

const Species TestSpecies{"", 4.f, 8.f};

Piece testPiece(float madeAt = 9, float winter = 6, float summer = 12)
{
    Piece piece;
    piece.name = "Test";
    piece.unit = planner::LengthUnit::Inches;
    piece.madeAt = moisture(madeAt);
    piece.seasons = {{"Winter", moisture(winter)}, {"Summer", moisture(summer)}};
    return piece;
}

Part board(const std::string &name, CutKind cut, const std::string &width, const std::string &thickness,
           Role role = {})
{
    Part part;
    part.name = name;
    part.species = TestSpecies;
    part.cut = Cut{cut, 0};
    part.width = width;
    part.thickness = thickness;
    part.role = role;
    return part;
}

Part gluedUp(const std::vector<CutKind> &cuts)
{
    Part part;
    part.name = "Strips";
    part.thickness = "1";
    part.role.kind = RoleKind::GluedUp;
    for (CutKind cut : cuts)
        part.boards.push_back({TestSpecies, Cut{cut, 0}, "3"});
    return part;
}

bool near(double actual, double expected)
{
    return std::fabs(actual - expected) <= 2e-6 * std::max(1.0, std::fabs(expected));
}

} // namespace

Q_DECLARE_METATYPE(piece::Role)

class TestPiece : public QObject {
    Q_OBJECT
private slots:
    void boardThroughTheSeasons();
    void gluedUpSumsItsBoards_data();
    void gluedUpSumsItsBoards();
    void neighboursMovingApart_data();
    void neighboursMovingApart();
    void breadboardSlot_data();
    void breadboardSlot();
    void panelAndOpening();
    void problems_data();
    void problems();
    void evaluateRefusesProblems();
    void climateKeepsThePlannersRules_data();
    void climateKeepsThePlannersRules();
    void safeRounding_data();
    void safeRounding();
    void safeAnswers_data();
    void safeAnswers();
    void cutListLines();
    void panelAnswers_data();
    void panelAnswers();
    void csv();
    void unitSwitch();
};

void TestPiece::boardThroughTheSeasons()
{
    Piece piece = testPiece();
    piece.parts.push_back(board("Top", CutKind::Flatsawn, "10", "2"));
    const PartResult part = evaluatePiece(piece).parts.at(0);
    QCOMPARE(part.states.size(), std::size_t(3));
    // Width, c = 8: 10 * 0.936 / 0.944 = 9.915254 and 10 * 0.952 / 0.944 = 10.084746.
    QVERIFY(near(part.states[1].width, 9.915254));
    QVERIFY(near(part.states[2].width, 10.084746));
    QVERIFY(near(part.states[1].widthChange, -0.084746));
    // Thickness, c = 4: 2 * 0.968 / 0.972 = 1.991770 and 2 * 0.976 / 0.972 = 2.008230.
    QVERIFY(near(part.states[1].thickness, 1.991770));
    QVERIFY(near(part.states[2].thicknessChange, 0.008230));
    QCOMPARE(part.driest, 0);
    QCOMPARE(part.mostHumid, 1);
    QVERIFY(near(part.swing, 0.169492)); // 10.084746 - 9.915254
}

void TestPiece::gluedUpSumsItsBoards_data()
{
    QTest::addColumn<std::vector<CutKind>>("cuts");
    QTest::addColumn<double>("winterChange");
    QTest::addColumn<double>("summerWidth");
    QTest::addColumn<double>("summerThickness");
    // Flatsawn 3 wide: 3 * 0.936 / 0.944 = 2.974576 (-0.025424) and 3 * 0.952 / 0.944 = 3.025424;
    // quartersawn 3 wide: 3 * 0.968 / 0.972 = 2.987654 (-0.012346) and 3 * 0.976 / 0.972 = 3.012346.
    // Thickness 1 of the board moving most across it: a quartersawn one (c = 8), 0.952 / 0.944 = 1.008475;
    // all flatsawn, c = 4: 0.976 / 0.972 = 1.004115.
    QTest::newRow("flat + quarter: -0.025424 - 0.012346; 3.025424 + 3.012346")
        << std::vector<CutKind>{CutKind::Flatsawn, CutKind::Quartersawn} << -0.037770 << 6.037770 << 1.008475;
    QTest::newRow("flat + flat + flat: 3 * -0.025424; 3 * 3.025424")
        << std::vector<CutKind>{CutKind::Flatsawn, CutKind::Flatsawn, CutKind::Flatsawn} << -0.076271 << 9.076271
        << 1.004115;
    QTest::newRow("one board: as a plain board")
        << std::vector<CutKind>{CutKind::Quartersawn} << -0.012346 << 3.012346 << 1.008475;
}

void TestPiece::gluedUpSumsItsBoards()
{
    QFETCH(std::vector<CutKind>, cuts);
    QFETCH(double, winterChange);
    QFETCH(double, summerWidth);
    QFETCH(double, summerThickness);
    Piece piece = testPiece();
    piece.parts.push_back(gluedUp(cuts));
    const PartResult part = evaluatePiece(piece).parts.at(0);
    QVERIFY(near(part.width, 3.0 * double(cuts.size())));
    QVERIFY2(near(part.states[1].widthChange, winterChange),
             qPrintable(QString::number(part.states[1].widthChange, 'f', 6)));
    QVERIFY(near(part.states[2].width, summerWidth));
    QVERIFY(near(part.states[2].thickness, summerThickness));
    QCOMPARE(part.boardWidths.size(), cuts.size());
}

void TestPiece::neighboursMovingApart_data()
{
    QTest::addColumn<std::vector<CutKind>>("cuts");
    QTest::addColumn<QList<int>>("lefts");
    QTest::newRow("flat 8 beside quarter 4: twice, warned")
        << std::vector<CutKind>{CutKind::Flatsawn, CutKind::Quartersawn} << QList<int>{0};
    QTest::newRow("flat 8 beside rift 6: 1.33 times, quiet")
        << std::vector<CutKind>{CutKind::Flatsawn, CutKind::Riftsawn} << QList<int>{};
    QTest::newRow("flat, flat, quarter, flat: the quarter's two joints")
        << std::vector<CutKind>{CutKind::Flatsawn, CutKind::Flatsawn, CutKind::Quartersawn, CutKind::Flatsawn}
        << QList<int>{1, 2};
}

void TestPiece::neighboursMovingApart()
{
    QFETCH(std::vector<CutKind>, cuts);
    QFETCH(QList<int>, lefts);
    Piece piece = testPiece();
    piece.parts.push_back(gluedUp(cuts));
    const PartResult part = evaluatePiece(piece).parts.at(0);
    QList<int> found;
    for (const BoardMismatch &mismatch : part.mismatches)
        found << mismatch.left;
    QCOMPARE(found, lefts);
    if (!lefts.isEmpty())
        QVERIFY(near(part.mismatches.front().ratio, 2.0));
}

void TestPiece::breadboardSlot_data()
{
    QTest::addColumn<bool>("inches");
    QTest::addColumn<float>("winter");
    QTest::addColumn<double>("towardCentre");
    QTest::addColumn<double>("towardEdge");
    QTest::addColumn<double>("slot");
    // The top 10 wide (c = 8), pegs 3/8 at 4 from the centre: a point there moves 4/10 of the width's change.
    // Summer 10.084746: 0.4 * 0.084746 = 0.033898 toward the centre.
    QTest::newRow("made between the seasons: winter 9.915254, 0.4 * 0.084746 each side; 0.375 + 0.067797")
        << false << 6.f << 0.033898 << 0.033898 << 0.442797;
    // Winter at 10 %: 10 * (1 - 20 * 8 / 3000) / 0.944 = 10.028249, wider than made: the made-at
    // state is the narrowest, so no room on the edge side, yet the slot still takes the day of assembly.
    QTest::newRow("made drier than every season: 0.375 + 0.033898") << false << 10.f << 0.033898 << 0.0 << 0.408898;
    // In inches each room, 0.033898 = 2.17 64ths, is marked out as 3/64: the slot is 24 + 3 + 3 = 30/64, where
    // the exact sum 0.442797 (28.34 64ths) rounded up to 29/64 would leave the peg set 3/64 from the centre end
    // only 2/64 on its outer side.
    QTest::newRow("made between the seasons, inches: 24/64 + 3/64 + 3/64")
        << true << 6.f << 0.033898 << 0.033898 << 0.46875;
    QTest::newRow("made drier than every season, inches: 24/64 + 3/64") << true << 10.f << 0.033898 << 0.0 << 0.421875;
}

void TestPiece::breadboardSlot()
{
    QFETCH(bool, inches);
    QFETCH(float, winter);
    QFETCH(double, towardCentre);
    QFETCH(double, towardEdge);
    QFETCH(double, slot);
    Piece piece = testPiece(9, winter, 12);
    piece.unit = inches ? planner::LengthUnit::Inches : planner::LengthUnit::Millimetres;
    Role role;
    role.kind = RoleKind::Breadboard;
    role.pegDiameter = "3/8";
    role.outerPegFromCentre = "4";
    piece.parts.push_back(board("Top", CutKind::Flatsawn, "10", "1", role));
    const PartResult::Breadboard answer = *evaluatePiece(piece).parts.at(0).breadboard;
    QVERIFY(near(answer.roomTowardCentre, towardCentre));
    QVERIFY(near(answer.roomTowardEdge, towardEdge));
    QVERIFY2(near(answer.slotLength, slot), qPrintable(QString::number(answer.slotLength, 'f', 6)));
}

void TestPiece::panelAndOpening()
{
    Piece piece = testPiece();
    Role panel;
    panel.kind = RoleKind::Panel;
    panel.grooveDepth = "3/8";
    piece.parts.push_back(board("Panel", CutKind::Flatsawn, "10", "1/2", panel));
    Role opening;
    opening.kind = RoleKind::Opening;
    opening.openingWidth = "4 5/8";
    opening.clearance = "1/32";
    Part front = board("Front", CutKind::RingAngle, "4 1/2", "3/4", opening);
    front.cut.ringAngle = 30;
    piece.parts.push_back(front);
    const PieceResult result = evaluatePiece(piece);
    // Each side grows (10.084746 - 10) / 2 = 0.042373 and shrinks as much. The clearance, 2.71 64ths, is left
    // as 3/64, so the edge keeps 0.375 - 0.046875 - 0.042373 = 0.285752 (not 0.375 - 2 * 0.042373 = 0.290254).
    const planner::PanelInGroove groove = *result.parts[0].panel;
    QVERIFY(near(groove.clearancePerSide, 0.042373));
    QVERIFY2(near(groove.driestEngagement, 0.285752), qPrintable(QString::number(groove.driestEngagement, 'f', 6)));
    QVERIFY(!groove.pullsOut);
    // c = 7: S(9) = 0.049, S(12) = 0.042; widest allowed 4.625 - 0.03125 = 4.59375 by summer,
    // cut today 4.59375 * 0.951 / 0.958 = 4.560184.
    const planner::OpeningFit fit = *result.parts[1].opening;
    QVERIFY(near(fit.widestAllowed, 4.59375));
    QVERIFY(near(fit.cutWidth, 4.560184));
    QCOMPARE(fit.widestState, std::string("Summer"));
}

void TestPiece::problems_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("width empty") << 0 << "width" << "is empty";
    QTest::newRow("width letters") << 1 << "width" << "is not a length: ten";
    QTest::newRow("thickness zero") << 2 << "thickness" << "must be more than 0";
    QTest::newRow("quantity zero") << 3 << "quantity" << "must be 1 or more";
    QTest::newRow("clearance as wide as the opening") << 4 << "role.clearance" << "must be less than the opening";
    QTest::newRow("glued-up without boards") << 5 << "boards" << "needs at least one board";
    QTest::newRow("second board's width") << 6 << "boards[2].width" << "is not a length: 3 1/0";
    QTest::newRow("ring angle past 90") << 7 << "cut" << "must be a ring angle from 0 to 90 degrees";
    QTest::newRow("groove depth missing") << 8 << "role.grooveDepth" << "is empty";
    QTest::newRow("custom totals of 0") << 9 << "species" << "needs radial and tangential totals above 0 and below 100 %";
    // The planner's rules: more than 0 as a 32-bit number, at most 100 m
    // (3937 in); a clearance may be 0 but not negative.
    QTest::newRow("width 1e20 in") << 10 << "width" << "is too large (at most 100 m, 3937 in)";
    QTest::newRow("thickness 1e-50 in") << 11 << "thickness" << "must be more than 0";
    QTest::newRow("groove depth 3938 in") << 12 << "role.grooveDepth" << "is too large (at most 100 m, 3937 in)";
    QTest::newRow("clearance -1/16") << 13 << "role.clearance" << "must not be negative";
    QTest::newRow("board width 1e20") << 14 << "boards[1].width" << "is too large (at most 100 m, 3937 in)";
}

void TestPiece::problems()
{
    QFETCH(int, what);
    QFETCH(QString, field);
    QFETCH(QString, message);
    Part part = board("Shelf", CutKind::Flatsawn, "10", "1");
    switch (what) {
    case 0: part.width = ""; break;
    case 1: part.width = "ten"; break;
    case 2: part.thickness = "0"; break;
    case 3: part.quantity = 0; break;
    case 4: part.role = Role{RoleKind::Opening, "", "", "", "5", "5"}; break;
    case 5: part = gluedUp({}); break;
    case 6: part = gluedUp({CutKind::Flatsawn, CutKind::Flatsawn}); part.boards[1].width = "3 1/0"; break;
    case 7: part.cut = Cut{CutKind::RingAngle, 91}; break;
    case 8: part.role.kind = RoleKind::Panel; break;
    case 9: part.species = Species{"", 0, 8}; break;
    case 10: part.width = "1e20"; break;
    case 11: part.thickness = "1e-50"; break;
    case 12: part.role = Role{RoleKind::Panel, "3938", "", "", "", ""}; break;
    case 13: part.role = Role{RoleKind::Opening, "", "", "", "5", "-1/16"}; break;
    case 14: part = gluedUp({CutKind::Flatsawn}); part.boards[0].width = "1e20"; break;
    default: QFAIL("no such case");
    }
    Piece piece = testPiece();
    piece.parts.push_back(board("Good", CutKind::Flatsawn, "1", "1"));
    piece.parts.push_back(part);
    const std::vector<Problem> problems = checkPiece(piece);
    QCOMPARE(problems.size(), std::size_t(1));
    QCOMPARE(problems[0].partIndex, 1);
    QCOMPARE(QString::fromStdString(problems[0].field), field);
    QCOMPARE(QString::fromStdString(problems[0].message), message);
}

void TestPiece::evaluateRefusesProblems()
{
    Piece piece = testPiece();
    piece.parts.push_back(board("Shelf", CutKind::Flatsawn, "x", "1"));
    QVERIFY_THROWS_EXCEPTION(AppError, evaluatePiece(piece));
    piece.parts[0].width = "1";
    piece.seasons.clear();
    QVERIFY_THROWS_EXCEPTION(AppError, evaluatePiece(piece));
}

void TestPiece::climateKeepsThePlannersRules_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<float>("madeAt"); // temperature, at 45 % RH
    QTest::addColumn<float>("summer"); // temperature, at 70 % RH; the winter is 6 % moisture content
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<QStringList>("notes");
    const QStringList none;
    const QString celsius = " is outside 0 to 90 deg C, the range the equation was fitted for: the result is an "
                            "extrapolation.";
    const QString fahrenheit = " is outside 30 to 210 deg F, the range the equation was fitted for: the result is "
                               "an extrapolation.";
    QTest::newRow("20 and 24 C") << true << 20.f << 24.f << none << none;
    QTest::newRow("30 and 210 F, the ends of the range") << false << 30.f << 210.f << none << none;
    QTest::newRow("made at -1000 C") << true << -1000.f << 24.f
                                     << QStringList{"madeAt.temperature is below absolute zero (-273.15 deg C)"}
                                     << none;
    QTest::newRow("made at -273.16 C") << true << -273.16f << 24.f
                                       << QStringList{"madeAt.temperature is below absolute zero (-273.15 deg C)"}
                                       << none;
    QTest::newRow("summer at -459.68 F") << false << 70.f << -459.68f
                                         << QStringList{"seasons[2].temperature is below absolute zero (-459.67 deg F)"}
                                         << none;
    QTest::newRow("made at -273.15 C, absolute zero")
        << true << -273.15f << 24.f << none << QStringList{"Note: Made at temperature" + celsius};
    QTest::newRow("summer at -459.67 F, absolute zero")
        << false << 70.f << -459.67f << none << QStringList{"Note: Summer temperature" + fahrenheit};
    QTest::newRow("made at 95 C, summer at -1 C")
        << true << 95.f << -1.f << none
        << QStringList{"Note: Made at temperature" + celsius, "Note: Summer temperature" + celsius};
}

// The made-at state and the seasons take the temperatures the planner
// takes, and are noted as it notes them; a state given by its moisture
// content has no temperature to check.
void TestPiece::climateKeepsThePlannersRules()
{
    QFETCH(bool, celsius);
    QFETCH(float, madeAt);
    QFETCH(float, summer);
    QFETCH(QStringList, problems);
    QFETCH(QStringList, notes);
    Piece piece = testPiece();
    piece.celsius = celsius;
    piece.madeAt = planner::WoodState{false, madeAt, 45, 0};
    piece.seasons[0].state.temperature = -5000; // not used
    piece.seasons[1].state = planner::WoodState{false, summer, 70, 0};
    piece.parts.push_back(board("Shelf", CutKind::Flatsawn, "10", "1"));
    QStringList found;
    for (const Problem &problem : checkPiece(piece)) {
        QCOMPARE(problem.partIndex, -1);
        found << QString::fromStdString(problem.field + " " + problem.message);
    }
    QCOMPARE(found, problems);
    if (!problems.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(AppError, evaluatePiece(piece));
        return;
    }
    QCOMPARE(evaluatePiece(piece).parts.size(), std::size_t(1));
    QStringList noted;
    for (const std::string &note : temperatureNotes(piece))
        noted << QString::fromStdString(note);
    QCOMPARE(noted, notes);
}

void TestPiece::safeRounding_data()
{
    QTest::addColumn<float>("length");
    QTest::addColumn<int>("rounding");
    QTest::addColumn<QString>("expected");
    // 0.042373 * 64 = 2.71: up to 3/64, down to 1/32.
    QTest::newRow("clearance 2.71/64 up") << 0.042373f << int(FractionRounding::Up) << "0.042\" (3/64\", rounded up)";
    QTest::newRow("cut width 291.85/64 down")
        << 4.560184f << int(FractionRounding::Down) << "4.560\" (4 35/64\", rounded down)";
    QTest::newRow("an exact 64th stays") << 0.25f << int(FractionRounding::Up) << "0.250\" (1/4\", rounded up)";
    QTest::newRow("nearest says nothing") << 0.042373f << int(FractionRounding::Nearest) << "0.042\" (3/64\")";
}

void TestPiece::safeRounding()
{
    QFETCH(float, length);
    QFETCH(int, rounding);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(
                 formatSafeLength(length, planner::LengthUnit::Inches, static_cast<FractionRounding>(rounding))),
             expected);
    // Millimetres show two decimals, which no saw reaches: no rounding named.
    QCOMPARE(formatSafeLength(1.005f, planner::LengthUnit::Millimetres, FractionRounding::Up), std::string("1.00 mm"));
}

void TestPiece::safeAnswers_data()
{
    QTest::addColumn<Role>("role");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unsafe"); // what the answer must not say
    // The top 10 wide (c = 8) moves 0.4 * 0.084746 = 0.033898 each way at pegs 4 from the centre peg, 2.17
    // 64ths: 3/64 of room on each side. A 0.3 peg, 19.2 64ths, counts as 20/64 = 5/16: the slot is
    // 20 + 3 + 3 = 26/64 = 13/32, where the exact 0.3 + 0.067797 = 0.367797 would be 23.54 64ths.
    Role pegs;
    pegs.kind = RoleKind::Breadboard;
    pegs.pegDiameter = "0.3";
    pegs.outerPegFromCentre = "4";
    QTest::newRow("breadboard, 0.3 pegs: 20/64 + 3/64 + 3/64")
        << pegs
        << "Make the outer peg slots 0.406\" (13/32\", rounded up) long for the 0.300\" (5/16\", rounded up) pegs "
           "4.000\" (4\") from the centre peg; at assembly leave 0.034\" (3/64\", rounded up) between each outer peg "
           "and its slot's end toward the centre."
        << "(19/64\")";
    // Opening 10 1/4 with 0.07 clearance (4.48 64ths, up to 5/64): at most 10.18 by summer (651.52 64ths,
    // down to 10 11/64, so that it and the gap make up the opening), cut today 10.18 * 0.944 / 0.952 =
    // 10.094454 (646.04 64ths, down to 10 3/32).
    Role opening;
    opening.kind = RoleKind::Opening;
    opening.openingWidth = "10 1/4";
    opening.clearance = "0.07";
    QTest::newRow("opening, 0.07 clearance: gap 5/64 up, widest 10 11/64 down")
        << opening
        << "Cut it 10.094\" (10 3/32\", rounded down) wide today: by Summer it grows to 10.180\" (10 11/64\", "
           "rounded down), leaving 0.070\" (5/64\", rounded up) in the 10.250\" (10 1/4\") opening."
        << "(1/16\")";
}

void TestPiece::safeAnswers()
{
    QFETCH(Role, role);
    QFETCH(QString, shown);
    QFETCH(QString, unsafe);
    Piece piece = testPiece();
    piece.parts.push_back(board("Top", CutKind::Flatsawn, "10", "1", role));
    const QString answer = QString::fromStdString(cutList(piece, evaluatePiece(piece)).at(0).answer);
    QVERIFY2(answer.contains(shown), qPrintable(answer));
    QVERIFY2(!answer.contains(unsafe), qPrintable(answer));
}

void TestPiece::panelAnswers_data()
{
    QTest::addColumn<float>("madeAt"); // the seasons are at 6 % and 12 %
    QTest::addColumn<QString>("grooveDepth");
    QTest::addColumn<QString>("starts");
    QTest::addColumn<QString>("then");
    // Made at 12 %, the most humid season: it never grows, and by 6 % it
    // shrinks about 0.08" each side, well inside a 3/8" groove.
    QTest::newRow("never grows") << 12.f << "3/8"
                                 << "The panel never grows wider than it is made, so it needs no room at the groove "
                                    "bottoms; by Winter it shrinks "
                                 << "each edge still sits";
    // The same panel in a 1/16" groove: its edges leave it by winter.
    QTest::newRow("never grows, shrinks out") << 12.f << "1/16"
                                              << "The panel never grows wider than it is made, so it needs no room "
                                                 "at the groove bottoms. Warning: by Winter it shrinks "
                                              << "pulls out of the 0.063\" (1/16\") groove";
    // Made at 6 %, the driest: it only grows, from 6 % to 12 % about twice
    // the 0.042373 each side it grows from 9 % (0.085", 5.4 64ths, up to
    // 3/32), more than a 1/64" groove holds.
    QTest::newRow("only grows, past its groove")
        << 6.f << "1/64"
        << "Leave 0.085\" (3/32\", rounded up) at each groove bottom: the panel grows 0.085\" (3/32\", rounded up) "
           "each side by Summer. Warning: its edges do not reach into the 0.016\" (1/64\") groove"
        << "cut the groove deeper.";
}

// No answer tells the user to leave nothing or that a panel shrinks by
// nothing.
void TestPiece::panelAnswers()
{
    QFETCH(float, madeAt);
    QFETCH(QString, grooveDepth);
    QFETCH(QString, starts);
    QFETCH(QString, then);
    Piece piece = testPiece(madeAt);
    Role panel;
    panel.kind = RoleKind::Panel;
    panel.grooveDepth = grooveDepth.toStdString();
    piece.parts.push_back(board("Panel", CutKind::Flatsawn, "10", "1/2", panel));
    const QString answer = QString::fromStdString(cutList(piece, evaluatePiece(piece)).at(0).answer);
    QVERIFY2(answer.startsWith(starts), qPrintable(answer));
    QVERIFY2(answer.contains(then), qPrintable(answer));
    QVERIFY2(!answer.contains("0.000\""), qPrintable(answer));
}

void TestPiece::cutListLines()
{
    Piece piece = testPiece();
    Role opening;
    opening.kind = RoleKind::Opening;
    opening.openingWidth = "4 5/8";
    opening.clearance = "1/32";
    Part front = board("Drawer front", CutKind::RingAngle, "4 1/2", "3/4", opening);
    front.cut.ringAngle = 30;
    front.quantity = 2;
    piece.parts.push_back(front);
    piece.parts.push_back(gluedUp({CutKind::Flatsawn, CutKind::Quartersawn}));
    const std::vector<CutListLine> lines = cutList(piece, evaluatePiece(piece));
    QCOMPARE(lines.size(), std::size_t(2));
    QCOMPARE(lines[0].quantity, 2);
    QCOMPARE(lines[0].species, std::string("Custom (radial 4.0 %, tangential 8.0 %)"));
    QCOMPARE(lines[0].cut, std::string("Ring angle 30 deg"));
    // The width to cut today, 4.560184, rounded down to 291/64.
    QCOMPARE(lines[0].width, std::string("4.560\" (4 35/64\", rounded down)"));
    QCOMPARE(lines[0].thickness, std::string("0.750\" (3/4\")"));
    QVERIFY(QString::fromStdString(lines[0].answer).startsWith("Cut it 4.560\" (4 35/64\", rounded down) wide today"));
    QVERIFY(lines[0].warnings.empty());
    // Glued-up: 3 + 3 wide, the flat and the quarter boards moving 8 % and 4 %.
    QCOMPARE(lines[1].width, std::string("6.000\" (6\")"));
    QCOMPARE(lines[1].warnings.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(lines[1].warnings[0]).contains("8.00 % and 4.00 %"));
    QVERIFY(QString::fromStdString(cutListText(lines[0])).startsWith("2 x Drawer front: Custom"));
}

void TestPiece::csv()
{
    Piece piece = testPiece();
    piece.parts.push_back(board("Top, \"wide\"", CutKind::Flatsawn, "10", "2"));
    const std::string csv = resultsCsv(piece, evaluatePiece(piece));
    // Width 9.915254 (-0.084746), thickness 1.991770 (-0.008230); summer 10.084746, 2.008230.
    QCOMPARE(csv, std::string("Part,State,EMC (%),Width,Width change,Thickness,Thickness change\r\n"
                              "\"Top, \"\"wide\"\"\",Made at,9.00,10.000,0.000,2.000,0.000\r\n"
                              "\"Top, \"\"wide\"\"\",Winter,6.00,9.915,-0.085,1.992,-0.008\r\n"
                              "\"Top, \"\"wide\"\"\",Summer,12.00,10.085,+0.085,2.008,+0.008\r\n"));
    piece.unit = planner::LengthUnit::Millimetres;
    const std::string millimetres = resultsCsv(piece, evaluatePiece(piece));
    QVERIFY(QString::fromStdString(millimetres).contains(",Winter,6.00,9.92,-0.08,1.99,-0.01\r\n"));
}

void TestPiece::unitSwitch()
{
    Piece piece = testPiece();
    piece.celsius = false;
    piece.madeAt = planner::WoodState{false, 68, 45, 0};
    piece.parts.push_back(board("Top", CutKind::Flatsawn, "18 1/2", "13/16"));
    piece.parts[0].role.clearance = "a lot"; // unreadable: kept as typed
    GluedBoard strip{TestSpecies, {}, "1"};
    piece.parts[0].boards.push_back(strip);
    const Piece metric = withLengthUnit(piece, planner::LengthUnit::Millimetres);
    // 18.5 * 25.4 = 469.9; 0.8125 * 25.4 = 20.6375, shown to 2 decimals as 20.64.
    QCOMPARE(metric.parts[0].width, std::string("469.9"));
    QCOMPARE(metric.parts[0].thickness, std::string("20.64"));
    QCOMPARE(metric.parts[0].boards[0].width, std::string("25.4"));
    QCOMPARE(metric.parts[0].role.clearance, std::string("a lot"));
    QCOMPARE(metric.parts[0].role.grooveDepth, std::string());
    // 469.9 / 25.4 = 18.5 back again.
    QCOMPARE(withLengthUnit(metric, planner::LengthUnit::Inches).parts[0].width, std::string("18.5"));
    // 68 F = (68 - 32) * 5 / 9 = 20 C; a moisture-content season keeps its value.
    const Piece celsius = withTemperatureUnit(piece, true);
    QCOMPARE(celsius.madeAt.temperature, 20.f);
    QCOMPARE(celsius.seasons[0].state, piece.seasons[0].state);
}

QTEST_APPLESS_MAIN(TestPiece)
#include "tst_piece.moc"
