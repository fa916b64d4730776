#include "core/floatcheck.h"

#include "core/apperror.h"

#include <cfenv>
#include <cfloat>
#include <cmath>

namespace floatcheck {

namespace {
constexpr int Faults = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

// Smallest magnitude that no longer rounds to a finite float: FLT_MAX plus
// half an ulp of it (the tie goes to the even neighbour, which is infinity).
const double SingleOverflowBound = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
} // namespace

void clear()
{
    // Clearing the x87 flags means storing and reloading its whole
    // environment, which costs far more than the model itself: do it only
    // when a flag is actually set.
    if (std::fetestexcept(Faults) != 0)
        std::feclearexcept(Faults);
}

bool faultPending()
{
    return std::fetestexcept(Faults) != 0;
}

void raise()
{
    const int raised = std::fetestexcept(Faults);
    if (raised == 0)
        return;
    std::feclearexcept(Faults);
    if (raised & FE_DIVBYZERO)
        throw AppError(DivisionByZero);
    if (raised & FE_OVERFLOW)
        throw AppError(Overflow);
    throw AppError(InvalidOperation);
}

float toSingle(double value)
{
    if (std::isnan(value))
        throw AppError(InvalidOperation);
    if (std::fabs(value) >= SingleOverflowBound)
        throw AppError(Overflow);
    return static_cast<float>(value);
}

} // namespace floatcheck
