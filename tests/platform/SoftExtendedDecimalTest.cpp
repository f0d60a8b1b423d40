// The exact powers of ten and decimal digits of the software type against what x86-64's library
// gives the hardware type: every power the number reader uses, and the digits of random values
// across the whole range (subnormals, huge, tiny, exact decimal ties) at many digit counts.

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "platform/SoftExtendedDecimal.h"

namespace {

TEST(SoftExtendedDecimal, DigitsOfKnownValues) {
    const struct {
        TSoftExtended Value;
        int Digits;
        const char* Expected;
        int Exponent;
    } cases[] = {
        {0, 3, "000", 0},
        {1, 1, "1", 0},
        {TSoftExtended(1) / 3, 18, "333333333333333333", -1},
        {0.125, 2, "12", -1},                                     // a tie, to even
        {0.375, 2, "38", -1},                                     // a tie, to even
        {999.5, 3, "100", 3},                                     // the carry adds a digit
        {TSoftExtended::FromBits(0x0000, 1), 5, "36452", -4951},  // the smallest subnormal
        {TSoftExtended::FromBits(0x7FFE, ~std::uint64_t{0}), 5, "11897", 4932},
    };
    for (const auto& c : cases) {
        const TDecimalDigits decimal = SoftDecimalDigits(c.Value, c.Digits);
        EXPECT_EQ(decimal.Digits, c.Expected) << c.Expected;
        EXPECT_EQ(decimal.Exponent, c.Exponent) << c.Expected;
    }
}

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64

long double HardFromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    long double x = 0;
    std::memcpy(&x, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &signAndExponent, 2);
    return x;
}

// glibc's own powl: MinGW-w64's run-time library gives other bits.
#if defined(__GLIBC__)
TEST(SoftExtendedDecimal, EveryPowerOfTenIsGlibcsPowl) {
    int mismatches = 0;
    for (int n = 1; n <= 4000; ++n) {
        volatile long double exponent = n;  // powl at run time, not folded by the compiler
        const long double hard = std::pow(10.0L, exponent);
        const TSoftExtended soft = SoftPowerOfTen(n);
        if (HardFromBits(soft.SignAndExponent(), soft.Significand()) != hard) {
            if (++mismatches <= 5) ADD_FAILURE() << "10^" << n;
        }
    }
    EXPECT_EQ(mismatches, 0);
}
#endif

// std::to_chars's digits of a long double, as the number layer has always formatted.
TDecimalDigits HardDigits(long double magnitude, int digits) {
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, digits - 1);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    TDecimalDigits decimal;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') decimal.Digits.push_back(text[i]);
    }
    decimal.Exponent = std::stoi(text.substr(e + 1));
    return decimal;
}

TEST(SoftExtendedDecimal, DigitsAreThoseOfToChars) {
    std::mt19937_64 random(20);
    int mismatches = 0;
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t r = random();
        std::uint16_t exponent;
        std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        switch (r % 8) {
            case 0:  // anywhere in the range
                exponent = static_cast<std::uint16_t>(1 + (r >> 3) % 0x7FFE);
                break;
            case 1:  // subnormal
                exponent = 0;
                significand = (significand >> (1 + (r >> 3) % 63));
                break;
            case 2:  // the top and bottom of the normal range
                exponent = static_cast<std::uint16_t>((r & 8) ? 0x7FFE - (r >> 4) % 40
                                                              : 1 + (r >> 4) % 40);
                break;
            case 3:
            case 4: {  // an exact decimal with a few binary places: ties at some digit count
                const long double whole = static_cast<long double>(random() >> (r >> 3) % 60);
                const long double value =
                    std::ldexp(whole * 10 + 5, -static_cast<int>((r >> 9) % 8));
                std::memcpy(&significand, &value, 8);
                std::memcpy(&exponent, reinterpret_cast<const char*>(&value) + 8, 2);
                break;
            }
            default:  // the magnitudes the program shows
                exponent = static_cast<std::uint16_t>(16383 - 80 + (r >> 3) % 160);
                break;
        }
        if (significand == 0) continue;
        const int digits = 1 + static_cast<int>((r >> 20) % 24);
        const TSoftExtended soft = TSoftExtended::FromBits(exponent, significand);
        const TDecimalDigits expected = HardDigits(HardFromBits(exponent, significand), digits);
        const TDecimalDigits actual = SoftDecimalDigits(soft, digits);
        if (actual.Digits != expected.Digits || actual.Exponent != expected.Exponent) {
            if (++mismatches <= 5) {
                ADD_FAILURE() << std::hex << exponent << ":" << significand << std::dec << " to "
                              << digits << " digits: " << expected.Digits << "e"
                              << expected.Exponent << ", software " << actual.Digits << "e"
                              << actual.Exponent;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

#endif

}  // namespace
