// Every operation of the software extended type against the x87 on random operand pairs from a
// fixed seed, with the values where implementations differ mixed in: zeros, subnormals, the range's
// edges, ties, cancellation, integers, singles and doubles. Results are compared bit for bit
// (NaN only as NaN). VORTELIN_SOFT_EXTENDED_PAIRS sets the pairs per operation for a longer run.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "platform/SoftExtended.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64

namespace {

// The 80 bits of an extended value, the common form in which both types are compared. Equality is
// by bits, so +0 and -0 differ, and so do two NaNs with different payloads.
struct TBits {
    std::uint16_t SignExponent;
    std::uint64_t Significand;
    bool operator==(const TBits&) const = default;
};

// The x87 format keeps the significand in the first 8 bytes and the sign and exponent in the next
// 2. The rest of a long double is padding, which may hold anything, so whole objects must not be
// compared with memcmp.
TBits BitsOf(long double x) {
    TBits bits{};
    std::memcpy(&bits.Significand, &x, 8);
    std::memcpy(&bits.SignExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return bits;
}

// The inverse of BitsOf. The bits must be an encoding the x87 accepts: with a nonzero exponent
// field the integer bit has to be set, a rule TOperands keeps for what it draws.
long double HardFromBits(TBits bits) {
    long double x = 0;
    std::memcpy(&x, &bits.Significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &bits.SignExponent, 2);
    return x;
}

TSoftExtended SoftFromBits(TBits bits) {
    return TSoftExtended::FromBits(bits.SignExponent, bits.Significand);
}

// The overload for the software type lets a result of either kind be handed to TMismatches::Check
// in the same form.
TBits BitsOf(TSoftExtended x) {
    return {x.SignAndExponent(), x.Significand()};
}

// The shift drops the integer bit, which infinity also has set. 7FFF:8000000000000000 leaves 0 and
// is infinity; 7FFF:C000000000000000 leaves a nonzero fraction and is NaN.
bool IsNaNBits(TBits bits) {
    return (bits.SignExponent & 0x7FFF) == 0x7FFF && (bits.Significand << 1) != 0;
}

// Sign and exponent, then significand, so 1 prints as 3fff:8000000000000000.
std::string Hex(TBits bits) {
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.SignExponent,
                  static_cast<unsigned long long>(bits.Significand));
    return text;
}

// Read as a decimal count; without the variable each comparison loop runs a million times.
std::uint64_t PairsPerOperation() {
    const char* count = std::getenv("VORTELIN_SOFT_EXTENDED_PAIRS");
    return count != nullptr ? std::strtoull(count, nullptr, 10) : 1000000;
}

// The leading bit of the significand, which this format stores instead of implying. It is set in
// normal values, infinities and NaNs, and clear in zeros and subnormals.
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

// Operands drawn from a mix of classes, each pair sometimes made related (close values,
// exponents that put the result at an edge of the range).
class TOperands {
  public:
    explicit TOperands(std::uint64_t seed) : FRandom(seed) {}

