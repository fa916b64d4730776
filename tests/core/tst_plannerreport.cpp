// The planner's report texts: the worked board of the planner tests in
// millimetres, its design answers in each state of their inputs, the
// tab-separated text and the CSV made from it, and the humidity sentence.
//
// The worked board: radial total 4 %, tangential total 8 %, flatsawn, 10 mm
// wide and 2 mm thick, made at 70 F and 50 % RH (9.246305 %), living through
// a winter at 70 F and 30 % (6.171729 %) and a summer at 70 F and 80 %
// (15.997029 %). With 1 - S(M) = 1 - (30 - M) * c / 3000: widths (c = 8)
// 10 * 0.9364579 / 0.9446568 = 9.913208 and 10 * 0.9626587 / 0.9446568 =
// 10.190566; thicknesses (c = 4) 2 * 0.9682290 / 0.9723284 = 1.991568 and
// 2 * 0.9813294 / 0.9723284 = 2.018514.
#include "core/plannerreport.h"

#include <QtTest>

using namespace planner;

namespace {

const std::vector<Season> WinterAndSummer{{"Winter", {false, 70.f, 30.f, 0.f}}, {"Summer", {false, 70.f, 80.f, 0.f}}};
const Board WorkedBoard{4.f, 8.f, FlatsawnAngle, 10.f, 2.f};
const ReportNames WorkedNames{"Test wood (Domestic hardwoods)", "Flatsawn", "70 deg F and 50 % RH", ""};

Plan workedPlan()
{
    return makePlan(WorkedBoard, {false, 70.f, 50.f, 0.f}, WinterAndSummer, false);
}

DesignLength given(float value)
{
    return {value, false};
}
const DesignLength Empty{std::nullopt, true};
const DesignLength Unreadable{std::nullopt, false};

// Groove 5, pegs 6 at 4 from the centre, an opening of 11 with 0.5 clearance.
DesignInputs workedDesign()
{
    return {given(5.f), given(6.f), given(4.f), given(11.f), 0.5f, true};
}

QString toQString(const std::string &text)
{
    return QString::fromStdString(text);
}

StateResult state(const char *name, float emc, float width)
{
    StateResult result;
    result.name = name;
    result.emc = emc;
    result.width = width;
    return result;
}

// Plans written out by hand in inches, the width moving with 8 % from green
// to oven-dry, so that 1 - S(M) = 1 - (30 - M) * 8 / 3000.
// Swelling: made 10 wide at 10 %, a winter 9.9 wide at 6 % and a summer
// 10.168 wide at 14 %.
Plan swellingPlan()
{
    Plan plan;
    plan.widthShrinkage = 8;
    plan.madeAt = state("Made at", 10, 10);
    plan.seasons = {state("Winter", 6, 9.9f), state("Summer", 14, 10.168f)};
    plan.driest = 0;
    plan.mostHumid = 1;
    plan.swing = 0.268f;
    return plan;
}
// Shrinking only: made 10 wide at 14 %, a winter 9.9 wide at 6 % and an
// autumn 9.95 wide at 10 %.
Plan shrinkingPlan()
{
    Plan plan = swellingPlan();
    plan.madeAt = state("Made at", 14, 10);
    plan.seasons = {state("Winter", 6, 9.9f), state("Autumn", 10, 9.95f)};
    plan.swing = 0.05f;
    return plan;
}

// Hardly moving: made 10 wide at 14 %, a winter 9.9995 wide at 13.98 % and
// a summer 10.0005 wide at 14.02 %.
Plan stillPlan()
{
    Plan plan = swellingPlan();
    plan.madeAt = state("Made at", 14, 10);
    plan.seasons = {state("Winter", 13.98f, 9.9995f), state("Summer", 14.02f, 10.0005f)};
    plan.swing = 0.001f;
    return plan;
}

} // namespace

Q_DECLARE_METATYPE(planner::DesignInputs)

