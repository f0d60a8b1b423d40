#include "engine/TablePathLookAhead.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/FieldFactor.h"
#include "engine/LookAheadArithmetic.h"
#include "engine/LookAheadSteps.h"
#include "engine/Tables.h"

// Why double arithmetic may stand in for extended here.
//
// The phase index. In extended, tenths E = RN64(RN64(RN64(RN64(a - b) * P) * 180) * 10), with
// a = omega * t and b = k * r both exact (48-bit products) and P = OneOverPi; the index is E
// rounded to an integer. Let X = (a - b) * P * 1800 be the exact real. Four roundings to 64 bits
// put E within 4.01 * 2^-64 * |X| of X. In double, tenths = RN53(RN53(a - b) * T) with a and b
// exact in double too and T = RN53(RN64(P * 1800)), within (2^-53 + 2^-64) of P * 1800
// relatively: tenths lies within 3.01 * 2^-53 * |X| of X. So E and tenths differ by less than
// 2^-50 * |tenths| (plus a margin of 2^-40 that covers the roundings in forming the test
// below); when tenths is farther than that from the midpoint between two integers, every value
// between E and tenths rounds to the same integer, ties-to-even never deciding. Below 2^31 in
// magnitude the extended path reduces that integer modulo 3600, as done here.
//
// m. In extended, M = RN64(RN64(s / r) + k * c) with s and c table entries (singles) and k * c
// exact; m = RN24(M). Let Y = s / r + k * c. Then |M - Y| <= 2^-63.9 * (|s / r| + |Y|). In
// double, sum = RN53(RN53(s / r) + k * c) has |sum - Y| <= 2^-52.9 * (|s / r| + |Y|). Both lie
// within 2^-52 * (|quotient| + |sum|) of each other, quotient = RN53(s / r); the bound taken,
// 2^-50 times that, leaves room for rounding sum - bound and sum + bound. Rounding to single is
// monotonic, so when both ends of [sum - bound, sum + bound] round to the same single, M rounds
// to it too. (Two zeros of opposite sign compare equal; m = 0 is replaced whatever its sign.)
//
// The rest is single arithmetic, and the same operations as the tracer's: C / m, the index
// q * 1000 truncated, rho = PixelsPerUnit * r and its products with the direction's sine and
// cosine, and the pixels Round(centre +- offset), which RoundSmallSum forms in double exactly
// when the offsets are below 2^20 in magnitude.

