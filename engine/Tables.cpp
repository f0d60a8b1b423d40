#include "engine/Tables.h"

#include <cmath>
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

int AngleIndexOfLargeAngle(long double tenths) {
    // Phases of later frames can leave the 32-bit range; fmod stays exact at any magnitude.
    constexpr long double FullTurn = 3600;
    const long double remainder = std::fmod(std::nearbyint(tenths), FullTurn);
    return static_cast<int>(remainder < 0 ? remainder + FullTurn : remainder);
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
