#include "floatcheck.h"

#include "apperror.h"

#include <cfenv>

namespace floatcheck {

namespace {
constexpr int Faults = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
}

void Clear()
{
    // Clearing the x87 flags means storing and reloading its whole
    // environment, which costs far more than the model itself: do it only
    // when a flag is actually set.
    if (std::fetestexcept(Faults) != 0)
        std::feclearexcept(Faults);
}

void Raise()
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

} // namespace floatcheck
