#include "engine/Tables.h"

#include <cstdint>

#include "platform/FloatMath.h"

float SqrtTable[SqrtTableLast + 1];
TTableDirection TableDirections[SqrtTableLast + 1];

namespace {

// 1/1000 and 2/5 rounded once to extended: the same values as the literals 0.001L and 0.4L.
const Extended Thousandth = Extended(1) / Extended(1000);
const Extended ArcSinIndexScale = Extended(100);
const Extended TableEquatorBand = Extended(2) / Extended(5);

// Correctly rounded square roots of correctly rounded products: the same bits everywhere.
void BuildSqrt() {
    for (int i = 0; i <= SqrtTableLast; ++i) {
        SqrtTable[i] = StoreSingle(Sqrt(Extended(i) * Thousandth));
    }
}

void BuildTableDirections() {
    for (int i = 0; i <= SqrtTableLast; ++i) {
        // The extended product truncated, in 0..100.
        const Extended scaled = Extended(SqrtTable[i]) * ArcSinIndexScale;
        float theta = ArcSinTable[static_cast<int>(TruncToUint64(scaled))];
        const bool onEquator = Abs(Extended(theta) - HalfPi) < TableEquatorBand;
        if (onEquator) theta = StoreSingle(HalfPi);
        const int direction = AngleIndex(Extended(theta));
        TableDirections[i] = {SinTable[direction], CosTable[direction], onEquator};
    }
}

}  // namespace

namespace {

constexpr std::uint64_t FullTurnTenths = 3600;

// 2^exponent mod 3600, by repeated squaring: every product stays below 3600^2.
std::uint64_t PowerOfTwoModFullTurn(int exponent) {
    std::uint64_t result = 1;
    std::uint64_t square = 2;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result = result * square % FullTurnTenths;
        square = square * square % FullTurnTenths;
    }
    return result;
}

}  // namespace

// Phases of later frames can leave the 32-bit range. The index is the rounded angle modulo 3600,
// taken exactly in integers instead of with nearbyint and fmod, which cost the tracer most of its
// time at such phases:
// - below 2^62 the angle rounds to a 64-bit integer (to nearest, ties to even, as nearbyint
//   does; a tie below 2^62 cannot round up to 2^63), and an integer's remainder is exact;
// - from 2^62 on, the whole number is m * 2^e with m < 2^64 and e >= 0 (e = 0 below 2^64):
//   (m mod 3600) * (2^e mod 3600) mod 3600 is its remainder.
// The remainder of a negative angle is the mirror of the positive one, as fmod's sign gives.
int AngleIndexOfLargeAngle(Extended tenths) {
    const Extended magnitude = Abs(tenths);
    std::uint64_t remainder;
    if (magnitude < Extended(4611686018427387904.0)) {  // 2^62
        remainder = static_cast<std::uint64_t>(RoundToInt64(magnitude)) % FullTurnTenths;
    } else {
        const Extended whole = RoundToWhole(magnitude);
        int exponent;
        const Extended fraction = Fraction(whole, exponent);  // in [1/2, 1)
        const int shift = exponent > 64 ? exponent - 64 : 0;
        const std::uint64_t significand = TruncToUint64(ScaleBy2(fraction, exponent - shift));
        remainder = significand % FullTurnTenths * PowerOfTwoModFullTurn(shift) % FullTurnTenths;
    }
    if (tenths < Extended(0) && remainder != 0) remainder = FullTurnTenths - remainder;
    return static_cast<int>(remainder);
}

void BuildTables() {
    // Runs before any animation thread exists; afterwards the tables are read without locks and
    // must never be written again.
    static bool built = false;
    if (built) return;
    BuildSqrt();
    BuildTableDirections();
    built = true;
}