    // Picks one of sixteen equally likely classes; the default takes six of them. The sign is
    // drawn first even for classes that bring their own.
    TBits One() {
        const std::uint16_t sign = (FRandom() & 1) ? 0x8000 : 0;
        switch (FRandom() % 16) {
            case 0:
                return Special();
            case 1:  // subnormal
                // The random shift spreads the leading bit over all positions, so tiny subnormals
                // come up as well as large ones. Clearing the integer bit keeps the value
                // subnormal.
                return {sign, (FRandom() >> (FRandom() % 64)) & ~IntegerBit};
            case 2:  // the bottom of the normal range
                return {static_cast<std::uint16_t>(sign | (1 + FRandom() % 80)),
                        FRandom() | IntegerBit};
            case 3:  // the top
                return {static_cast<std::uint16_t>(sign | (0x7FFE - FRandom() % 80)),
                        FRandom() | IntegerBit};
            case 4: {  // an integer
                // Drawing the width first makes small integers as frequent as large ones: a width
                // of 3 leaves a magnitude from 0 to 7.
                const int bits = 1 + static_cast<int>(FRandom() % 64);
                const long long value =
                    static_cast<long long>(FRandom() >> (64 - bits)) * ((FRandom() & 1) ? 1 : -1);
                return BitsOf(static_cast<long double>(value));
            }
            case 5: {  // a double, any bits
                // Raw bits include the double's own subnormals, infinities and NaNs. Widening
                // leaves the low 11 bits of the significand clear.
                const std::uint64_t raw = FRandom();
                double d;
                std::memcpy(&d, &raw, 8);
                return BitsOf(static_cast<long double>(d));
            }
            case 6: {  // a float
                const std::uint32_t raw = static_cast<std::uint32_t>(FRandom());
                float f;
                std::memcpy(&f, &raw, 4);
                return BitsOf(static_cast<long double>(f));
            }
            case 7:
            case 8:  // few significant bits: exact results and ties
                return {Exponent(sign), FewBits()};
            case 9:  // all ones or a lone integer bit with a few ones low
                // Shifts of 0 and 1 both give all ones, because the integer bit is put back; a
                // shift of 2 leaves bit 62 clear.
                return {Exponent(sign), (FRandom() & 1)
                                            ? IntegerBit | ~std::uint64_t{0} >> (FRandom() % 3)
                                            : IntegerBit | (FRandom() % 8)};
            default:
                return {Exponent(sign), FRandom() | IntegerBit};
        }
    }

    // A pair, often related: close to each other, or with exponents whose sum or difference
    // lands a product or quotient at the edges of the range.
    std::pair<TBits, TBits> Pair() {
        const TBits a = One();
        const unsigned kind = FRandom() % 8;
        // Three kinds in eight give a related pair. An infinity or NaN has no meaningful exponent
        // to relate to, so it gets an independent partner.
        if (kind >= 3 || (a.SignExponent & 0x7FFF) == 0x7FFF) return {a, One()};
        const int ea = a.SignExponent & 0x7FFF;
        int eb = ea;
        // From -70 to 69, a little more than the 64 bits of a significand, so one operand can fall
        // wholly below the last bit of the other.
        const int jitter = static_cast<int>(FRandom() % 140) - 70;
        switch (kind) {
            case 0:  // close: cancellation, distances around 64 and 65
                eb = ea + jitter;
                break;
            case 1:  // product at the top or the bottom
                // A product's exponent field is about ea + eb - 16383. For ea = 20000 the upper
                // choice is 29150, which gives 32767, just past the largest finite exponent. For
                // ea = 10000 the lower choice is 6383, which gives 0, where subnormals begin.
                eb = ((FRandom() & 1) ? 0x7FFF + 16383 - ea : 16383 - ea) + jitter;
                break;
            default:  // quotient at the top or the bottom
                // A quotient's field is about ea - eb + 16383. For ea = 20000 the first choice is
                // 3616, giving 32767; for ea = 10000 the second is 26383, giving 0. With the
                // operands swapped the same choices give -1 and 32766, so b / a lands at the edges
                // too.
                eb = ((FRandom() & 1) ? ea + 16383 - 0x7FFF : ea + 16383) + jitter;
                break;
        }
        TBits b;
        // Clamped to 0..0x7FFE, so that b stays finite however far the sums above overshoot.
        b.SignExponent =
            static_cast<std::uint16_t>(((FRandom() & 1) ? 0x8000 : 0) | (eb < 0        ? 0
                                                                         : eb > 0x7FFE ? 0x7FFE
                                                                                       : eb));
        // At most 4 units away from a's significand, so subtracting values with equal exponents
        // cancels nearly every bit, or all of them at 0. Wrapping round is harmless, as the
        // integer bit is set afresh below.
        const std::uint64_t nudge = FRandom() % 5;
        switch (FRandom() % 3) {
            case 0:
                b.Significand = a.Significand + nudge;
                break;
            case 1:
                b.Significand = a.Significand - nudge;
                break;
            default:
                b.Significand = FewBits();
                break;
        }
        // Restores the link between exponent and integer bit, which the nudge, FewBits or the
        // clamp to 0 may have broken.
        if ((b.SignExponent & 0x7FFF) == 0) {
            b.Significand &= ~IntegerBit;
        } else {
            b.Significand |= IntegerBit;
        }
        return {a, b};
    }

