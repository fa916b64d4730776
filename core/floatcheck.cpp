#include "floatcheck.h"

#include "apperror.h"

#include <cfenv>

namespace floatcheck {

namespace {
constexpr int Faults = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
}

void Clear()
{
    std::feclearexcept(Faults);
}

void Raise()
{
    const int raised = std::fetestexcept(Faults);
    if (raised == 0)
        return;
    std::feclearexcept(Faults);
    if (raised & FE_INVALID)
        throw AppError(InvalidOperation);
    if (raised & FE_DIVBYZERO)
        throw AppError(DivisionByZero);
    throw AppError(Overflow);
}

} // namespace floatcheck
