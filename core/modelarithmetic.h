#pragma once
// The arithmetic of the movement model, with no fault checks. Both the
// model's functions (movement.cpp), which check the floating-point flags after
// each step, and the table calculations (climatetables.cpp), which check them
// once per calculation, are made of these pieces, so that both give the same
// bits. Internal to the core.

namespace unchecked {

using Extended = long double;
static_assert(sizeof(Extended) > sizeof(double), "the model needs x87 extended precision");

// term = c0 + c1*T + c2*T^2, one row of the sorption coefficient table.
struct Quadratic {
    Extended c0, c1, c2;
};

struct SorptionCoefficients {
    Quadratic w, k, k1, k2; // the equation's W, K, K1 and K2
};

// Wood Handbook coefficients of the Hailwood-Horrobin equation.
inline constexpr SorptionCoefficients CelsiusCoefficients{
    {349.0L, 1.29L, 0.0135L},
    {0.805L, 0.000736L, -0.00000273L},
    {6.27L, -0.00938L, -0.000303L},
    {1.91L, 0.0407L, -0.000293L},
};
inline constexpr SorptionCoefficients FahrenheitCoefficients{
    {330.0L, 0.452L, 0.00415L},
    {0.791L, 0.000463L, -0.000000844L},
    {6.34L, 0.000775L, -0.0000935L},
    {1.09L, 0.0284L, -0.0000904L},
};

inline constexpr Extended EmcNumerator = 1800.0L;
inline constexpr Extended PercentToFraction = 0.01L;
inline constexpr Extended FibreSaturationPoint = 30.0L;
inline constexpr Extended OneThirtieth = 1.0L / 30.0L;
inline constexpr Extended OneHundredth = 1.0L / 100.0L;

// (c1*T + c0) + (c2*T)*T in extended precision, the term kept as a double.
inline double evaluate(const Quadratic &q, Extended t)
{
    const Extended linear = q.c1 * t + q.c0;
    Extended square = q.c2 * t;
    square = square * t;
    return static_cast<double>(linear + square);
}

// The part of the sorption equation that depends on the temperature alone.
struct SorptionTerms {
    Extended a; // 1800 / W
    Extended k, k1, k2;
};

inline SorptionTerms termsAt(bool celsius, float temperature)
{
    const SorptionCoefficients &set = celsius ? CelsiusCoefficients : FahrenheitCoefficients;
    const Extended t = temperature;
    SorptionTerms terms;
    const Extended w = evaluate(set.w, t);
    terms.a = EmcNumerator / w;
    terms.k = evaluate(set.k, t);
    terms.k1 = evaluate(set.k1, t);
    terms.k2 = evaluate(set.k2, t);
    return terms;
}

// The relative humidity as a fraction, kept as a double.
inline Extended humidityFraction(float relativeHumidity)
{
    return static_cast<double>(Extended(relativeHumidity) * PercentToFraction);
}

inline float emc(const SorptionTerms &s, Extended h)
{
    const Extended kh = s.k * h;
    const Extended b = kh / (1.0L - kh);
    const Extended n = s.k1 * s.k * h + 2.0L * s.k1 * s.k2 * s.k * s.k * h * h;
    const Extended dn = (s.k1 * s.k * h + 1.0L) + s.k1 * s.k2 * s.k * s.k * h * h;
    const Extended ratio = n / dn;
    return static_cast<float>(s.a * (b + ratio));
}

inline float shrinkageFromGreen(float moistureContent, float coefficient)
{
    const Extended d = FibreSaturationPoint - Extended(moistureContent);
    Extended s = d * Extended(coefficient);
    s = s * OneThirtieth;
    s = s * OneHundredth;
    return static_cast<float>(s);
}

// 1 - S: a length at that moisture content as a fraction of the green length.
inline Extended fractionOfGreen(float shrinkage)
{
    return 1.0L - Extended(shrinkage);
}

// The length at the moisture content where the piece is `finalFraction` of its
// green length, when it measures `initialLength` at `initialFraction`.
inline float lengthAt(Extended finalFraction, Extended initialFraction, float initialLength)
{
    const Extended ratio = finalFraction / initialFraction;
    return static_cast<float>(ratio * Extended(initialLength));
}

inline float lengthChange(float finalLength, float initialLength)
{
    return static_cast<float>(Extended(finalLength) - Extended(initialLength));
}

} // namespace unchecked