    // Raw draws for tests that need integers or powers; they advance the same generator as the
    // operands.
    std::uint64_t Next() { return FRandom(); }

  private:
    // Exact boundary values that random bits would practically never hit. The whole numbers near
    // 2^63 matter to the integer conversions: -2^63 fits a signed 64-bit integer and 2^63 does
    // not.
    TBits Special() {
        static constexpr TBits values[] = {
            {0x0000, 0},                                   // +0
            {0x8000, 0},                                   // -0
            {0x7FFF, IntegerBit},                          // +inf
            {0xFFFF, IntegerBit},                          // -inf
            {0x7FFF, IntegerBit | (IntegerBit >> 1)},      // NaN
            {0xFFFF, IntegerBit | (IntegerBit >> 1) | 5},  // NaN with a payload
            {0x7FFE, ~std::uint64_t{0}},                   // largest
            {0xFFFE, ~std::uint64_t{0}},
            {0x0001, IntegerBit},  // smallest normal
            {0x8001, IntegerBit},
            {0x0000, 1},  // smallest subnormal
            {0x8000, 1},
            {0x0000, ~IntegerBit},                     // largest subnormal
            {0x3FFF, IntegerBit},                      // 1
            {0xBFFF, IntegerBit},                      // -1
            {0x3FFE, IntegerBit},                      // 1/2
            {0x4000, IntegerBit | (IntegerBit >> 1)},  // 3
            {0x403E, IntegerBit},                      // 2^63
            {0xC03E, IntegerBit},                      // -2^63
            {0x403D, ~std::uint64_t{0}},               // 2^63 - 1
            {0x3FC0, IntegerBit},                      // 2^-63
        };
        return values[FRandom() % std::size(values)];
    }

    // A quarter of the draws cover the whole normal range; the rest stay within 2^-100 to 2^99.
    // Were all spread over the full range, most independent pairs would be so far apart that a sum
    // is just its larger operand.
    std::uint16_t Exponent(std::uint16_t sign) {
        const std::uint64_t r = FRandom();
        const int exponent = (r & 3) == 0 ? 1 + static_cast<int>((r >> 2) % 0x7FFE)
                                          : 16383 + static_cast<int>((r >> 2) % 200) - 100;
        return static_cast<std::uint16_t>(sign | exponent);
    }

    // An odd number of exactly 1 to 40 bits, moved up so that its top bit is the integer bit:
    // width 3 with random bits 000 becomes 101, then A000000000000000. The product of two such
    // numbers is exact up to 64 bits, and at 65 bits its last bit is a 1, which makes a tie.
    std::uint64_t FewBits() {
        const int bits = 1 + static_cast<int>(FRandom() % 40);
        return ((FRandom() >> (64 - bits)) | 1 | (std::uint64_t{1} << (bits - 1))) << (64 - bits);
    }

