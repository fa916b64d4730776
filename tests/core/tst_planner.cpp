// The movement planner against worked examples computed by hand from the
// movement model: S(M) = (30 - M) * c / 3000 is the shrinkage from green at a
// moisture content M for a total shrinkage c (percent); a length L made at Mi
// measures L * (1 - S(Mf)) / (1 - S(Mi)) at Mf. The climates are those of the
// model's own published case: 70 F and 50 % RH give 9.246305 %, 70 F and 80 %
// give 15.997029 %, and 70 F and 30 % give 6.171729 %.
//
// The board of every case: radial total 4 %, tangential total 8 %, 10 wide,
// 2 thick, made at 70 F and 50 %, living through a winter at 70 F and 30 %
// and a summer at 70 F and 80 %.
#include "core/apperror.h"
#include "core/fractionformat.h"
#include "core/inchfraction.h"
#include "core/movement.h"
#include "core/planner.h"

#include <QtTest>
#include <cmath>

using namespace planner;

namespace {

const WoodState MadeAt{false, 70.f, 50.f, 0.f};
const std::vector<Season> WinterAndSummer{{"Winter", {false, 70.f, 30.f, 0.f}}, {"Summer", {false, 70.f, 80.f, 0.f}}};

Board testBoard(double ringAngle)
{
    return Board{4.f, 8.f, ringAngle, 10.f, 2.f};
}

// Floats to within a few units in the last place: the hand arithmetic is
// done in decimals, the model in binary.
bool near(float actual, double expected, double tolerance = 2e-6)
{
    return std::fabs(actual - expected) <= tolerance * std::max(1.0, std::fabs(expected));
}

} // namespace

class TestPlanner : public QObject {
    Q_OBJECT
private slots:
    void ringAngle_data();
    void ringAngle();
    void statesThroughTheSeasons_data();
    void statesThroughTheSeasons();
    void moistureContentStatesNeedNoClimate();
    void planNeedsASeason();
    void panelInGroove_data();
    void panelInGroove();
    void breadboardSlot();
    void breadboardSlotInInches_data();
    void breadboardSlotInInches();
    void fitAnOpening_data();
    void fitAnOpening();
    void humidityRoundTrip_data();
    void humidityRoundTrip();
    void humidityOutOfReach_data();
    void humidityOutOfReach();
    void sixtyFourths_data();
    void sixtyFourths();
    void sixtyFourthsRoundTrip();
    void safeSixtyFourths_data();
    void safeSixtyFourths();
    void lengthsAndChanges_data();
    void lengthsAndChanges();
    void unitSwitch_data();
    void unitSwitch();
    void widthsThroughAYear_data();
    void widthsThroughAYear();
};

void TestPlanner::ringAngle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<float>("expected");
    // S(θ) = S_T cos²θ + S_R sin²θ with S_T = 8, S_R = 4.
    QTest::newRow("0 deg flatsawn: 8*1 + 4*0 = 8") << 0.0 << 8.f;
    QTest::newRow("45 deg riftsawn: 8*0.5 + 4*0.5 = 6") << 45.0 << 6.f;
    QTest::newRow("90 deg quartersawn: 8*0 + 4*1 = 4") << 90.0 << 4.f;
    QTest::newRow("30 deg: 8*0.75 + 4*0.25 = 7") << 30.0 << 7.f;
    QTest::newRow("60 deg: 8*0.25 + 4*0.75 = 5") << 60.0 << 5.f;
}

void TestPlanner::ringAngle()
{
    QFETCH(double, angle);
    QFETCH(float, expected);
    QCOMPARE(ringAngleShrinkage(8.f, 4.f, angle), expected);
}

