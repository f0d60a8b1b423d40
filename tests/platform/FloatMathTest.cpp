#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/FloatError.h"
#include "platform/FloatMath.h"
#include "tests/support/FloatFault.h"

namespace {

template <typename F>
void ExpectFault(F&& operation, TFloatFault fault, const char* message) {
    EXPECT_EQ(FaultOf(operation), fault) << message;
    EXPECT_STREQ(EFloatError(fault).what(), message);
}

TEST(FloatMath, StoreSingleRaisesOverflowOnlyBeyondTheSingleRange) {
    EXPECT_EQ(StoreSingle(0.1L), 0.1f);
    EXPECT_EQ(StoreSingle(FLT_MAX), FLT_MAX);
    EXPECT_EQ(StoreSingle(1e-50L), 0.0f);  // underflow passes silently
    EXPECT_GT(StoreSingle(1e-40L), 0.0f);  // subnormal
    ExpectFault([] { StoreSingle(1e39L); }, TFloatFault::Overflow, "Floating point overflow");
    ExpectFault([] { StoreSingle(-1e39L); }, TFloatFault::Overflow, "Floating point overflow");
    ExpectFault([] { StoreSingle(INFINITY); }, TFloatFault::Overflow, "Floating point overflow");
    ExpectFault([] { StoreSingle(NAN); }, TFloatFault::InvalidOperation,
                "Invalid floating point operation");
}

TEST(FloatMath, DivideRaisesOnZeroDivisorAndOverflow) {
    EXPECT_EQ(Divide(1, 4), 0.25L);
    ExpectFault([] { Divide(1, 0); }, TFloatFault::DivisionByZero,
                "Floating point division by zero");
    ExpectFault([] { Divide(-1, -0.0L); }, TFloatFault::DivisionByZero,
                "Floating point division by zero");
    ExpectFault([] { Divide(0, 0); }, TFloatFault::InvalidOperation,
                "Invalid floating point operation");
    ExpectFault([] { Divide(std::numeric_limits<long double>::max(), 0.5L); },
                TFloatFault::Overflow, "Floating point overflow");
}

TEST(FloatMath, RoundIsNearestEvenAndTruncTowardZero) {
    const struct {
        long double Value;
        int Rounded;
        int Truncated;
    } cases[] = {
        {212.5L, 212, 212},
        {213.5L, 214, 213},
        {-0.5L, 0, 0},
        {-1.5L, -2, -1},
        {2.4999L, 2, 2},
        {-2.7L, -3, -2},
        {2147483647.0L, 2147483647, 2147483647},
        {2147483647.4L, 2147483647, 2147483647},
        {-2147483648.5L, -2147483647 - 1, -2147483647 - 1},  // the tie rounds to the even bound
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.Value), c.Rounded) << static_cast<double>(c.Value);
        EXPECT_EQ(Trunc(c.Value), c.Truncated) << static_cast<double>(c.Value);
    }
    ExpectFault([] { Round(2147483647.5L); },  // ties to the even 2^31, out of range
                TFloatFault::InvalidOperation, "Invalid floating point operation");
    ExpectFault([] { Round(2147483648.0L); }, TFloatFault::InvalidOperation,
                "Invalid floating point operation");
    ExpectFault([] { Trunc(-3e9L); }, TFloatFault::InvalidOperation,
                "Invalid floating point operation");
    ExpectFault([] { Round(NAN); }, TFloatFault::InvalidOperation,
                "Invalid floating point operation");
}

}  // namespace
