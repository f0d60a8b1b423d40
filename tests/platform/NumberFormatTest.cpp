/*
 * Pins down the text that numbers are shown as: exponent form with a given count of significant
 * digits, fixed form with one decimal, and whole degrees. Tables pair a value with its exact text,
 * and a loop formats each value and compares. The cases centre on rounding, where half up is
 * applied to decimal digits, and on signs, carries and wide exponents.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ExtendedDecimal.h"
#include "platform/NumberFormat.h"

namespace {

struct TFormatCase {
    Extended Value;
    const char* Text;
};

TEST(NumberFormat, ExponentWithFiveSignificantDigits) {
    const TFormatCase cases[] = {
        {18.84955592153876, "1.8850E+001"},
        {static_cast<float>(6.9444443e-11), "6.9444E-011"},
        {0, "0.0000E+000"},
        {-0.0, "0.0000E+000"},
        {-18.84955592153876, "-1.8850E+001"},
        {Extended(999995) / 100000, "1.0000E+001"},  // the carry renormalises the exponent
        {Extended(999994) / 100000, "9.9999E+000"},
        {1e100, "1.0000E+100"},
        {Extended(15) / PowerOfTen(1001), "1.5000E-1000"},
        {static_cast<float>(1e-8), "1.0000E-008"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatExponent(c.Value, 5), c.Text) << ToDouble(c.Value);
}

// Four digits move the rounding place: 35555/1e12 is 3.5555E-008, whose final 5 goes up to give
// 3.556.
TEST(NumberFormat, ExponentWithFourSignificantDigitsForTheTimeStamp) {
    const TFormatCase cases[] = {
        {Extended(35555) / 1e12, "3.556E-008"},
        {Extended(123456) / 1e12, "1.235E-007"},
        {0, "0.000E+000"},
        {Extended(-123456) / 1e12, "-1.235E-007"},
        {static_cast<float>(6.4e-8), "6.400E-008"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatExponent(c.Value, 4), c.Text) << ToDouble(c.Value);
}

TEST(NumberFormat, HalfUpIsDecidedOnTheEighteenDigitString) {
    // 35/100 lies just below the half (0.3499999999999999999826...); its 18-digit form is
    // 0.350000000000000000, and half up on that string gives 0.4 where the binary value alone
    // would give 0.3. A float's error is far larger than 18 digits and is kept.
    EXPECT_EQ(FormatFixed(Extended(35) / 100, 1), "0.4");
    // 0.35f is about 0.34999999404, so its 18 digits still lie below the half.
    EXPECT_EQ(FormatFixed(0.35f, 1), "0.3");
    // 1.00005 is a half at the fifth digit; rounding to even would give 1.0000.
    EXPECT_EQ(FormatExponent(Extended(100005) / 100000, 5), "1.0001E+000");
}

TEST(NumberFormat, FixedWithOneDecimal) {
    const TFormatCase cases[] = {
        {0, "0.0"},
        {0.125f, "0.1"},
        {0.25f, "0.3"},
        {0.375f, "0.4"},
        {0.5f, "0.5"},
        {0.05f, "0.1"},
        {0.04f, "0.0"},
        {0.45000005f, "0.5"},
        {Extended(95) / 100, "1.0"},
        {Extended(1234) / 100, "12.3"},
        {-0.25f, "-0.3"},
        {-0.04f, "0.0"},
        {1e20, "100000000000000000000.0"},
    };
    // Halves go away from zero, so -0.25 gives -0.3, and a negative value that rounds to zero
    // loses its sign, as -0.04 does.
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.Value, 1), c.Text) << ToDouble(c.Value);
}

TEST(NumberFormat, NonFiniteValuesAndDegrees) {
    EXPECT_EQ(FormatExponent(INFINITY, 5), "INF");
    EXPECT_EQ(FormatExponent(-INFINITY, 4), "-INF");
    EXPECT_EQ(FormatFixed(NAN, 1), "NAN");
    EXPECT_EQ(FormatDegrees(90), "90\u00B0");
    EXPECT_EQ(FormatDegrees(0), "0\u00B0");
}

}  // namespace