void TestPlanner::statesThroughTheSeasons_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<float>("widthShrinkage");
    QTest::addColumn<float>("thicknessShrinkage");
    QTest::addColumn<double>("winterWidth");
    QTest::addColumn<double>("summerWidth");
    QTest::addColumn<double>("winterThickness");
    QTest::addColumn<double>("summerThickness");

    // Flatsawn, width c = 8: 1 - S(9.246305) = 0.9446568, 1 - S(6.171729) =
    // 0.9364579, 1 - S(15.997029) = 0.9626587; winter 10 * 0.9364579 /
    // 0.9446568 = 9.913208, summer 10 * 0.9626587 / 0.9446568 = 10.190566.
    // Thickness c = 4: 1 - S(9.246305) = 0.9723284, 1 - S(6.171729) =
    // 0.9682290, 1 - S(15.997029) = 0.9813294; winter 2 * 0.9682290 /
    // 0.9723284 = 1.991568, summer 2 * 0.9813294 / 0.9723284 = 2.018514.
    QTest::newRow("flatsawn: width 8 %, thickness 4 %")
        << 0.0 << 8.f << 4.f << 9.913208 << 10.190566 << 1.991568 << 2.018514;
    // Riftsawn, c = 6 both ways: 0.9584926, 0.9523435, 0.9719941; winter
    // 10 * 0.9523435 / 0.9584926 = 9.935846, summer 10 * 0.9719941 /
    // 0.9584926 = 10.140861; thickness 2 * the same ratios.
    QTest::newRow("riftsawn: 6 % both ways") << 45.0 << 6.f << 6.f << 9.935846 << 10.140861 << 1.987169 << 2.028172;
    // Quartersawn, width c = 4, thickness c = 8: 10 * 0.9682290 / 0.9723284
    // = 9.957839, 10 * 0.9813294 / 0.9723284 = 10.092571 (the model's own
    // radial case); thickness 2 * 0.9364579 / 0.9446568 = 1.982642 and
    // 2 * 0.9626587 / 0.9446568 = 2.038113.
    QTest::newRow("quartersawn: width 4 %, thickness 8 %")
        << 90.0 << 4.f << 8.f << 9.957839 << 10.092571 << 1.982642 << 2.038113;
}

void TestPlanner::statesThroughTheSeasons()
{
    QFETCH(double, angle);
    QFETCH(float, widthShrinkage);
    QFETCH(float, thicknessShrinkage);
    QFETCH(double, winterWidth);
    QFETCH(double, summerWidth);
    QFETCH(double, winterThickness);
    QFETCH(double, summerThickness);

    const Plan plan = makePlan(testBoard(angle), MadeAt, WinterAndSummer, false);
    QCOMPARE(plan.widthShrinkage, widthShrinkage);
    QCOMPARE(plan.thicknessShrinkage, thicknessShrinkage);
    QCOMPARE(plan.madeAt.emc, 9.2463055f);
    QCOMPARE(plan.madeAt.width, 10.f);
    QCOMPARE(plan.madeAt.thickness, 2.f);
    QCOMPARE(plan.seasons.size(), std::size_t(2));
    QCOMPARE(plan.seasons[0].name, std::string("Winter"));
    QCOMPARE(plan.seasons[0].emc, computeEmc(false, 70.f, 30.f));
    QCOMPARE(plan.seasons[1].emc, 15.997029f);
    QVERIFY(near(plan.seasons[0].width, winterWidth));
    QVERIFY(near(plan.seasons[1].width, summerWidth));
    QVERIFY(near(plan.seasons[0].thickness, winterThickness));
    QVERIFY(near(plan.seasons[1].thickness, summerThickness));
    // Changes are the differences of the lengths shown.
    QCOMPARE(plan.seasons[1].widthChange, lengthChange(plan.seasons[1].width, 10.f));
    QCOMPARE(plan.seasons[0].thicknessChange, lengthChange(plan.seasons[0].thickness, 2.f));
    QVERIFY(plan.seasons[0].widthChange < 0);
    QVERIFY(plan.seasons[1].widthChange > 0);
    QCOMPARE(plan.driest, 0);
    QCOMPARE(plan.mostHumid, 1);
    QCOMPARE(plan.swing, lengthChange(plan.seasons[1].width, plan.seasons[0].width));
}

void TestPlanner::moistureContentStatesNeedNoClimate()
{
    // Made at a meter reading of 8 %, one season at 12 % given as a reading
    // and one at 70 F / 50 %. Flatsawn c = 8: 1 - S(8) = 1 - 22*8/3000 =
    // 0.9413333, 1 - S(12) = 1 - 18*8/3000 = 0.952; 10 * 0.952 / 0.9413333 =
    // 10.113314. The season order does not matter for driest and most humid.
    const WoodState meter{true, 0.f, 0.f, 8.f};
    const std::vector<Season> seasons{{"Summer", {true, 0.f, 0.f, 12.f}}, {"Spring", {false, 70.f, 50.f, 0.f}}};
    const Plan plan = makePlan(testBoard(0), meter, seasons, false);
    QCOMPARE(plan.madeAt.emc, 8.f);
    QCOMPARE(plan.seasons[0].emc, 12.f);
    QVERIFY(near(plan.seasons[0].width, 10.113314));
    QCOMPARE(plan.driest, 1);
    QCOMPARE(plan.mostHumid, 0);
}

