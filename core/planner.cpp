/*
 * Computes a movement plan and its design answers on top of the movement model's EMC and length
 * functions. makePlan sets the shrinkages and the made-at state before it measures each season
 * against them, then records the driest season, the most humid season and the swing. panelAnswer,
 * breadboardAnswer and openingAnswer read those indices and widths, so they take a plan from
 * makePlan. Sums and differences run in long double, and clean narrows each result to float
 * between floatcheck::clear and floatcheck::raise. The format helpers give inches three decimals
 * and millimetres two.
 */
#include "core/planner.h"

#include "core/apperror.h"
#include "core/floatcheck.h"
#include "core/fractionformat.h"
#include "core/movement.h"
#include "core/numberformat.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace planner {

namespace {

constexpr int MillimetreDecimals = 2;
constexpr int InchDecimals = 3;
constexpr double MillimetresPerInch = 25.4;

float clean(long double value)
{
    floatcheck::clear();
    const float single = static_cast<float>(value);
    floatcheck::raise();
    return single;
}

// Every season is measured from the board's made-at sizes and the made-at EMC, so each change
// counts from assembly, not from the season before; an AppError from finalLength passes out of
// makePlan.
StateResult measure(const Board &board, const Plan &plan, const StateResult &madeAt, const Season &season)
{
    StateResult result;
    result.name = season.name;
    result.given = season.state;
    result.emc = stateEmc(season.state, plan.celsius);
    result.width = finalLength(board.width, madeAt.emc, result.emc, plan.widthShrinkage);
    result.thickness = finalLength(board.thickness, madeAt.emc, result.emc, plan.thicknessShrinkage);
    result.widthChange = lengthChange(result.width, board.width);
    result.thicknessChange = lengthChange(result.thickness, board.thickness);
    return result;
}

int decimalsOf(LengthUnit unit)
{
    return unit == LengthUnit::Inches ? InchDecimals : MillimetreDecimals;
}

} // namespace

float ringAngleShrinkage(float tangential, float radial, double angleDegrees)
{
    // Degrees become radians in long double; at 45 degrees cos² and sin² are both 0.5, so
    // tangential 8 % and radial 4 % give 6 %.
    const long double angle = static_cast<long double>(angleDegrees) * std::numbers::pi_v<long double> / 180.0L;
    const long double cosine = std::cos(angle);
    const long double sine = std::sin(angle);
    return clean(tangential * cosine * cosine + radial * sine * sine);
}

Plan makePlan(const Board &board, const WoodState &madeAt, const std::vector<Season> &seasons, bool celsius)
{
    // An empty list would make minmax_element return end(), and widest->width below would read
    // past the seasons.
    if (seasons.empty())
        throw AppError("A plan needs at least one season");
    Plan plan;
    plan.celsius = celsius;
    plan.widthShrinkage = ringAngleShrinkage(board.tangentialShrinkage, board.radialShrinkage, board.ringAngle);
    // The thickness faces meet the rings at the complementary angle.
    plan.thicknessShrinkage =
        ringAngleShrinkage(board.tangentialShrinkage, board.radialShrinkage, QuartersawnAngle - board.ringAngle);

    plan.madeAt.name = coreText("PlannerReport", "Made at");
    plan.madeAt.given = madeAt;
    plan.madeAt.emc = stateEmc(madeAt, celsius);
    plan.madeAt.width = board.width;
    plan.madeAt.thickness = board.thickness;

    // measure reads plan.widthShrinkage, plan.thicknessShrinkage and the made-at EMC, so those are
    // filled above, before this loop.
    plan.seasons.reserve(seasons.size());
    for (const Season &season : seasons)
        plan.seasons.push_back(measure(board, plan, plan.madeAt, season));

    auto byEmc = [](const StateResult &a, const StateResult &b) { return a.emc < b.emc; };
    // minmax_element keeps the first smallest and the last largest, so among equal EMCs driest is
    // the earliest season and mostHumid the latest.
    const auto [driest, mostHumid] = std::minmax_element(plan.seasons.begin(), plan.seasons.end(), byEmc);
    plan.driest = static_cast<int>(driest - plan.seasons.begin());
    plan.mostHumid = static_cast<int>(mostHumid - plan.seasons.begin());

    auto byWidth = [](const StateResult &a, const StateResult &b) { return a.width < b.width; };
    const auto [narrowest, widest] = std::minmax_element(plan.seasons.begin(), plan.seasons.end(), byWidth);
    plan.swing = lengthChange(widest->width, narrowest->width);
    return plan;
}