namespace {

// The phase's table index of radius r, or -1 where double arithmetic cannot be sure of it.
int PhaseIndex(double omegaT, double k, double r) {
    const double tenths = (omegaT - k * r) * look_ahead::TenthsPerRadian;
    if (!(std::fabs(tenths) < look_ahead::LargestTenths)) return -1;
    const double whole = std::rint(tenths);
    if (!(std::fabs(tenths - whole) < 0.5 - look_ahead::TenthsMargin(tenths))) return -1;
    // 64 bits: tenths just below 2^31 round to 2^31.
    const int index = static_cast<int>(static_cast<long long>(whole) % look_ahead::FullTurn);
    return index < 0 ? index + look_ahead::FullTurn : index;
}

// m at radius r, or 0 where double arithmetic cannot be sure of it (m itself is never 0).
float FieldFactorInDouble(double omegaT, double k, float r) {
    const int phase = PhaseIndex(omegaT, k, r);
    if (phase < 0) return 0;
    const double quotient = SinTable[phase] / static_cast<double>(r);
    const double sum = quotient + k * CosTable[phase];
    const double bound = look_ahead::FieldFactorMargin(quotient, sum);
    const float low = static_cast<float>(sum - bound);
    if (low != static_cast<float>(sum + bound)) return 0;
    return low == 0 ? ZeroFieldReplacement : low;
}

// What the table path finds at radius r from m, in the tracer's single arithmetic.
TExtendedRadius RadiusWithFieldFactor(const TTablePathLine& line, float r, float m) {
    const float q = line.C / m;
    if (!(q >= 0 && q <= 1)) return {m, TRadiusOutcome::NoPoint, 0, 0};
    const TTableDirection& direction = TableDirections[TableDirectionIndex(q)];
    const float rho = line.PixelsPerUnit * r;
    return {m, direction.OnEquator ? TRadiusOutcome::PointOnEquator : TRadiusOutcome::Point,
            rho * direction.Sin, rho * direction.Cos};
}

// Works out radius i of `ahead`, around a centre below 2^20 in magnitude.
void LookAtRadius(const TTablePathLine& line, double omegaT, TLookAhead& ahead, int i) {
    const float r = ahead.Radii[i];
    const std::uint64_t bit = std::uint64_t{1} << i;
    // The tracer copies every radius's pixels and counts only those of points.
    ahead.Right[i] = ahead.Left[i] = ahead.Below[i] = ahead.Above[i] = 0;
    const float m = FieldFactorInDouble(omegaT, line.K, r);
    if (m == 0) return;
    ahead.Sure |= bit;
    ahead.M[i] = m;
    const TExtendedRadius found = RadiusWithFieldFactor(line, r, m);
    if (found.Outcome == TRadiusOutcome::NoPoint) return;
    ahead.HasPoint |= bit;
    if (found.Outcome == TRadiusOutcome::PointOnEquator) ahead.OnEquator |= bit;
    // Then MirroredPixels forms the pixels in double, as the vector form does.
    if (!(std::fabs(found.X) < SmallSumLimit && std::fabs(found.Y) < SmallSumLimit)) return;
    ahead.SmallOffset |= bit;
    const TMirroredPixels pixels = MirroredPixels(line.CenterX, line.CenterY, found.X, found.Y);
    ahead.Right[i] = pixels.Right;
    ahead.Left[i] = pixels.Left;
    ahead.Below[i] = pixels.Below;
    ahead.Above[i] = pixels.Above;
}

}  // namespace

TExtendedRadius LookAtRadiusInExtended(const TTablePathLine& line, float r) {
    return RadiusWithFieldFactor(line, r, FieldFactor(line.OmegaT, line.K, r));
}

void LookAheadPortable(const TTablePathLine& line, TLookAhead& ahead) {
    ahead.Sure = ahead.HasPoint = ahead.SmallOffset = ahead.OnEquator = 0;
    if (look_ahead::HasSmallCentre(line)) {
        const double omegaT = ToDouble(line.OmegaT);
        for (int i = 0; i < ahead.Count; ++i) LookAtRadius(line, omegaT, ahead, i);
    }
    ahead.Next = 0;
}

#if !VORTELIN_LOOK_AHEAD_VECTORS
// Without the vector forms, each is the plain one.
bool HasAvx2LookAhead() {
    return false;
}

bool HasAvx512LookAhead() {
    return false;
}

void LookAheadAvx2(const TTablePathLine& line, TLookAhead& ahead) {
    LookAheadPortable(line, ahead);
}

void LookAheadAvx512(const TTablePathLine& line, TLookAhead& ahead) {
    LookAheadPortable(line, ahead);
}
#endif

