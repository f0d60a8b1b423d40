#pragma once
// Looks ahead along the table path of one field line: for radii the sweep is expected to visit,
// works out at each whether it has a point, whether that point lies on the equatorial plane (so
// that the step shrinks), and the point's four mirrored pixels. The tracer's loop then only
// follows the step and appends the pixels, and the work per radius, independent from one radius
// to the next, runs several radii at a time.
//
// The tracer works in extended precision; this works in double and keeps a result only where
// double arithmetic provably gives the same (see TablePathLookAhead.cpp). Every other radius
// is marked Exact, and the tracer works it out in extended as before.
//
// A TLookAhead is owned by one sweep, on the thread that traces it.

#include <cstdint>

#include "engine/PointLists.h"
#include "platform/Extended.h"

// The constants of one line of one frame that the look-ahead reads.
struct TTablePathLine {
    Extended OmegaT;  // the exact extended product of omega and t
    float K;
    float C;
    float PixelsPerUnit;
    std::int32_t CenterX;
    std::int32_t CenterY;
};

// What a radius gives; Exact: left to the tracer's extended arithmetic.
enum class TRadiusOutcome : std::uint8_t { NoPoint, Point, PointOnEquator, Exact };

constexpr int LookAheadCapacity = 64;

struct TLookAhead {
    // Radii[0..Count) are the radii looked at; Next is the first the tracer has not used.
    float Radii[LookAheadCapacity];
    int Count = 0;
    int Next = 0;
    // Bit i of each mask tells of radius i: m is the extended one (Sure), the radius has a
    // point, the point's offsets are small enough for its pixels to be formed in double, the
    // point lies on the equatorial plane.
    std::uint64_t Sure = 0;
    std::uint64_t HasPoint = 0;
    std::uint64_t SmallOffset = 0;
    std::uint64_t OnEquator = 0;
    // m at each radius that is Sure.
    float M[LookAheadCapacity];
    // The pixels of a point: bank 0 (Right, Below), 1 (Left, Below), 2 (Left, Above),
    // 3 (Right, Above). Only those of points mean anything: the others may be left unwritten.
    std::int32_t Right[LookAheadCapacity];
    std::int32_t Left[LookAheadCapacity];
    std::int32_t Below[LookAheadCapacity];
    std::int32_t Above[LookAheadCapacity];

    bool Holds(float r) const { return Next < Count && Radii[Next] == r; }

    // The radii whose results are to be worked out in extended instead.
    std::uint64_t ExactMask() const { return ~Sure | (HasPoint & ~SmallOffset); }

    TRadiusOutcome Outcome(int i) const {
        const auto bit = [i](std::uint64_t bits) { return (bits >> i & 1) != 0; };
        if (bit(ExactMask())) return TRadiusOutcome::Exact;
        if (!bit(HasPoint)) return TRadiusOutcome::NoPoint;
        return bit(OnEquator) ? TRadiusOutcome::PointOnEquator : TRadiusOutcome::Point;
    }
};

// What the table path finds at radius r in extended precision, as the tracer works out a radius
// left Exact: m, whether there is a point (never Exact) and the point's offsets from the centre
// in pixels, which MirroredPixels turns into its pixels.
struct TExtendedRadius {
    float M;
    TRadiusOutcome Outcome;
    float X;
    float Y;
};
TExtendedRadius LookAtRadiusInExtended(const TTablePathLine& line, float r);

// Fills the masks, m and the pixels for Radii[0..Count), with the fastest way this processor
// offers, and sets Next to 0. Radii that NoPointBetween rules out together are all marked
// NoPoint at once (their m left unwritten); that is tried when the look-ahead's previous radii
// had no point, and the radii must then run from the least to the largest.
void LookAhead(const TTablePathLine& line, TLookAhead& ahead);

// Marks every radius looked at NoPoint (their m left unwritten) and sets Next to 0.
void MarkNoPoint(TLookAhead& ahead);

// True when no radius from r0 to r1 (0 < r0 <= r1) has a point, as the extended arithmetic
// finds: over the table entries those radii's phases can reach, m stays on the side of C that
// keeps C / m out of 0..1. False when that cannot be shown.
bool NoPointBetween(const TTablePathLine& line, float r0, float r1);

// The ways, one by one, for the tests: in plain C++, with AVX2 (only where HasAvx2LookAhead())
// and with AVX-512 (only where HasAvx512LookAhead()).
void LookAheadPortable(const TTablePathLine& line, TLookAhead& ahead);
bool HasAvx2LookAhead();
void LookAheadAvx2(const TTablePathLine& line, TLookAhead& ahead);
bool HasAvx512LookAhead();
void LookAheadAvx512(const TTablePathLine& line, TLookAhead& ahead);