void TestPlanner::planNeedsASeason()
{
    QVERIFY_THROWS_EXCEPTION(AppError, makePlan(testBoard(0), MadeAt, {}, false));
}

void TestPlanner::panelInGroove_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<float>("groove");
    QTest::addColumn<double>("clearance");
    QTest::addColumn<double>("shrink");
    QTest::addColumn<double>("engagement");
    QTest::addColumn<bool>("pullsOut");
    QTest::addColumn<bool>("stillAir"); // every season is the made-at climate
    QTest::addColumn<bool>("inches");   // the clearance is left as its 64th rounded up

    // Flatsawn: swell (10.190566 - 10) / 2 = 0.095283 each side, shrink
    // (10 - 9.913208) / 2 = 0.043396; in a 0.375 groove the edge keeps
    // 0.375 - 0.095283 - 0.043396 = 0.236321 at the driest season.
    QTest::newRow("flatsawn in 0.375 groove")
        << 0.0 << 0.375f << 0.095283 << 0.043396 << 0.236321 << false << false << false;
    // Quartersawn: (10.092571 - 10) / 2 = 0.046286, (10 - 9.957839) / 2 =
    // 0.021080; 0.375 - 0.046286 - 0.021080 = 0.307634.
    QTest::newRow("quartersawn in 0.375 groove")
        << 90.0 << 0.375f << 0.046286 << 0.021080 << 0.307634 << false << false << false;
    // A 0.1 groove: 0.1 - 0.095283 - 0.043396 = -0.038679, out of the groove.
    QTest::newRow("flatsawn in 0.1 groove pulls out")
        << 0.0 << 0.1f << 0.095283 << 0.043396 << -0.038679 << true << false << false;
    // No season moves the panel, and the groove has no depth: the edge sits
    // exactly 0 in it, the limit, which counts as pulling out.
    QTest::newRow("no movement in a 0 groove: at the limit")
        << 0.0 << 0.0f << 0.0 << 0.0 << 0.0 << true << true << false;
    // In inches the clearance is left as its fraction says: 0.095283 is
    // 6.098 64ths, cut as 7/64 = 0.109375, so a 0.375 groove keeps
    // 0.375 - 0.109375 - 0.043396 = 0.222229, not 0.236321.
    QTest::newRow("flatsawn in 0.375 groove, inches: 7/64 left")
        << 0.0 << 0.375f << 0.095283 << 0.043396 << 0.222229 << false << false << true;
    // A 0.145 groove holds the exact clearance, 0.145 - 0.095283 - 0.043396
    // = 0.006321, but not the 7/64 cut: 0.145 - 0.109375 - 0.043396 =
    // -0.007771, out of the groove.
    QTest::newRow("flatsawn in 0.145 groove, exact clearance: holds")
        << 0.0 << 0.145f << 0.095283 << 0.043396 << 0.006321 << false << false << false;
    QTest::newRow("flatsawn in 0.145 groove, inches: 7/64 left pulls out")
        << 0.0 << 0.145f << 0.095283 << 0.043396 << -0.007771 << true << false << true;
}

void TestPlanner::panelInGroove()
{
    QFETCH(double, angle);
    QFETCH(float, groove);
    QFETCH(double, clearance);
    QFETCH(double, shrink);
    QFETCH(double, engagement);
    QFETCH(bool, pullsOut);
    QFETCH(bool, stillAir);
    QFETCH(bool, inches);
    const std::vector<Season> seasons =
        stillAir ? std::vector<Season>{{"Winter", MadeAt}, {"Summer", MadeAt}} : WinterAndSummer;
    const PanelInGroove answer = panelAnswer(makePlan(testBoard(angle), MadeAt, seasons, false), groove,
                                             inches ? LengthUnit::Inches : LengthUnit::Millimetres);
    QVERIFY2(near(answer.clearancePerSide, clearance, 2e-5), qPrintable(QString::number(answer.clearancePerSide)));
    QVERIFY(near(answer.shrinkPerSide, shrink, 2e-5));
    QVERIFY(near(answer.driestEngagement, engagement, 2e-5));
    QCOMPARE(answer.pullsOut, pullsOut);
}

