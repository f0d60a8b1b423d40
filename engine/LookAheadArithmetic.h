#pragma once
// The constants and margins of the look-ahead's double arithmetic, shared by its plain and its
// vector forms; TablePathLookAhead.cpp gives the argument for them.

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/TablePathLookAhead.h"
#include "engine/Tables.h"

namespace look_ahead {

// Tenths of a degree per radian, as the extended phase index scales (1/pi in extended times
// 1800), rounded to double.
constexpr double TenthsPerRadian = 0x1.1e7a9907e593bp+9;
#if VORTELIN_HARDWARE_EXTENDED
static_assert(TenthsPerRadian ==
              static_cast<double>(1.0L / std::numbers::pi_v<long double> * 1800));
#endif
// Beyond this the extended path reduces angles another way; such radii are left to it.
constexpr double LargestTenths = 0x1p31;
constexpr int FullTurn = 3600;

// How close to a midpoint between integers the double tenths may come and still round as the
// extended ones do: TenthsRelativeMargin * |tenths| + TenthsAbsoluteMargin.
constexpr double TenthsRelativeMargin = 0x1p-50;
constexpr double TenthsAbsoluteMargin = 0x1p-40;
inline double TenthsMargin(double tenths) {
    return std::fabs(tenths) * TenthsRelativeMargin + TenthsAbsoluteMargin;
}

// Half the width of the interval around the double m that holds the extended m:
// FieldFactorRelativeMargin * (|quotient| + |sum|).
constexpr double FieldFactorRelativeMargin = 0x1p-50;
inline double FieldFactorMargin(double quotient, double sum) {
    return (std::fabs(quotient) + std::fabs(sum)) * FieldFactorRelativeMargin;
}

// Pixels are formed in double only around centres below 2^20 in magnitude (RoundSmallSum).
inline bool HasSmallCentre(const TTablePathLine& line) {
    return std::abs(line.CenterX) < SmallSumLimit && std::abs(line.CenterY) < SmallSumLimit;
}

}  // namespace look_ahead
