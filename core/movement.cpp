#include "core/movement.h"

#include "core/floatcheck.h"
#include "core/modelarithmetic.h"

using unchecked::Extended;

float computeEmc(bool celsius, float temperature, float relativeHumidity)
{
    floatcheck::clear();
    const Extended h = unchecked::humidityFraction(relativeHumidity);
    const float emc = unchecked::emc(unchecked::termsAt(celsius, temperature), h);
    floatcheck::raise();
    return emc;
}

float shrinkageFromGreen(float moistureContent, float coefficient)
{
    floatcheck::clear();
    const float shrinkage = unchecked::shrinkageFromGreen(moistureContent, coefficient);
    floatcheck::raise();
    return shrinkage;
}

float finalLength(float initialLength, float initialMoisture, float finalMoisture, float coefficient)
{
    const Extended t = unchecked::fractionOfGreen(shrinkageFromGreen(finalMoisture, coefficient));
    const Extended u = unchecked::fractionOfGreen(shrinkageFromGreen(initialMoisture, coefficient));
    floatcheck::clear();
    const float length = unchecked::lengthAt(t, u, initialLength);
    floatcheck::raise();
    return length;
}

float lengthChange(float finalLength, float initialLength)
{
    floatcheck::clear();
    const float change = unchecked::lengthChange(finalLength, initialLength);
    floatcheck::raise();
    return change;
}