class TestPlannerReport : public QObject {
    Q_OBJECT
private slots:
    void workedBoardInMillimetres();
    void designAnswers_data();
    void designAnswers();
    void safeFractions_data();
    void safeFractions();
    void slotOfABoardHardlyMoving();
    void csvFields_data();
    void csvFields();
    void inchColumns();
    void roleNotDoubled_data();
    void roleNotDoubled();
    void humiditySentence_data();
    void humiditySentence();
};

void TestPlannerReport::workedBoardInMillimetres()
{
    const Plan plan = workedPlan();
    Report report = describePlan(plan, WorkedBoard, WorkedNames, LengthUnit::Millimetres);
    answerDesign(plan, workedDesign(), LengthUnit::Millimetres, report);
    report.humidity = "Wood stays at 8.00 % moisture content at 70 deg F in 41.97 % RH.";
    // Changes: 9.913208 - 10 = -0.09, 10.190566 - 10 = +0.19; 1.991568 - 2 =
    // -0.01, 2.018514 - 2 = +0.02; swing 10.190566 - 9.913208 = 0.28.
    // Panel: (10.190566 - 10) / 2 = 0.10 each side into the groove bottoms,
    // (10 - 9.913208) / 2 = 0.04 out by winter, 5 - 0.095283 - 0.043396 =
    // 4.86 still in. Breadboard: 4 * 0.277358 / 10 = 0.11, slot 6.11; the
    // peg moves 4 * 0.190566 / 10 = 0.08 outward and 4 * 0.086792 / 10 =
    // 0.03 inward.
    // Opening: 11 - 0.5 = 10.5 in summer, cut 10.5 * 0.9446568 / 0.9626587 =
    // 10.30 today.
    QCOMPARE(toQString(tabSeparatedText(report)),
             QString("Species\tTest wood (Domestic hardwoods): radial 4.0 %, tangential 8.0 %\n"
                     "Cut\tFlatsawn, growth rings at 0 deg to the face; the width moves with 8.00 % and the "
                     "thickness with 4.00 % from green to oven-dry\n"
                     "Board\t10.00 mm wide, 2.00 mm thick\n"
                     "Made at\t70 deg F and 50 % RH (EMC 9.25 %)\n"
                     "\n"
                     "State\tTemperature (deg F)\tRelative humidity (%)\tMoisture content given (%)\tEMC (%)\t"
                     "Width (mm)\tThickness (mm)\tWidth change (mm)\tThickness change (mm)\n"
                     "Made at\t70\t50\t\t9.25\t10.00\t2.00\t\t\n"
                     "Winter (driest)\t70\t30\t\t6.17\t9.91\t1.99\t-0.09\t-0.01\n"
                     "Summer (most humid)\t70\t80\t\t16.00\t10.19\t2.02\t0.19\t0.02\n"
                     "\n"
                     "Seasonal swing\t0.28 mm in width between Winter and Summer\n"
                     "Panel in a groove\tLeave 0.10 mm at each groove bottom: the panel grows 0.10 mm each side by "
                     "Summer; by Winter it shrinks 0.04 mm each side and each edge still sits 4.86 mm in the 5.00 mm "
                     "groove.\n"
                     "Breadboard end\tMake the outermost peg slots 6.11 mm long: the 6.00 mm peg plus 0.08 mm of "
                     "room on its centre side and 0.03 mm on its outer side. At 4.00 mm from the fixed centre peg the "
                     "board moves 0.08 mm outward by Summer and 0.03 mm inward by Winter.\n"
                     "Fit an opening\tCut it 10.30 mm wide today: by Summer it grows to 10.50 mm, leaving 0.50 mm in "
                     "the 11.00 mm opening.\n"
                     "Humidity for a moisture content\tWood stays at 8.00 % moisture content at 70 deg F in 41.97 % "
                     "RH.\n"));

    // The window shows each state as it was given and its lengths in words.
    QCOMPARE(report.header.size(), std::size_t(7));
    QCOMPARE(report.rows[0],
             (std::vector<std::string>{"Made at", "70 deg F, 50 % RH", "9.25", "10.00 mm", "2.00 mm", "", ""}));
    QCOMPARE(report.rows[2][5], std::string("+0.19 mm (swells)"));

    // The CSV file holds the same fields; those with a comma are quoted, the
    // empty change cells of the made-at row stay empty fields.
    const QStringList lines = toQString(csvText(report)).split("\r\n");
    QCOMPARE(lines.size(), 16); // 15 lines, each ended by CR LF
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[0], QString("Species,\"Test wood (Domestic hardwoods): radial 4.0 %, tangential 8.0 %\""));
    QCOMPARE(lines[4], QString());
    QCOMPARE(lines[6], QString("Made at,70,50,,9.25,10.00,2.00,,"));
    QCOMPARE(lines[13], QString("Fit an opening,\"Cut it 10.30 mm wide today: by Summer it grows to 10.50 mm, "
                                "leaving 0.50 mm in the 11.00 mm opening.\""));
}

