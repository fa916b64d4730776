#include "movement.h"

#include "floatcheck.h"

namespace {

using Extended = long double;
static_assert(sizeof(Extended) > sizeof(double), "the model needs x87 extended precision");

// term = c0 + c1*T + c2*T^2, one row of the sorption coefficient table.
struct Quadratic {
    Extended c0, c1, c2;
};

struct SorptionCoefficients {
    Quadratic W, K, K1, K2;
};

// Wood Handbook coefficients of the Hailwood-Horrobin equation.
constexpr SorptionCoefficients Celsius{
    {349.0L, 1.29L, 0.0135L},
    {0.805L, 0.000736L, -0.00000273L},
    {6.27L, -0.00938L, -0.000303L},
    {1.91L, 0.0407L, -0.000293L},
};
constexpr SorptionCoefficients Fahrenheit{
    {330.0L, 0.452L, 0.00415L},
    {0.791L, 0.000463L, -0.000000844L},
    {6.34L, 0.000775L, -0.0000935L},
    {1.09L, 0.0284L, -0.0000904L},
};

constexpr Extended EMCNumerator = 1800.0L;
constexpr Extended PercentToFraction = 0.01L;
constexpr Extended FibreSaturationPoint = 30.0L;
constexpr Extended OneThirtieth = 1.0L / 30.0L;
constexpr Extended OneHundredth = 1.0L / 100.0L;

// (c1*T + c0) + (c2*T)*T in extended precision, the term kept as a double.
double Evaluate(const Quadratic &q, Extended t)
{
    const Extended linear = q.c1 * t + q.c0;
    Extended square = q.c2 * t;
    square = square * t;
    return static_cast<double>(linear + square);
}

} // namespace

float ComputeEMC(bool celsius, float temperature, float relativeHumidity)
{
    floatcheck::Clear();
    const SorptionCoefficients &set = celsius ? Celsius : Fahrenheit;
    const Extended t = temperature;

    const Extended h = static_cast<double>(Extended(relativeHumidity) * PercentToFraction);
    const Extended W = Evaluate(set.W, t);
    const Extended K = Evaluate(set.K, t);
    const Extended K1 = Evaluate(set.K1, t);
    const Extended K2 = Evaluate(set.K2, t);

    const Extended A = EMCNumerator / W;
    const Extended Kh = K * h;
    const Extended B = Kh / (1.0L - Kh);
    const Extended N = K1 * K * h + 2.0L * K1 * K2 * K * K * h * h;
    const Extended Dn = (K1 * K * h + 1.0L) + K1 * K2 * K * K * h * h;
    const Extended ratio = N / Dn;
    const float emc = static_cast<float>(A * (B + ratio));
    floatcheck::Raise();
    return emc;
}

float ShrinkageFromGreen(float moistureContent, float coefficient)
{
    floatcheck::Clear();
    const Extended d = FibreSaturationPoint - Extended(moistureContent);
    Extended s = d * Extended(coefficient);
    s = s * OneThirtieth;
    s = s * OneHundredth;
    const float shrinkage = static_cast<float>(s);
    floatcheck::Raise();
    return shrinkage;
}

float FinalLength(float initialLength, float initialMC, float finalMC, float coefficient)
{
    const Extended t = 1.0L - Extended(ShrinkageFromGreen(finalMC, coefficient));
    const Extended u = 1.0L - Extended(ShrinkageFromGreen(initialMC, coefficient));
    floatcheck::Clear();
    const Extended ratio = t / u;
    const float length = static_cast<float>(ratio * Extended(initialLength));
    floatcheck::Raise();
    return length;
}

float LengthChange(float finalLength, float initialLength)
{
    floatcheck::Clear();
    const float change = static_cast<float>(Extended(finalLength) - Extended(initialLength));
    floatcheck::Raise();
    return change;
}
