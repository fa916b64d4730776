#include "movement.h"

#include "floatcheck.h"
#include "modelarithmetic.h"

using unchecked::Extended;

float ComputeEMC(bool celsius, float temperature, float relativeHumidity)
{
    floatcheck::Clear();
    const Extended h = unchecked::HumidityFraction(relativeHumidity);
    const float emc = unchecked::Emc(unchecked::TermsAt(celsius, temperature), h);
    floatcheck::Raise();
    return emc;
}

float ShrinkageFromGreen(float moistureContent, float coefficient)
{
    floatcheck::Clear();
    const float shrinkage = unchecked::ShrinkageFromGreen(moistureContent, coefficient);
    floatcheck::Raise();
    return shrinkage;
}

float FinalLength(float initialLength, float initialMC, float finalMC, float coefficient)
{
    const Extended t = unchecked::FractionOfGreen(ShrinkageFromGreen(finalMC, coefficient));
    const Extended u = unchecked::FractionOfGreen(ShrinkageFromGreen(initialMC, coefficient));
    floatcheck::Clear();
    const float length = unchecked::LengthAt(t, u, initialLength);
    floatcheck::Raise();
    return length;
}

float LengthChange(float finalLength, float initialLength)
{
    floatcheck::Clear();
    const float change = unchecked::LengthChange(finalLength, initialLength);
    floatcheck::Raise();
    return change;
}
