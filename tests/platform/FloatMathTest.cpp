/*
 * Checks that narrowing to single, dividing and converting to int give the right value in range
 * and raise the right fault outside it. Ordinary results are compared directly. Failing calls go
 * through ExpectFault as lambdas, because the call must run inside FaultOf for its fault to be
 * turned into a value. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/FloatError.h"
#include "platform/FloatMath.h"
#include "tests/support/FloatFault.h"

namespace {

// The message is read from an EFloatError built here from the expected fault, so it checks the
// mapping from fault to text, not the object the operation raised.
template <typename F>
void ExpectFault(F&& operation, TFloatFault fault, const char* message) {
    EXPECT_EQ(FaultOf(operation), fault) << message;
    EXPECT_STREQ(EFloatError(fault).what(), message);
}

TEST(FloatMath, StoreSingleRaisesOverflowOnlyBeyondTheSingleRange) {
    EXPECT_EQ(StoreSingle(Extended(1) / Extended(10)), 0.1f);
    EXPECT_EQ(StoreSingle(Extended(FLT_MAX)), FLT_MAX);
    // 1e-50 lies below the smallest single subnormal, about 1.4e-45, while 1e-40 is above it and
    // must not be flushed to zero.
    EXPECT_EQ(StoreSingle(Extended(1e-50)), 0.0f);  // underflow passes silently
    EXPECT_GT(StoreSingle(Extended(1e-40)), 0.0f);  // subnormal
    ExpectFault([] { StoreSingle(Extended(1e39)); }, TFloatFault::Overflow,
                "Floating point overflow");
    ExpectFault([] { StoreSingle(Extended(-1e39)); }, TFloatFault::Overflow,
                "Floating point overflow");
    // An infinity going in counts as overflow too; NaN is the invalid operation.
    ExpectFault([] { StoreSingle(Extended(INFINITY)); }, TFloatFault::Overflow,
                "Floating point overflow");
    ExpectFault([] { StoreSingle(Extended(NAN)); }, TFloatFault::InvalidOperation,
                "Invalid floating point operation");
}

TEST(FloatMath, DivideRaisesOnZeroDivisorAndOverflow) {
    EXPECT_TRUE(Divide(Extended(1), Extended(4)) == Extended(0.25));
    ExpectFault([] { Divide(Extended(1), Extended(0)); }, TFloatFault::DivisionByZero,
                "Floating point division by zero");
    // A negative zero is a zero divisor as well, but 0/0 has no limit to speak of and is an
    // invalid operation instead.
    ExpectFault([] { Divide(Extended(-1), Extended(-0.0)); }, TFloatFault::DivisionByZero,
                "Floating point division by zero");
    ExpectFault([] { Divide(Extended(0), Extended(0)); }, TFloatFault::InvalidOperation,
                "Invalid floating point operation");
    // The largest power of two of the format, divided by 1/2.
    ExpectFault([] { Divide(ScaleBy2(Extended(1), 16383), Extended(0.5)); },
                TFloatFault::Overflow, "Floating point overflow");
}

TEST(FloatMath, RoundIsNearestEvenAndTruncTowardZero) {
    const struct {
        double Value;
        int Rounded;
        int Truncated;
    } cases[] = {
        {212.5, 212, 212},
        {213.5, 214, 213},
        {-0.5, 0, 0},
        {-1.5, -2, -1},
        {2.4999, 2, 2},
        {-2.7, -3, -2},
        {2147483647.0, 2147483647, 2147483647},
        {2147483647.4, 2147483647, 2147483647},
        {-2147483648.5, -2147483647 - 1, -2147483647 - 1},  // the tie rounds to the even bound
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(Extended(c.Value)), c.Rounded) << c.Value;
        EXPECT_EQ(Trunc(Extended(c.Value)), c.Truncated) << c.Value;
    }
    // The range is tested after rounding: 2147483647.4 in the table passes, while this value
    // rounds out of int.
    ExpectFault([] { Round(Extended(2147483647.5)); },  // ties to the even 2^31, out of range
                TFloatFault::InvalidOperation, "Invalid floating point operation");
    ExpectFault([] { Round(Extended(2147483648.0)); }, TFloatFault::InvalidOperation,
                "Invalid floating point operation");
    ExpectFault([] { Trunc(Extended(-3e9)); }, TFloatFault::InvalidOperation,
                "Invalid floating point operation");
    ExpectFault([] { Round(Extended(NAN)); }, TFloatFault::InvalidOperation,
                "Invalid floating point operation");
}

}  // namespace