// Radii without a point. Along a line most of them lie in stretches where m has the wrong sign
// or too small a size for C; ruling a stretch out at once spares looking at each radius.
//
// The extended tenths of the phase are monotonic in r (each rounding is, and k * r is exact),
// so between r0 and r1 the table index runs through the integers between those of the ends,
// modulo a full turn; each end's lies within TenthsMargin of its double tenths. Over those
// entries s and c have their least and largest values, and s / r its extremes at r0 or r1, which
// bounds Y = s / r + k * c. The extended M lies within 2^-63.9 * (|s / r| + |Y|) of Y, and the
// double bounds within 2^-52 of theirs: a slack of 2^-40 of those sizes covers both. Then, for
// C >= 1 (the table path's), when every M is below C * (1 - 2^-20) and finite, m = RN24(M) is
// below C * (1 - 2^-21): a positive m gives q = RN24(C / m) > 1, a negative one q < 0, a zero
// one the replacement and q > 1; C <= -1 the same, mirrored. An infinite m would give q = -0,
// which counts as a point, so every M must be finite.
bool NoPointBetween(const TTablePathLine& line, float r0, float r1) {
    const double c = line.C;
    if (!(std::fabs(c) >= 1) || !(r0 > 0) || !(r0 <= r1)) return false;
    const double k = line.K;
    const double omegaT = ToDouble(line.OmegaT);
    const double tenths0 = (omegaT - k * r0) * look_ahead::TenthsPerRadian;
    const double tenths1 = (omegaT - k * r1) * look_ahead::TenthsPerRadian;
    const double margin =
        look_ahead::TenthsMargin(std::max(std::fabs(tenths0), std::fabs(tenths1)));
    const double lowest = std::floor(std::min(tenths0, tenths1) - margin);
    const double highest = std::ceil(std::max(tenths0, tenths1) + margin);
    // Beyond 2^31 the extended path reduces angles another way; past a quarter turn the bounds
    // grow too wide to rule out anything.
    constexpr int LongestStretch = look_ahead::FullTurn / 4;
    if (!(std::fabs(lowest) < look_ahead::LargestTenths - 1 &&
          std::fabs(highest) < look_ahead::LargestTenths - 1 && highest - lowest < LongestStretch))
        return false;
    int first = static_cast<int>(static_cast<long long>(lowest) % look_ahead::FullTurn);
    if (first < 0) first += look_ahead::FullTurn;
    const int span = static_cast<int>(highest - lowest);
    const int last = (first + span) % look_ahead::FullTurn;
    // The tables rise and fall only between the quarter turns: their extremes over the entries
    // lie at the two ends and at the quarter turns between them.
    float sLow = std::min(SinTable[first], SinTable[last]),
          sHigh = std::max(SinTable[first], SinTable[last]);
    float cLow = std::min(CosTable[first], CosTable[last]),
          cHigh = std::max(CosTable[first], CosTable[last]);
    for (int quarter = 0; quarter < look_ahead::FullTurn; quarter += look_ahead::FullTurn / 4) {
        const int offset = (quarter - first + look_ahead::FullTurn) % look_ahead::FullTurn;
        if (offset > span) continue;
        sLow = std::min(sLow, SinTable[quarter]);
        sHigh = std::max(sHigh, SinTable[quarter]);
        cLow = std::min(cLow, CosTable[quarter]);
        cHigh = std::max(cHigh, CosTable[quarter]);
    }
    const double quotientLow =
        std::min(sLow / static_cast<double>(r0), sLow / static_cast<double>(r1));
    const double quotientHigh =
        std::max(sHigh / static_cast<double>(r0), sHigh / static_cast<double>(r1));
    const double yLow = quotientLow + (k >= 0 ? k * cLow : k * cHigh);
    const double yHigh = quotientHigh + (k >= 0 ? k * cHigh : k * cLow);
    const double slack = (std::max(std::fabs(quotientLow), std::fabs(quotientHigh)) +
                          std::max(std::fabs(yLow), std::fabs(yHigh))) *
                         0x1p-40;
    const double mLow = yLow - slack;
    const double mHigh = yHigh + slack;
    constexpr double Finite = 0x1p126;  // far below the single range's end
    if (!(mLow > -Finite && mHigh < Finite)) return false;
    const double limit = c * (1 - 0x1p-20);
    return c > 0 ? mHigh < limit : mLow > limit;
}

void MarkNoPoint(TLookAhead& ahead) {
    ahead.Sure = ~std::uint64_t{0};
    ahead.HasPoint = ahead.SmallOffset = ahead.OnEquator = 0;
    ahead.Next = 0;
}

void LookAhead(const TTablePathLine& line, TLookAhead& ahead) {
    // Stretches with points are long too: after one, trying to rule out the next costs more
    // than it spares.
    const bool afterNoPoint = ahead.HasPoint == 0;
    if (afterNoPoint && ahead.Count > 0 &&
        NoPointBetween(line, ahead.Radii[0], ahead.Radii[ahead.Count - 1])) {
        MarkNoPoint(ahead);
        return;
    }
    using TWay = void (*)(const TTablePathLine&, TLookAhead&);
    static const TWay fastest = HasAvx512LookAhead() ? LookAheadAvx512
                                : HasAvx2LookAhead()  ? LookAheadAvx2
                                                      : LookAheadPortable;
    fastest(line, ahead);
}
