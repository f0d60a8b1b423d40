#include "engine/Tables.h"

#include <cmath>
#include <numbers>

#include "platform/FloatMath.h"

float SinTable[SinTableLast + 1];
float CosTable[SinTableLast + 1];
float SqrtTable[SqrtTableLast + 1];
TArcSinTable ArcSinTable;

namespace {

// Extended constants, multiplied in this order, so that every entry rounds to the same single.
constexpr long double TenthOfDegree = 0.1L;
constexpr long double OneOver180 = 1.0L / 180.0L;
constexpr long double Pi = std::numbers::pi_v<long double>;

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

}  // namespace

void BuildTables() {
    // Runs before any animation thread exists; afterwards the tables are read without locks and
    // must never be written again.
    static bool built = false;
    if (built) return;
    BuildSinCos();
    BuildArcSin();
    BuildSqrt();
    built = true;
}