long double markedLength(float length, LengthUnit unit, FractionRounding rounding)
{
    if (unit != LengthUnit::Inches)
        return length;
    return roundedToSixtyFourths(length, rounding);
}

PanelInGroove panelAnswer(const Plan &plan, float grooveDepth, LengthUnit unit)
{
    PanelInGroove answer;
    answer.grooveDepth = grooveDepth;
    const float made = plan.madeAt.width;
    // at() throws std::out_of_range when the indices still hold -1, as in a Plan not built by
    // makePlan.
    const float wettest = plan.seasons.at(static_cast<std::size_t>(plan.mostHumid)).width;
    const float driest = plan.seasons.at(static_cast<std::size_t>(plan.driest)).width;
    // A board made at 10.000, with a wettest width of 10.100 and a driest of 9.900, gives 0.050
    // per side each way; a wettest season that is still narrower than at assembly swells nothing.
    answer.swellPerSide = clean(std::max(0.0L, (static_cast<long double>(wettest) - made) / 2));
    answer.shrinkPerSide = clean(std::max(0.0L, (static_cast<long double>(made) - driest) / 2));
    // The panel grows into the room left at the groove bottoms; it shrinks
    // out of the grooves by its loss on top of that room, the room as it is
    // marked and cut: a clearance of 0.044" left as 3/64" keeps 0.003" less.
    answer.clearancePerSide = answer.swellPerSide;
    const long double clearanceLeft = markedLength(answer.clearancePerSide, unit, FractionRounding::Up);
    // A 0.050 clearance is marked as 4/64 (0.0625); with a 0.375 groove the engagement is 0.375 -
    // 0.0625 - 0.050 = 0.2625, and zero or less counts as pulling out.
    answer.driestEngagement = clean(static_cast<long double>(grooveDepth) - clearanceLeft - answer.shrinkPerSide);
    answer.pullsOut = answer.driestEngagement <= 0;
    return answer;
}

BreadboardSlot breadboardAnswer(const Plan &plan, float pegDiameter, float pegDistance, LengthUnit unit)
{
    BreadboardSlot answer;
    // A point at distance d from the fixed centre moves by d times the
    // width's relative change. The peg goes in at the made-at width, which
    // may lie outside the seasons' widths: the slot covers both.
    auto byWidth = [](const StateResult &a, const StateResult &b) { return a.width < b.width; };
    const auto [narrowest, widest] = std::minmax_element(plan.seasons.begin(), plan.seasons.end(), byWidth);
    const long double made = plan.madeAt.width;
    const long double distance = pegDistance;
    // Made at 10.000, widest 10.100, narrowest 9.900 and a peg 4.000 from the centre: outward and
    // inward are each 4 × 0.1 / 10 = 0.040. Each is clamped at zero when the made-at width is
    // itself the widest or the narrowest.
    answer.outward = clean(distance * std::max(0.0L, widest->width - made) / made);
    answer.inward = clean(distance * std::max(0.0L, made - narrowest->width) / made);
    answer.movement = clean(static_cast<long double>(answer.outward) + answer.inward);
    // A peg of 6 mm, 0.236", counts as the 1/4" its slot is marked out for.
    const long double peg = markedLength(pegDiameter, unit, FractionRounding::Up);
    const long double centreRoom = markedLength(answer.outward, unit, FractionRounding::Up);
    const long double outerRoom = markedLength(answer.inward, unit, FractionRounding::Up);
    answer.peg = clean(peg);
    answer.centreRoom = clean(centreRoom);
    answer.outerRoom = clean(outerRoom);
    // Continuing in inches: a 0.236 peg counts as 16/64 and each 0.040 room as 3/64, so the slot
    // is 22/64 = 0.34375, itself a whole 64th.
    answer.slotLength = clean(peg + centreRoom + outerRoom);
    return answer;
}

OpeningFit openingAnswer(const Plan &plan, float opening, float clearance)
{
    OpeningFit answer;
    answer.widestAllowed = clean(static_cast<long double>(opening) - clearance);
    // The clearance as it comes out once the widest width is rounded to a float.
    answer.gap = static_cast<float>(static_cast<long double>(opening) - answer.widestAllowed);
    const StateResult *widest = &plan.madeAt;
    const StateResult &humid = plan.seasons.at(static_cast<std::size_t>(plan.mostHumid));
    // Only a season strictly wetter than assembly replaces the made-at state; on an equal EMC the
    // made-at name is reported.
    if (humid.emc > plan.madeAt.emc)
        widest = &humid;
    answer.widestState = widest->name;
    // The allowed width at the widest state is carried back to the made-at EMC, the moisture
    // content the board is cut at.
    answer.cutWidth = finalLength(answer.widestAllowed, widest->emc, plan.madeAt.emc, plan.widthShrinkage);
    return answer;
}

