#include <gtest/gtest.h>

#include <cmath>

#include "platform/NumberFormat.h"

namespace {

struct TFormatCase {
    long double Value;
    const char* Text;
};

TEST(NumberFormat, ExponentWithFiveSignificantDigits) {
    const TFormatCase cases[] = {
        {18.84955592153876L, "1.8850E+001"},
        {static_cast<float>(6.9444443e-11), "6.9444E-011"},
        {0, "0.0000E+000"},
        {-0.0L, "0.0000E+000"},
        {-18.84955592153876L, "-1.8850E+001"},
        {9.99995L, "1.0000E+001"},  // the carry renormalises the exponent
        {9.99994L, "9.9999E+000"},
        {1e100L, "1.0000E+100"},
        {1.5e-1000L, "1.5000E-1000"},
        {static_cast<float>(1e-8), "1.0000E-008"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatExponent(c.Value, 5), c.Text) << static_cast<double>(c.Value);
}

TEST(NumberFormat, ExponentWithFourSignificantDigitsForTheTimeStamp) {
    const TFormatCase cases[] = {
        {3.5555e-8L, "3.556E-008"},
        {1.23456e-7L, "1.235E-007"},
        {0, "0.000E+000"},
        {-1.23456e-7L, "-1.235E-007"},
        {static_cast<float>(6.4e-8), "6.400E-008"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatExponent(c.Value, 4), c.Text) << static_cast<double>(c.Value);
}

TEST(NumberFormat, HalfUpIsDecidedOnTheEighteenDigitString) {
    // 0.35L lies just below the half (0.3499999999999999999826...); its 18-digit form is
    // 0.350000000000000000, and half up on that string gives 0.4 where the binary value alone
    // would give 0.3. A float's error is far larger than 18 digits and is kept.
    EXPECT_EQ(FormatFixed(0.35L, 1), "0.4");
    EXPECT_EQ(FormatFixed(0.35f, 1), "0.3");
    EXPECT_EQ(FormatExponent(1.00005L, 5), "1.0001E+000");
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
        {0.95L, "1.0"},
        {12.34L, "12.3"},
        {-0.25f, "-0.3"},
        {-0.04f, "0.0"},
        {1e20L, "100000000000000000000.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.Value, 1), c.Text) << static_cast<double>(c.Value);
}

TEST(NumberFormat, NonFiniteValuesAndDegrees) {
    EXPECT_EQ(FormatExponent(INFINITY, 5), "INF");
    EXPECT_EQ(FormatExponent(-INFINITY, 4), "-INF");
    EXPECT_EQ(FormatFixed(NAN, 1), "NAN");
    EXPECT_EQ(FormatDegrees(90), "90\u00B0");
    EXPECT_EQ(FormatDegrees(0), "0\u00B0");
}

}  // namespace