    // The only state. Each draw moves it on, so adding or removing one anywhere changes all later
    // operands of that seed.
    std::mt19937_64 FRandom;
};

// Counts and reports the first few mismatches of one operation.
class TMismatches {
  public:
    // Keeps the pointer, not a copy, so the name must outlive the object; callers pass string
    // literals.
    explicit TMismatches(const char* operation) : FOperation(operation) {}
    // The total is judged when the object goes out of scope, so a loop needs no check of its own
    // after it.
    ~TMismatches() { EXPECT_EQ(FCount, 0u) << FOperation << ": " << FCount << " mismatches"; }
    // `operands` gives the operands' text, made only for a mismatch.
    template <typename TText>
    void Check(TBits hard, TBits soft, TText operands) {
        // Any NaN matches any other, whatever its sign or payload; zeros of different sign do not
        // match.
        if (hard == soft || (IsNaNBits(hard) && IsNaNBits(soft))) [[likely]] {
            return;
        }
        // Counting goes on after the fifth report, so the destructor still gives the full number
        // without flooding the log.
        if (FCount++ < 5) {
            ADD_FAILURE() << FOperation << "(" << operands() << "): hardware " << Hex(hard)
                          << ", software " << Hex(soft);
        }
    }
    // For results that are plain numbers. It compares with ==, so +0 equals -0 here, and a pair of
    // NaNs must be filtered out by the caller.
    template <typename T, typename TText>
    void CheckValue(T hard, T soft, TText operands) {
        if (hard == soft) [[likely]] {
            return;
        }
        if (FCount++ < 5) {
            ADD_FAILURE() << FOperation << "(" << operands() << "): hardware " << hard
                          << ", software " << soft;
        }
    }

