#pragma once
// The frame of the look-ahead's vector forms: each takes the radii in whole groups of its
// vector's lanes and runs four steps over all of them, one step after another.
//
// The vector forms are built on x86-64 with GCC or Clang, not on Windows, where GCC cannot keep
// the stack aligned for vector values that spill; elsewhere they are the plain form.

#include <cstdint>

#include "engine/LookAheadArithmetic.h"
#include "engine/TablePathLookAhead.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(_WIN32)
#define VORTELIN_LOOK_AHEAD_VECTORS 1
#else
#define VORTELIN_LOOK_AHEAD_VECTORS 0
#endif

// What one step hands on to the next besides the look-ahead itself: each radius's phase and
// direction table indices.
struct TLookAheadLanes {
    std::int32_t Phase[LookAheadCapacity];
    std::int32_t Direction[LookAheadCapacity];
};

// One step over the first `count` radii.
using TLookAheadStep = void (*)(const TTablePathLine& line, TLookAhead& ahead, int count,
                                TLookAheadLanes& lanes);

// Phase indices, field factors, directions and pixels, in that order, `Lanes` radii at a time;
// around a centre too large for double pixels, the plain form instead.
template <int Lanes>
void LookAheadInSteps(const TTablePathLine& line, TLookAhead& ahead, TLookAheadStep phaseIndices,
                      TLookAheadStep fieldFactors, TLookAheadStep directions,
                      TLookAheadStep pixels) {
    static_assert(LookAheadCapacity % Lanes == 0);
    if (!look_ahead::HasSmallCentre(line)) return LookAheadPortable(line, ahead);
    // The radii after Count repeat the last, so that a partial group reads defined ones.
    const int padded = (ahead.Count + Lanes - 1) / Lanes * Lanes;
    for (int i = ahead.Count; i < padded; ++i) ahead.Radii[i] = ahead.Radii[ahead.Count - 1];
    ahead.Sure = ahead.HasPoint = ahead.SmallOffset = ahead.OnEquator = 0;
    TLookAheadLanes lanes;
    for (const TLookAheadStep step : {phaseIndices, fieldFactors, directions, pixels})
        step(line, ahead, padded, lanes);
    ahead.Next = 0;
}
