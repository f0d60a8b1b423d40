#include "engine/Tables.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/FloatMath.h"

float SinTable[SinTableLast + 1];
float CosTable[SinTableLast + 1];
float SqrtTable[SqrtTableLast + 1];
TArcSinTable ArcSinTable;
TTableDirection TableDirections[SqrtTableLast + 1];

namespace {

// Extended constants, multiplied in this order, so that every entry rounds to the same single.
constexpr long double TenthOfDegree = 0.1L;
constexpr long double OneOver180 = 1.0L / 180.0L;
constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double HalfPi = Pi / 2;
constexpr long double ArcSinIndexScale = 100;
constexpr long double TableEquatorBand = 0.4L;

void BuildSinCos() {
    for (int i = 0; i <= SinTableLast; ++i) {
        const long double angle = i * TenthOfDegree * OneOver180 * Pi;
        SinTable[i] = StoreSingle(std::sin(angle));
        CosTable[i] = StoreSingle(std::cos(angle));
    }
}

void BuildArcSin() {
    for (int i = -ArcSinTableLast; i <= ArcSinTableLast; ++i) {
        const long double x = i * 0.01L;
        // atan2 instead of asin: the ends come out as exactly +-pi/2 without dividing by zero.
        ArcSinTable[i] = StoreSingle(std::atan2(x, std::sqrt(1.0L - x * x)));
    }
}

void BuildSqrt() {
    for (int i = 0; i <= SqrtTableLast; ++i) SqrtTable[i] = StoreSingle(std::sqrt(i * 0.001L));
}

void BuildTableDirections() {
    for (int i = 0; i <= SqrtTableLast; ++i) {
        float theta = ArcSinTable[static_cast<int>(SqrtTable[i] * ArcSinIndexScale)];
        const bool onEquator = std::fabs(theta - HalfPi) < TableEquatorBand;
        if (onEquator) theta = StoreSingle(HalfPi);
        const int direction = AngleIndex(theta);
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
// - below 2^62 the angle rounds to a 64-bit integer (llrint: to nearest, ties to even, as
//   nearbyint does; a tie below 2^62 cannot round up to 2^63), and an integer's remainder is
//   exact;
// - from 2^62 on, rint rounds as nearbyint would, and the whole number is m * 2^e with m < 2^64
//   and e >= 0 (e = 0 below 2^64): (m mod 3600) * (2^e mod 3600) mod 3600 is its remainder.
// The remainder of a negative angle is the mirror of the positive one, as fmod's sign gives.
int AngleIndexOfLargeAngle(long double tenths) {
    const long double magnitude = std::fabs(tenths);
    std::uint64_t remainder;
    if (magnitude < 4611686018427387904.0L) {  // 2^62
        remainder = static_cast<std::uint64_t>(std::llrint(magnitude)) % FullTurnTenths;
    } else {
        const long double whole = std::rint(magnitude);
        int exponent;
        const long double fraction = std::frexp(whole, &exponent);  // in [1/2, 1)
        const int shift = exponent > 64 ? exponent - 64 : 0;
        const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, exponent - shift));
        remainder = significand % FullTurnTenths * PowerOfTwoModFullTurn(shift) % FullTurnTenths;
    }
    if (tenths < 0 && remainder != 0) remainder = FullTurnTenths - remainder;
    return static_cast<int>(remainder);
}

void BuildTables() {
    // Runs before any animation thread exists; afterwards the tables are read without locks and
    // must never be written again.
    static bool built = false;
    if (built) return;
    BuildSinCos();
    BuildArcSin();
    BuildSqrt();
    BuildTableDirections();
    built = true;
}
