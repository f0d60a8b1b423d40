#include "platform/FloatMath.h"

#include <cmath>
#include <limits>

#include "platform/FloatError.h"

float StoreSingle(long double value) {
    if (std::isnan(value)) throw EFloatError(TFloatFault::InvalidOperation);
    const float stored = static_cast<float>(value);
    if (std::isinf(stored)) throw EFloatError(TFloatFault::Overflow);
    return stored;
}

long double Divide(long double a, long double b) {
    if (b == 0) {
        throw EFloatError(a == 0 || std::isnan(a) ? TFloatFault::InvalidOperation
                                                  : TFloatFault::DivisionByZero);
    }
    const long double quotient = a / b;
    if (std::isnan(quotient)) throw EFloatError(TFloatFault::InvalidOperation);
    if (std::isinf(quotient) && std::isfinite(a)) throw EFloatError(TFloatFault::Overflow);
    return quotient;
}

void RaiseInvalidOperation() {
    throw EFloatError(TFloatFault::InvalidOperation);
}

namespace {

std::int32_t ToInt32(long double whole) {
    // Both bounds are exact in extended precision; NaN fails both comparisons.
    constexpr long double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long double highest = std::numeric_limits<std::int32_t>::max();
    if (!(whole >= lowest && whole <= highest)) RaiseInvalidOperation();
    return static_cast<std::int32_t>(whole);
}

}  // namespace

std::int32_t Trunc(long double value) {
    return ToInt32(std::trunc(value));
}
