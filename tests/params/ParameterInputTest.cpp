/*
 * Checks the way from typed text to numbers: filtering keys, deriving k and Dt from ω, parsing the
 * list of constants, and validating all six fields together. Text that is no number gives an empty
 * result, false or a message, while a value too large for single precision raises a fault, which
 * FaultOf captures for comparison. The tests of CheckParameters start from the default texts and
 * spoil chosen fields through With. The limits on Dr are compared with a real run of the loop they
 * protect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "params/ParameterInput.h"
#include "platform/FloatError.h"
#include "tests/support/FloatFault.h"

namespace {

TEST(DefaultParameterTexts, AreTheStartUpTexts) {
    const TParameterTexts expected{"5654866777",  "1.8850E+001", "-10/-8/-3/-1/1/3/8/10",
                                   "6.9444E-011", "0.5",         "0.125"};
    EXPECT_EQ(DefaultParameterTexts(), expected);
}

// The expected texts follow k = ω / 3E8 and Dt = π / (8ω), both with the sign of ω. For ω = 1 that
// gives 3.3333E-009 and 0.39270, shown as 3.9270E-001.
TEST(Derivation, FollowsOmega) {
    struct Case {
        const char* omega;
        const char* waveNumber;
        const char* timeStep;
    };
    const Case cases[] = {
        {"5654866777", "1.8850E+001", "6.9444E-011"},
        {"-5654866777", "-1.8850E+001", "-6.9444E-011"},
        {"1", "3.3333E-009", "3.9270E-001"},
        {" 3e8", "1.0000E+000", "1.3090E-009"},
        // k shown before any rounding to single precision (that would give "5.7776E+002")
        {"1733265E5", "5.7775E+002", "2.2657E-012"},
        // Dt shown after rounding to single precision (before it, "7.5186E-005")
        {"5223", "1.7410E-005", "7.5187E-005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.omega);
        const std::optional<float> omega = ReadOmega(c.omega);
        ASSERT_TRUE(omega);
        EXPECT_EQ(WaveNumberText(*omega), c.waveNumber);
        EXPECT_EQ(TimeStepText(*omega), c.timeStep);
    }
}

// A blank after the number is refused, though one before it is accepted, as " 3e8" shows above.
TEST(Derivation, IgnoresTextThatIsNoNumber) {
    for (const char* text : {"abc", "", "7 ", "-", "1,5"}) {
        EXPECT_FALSE(ReadOmega(text)) << text;
    }
}

// 1E-50 lies below the smallest single-precision value and rounds to zero. Zero is still a number,
// so the optional holds a value and k can be shown, without a sign even for -0; only the division
// for Dt fails.
TEST(Derivation, ZeroOmegaShowsKThenFailsOnTheTimeStep) {
    for (const char* text : {"0", "-0", "1E-50"}) {
        SCOPED_TRACE(text);
        const std::optional<float> omega = ReadOmega(text);
        ASSERT_TRUE(omega);
        EXPECT_EQ(WaveNumberText(*omega), "0.0000E+000");
        EXPECT_EQ(FaultOf([&] { TimeStepText(*omega); }), TFloatFault::DivisionByZero);
    }
}

// Single precision ends near 3.4E38.
TEST(Derivation, OmegaBeyondSingleRangeOverflows) {
    EXPECT_EQ(FaultOf([] { ReadOmega("1E39"); }), TFloatFault::Overflow);
    EXPECT_EQ(FaultOf([] { ReadOmega("-1E39"); }), TFloatFault::Overflow);
}

// A result of '\0' means the key is dropped. The two filters differ only on the slash, which
// separates constants and has no place in a single number. Backspace, Enter, Escape and 0x16 pass
// through unchanged, while 0x7F and bytes beyond ASCII are dropped.
TEST(KeyFilters, ReplaceOrDropTypedCharacters) {
    struct Case {
        char typed;
        char field;
        char constants;
    };
    const Case cases[] = {
        {',', '.', '.'},          {'e', 'E', 'E'},      {'E', 'E', 'E'},
        {'.', '.', '.'},          {'-', '-', '-'},      {'0', '0', '0'},
        {'9', '9', '9'},          {'/', '\0', '/'},     {'+', '\0', '\0'},
        {' ', '\0', '\0'},        {'a', '\0', '\0'},    {'x', '\0', '\0'},
        {'\b', '\b', '\b'},       {'\r', '\r', '\r'},   {'\x1b', '\x1b', '\x1b'},
        {'\x16', '\x16', '\x16'}, {'\x7f', '\0', '\0'}, {'\xc3', '\0', '\0'},
    };
    for (const Case& c : cases) {
        // Without the step through unsigned char, 0xC3 would be shown as -61 where char is signed.
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.typed)));
        EXPECT_EQ(FilterFieldKey(c.typed), c.field);
        EXPECT_EQ(FilterConstantsKey(c.typed), c.constants);
    }
}

// A list left over from an earlier run, so that a parse that does not clear it shows.
class ParseConstantsTest : public ::testing::Test {
  protected:
    ParseConstantsTest() {
        list.Count = 3;
        for (float& value : list.Values) value = 99;
    }

    std::vector<float> ParsedValues() const {
        return std::vector<float>(list.Values, list.Values + list.Count);
    }

    TConstantList list;
};

// One slash may follow the last value, and a piece such as "." or "E5", with no digits before the
// exponent, reads as zero.
TEST_F(ParseConstantsTest, AcceptsUpToTenValuesInTypedOrder) {
    struct Case {
        const char* text;
        std::vector<float> values;
    };
    const Case cases[] = {
        {"", {}},         {"-10/-8/-3/-1/1/3/8/10", {-10, -8, -3, -1, 1, 3, 8, 10}},
        {"1/2/", {1, 2}}, {" 7/5./.5/./E5/1e3", {7, 5, 0.5f, 0, 0, 1000}},
        {"0.1", {0.1f}},  {"1/2/3/4/5/6/7/8/9/10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(ParseConstants(c.text, list));
        EXPECT_EQ(ParsedValues(), c.values);
        // Slots past Count must be zero as well; the 99 set by the fixture would show here if the
        // parse left them alone.
        for (int slot = list.Count; slot < ConstantCapacity; ++slot) {
            EXPECT_EQ(list.Values[slot], 0) << "slot " << slot;
        }
    }
}

// Ten values with a closing slash are refused, although "1/2/" is accepted: after the tenth value
// no slash may follow.
TEST_F(ParseConstantsTest, RefusesEmptyPiecesAndMoreThanTenValues) {
    for (const char* text : {"1//2", "/1", "/", "1/x", "7 /1", "1/2 ", " ", "1/2/3/4/5/6/7/8/9/10/",
                             "1/2/3/4/5/6/7/8/9/10/11", "1/2/3/4/5/6/7/8/9/10/11/12/x"}) {
        EXPECT_FALSE(ParseConstants(text, list)) << text;
    }
}

TEST_F(ParseConstantsTest, ValueBeyondSingleRangeOverflows) {
    EXPECT_EQ(FaultOf([&] { ParseConstants("1/1E39", list); }), TFloatFault::Overflow);
    EXPECT_EQ(FaultOf([&] { ParseConstants("-1E39/1", list); }), TFloatFault::Overflow);
}

// Works on its own copy of the texts, so calls can be nested to spoil several fields: With(RMax,
// "1,5", With(GridStep, "x")) changes Dr first, then r max, and leaves the other four at their
// defaults.
TParameterTexts With(std::string TParameterTexts::*field, const char* text,
                     TParameterTexts texts = DefaultParameterTexts()) {
    texts.*field = text;
    return texts;
}

constexpr auto Omega = &TParameterTexts::Omega;
constexpr auto WaveNumber = &TParameterTexts::WaveNumber;
constexpr auto Constants = &TParameterTexts::Constants;
constexpr auto TimeStep = &TParameterTexts::TimeStep;
constexpr auto RMax = &TParameterTexts::RMax;
constexpr auto GridStep = &TParameterTexts::GridStep;

const std::string OmegaMessage = "Errore nella frequenza inserita!";
const std::string WaveNumberMessage = "Errore nel parametro k!";
const std::string TimeStepMessage = "Errore nel passo temporale!";
const std::string ConstantsMessage = "Errore nel parametro c!";
const std::string RMaxMessage = "Errore nel raggio massimo inserito!";
const std::string GridStepMessage = "Errore nel passo raggio inserito!";

// Each case spoils some of the default texts; the first spoiled field in the order
// ω, k, Dt, C, r max, Dr must be the one reported.
TEST(CheckParameters, ReportsTheFirstFailingFieldInOrder) {
    struct Case {
        const char* name;
        TParameterTexts texts;
        std::optional<std::string> message;
    };
    // The k of "1E39" would raise an overflow if it were converted, so that case also proves that
    // the check stops at the bad ω. Dt is checked before C although C comes first in
    // TParameterTexts. An ω of zero passes here, unlike in the derivation, where it fails on the
    // division.
    const Case cases[] = {
        {"defaults", DefaultParameterTexts(), std::nullopt},
        {"omega", With(Omega, "abc", With(WaveNumber, "abc")), OmegaMessage},
        {"omega before overflowing k", With(Omega, "x", With(WaveNumber, "1E39")), OmegaMessage},
        {"k", With(WaveNumber, "", With(RMax, "x")), WaveNumberMessage},
        {"Dt before C", With(TimeStep, "7 ", With(Constants, "1//2")), TimeStepMessage},
        {"C", With(Constants, "/1", With(RMax, "x")), ConstantsMessage},
        {"r max", With(RMax, "1,5", With(GridStep, "x")), RMaxMessage},
        {"Dr", With(GridStep, "+"), GridStepMessage},
        {"zeros and negatives", With(Omega, "0", With(WaveNumber, "-1", With(RMax, "-0.5"))),
         std::nullopt},
        {"r max zero", With(RMax, "0"), std::nullopt},
        {"blanks, points and exponents", With(Omega, " 7", With(WaveNumber, ".", With(RMax, "5."))),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TParameters values;
        EXPECT_EQ(CheckParameters(c.texts, values), c.message);
    }
}

TEST(CheckParameters, RefusesTimeStepsThatNeverStartTheAnimation) {
    for (const char* text : {"0", "-0", "0E5", "1E-50"}) {
        TParameters values;
        EXPECT_EQ(CheckParameters(With(TimeStep, text), values), TimeStepMessage) << text;
    }
    // The value is judged after rounding: 1E-45 becomes the smallest single-precision number,
    // about 1.4E-45, and is accepted, while the 1E-50 above becomes zero.
    for (const char* text : {"-1E-9", "1E-45"}) {
        TParameters values;
        EXPECT_EQ(CheckParameters(With(TimeStep, text), values), std::nullopt) << text;
    }
}

// Dr is the last field checked, so the other five have already passed when it fails; 42 and 1
// survive only if nothing is stored before the end.
TEST(CheckParameters, FillsTheValuesOnlyWhenAllPass) {
    TParameters values;
    values.Omega = 42;
    values.Constants.Count = 1;
    EXPECT_EQ(CheckParameters(With(GridStep, "x"), values), GridStepMessage);
    EXPECT_EQ(values.Omega, 42);
    EXPECT_EQ(values.Constants.Count, 1);

    ASSERT_EQ(CheckParameters(DefaultParameterTexts(), values), std::nullopt);
    EXPECT_EQ(values.Omega, 5654866777.0f);
    EXPECT_EQ(values.WaveNumber, 18.85f);
    EXPECT_EQ(values.TimeStep, 6.9444E-11f);
    EXPECT_EQ(values.RMax, 0.5f);
    EXPECT_EQ(values.GridStep, 0.125f);
    ASSERT_EQ(values.Constants.Count, 8);
    EXPECT_EQ(values.Constants.Values[0], -10);
    EXPECT_EQ(values.Constants.Values[7], 10);
}

TEST(CheckParameters, OverflowWhileRoundingRaises) {
    for (const auto field : {Omega, WaveNumber, TimeStep, Constants, RMax, GridStep}) {
        TParameters values;
        EXPECT_EQ(FaultOf([&] { CheckParameters(With(field, "1E39"), values); }),
                  TFloatFault::Overflow);
    }
}

// Runs the grid's circle loop: r accumulates Dr in single precision while r <= r max. True when
// it ends, false as soon as a sum leaves r unchanged.
bool GridLoopEnds(float rMax, float gridStep) {
    for (float r = 0; r <= rMax;) {
        // The sum must be rounded to float before the comparison, because a step lost in that
        // rounding is what makes the loop hang.
        const float next = r + gridStep;
        if (next == r) return false;
        r = next;
    }
    return true;
}

std::string Text(float value) {
    char text[32];
    // Nine significant digits identify any float, so twelve bring back the same value when the
    // text is read.
    std::snprintf(text, sizeof text, "%.12g", value);
    return text;
}

TEST(CheckParameters, RefusesExactlyTheGridStepsThatHangTheGrid) {
    const float maxFloat = std::numeric_limits<float>::max();
    const float slightlyAboveOne = std::nextafter(1.0f, 2.0f);  // odd mantissa
    // The next float above 1 is 2^-23 away. Adding half of that to 1 is a tie, which rounds to the
    // even mantissa and gives 1 again, so r sticks there; any larger step gets past.
    const float halfGapAboveOne = std::ldexp(1.0f, -24);
    const float halfGapAboveMax = std::ldexp(1.0f, 103);
    struct Case {
        float rMax;
        float gridStep;
    };
    // With r max just above 1, a test of r max + Dr alone would mislead: there the tie rounds
    // upwards, yet r has already stuck at 1 on its way. The last two cases end because the
    // smallest floats are evenly spaced and no sum is lost.
    const Case cases[] = {
        {0.5f, 0.125f},
        {0.5f, 0.05f},
        {1, halfGapAboveOne},
        {1, std::nextafter(halfGapAboveOne, 1.0f)},
        {1.5f, halfGapAboveOne},
        {1.5f, std::nextafter(halfGapAboveOne, 1.0f)},
        {slightlyAboveOne, halfGapAboveOne},
        {slightlyAboveOne, std::nextafter(halfGapAboveOne, 0.0f)},
        {maxFloat, halfGapAboveMax},
        {maxFloat, std::nextafter(halfGapAboveMax, maxFloat)},
        {0, std::numeric_limits<float>::denorm_min()},
        {1E-40f, std::numeric_limits<float>::denorm_min()},
    };
    for (const Case& c : cases) {
        const TParameterTexts texts =
            With(RMax, Text(c.rMax).c_str(), With(GridStep, Text(c.gridStep).c_str()));
        SCOPED_TRACE("r max " + texts.RMax + ", Dr " + texts.GridStep);
        TParameters values;
        const bool accepted = !CheckParameters(texts, values);
        EXPECT_EQ(accepted, GridLoopEnds(c.rMax, c.gridStep));
    }
}

// This holds even for an r max of -0.5, where the loop would end at once. With -0.125 and an r max
// of 0, r would only fall and stay within the limit.
TEST(CheckParameters, RefusesGridStepsThatAreNotPositive) {
    for (const char* rMax : {"0.5", "0", "-0.5"}) {
        for (const char* gridStep : {"0", "-0", "-0.125", "1E-50"}) {
            TParameters values;
            EXPECT_EQ(CheckParameters(With(RMax, rMax, With(GridStep, gridStep)), values),
                      GridStepMessage)
                << rMax << " " << gridStep;
        }
    }
}

}  // namespace