void TestPlannerReport::designAnswers_data()
{
    QTest::addColumn<DesignInputs>("inputs");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("breadboard");
    QTest::addColumn<QString>("opening");

    const QString room = "Leave 0.10 mm at each groove bottom: the panel grows 0.10 mm each side by Summer";
    const QString slot = "Make the outermost peg slots 6.11 mm long: the 6.00 mm peg plus 0.08 mm of room on its "
                         "centre side and 0.03 mm on its outer side. At 4.00 mm from the fixed centre peg the board "
                         "moves 0.08 mm outward by Summer and 0.03 mm inward by Winter.";
    const QString cut = "Cut it 10.30 mm wide today: by Summer it grows to 10.50 mm, leaving 0.50 mm in the 11.00 mm "
                        "opening.";
    const QString askGroove = room + ". Give the groove depth to check the driest season.";
    const QString askPegs = "Give the peg diameter and the outer peg's distance from the centre peg.";
    const QString askOpening = "Give the opening width to get the width to cut.";

    DesignInputs inputs = workedDesign();
    // A 0.1 groove: 0.1 - 0.095283 - 0.043396 is below 0.
    inputs.grooveDepth = given(0.1f);
    QTest::newRow("shallow groove: warning")
        << inputs
        << room + ". Warning: by Winter it shrinks 0.04 mm each side and pulls out of the 0.10 mm groove; cut the "
                  "groove deeper."
        << slot << cut;

    inputs = {Empty, Empty, Empty, Empty, 0.f, true};
    QTest::newRow("all left empty: each answer asks") << inputs << askGroove << askPegs << askOpening;

    inputs = {Unreadable, Unreadable, given(4.f), Unreadable, 0.f, true};
    QTest::newRow("unreadable: nothing said") << inputs << QString() << QString() << QString();

    inputs = {Empty, given(6.f), Empty, given(11.f), 0.f, true};
    // No clearance: at most 11 in summer, cut 11 * 0.9446568 / 0.9626587 = 10.79.
    QTest::newRow("one peg length missing, no clearance")
        << inputs << askGroove << askPegs
        << "Cut it 10.79 mm wide today: by Summer it grows to 11.00 mm, leaving 0.00 mm in the 11.00 mm opening.";

    inputs = {given(5.f), Unreadable, Empty, given(11.f), 0.5f, false};
    QTest::newRow("one peg unreadable, one empty; clearance unusable")
        << inputs
        << room + "; by Winter it shrinks 0.04 mm each side and each edge still sits 4.86 mm in the 5.00 mm groove."
        << askPegs << QString();
}

void TestPlannerReport::designAnswers()
{
    QFETCH(DesignInputs, inputs);
    QFETCH(QString, panel);
    QFETCH(QString, breadboard);
    QFETCH(QString, opening);
    Report report;
    answerDesign(workedPlan(), inputs, LengthUnit::Millimetres, report);
    QCOMPARE(toQString(report.panel), panel);
    QCOMPARE(toQString(report.breadboard), breadboard);
    QCOMPARE(toQString(report.opening), opening);
}

