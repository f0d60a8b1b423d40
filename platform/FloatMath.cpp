/*
 * Runs an extended operation, then throws EFloatError when its operands or result break the rules.
 * Conversions check the range before narrowing.
 */
#include "platform/FloatMath.h"

#include <limits>

#include "platform/FloatError.h"

float StoreSingle(Extended value) {
    if (IsNaN(value)) throw EFloatError(TFloatFault::InvalidOperation);
    const float stored = ToFloat(value);
    // An infinite `value` ends here too, not just a finite one too large for a float.
    if (std::isinf(stored)) throw EFloatError(TFloatFault::Overflow);
    return stored;
}

Extended Divide(Extended a, Extended b) {
    const Extended zero = Extended(0);
    if (b == zero) {
        throw EFloatError(a == zero || IsNaN(a) ? TFloatFault::InvalidOperation
                                                : TFloatFault::DivisionByZero);
    }
    const Extended quotient = a / b;
    if (IsNaN(quotient)) throw EFloatError(TFloatFault::InvalidOperation);
    // Only a finite dividend can overflow: infinity / 2 is returned as infinity, while infinity /
    // infinity was caught above as NaN.
    if (IsInf(quotient) && IsFinite(a)) throw EFloatError(TFloatFault::Overflow);
    return quotient;
}

void RaiseInvalidOperation() {
    throw EFloatError(TFloatFault::InvalidOperation);
}

namespace {

std::int32_t ToInt32(Extended whole) {
    // Both bounds are exact in extended precision; NaN fails both comparisons.
    const Extended lowest = Extended(std::numeric_limits<std::int32_t>::min());
    const Extended highest = Extended(std::numeric_limits<std::int32_t>::max());
    if (!(whole >= lowest && whole <= highest)) RaiseInvalidOperation();
    return static_cast<std::int32_t>(RoundToInt64(whole));
}

}  // namespace

std::int32_t Trunc(Extended value) {
    // The fraction goes before the range check, so 2147483647.9 gives 2147483647 while 2147483648
    // raises.
    return ToInt32(TruncToWhole(value));
}
