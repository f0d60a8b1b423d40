#include "engine/TablePathLookAhead.h"

#include <cmath>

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

void LookAhead(const TTablePathLine& line, TLookAhead& ahead) {
    using TWay = void (*)(const TTablePathLine&, TLookAhead&);
    static const TWay fastest = HasAvx512LookAhead() ? LookAheadAvx512
                                : HasAvx2LookAhead()  ? LookAheadAvx2
                                                      : LookAheadPortable;
    fastest(line, ahead);
}