void TestPlannerReport::safeFractions_data()
{
    QTest::addColumn<bool>("swelling");
    QTest::addColumn<DesignInputs>("inputs");
    QTest::addColumn<QString>("answer"); // panel, breadboard or opening
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unsafe"); // the nearest 64th, which must not be shown

    // Panel: (10.168 - 10) / 2 = 0.084 each side, 5.376 64ths: up to 6/64;
    // the nearest would be 5/64, and the growth it makes room for is shown
    // the same. Left as 3/32 = 0.09375, in a 0.3765 groove the edge keeps
    // 0.3765 - 0.09375 - 0.05 = 0.23275 by winter, 14.896 64ths: down to
    // 7/32, where the exact clearance would keep 0.3765 - 0.084 - 0.05 =
    // 0.2425 (15.52 64ths, 15/64) and the nearest 64th of that 1/4.
    const DesignInputs panel{given(0.3765f), Empty, Empty, Empty, 0.f, true};
    QTest::newRow("clearance at the groove bottom: up")
        << true << panel << "panel"
        << "Leave 0.084\" (3/32\") at each groove bottom: the panel grows 0.084\" (3/32\") each side"
        << "(5/64\")";
    QTest::newRow("depth kept in the groove: from the clearance left, down")
        << true << panel << "panel"
        << "each edge still sits 0.233\" (7/32\") in"
        << "(15/64\")";
    // In a 0.14 groove the exact clearance would keep 0.14 - 0.084 - 0.05 =
    // 0.006, but the 3/32 left takes the panel out: 0.14 - 0.09375 - 0.05 <
    // 0.
    QTest::newRow("groove too shallow for the clearance left: warning")
        << true << DesignInputs{given(0.14f), Empty, Empty, Empty, 0.f, true} << "panel"
        << ". Warning: by Winter it shrinks 0.050\" (3/64\") each side and pulls out of the 0.140\" (9/64\") "
           "groove; cut the groove deeper."
        << "still sits";

    // Breadboard: a 1/4 peg at 15.26 from the centre moves 15.26 * 0.168 /
    // 10 = 0.256368 outward (16.41 64ths: room of 17/64 on the peg's centre
    // side) and 15.26 * 0.1 / 10 = 0.1526 inward (9.77: 5/32 on its outer
    // side); the slot is 16 + 17 + 10 = 43/64 long, where the sum of the
    // movements rounded, 0.658968 = 42.17 64ths, would give the nearest
    // 21/32 and bind the peg.
    const DesignInputs pegs{Empty, given(0.25f), given(15.26f), Empty, 0.f, true};
    QTest::newRow("slot length: holds the room on both sides") << true << pegs << "breadboard"
                                                               << "Make the outermost peg slots 0.672\" (43/64\") long"
                                                               << "(21/32\")";
    QTest::newRow("peg's place in its slot: up")
        << true << pegs << "breadboard"
        << "the 0.250\" (1/4\") peg plus 0.266\" (17/64\") of room on its centre side and 0.156\" (5/32\") on its "
           "outer side. At 15.260\" (15 17/64\") from the fixed centre peg the board moves 0.256\" (1/4\") outward "
           "by Summer and 0.153\" (5/32\") inward by Winter."
        << "0.256\" (1/4\") of room";

    // A 0.3 peg (19.2 64ths) is counted as 5/16 and says so; at 1 from the
    // centre the board moves 0.0168 outward (1.08 64ths: room of 1/32) and
    // 0.01 inward (0.64: 1/64), so the slot is 20 + 2 + 1 = 23/64 and the
    // fractions add up, where the nearest 19/64 peg would not.
    QTest::newRow("peg not a whole 64th: counted rounded up")
        << true << DesignInputs{Empty, given(0.3f), given(1.f), Empty, 0.f, true} << "breadboard"
        << "Make the outermost peg slots 0.359\" (23/64\") long: the 0.300\" (5/16\", rounded up) peg plus "
           "0.031\" (1/32\") of room on its centre side and 0.016\" (1/64\") on its outer side."
        << "(19/64\")";

    // Opening: 11 1/2 less 1/16 is 11.4375 by summer; cut today 11.4375 *
    // (1 - 20 * 8 / 3000) / (1 - 16 * 8 / 3000) = 11.4375 * 0.98885794 =
    // 11.310064, 723.84 64ths: down to 11 19/64, not the nearest 11 5/16.
    // The 1/16 gap is a whole 64th count and stays 1/16.
    const DesignInputs opening{Empty, Empty, Empty, given(11.5f), 0.0625f, true};
    QTest::newRow("width to cut: down") << true << opening << "opening"
                                        << "Cut it 11.310\" (11 19/64\") wide today"
                                        << "(11 5/16\")";
    // A clearance of 0.07 is 4.48 64ths: the gap is shown up, 5/64, and the
    // 11.5 - 0.07 = 11.43 the board grows to (731.52 64ths) down, 11 27/64,
    // so that the two make up the 11 1/2 opening, where the nearest 11 7/16
    // and 5/64 would make 11 33/64.
    QTest::newRow("gap not a whole 64th: up, the widest width down to match")
        << true << DesignInputs{Empty, Empty, Empty, given(11.5f), 0.07f, true} << "opening"
        << "by Summer it grows to 11.430\" (11 27/64\", rounded down), leaving 0.070\" (5/64\") in the 11.500\" "
           "(11 1/2\") opening."
        << "(11 7/16\")";
    QTest::newRow("gap: a whole 64th stays") << true << opening << "opening"
                                             << "leaving 0.063\" (1/16\") in the"
                                             << "(5/64\")";

    // Shrinking only: no growth to leave room for, and no "grows 0.000".
    // The panel shrinks (10 - 9.9) / 2 = 0.05 each side (3.2 64ths, the
    // nearest 3/64); in a 1/2 groove 0.45 is left, 28.8 64ths, down to 7/16.
    QTest::newRow("panel that only shrinks: said so")
        << false << DesignInputs{given(0.5f), Empty, Empty, Empty, 0.f, true} << "panel"
        << "The panel never grows wider than it is made, so it needs no room at the groove bottoms; by Winter it "
           "shrinks 0.050\" (3/64\") each side and each edge still sits 0.450\" (7/16\") in the 0.500\" (1/2\") "
           "groove."
        << "grows 0.000";
    // The peg at 10 moves 10 * 0.1 / 10 = 0.1 inward only (6.4 64ths: room
    // of 7/64 on its outer side, the nearest 3/32); the slot is 16 + 7 =
    // 23/64 long.
    QTest::newRow("peg of a board that only shrinks: against the centre-side end")
        << false << DesignInputs{Empty, given(0.25f), given(10.f), Empty, 0.f, true} << "breadboard"
        << "Make the outermost peg slots 0.359\" (23/64\") long: the 0.250\" (1/4\") peg plus 0.109\" (7/64\") of "
           "room on its outer side; set each peg against the slot's centre-side end. At 10.000\" (10\") from the "
           "fixed centre peg the board only moves inward, 0.100\" (3/32\") by Winter."
        << "outward";
    QTest::newRow("opening of a board that only shrinks: widest now")
        << false << DesignInputs{Empty, Empty, Empty, given(11.f), 0.f, true} << "opening"
        << "Cut it 11.000\" (11\") wide today: it is at its widest now"
        << "grows";
}