  private:
    const char* FOperation;
    std::uint64_t FCount = 0;
};

using THardBinary = long double (*)(long double, long double);
using TSoftBinary = TSoftExtended (*)(TSoftExtended, TSoftExtended);

// volatile keeps the hardware operation at run time, on the x87.
void CompareBinary(const char* name, THardBinary hard, TSoftBinary soft, std::uint64_t seed) {
    TOperands operands(seed);
    TMismatches mismatches(name);
    const std::uint64_t pairs = PairsPerOperation();
    for (std::uint64_t i = 0; i < pairs; ++i) {
        const auto [a, b] = operands.Pair();
        // Pair builds b from a, so every second pair is turned round to put the derived operand on
        // the left as well. This matters for subtraction and division, where order changes the
        // result.
        const bool swap = (i & 1) != 0;
        const TBits x = swap ? b : a;
        const TBits y = swap ? a : b;
        const TBits expected = BitsOf(hard(HardFromBits(x), HardFromBits(y)));
        const TBits actual = BitsOf(soft(SoftFromBits(x), SoftFromBits(y)));
        mismatches.Check(expected, actual, [&] { return Hex(x) + ", " + Hex(y); });
    }
}

// The lambdas capture nothing, which lets them convert to the function pointers CompareBinary
// takes. Each operation has its own seed, so operations do not share one operand sequence.
TEST(SoftExtendedIdentity, Add) {
    CompareBinary(
        "add", [](long double a, long double b) -> long double { return a + b; },
        [](TSoftExtended a, TSoftExtended b) { return a + b; }, 1);
}

TEST(SoftExtendedIdentity, Subtract) {
    CompareBinary(
        "subtract", [](long double a, long double b) -> long double { return a - b; },
        [](TSoftExtended a, TSoftExtended b) { return a - b; }, 2);
}

TEST(SoftExtendedIdentity, Multiply) {
    CompareBinary(
        "multiply", [](long double a, long double b) -> long double { return a * b; },
        [](TSoftExtended a, TSoftExtended b) { return a * b; }, 3);
}

TEST(SoftExtendedIdentity, Divide) {
    CompareBinary(
        "divide", [](long double a, long double b) -> long double { return a / b; },
        [](TSoftExtended a, TSoftExtended b) { return a / b; }, 4);
}

TEST(SoftExtendedIdentity, Compare) {
    TOperands operands(5);
    TMismatches mismatches("compare");
    const std::uint64_t pairs = PairsPerOperation();
    for (std::uint64_t i = 0; i < pairs; ++i) {
        // Plain variables, not a structured binding: the message's lambda captures them.
        const std::pair<TBits, TBits> pair = operands.Pair();
        const TBits a = pair.first;
        TBits b = pair.second;
        if ((i & 3) == 0) b = a;  // equal operands, and -0 against +0 below
        // Of every eight pairs, number 0 has equal operands, number 4 has b as a with its sign
        // flipped, and the other six are as drawn. This line must come after the one above, which
        // also matches number 4. A NaN paired with itself must still compare unequal.
        if ((i & 7) == 4) b = {static_cast<std::uint16_t>(a.SignExponent ^ 0x8000), a.Significand};
        const long double ha = HardFromBits(a), hb = HardFromBits(b);
        const TSoftExtended sa = SoftFromBits(a), sb = SoftFromBits(b);
        // Packs the six answers into one number, so a single check covers them all. Less gives 1 +
        // 2 + 32 = 35, equal 2 + 8 + 16 = 26, greater 4 + 8 + 32 = 44, and an operand that is NaN
        // gives 32, as only != holds.
        const unsigned hard = (ha < hb) | (ha <= hb) << 1 | (ha > hb) << 2 | (ha >= hb) << 3 |
                              (ha == hb) << 4 | (ha != hb) << 5;
        const unsigned soft = (sa < sb) | (sa <= sb) << 1 | (sa > sb) << 2 | (sa >= sb) << 3 |
                              (sa == sb) << 4 | (sa != sb) << 5;
        mismatches.CheckValue(hard, soft, [&] { return Hex(a) + ", " + Hex(b); });
    }
}

template <typename THard, typename TSoft>
void CompareUnary(const char* name, THard hard, TSoft soft, std::uint64_t seed) {
    TOperands operands(seed);
    TMismatches mismatches(name);
    const std::uint64_t count = PairsPerOperation();
    for (std::uint64_t i = 0; i < count; ++i) {
        const TBits x = operands.One();
        const auto expected = hard(HardFromBits(x));
        const auto actual = soft(SoftFromBits(x));
        // The type tested includes const because expected is declared const auto; without it the
        // bitwise branch would never be chosen. Extended results are compared by bits, integers,
        // floats and doubles by value.
        if constexpr (std::is_same_v<decltype(expected), const long double>) {
            mismatches.Check(BitsOf(expected), BitsOf(actual), [&] { return Hex(x); });
        } else {
            // A value differs from itself only when it is NaN, so this skips pairs where both
            // sides are NaN. If just one is, CheckValue sees them as unequal and counts a
            // mismatch.
            if (!(expected != expected && actual != actual)) {
                mismatches.CheckValue(expected, actual, [&] { return Hex(x); });
            }
        }
    }
}

// About half the operands are negative, and both sides must then give NaN, except that the root of
// -0 is -0, sign included.
TEST(SoftExtendedIdentity, SquareRoot) {
    CompareUnary(
        "sqrt", [](long double x) { return std::sqrt(x); }, [](TSoftExtended x) { return Sqrt(x); },
        6);
}

TEST(SoftExtendedIdentity, RoundAndTruncateToWhole) {
    CompareUnary(
        "nearbyint", [](long double x) { return std::nearbyint(x); },
        [](TSoftExtended x) { return RoundToWhole(x); }, 7);
    CompareUnary(
        "trunc", [](long double x) { return std::trunc(x); },
        [](TSoftExtended x) { return TruncToWhole(x); }, 8);
}

TEST(SoftExtendedIdentity, ToIntegers) {
    // llrint everywhere, its out-of-range answer included; the unsigned cast only in range.
    CompareUnary(
        "llrint", [](long double x) { return std::llrint(x); },
        [](TSoftExtended x) { return RoundToInt64(x); }, 9);
    // Casting a negative whole value, a NaN or anything from 2^64 up is undefined in C++, so both
    // sides answer 0 there. NaN fails x >= 0 and needs no test of its own.
    CompareUnary(
        "uint64",
        [](long double x) { return x >= 0 && x < 0x1p64L ? static_cast<std::uint64_t>(x) : 0; },
        [](TSoftExtended x) { return x >= 0 && x < TSoftExtended(0x1p64) ? TruncToUint64(x) : 0; },
        10);
}

TEST(SoftExtendedIdentity, ToSingleAndDouble) {
    CompareUnary(
        "float", [](long double x) { return static_cast<float>(x); },
        [](TSoftExtended x) { return ToFloat(x); }, 11);
    CompareUnary(
        "double", [](long double x) { return static_cast<double>(x); },
        [](TSoftExtended x) { return ToDouble(x); }, 12);
}

// For 3 the parts are 0.75 and 2. They are compared in two runs because CompareUnary takes one
// result per operand. The C standard leaves the exponent of an infinity or NaN unspecified, so
// there the software is held to what the library in use stores.
TEST(SoftExtendedIdentity, FractionAndScale) {
    CompareUnary(
        "frexp exponent",
        [](long double x) {
            int exponent = 0;
            std::frexp(x, &exponent);
            return exponent;
        },
        [](TSoftExtended x) {
            int exponent = 0;
            Fraction(x, exponent);
            return exponent;
        },
        13);
    CompareUnary(
        "frexp fraction",
        [](long double x) {
            int exponent = 0;
            return std::frexp(x, &exponent);
        },
        [](TSoftExtended x) {
            int exponent = 0;
            return Fraction(x, exponent);
        },
        14);
    // Scaling needs an integer beside the operand, which CompareUnary cannot supply, so the loop
    // is written out.
    TOperands operands(15);
    TMismatches mismatches("ldexp");
    const std::uint64_t count = PairsPerOperation();
    for (std::uint64_t i = 0; i < count; ++i) {
        const TBits x = operands.One();
        const std::uint64_t r = operands.Next();
        // Odd draws give small powers, -69 to 69; even ones give -35000 to 34999. The finite range
        // spans about 32830 powers of two, so the extremes can take the smallest subnormal to
        // infinity or the largest value to zero.
        const int power =
            (r & 1) ? static_cast<int>(r % 140) - 70 : static_cast<int>((r >> 1) % 70000) - 35000;
        mismatches.Check(BitsOf(std::ldexp(HardFromBits(x), power)),
                         BitsOf(ScaleBy2(SoftFromBits(x), power)),
                         [&] { return Hex(x) + ", " + std::to_string(power); });
    }
}

TEST(SoftExtendedIdentity, FromIntegersSinglesAndDoubles) {
    TOperands operands(16);
    TMismatches mismatches("conversion");
    const std::uint64_t count = PairsPerOperation();
    for (std::uint64_t i = 0; i < count; ++i) {
        // The random shift varies the magnitude; for the signed value it is arithmetic and keeps
        // the sign.
        const std::uint64_t r = operands.Next() >> (operands.Next() % 64);
        const long long s = static_cast<long long>(operands.Next()) >> (operands.Next() % 64);
        // The same bits reread as a double. Once r has been shifted by 12 or more, the sign and
        // exponent fields are empty, so d is a subnormal or zero.
        double d;
        std::memcpy(&d, &r, 8);
        float f;
        const std::uint32_t r32 = static_cast<std::uint32_t>(r);
        std::memcpy(&f, &r32, 4);
        // Shows r and s only: d, f and the int are made from their bits, so a failing case can be
        // rebuilt from these two.
        const auto text = [&] { return std::to_string(r) + ", " + std::to_string(s); };
        mismatches.Check(BitsOf(static_cast<long double>(r)), BitsOf(TSoftExtended(r)), text);
        mismatches.Check(BitsOf(static_cast<long double>(s)), BitsOf(TSoftExtended(s)), text);
        mismatches.Check(BitsOf(static_cast<long double>(static_cast<int>(s))),
                         BitsOf(TSoftExtended(static_cast<int>(s))), text);
        mismatches.Check(BitsOf(static_cast<long double>(d)), BitsOf(TSoftExtended(d)), text);
        mismatches.Check(BitsOf(static_cast<long double>(f)), BitsOf(TSoftExtended(f)), text);
    }
}

}  // namespace

#endif
