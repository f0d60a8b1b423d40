// The software extended type on its own, on every processor: results whose x87 bits are known
// (written down from the hardware), and the mixed expressions callers write with long double.
// The identity with the hardware itself is SoftExtendedIdentityTest's, on x86.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "platform/SoftExtended.h"

namespace {

constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

constexpr bool HasBits(TSoftExtended x, std::uint16_t signAndExponent, std::uint64_t significand) {
    return x.SignAndExponent() == signAndExponent && x.Significand() == significand;
}

// Evaluated by the compiler, as long double arithmetic can be.
static_assert(HasBits(TSoftExtended(1), 0x3FFF, IntegerBit));
static_assert(HasBits(TSoftExtended(1) / 3, 0x3FFD, 0xAAAAAAAAAAAAAAAB));
static_assert(HasBits(TSoftExtended(-2.5f), 0xC000, 0xA000000000000000));
static_assert(ToDouble(TSoftExtended(0.1)) == 0.1);

// Written as the callers write long double: literals and other arithmetic types mix in.
template <typename TExtended>
TExtended Mixed(TExtended x, float f, double d, int i, long long l, unsigned u, std::size_t z) {
    TExtended y = x * f + 1 - d / i * l + u * x + z;
    y += 2;
    y *= 0.5;
    return 2 * -y - (x < 0 ? x : 1 == x ? 3 : y);
}

TEST(SoftExtended, MixedExpressionsFollowLongDoubleConversions) {
    // Exact with these operands in any format at least as wide as double.
    EXPECT_EQ(ToDouble(Mixed<TSoftExtended>(2, 1.5f, 3.0, 2, 4, 1, 6)),
              static_cast<double>(Mixed<long double>(2, 1.5f, 3.0, 2, 4, 1, 6)));
    EXPECT_EQ(ToDouble(Mixed<TSoftExtended>(-7, 0.25f, -1.0, 8, 3, 5, 2)),
              static_cast<double>(Mixed<long double>(-7, 0.25f, -1.0, 8, 3, 5, 2)));
}

struct TKnown {
    const char* Name;
    TSoftExtended Result;
    std::uint16_t SignAndExponent;
    std::uint64_t Significand;
};

TEST(SoftExtended, KnownResultsOfTheHardware) {
    const TSoftExtended largest = TSoftExtended::FromBits(0x7FFE, ~std::uint64_t{0});
    const TSoftExtended smallest = TSoftExtended::FromBits(0x0000, 1);
    const TSoftExtended positiveZero = 0;
    const TSoftExtended negativeZero = -positiveZero;
    const TKnown cases[] = {
        {"sqrt(2)", Sqrt(2), 0x3FFF, 0xB504F333F9DE6484},
        {"0.1 widened, times 3", TSoftExtended(0.1) * 3, 0x3FFD, 0x9999999999999C00},
        {"largest * 2 overflows", largest * 2, 0x7FFF, IntegerBit},
        {"largest + half an ulp overflows", largest + largest / ScaleBy2(1, 64), 0x7FFF,
         IntegerBit},
        {"smallest / 2 ties to zero", smallest / 2, 0x0000, 0},
        {"smallest * 1.5 ties to even", smallest * 1.5, 0x0000, 2},
        {"-0 + +0", negativeZero + positiveZero, 0x0000, 0},
        {"-0 + -0", negativeZero + negativeZero, 0x8000, 0},
        {"x - x", TSoftExtended(0.1) - TSoftExtended(0.1), 0x0000, 0},
        {"-1 / 0", TSoftExtended(-1) / positiveZero, 0xFFFF, IntegerBit},
        {"sqrt(-0)", Sqrt(negativeZero), 0x8000, 0},
        {"round(2.5)", RoundToWhole(2.5), 0x4000, IntegerBit},
        {"round(-0.5)", RoundToWhole(-0.5), 0x8000, 0},
        {"trunc(-2.75)", TruncToWhole(-2.75), 0xC000, IntegerBit},
    };
    for (const TKnown& known : cases) {
        EXPECT_TRUE(HasBits(known.Result, known.SignAndExponent, known.Significand))
            << known.Name << ": " << std::hex << known.Result.SignAndExponent() << ":"
            << known.Result.Significand();
    }
}

TEST(SoftExtended, InvalidOperationsGiveNaNThatComparesUnordered) {
    const TSoftExtended zero = 0;
    const TSoftExtended infinity = TSoftExtended(1) / zero;
    const TSoftExtended invalid[] = {zero / zero, infinity - infinity, zero * infinity, Sqrt(-1),
                                     infinity / infinity};
    for (const TSoftExtended nan : invalid) {
        EXPECT_TRUE(IsNaN(nan));
        EXPECT_FALSE(nan == nan);
        EXPECT_TRUE(nan != nan);
        EXPECT_FALSE(nan < 1 || nan > 1 || nan <= 1 || nan >= 1);
        EXPECT_TRUE(IsNaN(nan + 1));
    }
    EXPECT_TRUE(TSoftExtended(-0.0) == zero);
    EXPECT_FALSE(TSoftExtended(-0.0) < zero);
}

TEST(SoftExtended, NarrowingRoundsOnceAndOverflowsToInfinity) {
    EXPECT_EQ(ToFloat(TSoftExtended(1) / 3), 1.0f / 3);
    EXPECT_EQ(ToDouble(TSoftExtended(1) / 3), 1.0 / 3);
    EXPECT_EQ(ToFloat(ScaleBy2(1, 128)), __builtin_inff());
    EXPECT_EQ(ToDouble(ScaleBy2(-1, 1024)), -__builtin_inf());
    // Half the smallest subnormal single ties to zero; a little more rounds up to it.
    EXPECT_EQ(ToFloat(ScaleBy2(1, -150)), 0.0f);
    EXPECT_EQ(ToFloat(ScaleBy2(TSoftExtended(1) + ScaleBy2(1, -60), -150)), 0x1p-149f);
    EXPECT_EQ(RoundToInt64(ScaleBy2(-1, 62) - 0.5), -(1LL << 62));
    EXPECT_EQ(TruncToUint64(ScaleBy2(1, 64) - 1), ~std::uint64_t{0});
}

}  // namespace
