/*
 * Checks which texts are read as numbers and what value they give. ReadNumber returns an optional,
 * so a refusal is an empty result and not a fault. Accepted, refused and extreme texts each have
 * their own test.
 */
#include <gtest/gtest.h>

#include "platform/NumberSyntax.h"

namespace {

struct TReadCase {
    const char* Text;
    Extended Value;
};

TEST(NumberSyntax, ReadsEveryFormTheFieldsAccept) {
    const TReadCase cases[] = {
        {"5654866777", 5654866777.0},
        {"5.", 5},
        {".5", 0.5},
        {".", 0},
        {"E5", 0},
        {" 7", 7},
        {"   -7", -7},
        {"+7", 7},
        {"1e3", 1000},
        {"1E3", 1000},
        {"1.5E-3", Extended(15) / 10000},
        {"-0.125", -0.125},
        {"6.9444E-011", Extended(69444) / 1e15},
        {"1e+2", 100},
        {"007", 7},
        {"-.", 0},
    };
    // The assertion ends the test at an empty result, before the optional is dereferenced.
    for (const auto& c : cases) {
        const auto value = ReadNumber(c.Text);
        ASSERT_TRUE(value.has_value()) << c.Text;
        EXPECT_EQ(*value, c.Value) << c.Text;
    }
}

// Leading spaces are accepted elsewhere, but a trailing space or a leading tab is not. An exponent
// mark needs digits after it.
TEST(NumberSyntax, RefusesWhatIsNoNumber) {
    for (const char* text : {"", "   ", "-", "+", "7 ", "1,5", "1/2", "1.2.3", "1e", "1e+", "e",
                             "--1", "+-1", "1e5.0", "0x10", "\t7", "abc", "1 2", ".E"}) {
        EXPECT_FALSE(ReadNumber(text).has_value()) << '"' << text << '"';
    }
}

// Digits and exponent must be combined before the range is judged: a 1 with 5000 zeros and e-4990
// is 10^(5000-4990), or 1e10, though 10^5000 alone is too large.
TEST(NumberSyntax, ExtremeTextsGiveTheRightValueOrInfinityNeverNaN) {
    const std::string thousandZeros(5000, '0');
    struct TExtreme {
        std::string Text;
        Extended Value;
    } cases[] = {
        {"1e99999999999999999999", INFINITY},
        {"-1e99999999999999999999", -INFINITY},
        {"1e-99999999999999999999", 0},
        {"0e99999999999999999999", 0},
        {"0.0e-5000", 0},
        {"1" + thousandZeros, INFINITY},
        {"1" + thousandZeros + "e-4990", 1e10},
        {"0." + thousandZeros + "1e5001", 1},
        {"1e4933", INFINITY},
        {"1e-5000", 0},
    };
    for (const auto& c : cases) {
        const auto value = ReadNumber(c.Text);
        ASSERT_TRUE(value.has_value()) << c.Text.substr(0, 40);
        EXPECT_FALSE(IsNaN(*value)) << c.Text.substr(0, 40);
        // Infinity and zero are compared directly, since inf/inf and 0/0 would make the ratio NaN.
        if (IsInf(c.Value) || c.Value == 0) {
            EXPECT_EQ(*value, c.Value) << c.Text.substr(0, 40);
        } else {
            EXPECT_NEAR(ToDouble(*value / c.Value), 1.0, 1e-15) << c.Text.substr(0, 40);
        }
    }
}

}  // namespace