void TestPlanner::breadboardSlot()
{
    // Flatsawn swing 10.190566 - 9.913208 = 0.277358 over a width of 10; a
    // peg 4 from the centre moves 4 * 0.277358 / 10 = 0.110943; with a 0.25
    // peg the slot is 0.360943 long.
    const Plan plan = makePlan(testBoard(0), MadeAt, WinterAndSummer, false);
    const BreadboardSlot answer = breadboardAnswer(plan, 0.25f, 4.f, LengthUnit::Millimetres);
    QVERIFY(near(answer.movement, 0.110943, 1e-5));
    QVERIFY(near(answer.slotLength, 0.360943, 1e-5));
    // The centre peg itself needs no room.
    QCOMPARE(breadboardAnswer(plan, 0.25f, 0.f, LengthUnit::Millimetres).slotLength, 0.25f);
}

void TestPlanner::breadboardSlotInInches_data()
{
    QTest::addColumn<float>("peg");
    QTest::addColumn<float>("distance");
    QTest::addColumn<double>("markedPeg");
    QTest::addColumn<double>("centreRoom");
    QTest::addColumn<double>("outerRoom");
    QTest::addColumn<double>("slot");
    // The flatsawn board 4 from the centre moves 4 * 0.190566 / 10 =
    // 0.076226 outward (4.88 64ths: room of 5/64) and 4 * 0.086792 / 10 =
    // 0.034717 inward (2.22 64ths: 3/64).
    // A 0.3 peg is 19.2 64ths, counted as 20: the slot is 20 + 5 + 3 = 28/64,
    // where the exact 0.3 + 0.110943 = 0.410943 would be 26.3 64ths.
    QTest::newRow("0.3 peg at 4: 20/64 + 5/64 + 3/64") << 0.3f << 4.f << 0.3125 << 0.078125 << 0.046875 << 0.4375;
    // 6 mm = 0.236220 is 15.12 64ths, counted as 16: 16 + 5 + 3 = 24/64.
    QTest::newRow("6 mm peg at 4: 16/64 + 5/64 + 3/64")
        << float(6 / 25.4) << 4.f << 0.25 << 0.078125 << 0.046875 << 0.375;
    QTest::newRow("1/4 peg stays 1/4") << 0.25f << 4.f << 0.25 << 0.078125 << 0.046875 << 0.375;
    QTest::newRow("0.3 peg at the centre: 20/64, no room") << 0.3f << 0.f << 0.3125 << 0.0 << 0.0 << 0.3125;
}

void TestPlanner::breadboardSlotInInches()
{
    QFETCH(float, peg);
    QFETCH(float, distance);
    QFETCH(double, markedPeg);
    QFETCH(double, centreRoom);
    QFETCH(double, outerRoom);
    QFETCH(double, slot);
    const BreadboardSlot answer =
        breadboardAnswer(makePlan(testBoard(0), MadeAt, WinterAndSummer, false), peg, distance, LengthUnit::Inches);
    // Whole 64ths: exact in a float.
    QCOMPARE(double(answer.peg), markedPeg);
    QCOMPARE(double(answer.centreRoom), centreRoom);
    QCOMPARE(double(answer.outerRoom), outerRoom);
    QCOMPARE(double(answer.slotLength), slot);
}

void TestPlanner::fitAnOpening_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("madeWettest");
    QTest::addColumn<double>("cutWidth");
    QTest::addColumn<QString>("widestState");

    // Opening 10 with 0.0625 clearance: at most 9.9375 in summer. Flatsawn:
    // 9.9375 * 0.9446568 / 0.9626587 = 9.751667.
    QTest::newRow("flatsawn: 9.9375 * 0.9446568 / 0.9626587") << 0.0 << false << 9.751667 << "Summer";
    // Quartersawn: 9.9375 * 0.9723284 / 0.9813294 = 9.846351.
    QTest::newRow("quartersawn: 9.9375 * 0.9723284 / 0.9813294") << 90.0 << false << 9.846351 << "Summer";
    // Made wetter than any season: widest the day it is made, so cut 9.9375.
    QTest::newRow("made at 90 %: cut to the opening less clearance") << 0.0 << true << 9.9375 << "Made at";
}

