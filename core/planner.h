#pragma once
// The movement planner: one board, cut with its growth rings at some angle to
// its face, made in one state of the wood and living through several seasons.
// It gives the moisture content of every state, the board's width and
// thickness in each, the change from the day it was made, the seasonal swing
// and three design answers (a panel in a groove, a breadboard end's slots,
// a board fitted to an opening), and the humidity that keeps wood at a given
// moisture content. Everything is built on the movement model (movement.h);
// lengths are in whatever unit the board is given in.

#include "core/woodstate.h"
#include "core/fractionformat.h"

#include <string>
#include <vector>

namespace planner {

// Ring angles of the three common cuts, degrees between the growth rings and
// the board's face.
inline constexpr double FlatsawnAngle = 0;
inline constexpr double RiftsawnAngle = 45;
inline constexpr double QuartersawnAngle = 90;

// Total green-to-oven-dry shrinkage (percent) across a face that the growth
// rings meet at `angleDegrees`: S = S_T cos²θ + S_R sin²θ (MacLean, Forest
// Products Laboratory report R1473, 1945). 0 degrees gives the tangential
// total, 90 the radial one.
float ringAngleShrinkage(float tangential, float radial, double angleDegrees);

// The state of the wood and its equilibrium moisture content, shared with
// the main window's calculations (woodstate.h); temperatures in the plan's unit.
using ::stateEmc;
using ::WoodState;

struct Season {
    std::string name;
    WoodState state;
};

struct Board {
    float radialShrinkage = 0;     // species total, percent
    float tangentialShrinkage = 0; // species total, percent
    double ringAngle = FlatsawnAngle;
    float width = 0;     // at the state it is made in
    float thickness = 0; // at the state it is made in
};

struct StateResult {
    std::string name;
    WoodState given; // the climate or moisture content the state was given by
    float emc = 0;
    float width = 0;
    float thickness = 0;
    float widthChange = 0; // from the made-at state; positive swells
    float thicknessChange = 0;
};

struct Plan {
    bool celsius = false;         // the unit of the states' temperatures
    float widthShrinkage = 0;     // total shrinkage across the width, percent
    float thicknessShrinkage = 0; // across the thickness (the complementary angle)
    StateResult madeAt;
    std::vector<StateResult> seasons;
    int driest = -1;    // index of the season of lowest moisture content
    int mostHumid = -1; // index of the season of highest moisture content
    float swing = 0;    // largest minus smallest season width
};

// Needs at least one season. Raises AppError on a floating-point fault.
Plan makePlan(const Board &board, const WoodState &madeAt, const std::vector<Season> &seasons, bool celsius);

// Lengths in the board's unit as the planner shows them.
enum class LengthUnit { Millimetres, Inches };

// A length as a person marks it out: in inches the 1/64 it is shown as,
// rounded as `rounding` says (a billionth of an inch beside a 64th counts as
// that 64th); other units as they are.
long double markedLength(float length, LengthUnit unit, FractionRounding rounding);

// A panel floating in the grooves of a frame, its width the board's width.
struct PanelInGroove {
    float swellPerSide = 0;     // growth on each side from assembly to the most humid season
    float shrinkPerSide = 0;    // loss on each side from assembly to the driest season
    float clearancePerSide = 0; // room to leave at each groove bottom at assembly
    float grooveDepth = 0;
    // How far each edge still sits in its groove at the driest season when
    // the clearance is left as marked: in inches its 64th rounded up.
    float driestEngagement = 0;
    bool pullsOut = false; // the driest width pulls the panel out of the groove
};
PanelInGroove panelAnswer(const Plan &plan, float grooveDepth, LengthUnit unit);

// The slot of a breadboard end's outermost peg, the centre peg fixed. The
// peg goes in at the made-at state; from there the board moves outward at
// the peg as it swells and inward as it shrinks, rarely by the same amount,
// so the peg is set off the slot's centre: the slot's room on the centre side
// of the peg takes the outward movement, the room on the outer side the
// inward one. The slot is marked out from the peg and the two rooms: in
// inches each is a whole 1/64 rounded up, so that the fractions add up to
// the slot and each holds what it is for.
struct BreadboardSlot {
    float outward = 0;    // from assembly to the widest state, at the peg
    float inward = 0;     // from assembly to the narrowest state, at the peg
    float movement = 0;   // outward plus inward
    float peg = 0;        // the peg diameter as the slot counts it
    float centreRoom = 0; // room on the peg's centre side, for the outward movement
    float outerRoom = 0;  // room on its outer side, for the inward movement
    float slotLength = 0; // peg plus both rooms
};
BreadboardSlot breadboardAnswer(const Plan &plan, float pegDiameter, float pegDistance, LengthUnit unit);

// The width to cut today so that the board fits an opening with a clearance
// at its widest: the most humid season, or the made-at state when that is
// wetter still.
struct OpeningFit {
    float widestAllowed = 0; // opening less clearance
    float gap = 0;           // room left in the opening at the widest
    float cutWidth = 0;      // width to cut at the made-at state
    std::string widestState; // name of the state where it is widest
};
OpeningFit openingAnswer(const Plan &plan, float opening, float clearance);

// The relative humidity that keeps wood at `moistureContent` at a
// temperature, found by bisection on the EMC equation (which rises with the
// humidity) to well within 0.01 % RH.
struct HumidityAnswer {
    enum class Reach { Found, AboveFullHumidity, BelowZero };
    Reach reach = Reach::Found;
    float relativeHumidity = 0;  // when found
    float emcAtFullHumidity = 0; // the most this temperature can give
};
HumidityAnswer humidityForMoisture(float moistureContent, float temperature, bool celsius);

// The board's width at each of `moistureContents`, from its width at the
// made-at moisture content and its shrinkage across the width (as in
// Board); empty when the model cannot take one of them.
std::vector<float> widthsAt(float madeAtWidth, float madeAtMoisture, float shrinkage,
                            const std::vector<float> &moistureContents);

// A length or a temperature in the other unit, for when the user switches
// units and the typed values keep their meaning.
double convertedLength(double length, LengthUnit to);
double convertedTemperature(double temperature, bool toCelsius);

// A length: "254.00 mm", or for inches "10.000\" (10\")", its 64th rounded
// as `rounding` says (clearances up, widths to cut down).
std::string formatLength(float length, LengthUnit unit, FractionRounding rounding = FractionRounding::Nearest);
// A size that is shown to the nearest 64th elsewhere but counted here
// rounded up or down (the peg a slot is marked out from): as formatLength,
// and in inches, when the length is not a whole 64th, the 64th names its
// rounding: 0.236" (1/4", rounded up).
std::string formatRoundedSize(float length, LengthUnit unit, FractionRounding rounding);
// A change, signed and in words: "+2.72 mm (swells)", "-1.42 mm (shrinks)",
// "0.00 mm (no change)"; for inches "+0.107\" (+7/64\") (swells)". The word
// follows the shown digits, so a change too small to show is no change.
std::string formatChange(float change, LengthUnit unit);

} // namespace planner