void TestPlannerReport::safeFractions()
{
    QFETCH(bool, swelling);
    QFETCH(DesignInputs, inputs);
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(QString, unsafe);
    Report report;
    answerDesign(swelling ? swellingPlan() : shrinkingPlan(), inputs, LengthUnit::Inches, report);
    const QString text = toQString(answer == "panel"        ? report.panel
                                   : answer == "breadboard" ? report.breadboard
                                                            : report.opening);
    QVERIFY2(text.contains(shown), qPrintable(text));
    QVERIFY2(!text.contains(unsafe), qPrintable(text));
}

void TestPlannerReport::slotOfABoardHardlyMoving()
{
    // A 6 mm peg, 0.236220 (15.12 64ths), 4 from the centre of a board that
    // moves 4 * 0.0005 / 10 = 0.0002 each way: too little to show in three
    // decimals, but each side still gets the 1/64 of room that the slot adds,
    // and the peg counts as 1/4: 16 + 1 + 1 = 18/64 = 9/32.
    Report report;
    answerDesign(stillPlan(), {Empty, given(float(6 / 25.4)), given(4.f), Empty, 0.f, true}, LengthUnit::Inches,
                 report);
    QCOMPARE(toQString(report.breadboard),
             QString("Make the outermost peg slots 0.281\" (9/32\") long: the 0.236\" (1/4\", rounded up) peg plus "
                     "0.016\" (1/64\") of room on its centre side and 0.016\" (1/64\") on its outer side. At 4.000\" "
                     "(4\") from the fixed centre peg the board moves 0.000\" (under 1/64\") outward by Summer and "
                     "0.000\" (under 1/64\") inward by Winter."));
}