void TestPlanner::fitAnOpening()
{
    QFETCH(double, angle);
    QFETCH(bool, madeWettest);
    QFETCH(double, cutWidth);
    QFETCH(QString, widestState);
    const WoodState made = madeWettest ? WoodState{false, 70.f, 90.f, 0.f} : MadeAt;
    const OpeningFit answer = openingAnswer(makePlan(testBoard(angle), made, WinterAndSummer, false), 10.f, 0.0625f);
    QCOMPARE(answer.widestAllowed, 9.9375f);
    QVERIFY2(near(answer.cutWidth, cutWidth), qPrintable(QString::number(answer.cutWidth, 'g', 9)));
    QCOMPARE(QString::fromStdString(answer.widestState), widestState);
}

void TestPlanner::humidityRoundTrip_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<float>("temperature");
    QTest::addColumn<float>("humidity");
    QTest::newRow("70 F 50 %") << false << 70.f << 50.f;
    QTest::newRow("70 F 80 %") << false << 70.f << 80.f;
    QTest::newRow("20 C 65 %") << true << 20.f << 65.f;
    QTest::newRow("0 C 12.34 %") << true << 0.f << 12.34f;
    QTest::newRow("35 C 99.9 %") << true << 35.f << 99.9f;
    QTest::newRow("100 F 0.5 %") << false << 100.f << 0.5f;
}

void TestPlanner::humidityRoundTrip()
{
    QFETCH(bool, celsius);
    QFETCH(float, temperature);
    QFETCH(float, humidity);
    const float emc = computeEmc(celsius, temperature, humidity);
    const HumidityAnswer answer = humidityForMoisture(emc, temperature, celsius);
    QCOMPARE(answer.reach, HumidityAnswer::Reach::Found);
    QVERIFY2(std::fabs(answer.relativeHumidity - humidity) < 0.01f,
             qPrintable(QString::number(answer.relativeHumidity, 'g', 9)));
}

void TestPlanner::humidityOutOfReach_data()
{
    QTest::addColumn<float>("moisture");
    QTest::addColumn<int>("reach");
    // At 70 F the wettest air, 100 % RH, gives 28.810329 %.
    QTest::newRow("28.81 % reachable") << 28.81f << int(HumidityAnswer::Reach::Found);
    QTest::newRow("28.82 % above 100 % RH") << 28.82f << int(HumidityAnswer::Reach::AboveFullHumidity);
    QTest::newRow("0 % at 0 % RH") << 0.f << int(HumidityAnswer::Reach::Found);
    QTest::newRow("-0.5 % below zero") << -0.5f << int(HumidityAnswer::Reach::BelowZero);
}

void TestPlanner::humidityOutOfReach()
{
    QFETCH(float, moisture);
    QFETCH(int, reach);
    const HumidityAnswer answer = humidityForMoisture(moisture, 70.f, false);
    QCOMPARE(int(answer.reach), reach);
    QCOMPARE(answer.emcAtFullHumidity, 28.810329f);
}

void TestPlanner::sixtyFourths_data()
{
    QTest::addColumn<double>("inches");
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0.107 = 6.848/64, nearest 7/64") << 0.107 << "7/64"
                                                    << "0.107\" (7/64\")";
    QTest::newRow("8.25 = 8 16/64 = 8 1/4") << 8.25 << "8 1/4"
                                            << "8.250\" (8 1/4\")";
    QTest::newRow("1/128 is half a 64th: rounds up") << 0.0078125 << "1/64"
                                                     << "0.008\" (1/64\")";
    QTest::newRow("0.0077 = 0.49/64: under 1/64") << 0.0077 << "0"
                                                  << "0.008\" (under 1/64\")";
    QTest::newRow("-1.375 = -1 3/8") << -1.375 << "-1 3/8"
                                     << "-1.375\" (-1 3/8\")";
    QTest::newRow("0.9999 rounds to 1") << 0.9999 << "1"
                                        << "1.000\" (1\")";
    QTest::newRow("0 is 0") << 0.0 << "0"
                            << "0.000\" (0\")";
    QTest::newRow("3 5/16 = 3.3125") << 3.3125 << "3 5/16"
                                     << "3.313\" (3 5/16\")";
}

