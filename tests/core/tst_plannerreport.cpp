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
#include "plannerreport.h"

#include <QtTest>

using namespace planner;

namespace {

const std::vector<Season> WinterAndSummer{{"Winter", {false, 70.f, 30.f, 0.f}}, {"Summer", {false, 70.f, 80.f, 0.f}}};
const Board WorkedBoard{4.f, 8.f, FlatsawnAngle, 10.f, 2.f};
const ReportNames WorkedNames{"Test wood (Domestic hardwoods)", "Flatsawn", "70 deg F and 50 % RH"};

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

} // namespace

Q_DECLARE_METATYPE(planner::DesignInputs)

class TestPlannerReport : public QObject {
    Q_OBJECT
private slots:
    void workedBoardInMillimetres();
    void designAnswers_data();
    void designAnswers();
    void csvFields_data();
    void csvFields();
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
    // 4.86 still in. Breadboard: 4 * 0.277358 / 10 = 0.11, slot 6.11.
    // Opening: 11 - 0.5 = 10.5 in summer, cut 10.5 * 0.9446568 / 0.9626587 =
    // 10.30 today.
    QCOMPARE(toQString(tabSeparatedText(report)),
             QString("Species\tTest wood (Domestic hardwoods): radial 4.0 %, tangential 8.0 %\n"
                     "Cut\tFlatsawn, growth rings at 0 deg to the face; the width moves with 8.00 % and the "
                     "thickness with 4.00 % from green to oven-dry\n"
                     "Board\t10.00 mm wide, 2.00 mm thick\n"
                     "Made at\t70 deg F and 50 % RH (EMC 9.25 %)\n"
                     "\n"
                     "State\tEMC (%)\tWidth\tThickness\tWidth change\tThickness change\n"
                     "Made at\t9.25\t10.00 mm\t2.00 mm\t\t\n"
                     "Winter (driest)\t6.17\t9.91 mm\t1.99 mm\t-0.09 mm (shrinks)\t-0.01 mm (shrinks)\n"
                     "Summer (most humid)\t16.00\t10.19 mm\t2.02 mm\t+0.19 mm (swells)\t+0.02 mm (swells)\n"
                     "\n"
                     "Seasonal swing\t0.28 mm in width between Winter and Summer\n"
                     "Panel in a groove\tLeave 0.10 mm at each groove bottom: the panel grows 0.10 mm each side by "
                     "Summer; by Winter it shrinks 0.04 mm each side and each edge still sits 4.86 mm in the 5.00 mm "
                     "groove.\n"
                     "Breadboard end\tMake the outermost peg slots 6.11 mm long: the 6.00 mm peg plus 0.11 mm of "
                     "seasonal movement at 4.00 mm from the fixed centre peg.\n"
                     "Fit an opening\tCut it 10.30 mm wide today: by Summer it grows to 10.50 mm, leaving 0.50 mm in "
                     "the 11.00 mm opening.\n"
                     "Humidity for a moisture content\tWood stays at 8.00 % moisture content at 70 deg F in 41.97 % "
                     "RH.\n"));

    // The CSV file holds the same fields; those with a comma are quoted, the
    // empty change cells of the made-at row stay empty fields.
    const QStringList lines = toQString(csvText(report)).split("\r\n");
    QCOMPARE(lines.size(), 16); // 15 lines, each ended by CR LF
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[0], QString("Species,\"Test wood (Domestic hardwoods): radial 4.0 %, tangential 8.0 %\""));
    QCOMPARE(lines[4], QString());
    QCOMPARE(lines[6], QString("Made at,9.25,10.00 mm,2.00 mm,,"));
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
    const QString slot = "Make the outermost peg slots 6.11 mm long: the 6.00 mm peg plus 0.11 mm of seasonal "
                         "movement at 4.00 mm from the fixed centre peg.";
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
    QCOMPARE(lines.value(8), state + ",12.00,10.08 mm,2.01 mm,+0.08 mm (swells),+0.01 mm (swells)");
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