HumidityAnswer humidityForMoisture(float moistureContent, float temperature, bool celsius)
{
    HumidityAnswer answer;
    answer.emcAtFullHumidity = computeEmc(celsius, temperature, 100.0f);
    if (moistureContent < 0) {
        answer.reach = HumidityAnswer::Reach::BelowZero;
        return answer;
    }
    // The EMC at full humidity is filled for every reach; a moisture content equal to it is
    // bisected, not refused, and ends near 100 % RH.
    if (moistureContent > answer.emcAtFullHumidity) {
        answer.reach = HumidityAnswer::Reach::AboveFullHumidity;
        return answer;
    }
    double low = 0;
    double high = 100;
    // 30 halvings leave an interval of 100 / 2^30, about 1e-7 % RH.
    for (int step = 0; step < 30; ++step) {
        const double middle = (low + high) / 2;
        // This keeps EMC(low) below the target and EMC(high) at or above it, which holds because
        // the EMC rises with humidity; the answer is the final midpoint.
        if (computeEmc(celsius, temperature, static_cast<float>(middle)) < moistureContent)
            low = middle;
        else
            high = middle;
    }
    answer.relativeHumidity = static_cast<float>((low + high) / 2);
    return answer;
}

double convertedLength(double length, LengthUnit to)
{
    // 254 mm in inches gives 10.0, and 10 inches in millimetres gives 254.0.
    return to == LengthUnit::Inches ? length / MillimetresPerInch : length * MillimetresPerInch;
}

double convertedTemperature(double temperature, bool toCelsius)
{
    return toCelsius ? (temperature - 32) * 5 / 9 : temperature * 9 / 5 + 32;
}

std::string formatLength(float length, LengthUnit unit, FractionRounding rounding)
{
    if (unit == LengthUnit::Inches)
        return formatInches(length, InchDecimals, false, rounding);
    return formatFixed(length, 1, MillimetreDecimals) + " mm";
}

std::string formatRoundedSize(float length, LengthUnit unit, FractionRounding rounding)
{
    std::string text = formatLength(length, unit, rounding);
    // Rounding up and rounding down agree only on a whole 64th, such as 0.5; then the plain text
    // is kept with no rounding named.
    const bool wholeSixtyFourth =
        roundedToSixtyFourths(length, FractionRounding::Up) == roundedToSixtyFourths(length, FractionRounding::Down);
    if (unit != LengthUnit::Inches || rounding == FractionRounding::Nearest || wholeSixtyFourth)
        return text;
    // The text ends with the 64th in parentheses: name the rounding there.
    text.pop_back();
    return text + (rounding == FractionRounding::Up ? coreText("PlannerReport", ", rounded up)")
                                                    : coreText("PlannerReport", ", rounded down)"));
}

std::string formatChange(float change, LengthUnit unit)
{
    const std::string digits = formatFixed(change, 1, decimalsOf(unit));
    // The word follows the digits: in millimetres, 0.004 and -0.004 both round to zero at two
    // decimals, with no digit 1 to 9 shown, and so read as no change.
    const bool shown = digits.find_first_of("123456789") != std::string::npos;
    if (!shown)
        return (unit == LengthUnit::Inches ? formatFixed(0, 1, InchDecimals) + "\" (0\")"
                                           : formatFixed(0, 1, MillimetreDecimals) + " mm") +
               coreText("PlannerReport", " (no change)");
    const std::string value = unit == LengthUnit::Inches ? formatInches(change, InchDecimals, true)
                                                         : (change > 0 ? "+" : "") + digits + " mm";
    return value + (change > 0 ? coreText("PlannerReport", " (swells)") : coreText("PlannerReport", " (shrinks)"));
}

std::vector<float> widthsAt(float madeAtWidth, float madeAtMoisture, float shrinkage,
                            const std::vector<float> &moistureContents)
{
    std::vector<float> widths;
    widths.reserve(moistureContents.size());
    // All or nothing: if any moisture content makes finalLength raise AppError, the widths
    // gathered so far are dropped and an empty list is returned, which callers cannot tell from
    // the result of an empty input.
    try {
        for (const float moisture : moistureContents)
            widths.push_back(finalLength(madeAtWidth, madeAtMoisture, moisture, shrinkage));
    } catch (const AppError &) {
        return {}; // a moisture content the model cannot take
    }
    return widths;
}

} // namespace planner