void TestPlannerReport::inchColumns()
{
    // In inches each length has its fraction beside it, and each state its
    // climate or moisture content: winter 9.913208 is 634.45 64ths, the
    // nearest 9 29/32; its change -0.086792 is -5.55 64ths, the nearest -3/32.
    const std::vector<Season> seasons{{"Winter", {false, 70.f, 30.f, 0.f}}, {"Summer", {true, 0, 0, 16.f}}};
    const Plan plan = makePlan(WorkedBoard, {false, 70.f, 50.f, 0.f}, seasons, false);
    const Report report = describePlan(plan, WorkedBoard, WorkedNames, LengthUnit::Inches);
    QCOMPARE(report.dataHeader, (std::vector<std::string>{"State", "Temperature (deg F)", "Relative humidity (%)",
                                                          "Moisture content given (%)", "EMC (%)", "Width (in)",
                                                          "Width (fraction)", "Thickness (in)", "Thickness (fraction)",
                                                          "Width change (in)", "Width change (fraction)",
                                                          "Thickness change (in)", "Thickness change (fraction)"}));
    QCOMPARE(report.dataRows[1][0], std::string("Winter (driest)"));
    QCOMPARE(report.dataRows[1][5], std::string("9.913"));
    QCOMPARE(report.dataRows[1][6], std::string("9 29/32"));
    QCOMPARE(report.dataRows[1][9], std::string("-0.087"));
    QCOMPARE(report.dataRows[1][10], std::string("-3/32"));
    // A season given by its moisture content has no climate.
    QCOMPARE(report.dataRows[2][1], std::string());
    QCOMPARE(report.dataRows[2][2], std::string());
    QCOMPARE(report.dataRows[2][3], std::string("16"));
    QCOMPARE(report.rows[2][1], std::string("16 % moisture content"));
    QCOMPARE(report.rows[1][1], std::string("70 deg F, 30 % RH"));
}

void TestPlannerReport::roleNotDoubled_data()
{
    QTest::addColumn<QString>("dry");
    QTest::addColumn<QString>("wet");
    QTest::addColumn<float>("wetMoisture"); // the dry season is at 6 %
    QTest::addColumn<QString>("dryShown");
    QTest::addColumn<QString>("wetShown");
    QTest::newRow("own names: the role added") << "Winter"
                                               << "Summer" << 12.f << "Winter (driest)"
                                               << "Summer (most humid)";
    QTest::newRow("names that say the role: as typed") << "Driest"
                                                       << "Most humid" << 12.f << "Driest"
                                                       << "Most humid";
    QTest::newRow("role inside a longer name") << "The driest month"
                                               << "Wet" << 12.f << "The driest month"
                                               << "Wet (most humid)";
    // Neither is drier than the other.
    QTest::newRow("seasons alike: no role") << "Winter"
                                            << "Summer" << 6.f << "Winter"
                                            << "Summer";
}