void TestPlanner::sixtyFourths()
{
    QFETCH(double, inches);
    QFETCH(QString, fraction);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(formatSixtyFourths(inches)), fraction);
    QCOMPARE(QString::fromStdString(formatInches(inches, 3)), shown);
}

void TestPlanner::safeSixtyFourths_data()
{
    QTest::addColumn<double>("inches");
    QTest::addColumn<int>("rounding");
    QTest::addColumn<QString>("fraction");
    const int up = int(FractionRounding::Up);
    const int down = int(FractionRounding::Down);
    // A clearance of 0.084" is 5.376/64: the nearest 5/64 leaves too little.
    QTest::newRow("clearance 0.084 = 5.376/64, up 3/32") << 0.084 << up << "3/32";
    // A slot of 0.409" is 26.176/64: the nearest 13/32 is too short.
    QTest::newRow("slot 0.409 = 26.176/64, up 27/64") << 0.409 << up << "27/64";
    // A width to cut of 11.306" is 11 19.584/64: the nearest 11 5/16 is too wide.
    QTest::newRow("width 11.306 = 11 19.584/64, down 11 19/64") << 11.306 << down << "11 19/64";
    QTest::newRow("exactly 1/4 stays 1/4 up") << 0.25 << up << "1/4";
    QTest::newRow("exactly 1/4 stays 1/4 down") << 0.25 << down << "1/4";
    QTest::newRow("1/4 + 1e-12 is still 1/4 up") << 0.250000000001 << up << "1/4";
    QTest::newRow("1/4 - 1e-12 is still 1/4 down") << 0.249999999999 << down << "1/4";
    QTest::newRow("0.001 up is 1/64") << 0.001 << up << "1/64";
    QTest::newRow("0.015 down is 0") << 0.015 << down << "0";
    QTest::newRow("-0.084 up (towards plus) -5/64") << -0.084 << up << "-5/64";
    // 2^55 inches is 2^61 64ths, still counted; from 2^56 inches (2^62
    // 64ths) on, beyond a long long's reach when doubled, whole inches show.
    QTest::newRow("2^55 inches, counted") << 36028797018963968.0 << down << "36028797018963968";
    QTest::newRow("2^56 inches, whole inches") << 72057594037927936.0 << up << "72057594037927936";
    QTest::newRow("1e19 inches, whole inches") << 1e19 << down << "10000000000000000000";
    QTest::newRow("-1e19 inches, whole inches") << -1e19 << up << "-10000000000000000000";
}

void TestPlanner::safeSixtyFourths()
{
    QFETCH(double, inches);
    QFETCH(int, rounding);
    QFETCH(QString, fraction);
    QCOMPARE(QString::fromStdString(formatSixtyFourths(inches, FractionRounding(rounding))), fraction);
}

void TestPlanner::sixtyFourthsRoundTrip()
{
    // Every 64th from -2 to 2 inches is shown reduced and reads back as
    // itself; a value between two 64ths reads back as the nearer one.
    for (int n = -128; n <= 128; ++n) {
        const std::string text = formatSixtyFourths(n / 64.0L);
        const std::optional<long double> back = parseInchFraction(text);
        QVERIFY2(back.has_value(), text.c_str());
        QCOMPARE(double(*back * 64), double(n));
        const std::optional<long double> near = parseInchFraction(formatSixtyFourths((n + 0.3L) / 64.0L));
        QCOMPARE(double(*near * 64), double(n));
    }
    QCOMPARE(QString::fromStdString(formatSixtyFourths(*parseInchFraction("8-1/4\""))), QString("8 1/4"));
}

void TestPlanner::lengthsAndChanges_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("inches");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("change");
    QTest::newRow("mm swells") << 2.7249f << false << "2.72 mm"
                               << "+2.72 mm (swells)";
    QTest::newRow("mm shrinks") << -1.4151f << false << "-1.42 mm"
                                << "-1.42 mm (shrinks)";
    QTest::newRow("mm too small to show") << -0.004f << false << "-0.00 mm"
                                          << "0.00 mm (no change)";
    QTest::newRow("inch swells") << 0.107f << true << "0.107\" (7/64\")"
                                 << "+0.107\" (+7/64\") (swells)";
    QTest::newRow("inch shrinks") << -0.0625f << true << "-0.063\" (-1/16\")"
                                  << "-0.063\" (-1/16\") (shrinks)";
    QTest::newRow("inch under 1/64") << 0.005f << true << "0.005\" (under 1/64\")"
                                     << "+0.005\" (under 1/64\") (swells)";
}

void TestPlanner::lengthsAndChanges()
{
    QFETCH(float, value);
    QFETCH(bool, inches);
    QFETCH(QString, length);
    QFETCH(QString, change);
    const LengthUnit unit = inches ? LengthUnit::Inches : LengthUnit::Millimetres;
    QCOMPARE(QString::fromStdString(formatLength(value, unit)), length);
    QCOMPARE(QString::fromStdString(formatChange(value, unit)), change);
}

void TestPlanner::unitSwitch_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("toSecondUnit"); // inches, degrees Celsius
    QTest::addColumn<double>("lengthConverted");
    QTest::addColumn<double>("temperatureConverted");
    // Lengths: * 25.4 into millimetres, / 25.4 into inches; temperatures:
    // (F - 32) * 5 / 9 into Celsius, C * 9 / 5 + 32 into Fahrenheit.
    QTest::newRow("8.25: 209.55 mm; 8.25 C = 46.85 F") << 8.25 << false << 209.55 << 46.85;
    QTest::newRow("254: 10 in; 254 F = 123.3 C") << 254.0 << true << 10.0 << 123.333333;
    QTest::newRow("-40: the scales meet") << -40.0 << true << -1.574803 << -40.0;
    QTest::newRow("70 F = 21.1 C") << 70.0 << true << 2.755906 << 21.111111;
}

void TestPlanner::unitSwitch()
{
    QFETCH(double, value);
    QFETCH(bool, toSecondUnit);
    QFETCH(double, lengthConverted);
    QFETCH(double, temperatureConverted);
    const LengthUnit unit = toSecondUnit ? LengthUnit::Inches : LengthUnit::Millimetres;
    QVERIFY(std::fabs(convertedLength(value, unit) - lengthConverted) < 1e-6);
    QVERIFY(std::fabs(convertedTemperature(value, toSecondUnit) - temperatureConverted) < 1e-6);
    // And back again.
    const LengthUnit back = toSecondUnit ? LengthUnit::Millimetres : LengthUnit::Inches;
    QVERIFY(std::fabs(convertedLength(convertedLength(value, unit), back) - value) < 1e-9);
    QVERIFY(std::fabs(convertedTemperature(convertedTemperature(value, toSecondUnit), !toSecondUnit) - value) < 1e-9);
}

// A board 100 wide at 12 % with 8 % shrinkage from green to oven-dry: at
// 12 % it has lost 8 * 18 / 30 = 4.8 % of its green width, so green it is
// 100 / 0.952 = 105.0420 and oven-dry 100 * 0.92 / 0.952 = 96.6387.
void TestPlanner::widthsThroughAYear_data()
{
    QTest::addColumn<float>("madeAtMoisture");
    QTest::addColumn<std::vector<float>>("moistureContents");
    QTest::addColumn<std::vector<float>>("widths");
    QTest::newRow("made-at, green, oven-dry") << 12.0f << std::vector<float>{12, 30, 0}
                                              << std::vector<float>{100, 105.0420f, 96.6387f};
    QTest::newRow("no readings") << 12.0f << std::vector<float>{} << std::vector<float>{};
    // At -345 % the board would have lost (30 + 345) * 8 / 30 = 100 % of its
    // green width: no width to scale from.
    QTest::newRow("made at a moisture content the model cannot take: none")
        << -345.0f << std::vector<float>{12, 30} << std::vector<float>{};
}

void TestPlanner::widthsThroughAYear()
{
    QFETCH(float, madeAtMoisture);
    QFETCH(std::vector<float>, moistureContents);
    QFETCH(std::vector<float>, widths);
    const std::vector<float> got = widthsAt(100, madeAtMoisture, 8, moistureContents);
    QCOMPARE(got.size(), widths.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        QVERIFY2(std::fabs(got[i] - widths[i]) < 1e-3, qPrintable(QString::number(got[i])));
}

QTEST_APPLESS_MAIN(TestPlanner)
#include "tst_planner.moc"