void TestPlannerReport::roleNotDoubled()
{
    QFETCH(QString, dry);
    QFETCH(QString, wet);
    QFETCH(float, wetMoisture);
    QFETCH(QString, dryShown);
    QFETCH(QString, wetShown);
    const std::vector<Season> seasons{{dry.toStdString(), {true, 0, 0, 6.f}},
                                      {wet.toStdString(), {true, 0, 0, wetMoisture}}};
    const Plan plan = makePlan(WorkedBoard, {true, 0, 0, 9.f}, seasons, false);
    const Report report = describePlan(plan, WorkedBoard, WorkedNames, LengthUnit::Millimetres);
    QCOMPARE(toQString(report.rows[1][0]), dryShown);
    QCOMPARE(toQString(report.rows[2][0]), wetShown);
}

void TestPlannerReport::csvFields_data()
{
    // A season's name as typed, and how the CSV file shows it in the states
    // table and in the swing sentence (0.17 mm: 10 * (0.952 - 0.936) / 0.944
    // between 6 % and 12 % made at 9 %).
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("swing");
    QTest::newRow("plain") << "Wet"
                           << "Wet (most humid)"
                           << "0.17 mm in width between Dry and Wet";
    QTest::newRow("comma: quoted") << "Wet, warm"
                                   << "\"Wet, warm (most humid)\""
                                   << "\"0.17 mm in width between Dry and Wet, warm\"";
    QTest::newRow("quote: doubled and quoted") << "\"Monsoon\""
                                               << "\"\"\"Monsoon\"\" (most humid)\""
                                               << "\"0.17 mm in width between Dry and \"\"Monsoon\"\"\"";
    QTest::newRow("semicolon, percent, apostrophe, non-ASCII: as they are") << "Été; 90 %'s"
                                                                            << "Été; 90 %'s (most humid)"
                                                                            << "0.17 mm in width between Dry and Été; "
                                                                               "90 %'s";
}

void TestPlannerReport::csvFields()
{
    QFETCH(QString, name);
    QFETCH(QString, state);
    QFETCH(QString, swing);
    const std::vector<Season> seasons{{"Dry", {true, 0, 0, 6.f}}, {name.toStdString(), {true, 0, 0, 12.f}}};
    const Plan plan = makePlan(WorkedBoard, {true, 0, 0, 9.f}, seasons, false);
    const Report report = describePlan(plan, WorkedBoard, WorkedNames, LengthUnit::Millimetres);
    const QStringList lines = toQString(csvText(report)).split("\r\n");
    QCOMPARE(lines.value(8), state + ",,,12,12.00,10.08,2.01,0.08,0.01");
    QCOMPARE(lines.value(10), "Seasonal swing," + swing);
}

void TestPlannerReport::humiditySentence_data()
{
    QTest::addColumn<int>("reach");
    QTest::addColumn<float>("moisture");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("found") << int(HumidityAnswer::Reach::Found) << 9.246305f
                           << "Wood stays at 9.25 % moisture content at 70 deg F in 50.00 % RH.";
    QTest::newRow("above what 100 % gives") << int(HumidityAnswer::Reach::AboveFullHumidity) << 29.f
                                            << "29.00 % is out of reach at 70 deg F: even 100 % RH keeps wood at "
                                               "28.81 %.";
    QTest::newRow("below 0") << int(HumidityAnswer::Reach::BelowZero) << -1.f
                             << "-1.00 % is out of reach: no air keeps wood below 0 %.";
}

void TestPlannerReport::humiditySentence()
{
    QFETCH(int, reach);
    QFETCH(float, moisture);
    QFETCH(QString, sentence);
    const HumidityAnswer answer = humidityForMoisture(moisture, 70.f, false);
    QCOMPARE(int(answer.reach), reach);
    QCOMPARE(toQString(describeHumidity(answer, moisture, "70 deg F")), sentence);
}

QTEST_APPLESS_MAIN(TestPlannerReport)
#include "tst_plannerreport.moc"
