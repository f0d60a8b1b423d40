#include "engine/Tracer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/ArcTanDirection.h"
#include "engine/EvenMoves.h"
#include "engine/FieldFactor.h"
#include "engine/TablePathLookAhead.h"
#include "engine/Tables.h"
#include "platform/VectorState.h"

namespace {

constexpr float StartRadius = 1e-9f;
constexpr float TablePathThreshold = 1;
// 999/1000 rounded once to extended: the value of the literal 0.999L.
const Extended EquatorStepShrink = Extended(999) / Extended(1000);

// Working values are kept in single precision. A quotient or product beyond the single range
// becomes the infinity of a plain conversion instead of an error: a tracer must never fail on a
// frame, and the infinity leads to the limit case (no point, a vertical or a horizontal one).
float ToSingle(Extended value) {
    return ToFloat(value);
}

// Products, sums and quotients of two singles are formed here in single arithmetic. That is
// exactly the extended operation rounded to single: extended carries 64 bits, more than the
// 2 x 24 + 2 that make rounding twice (to extended, then to single) the same as rounding once.

// r := r + step, in single precision. Once the step is below the resolution of r, r no longer
// moves; if that radius has no point, no later iteration could change anything, so the sweep
// ends there instead of spinning forever. (The table path's shrinking step reaches this near the
// tip of a loop; a radius with a point keeps repeating it until the list is full.)
enum class TAdvance { Moved, Stuck, StuckOnPoint };

TAdvance Advance(float& r, float step, bool placedPoint) {
    const float next = r + step;
    if (next == r) return placedPoint ? TAdvance::StuckOnPoint : TAdvance::Stuck;
    r = next;
    return TAdvance::Moved;
}

// r has stopped moving at a radius with a point. Every later iteration sees the same r, so the
// same m, q and direction, and appends the same point again (the step only shrinks, so r stays
// put, and with r fixed at most one halving remains, which shrinks it further): the lists are
// filled to capacity with their last point at once, as those iterations would.
void RepeatLastPoint(const TQuadrantSet& lists) {
    for (TPointList* list : lists.Bank) list->FillWithLastPoint();
}

// Moves r on; false when the sweep is over because r can no longer move.
bool MoveOn(const TQuadrantSet& lists, float& r, float step, bool placedPoint) {
    switch (Advance(r, step, placedPoint)) {
        case TAdvance::Moved:
            return true;
        case TAdvance::StuckOnPoint:
            RepeatLastPoint(lists);
            return false;
        case TAdvance::Stuck:
            break;
    }
    return false;
}

bool IsFull(const TPointList& list) {
    return list.Count >= PointListCapacity;
}

// The largest single at most `value`: for a single r, r > value exactly when r > this.
float LargestSingleAtMost(Extended value) {
    const float single = ToSingle(value);
    return Extended(single) > value ? std::nextafter(single, -std::numeric_limits<float>::infinity())
                          : single;
}

// The step is halved once as r passes each quarter of RMax; a jump over a whole quarter skips
// that quarter's halving.
class TStepHalving {
  public:
    explicit TStepHalving(float rMax)
        : FQuarter(Extended(rMax) / Extended(4)), FHalf(Extended(rMax) / Extended(2)),
          FThreeQuarters(Extended(3) * Extended(rMax) / Extended(4)),
          FCalmUpTo(FirstDueAbove()) {}

    void Apply(float r, float& step) {
        // Most iterations end here, in single arithmetic.
        if (r <= FCalmUpTo) return;
        // Every halving needs r past the first quarter (the sweep runs only for RMax > 0, where
        // the quarters are in order).
        const Extended radius = Extended(r);
        if (!(radius > FQuarter) || !(FFirst || FSecond || FThird)) return;
        if (FQuarter < radius && radius < FHalf && FFirst) {
            FFirst = false;
        } else if (FHalf < radius && radius < FThreeQuarters && FSecond) {
            FSecond = false;
        } else if (radius > FThreeQuarters && FThird) {
            FThird = false;
        } else {
            return;
        }
        step = ToSingle(Extended(step) / Extended(2));
        FCalmUpTo = FirstDueAbove();
    }

    // Apply changes nothing for a radius at most this.
    float CalmUpTo() const { return FCalmUpTo; }

  private:
    // No halving is due at or below this radius: the next needs r past the quarter whose flag
    // is the first still set (the conditions above, with the quarters in order).
    float FirstDueAbove() const {
        if (FFirst) return LargestSingleAtMost(FQuarter);
        if (FSecond) return LargestSingleAtMost(FHalf);
        if (FThird) return LargestSingleAtMost(FThreeQuarters);
        return std::numeric_limits<float>::infinity();
    }

    Extended FQuarter;
    Extended FHalf;
    Extended FThreeQuarters;
    bool FFirst = true;
    bool FSecond = true;
    bool FThird = true;
    float FCalmUpTo;
};

// The step on a point near the equatorial plane: finer, so that the line does not run along the
// plane in coarse jumps.
float ShrunkOnEquator(float step) {
    return ToSingle(Extended(step) * EquatorStepShrink);
}

// Where a table-path sweep stands: the radius it is at, the step it moves on by and which
// halvings are behind it.
struct TSweepState {
    float R;
    float Step;
    TStepHalving Halving;
};

// The radii a table-path sweep visits from `state` on, as guessed: each point shrinks the step
// when `Shrinking` and none does otherwise (points on the plane come in runs). Last is where the
// sweep stands at the last of them if the guess holds up to there.
struct TGuess {
    bool Shrinking = false;
    TSweepState Last;
};

// How many even moves a stretch passed over at once may span.
constexpr int LongStretchMoves = 512;

// After radii without a point, a stretch of even moves from the sweep's radius that
// NoPointBetween rules out is looked at as two radii, its first and its last, and the sweep
// moves to the last: the moves between place no point and change nothing else (below the next
// halving the step stays, and an even move always moves r). False, changing nothing, when
// there is no such stretch longer than a look-ahead.
bool PassOverStretch(const TTablePathLine& line, TLookAhead& ahead, TSweepState& state,
                     float rMax) {
    if (ahead.HasPoint != 0) return false;
    float reached;
    const float last = std::min(rMax, state.Halving.CalmUpTo());
    if (EvenMoveCount(state.R, state.Step, last, LongStretchMoves, reached) <= LookAheadCapacity ||
        !NoPointBetween(line, state.R, reached))
        return false;
    ahead.Radii[0] = state.R;
    ahead.Radii[1] = reached;
    ahead.Count = 2;
    MarkNoPoint(ahead);
    state.R = reached;
    return true;
}

// Fills `ahead` with up to `count` radii guessed from `state` and looks at them.
TGuess LookAheadFrom(const TTablePathLine& line, TLookAhead& ahead, int count, TSweepState state,
                     bool shrinking, float rMax) {
    if (!shrinking && PassOverStretch(line, ahead, state, rMax)) return {false, state};
    // r and the step are kept in locals: each radius follows from the one before, and a
    // round trip through memory would lengthen that chain.
    float r = state.R;
    float step = state.Step;
    int n = 0;
    ahead.Radii[n++] = r;
    while (n < count) {
        // Below the next halving a step that does not shrink moves r evenly.
        if (!shrinking) {
            const float last = std::min(rMax, state.Halving.CalmUpTo());
            if (const int moves = EvenMoves(r, step, last, ahead.Radii + n, count - n)) {
                n += moves;
                r = ahead.Radii[n - 1];
                continue;
            }
        }
        float next = r;
        float nextStep = shrinking ? ShrunkOnEquator(step) : step;
        if (Advance(next, nextStep, false) != TAdvance::Moved || !(next <= rMax)) break;
        state.Halving.Apply(next, nextStep);
        r = next;
        step = nextStep;
        ahead.Radii[n++] = r;
    }
    state.R = r;
    state.Step = step;
    ahead.Count = n;
    LookAhead(line, ahead);
    return {shrinking, state};
}

// How many radii to look ahead: more while the guesses hold, few after one failed.
class TLookAheadLength {
  public:
    int Next(const TLookAhead& ahead) {
        FLength = ahead.Next >= ahead.Count ? std::min(2 * FLength, LookAheadCapacity) : Shortest;
        return FLength;
    }

  private:
    static constexpr int Shortest = 8;
    int FLength = Shortest;
};

// Appends the points of the radii from Next up to the last one looked at, and moves Next to
// that last one, when every one of them went as guessed and the lists have room for them all:
// then the sweep's moves between them were the guess's own. False, appending nothing, otherwise.
bool AppendGuessedRun(const TQuadrantSet& lists, TLookAhead& ahead, bool shrinking) {
    const int first = ahead.Next;
    const int last = ahead.Count - 1;
    if (first >= last) return false;
    const std::uint64_t run = (~std::uint64_t{0} >> (64 - (last - first))) << first;
    const std::uint64_t onPlane = ahead.HasPoint & ahead.OnEquator;
    // Shrinking, each radius must have a point on the plane; otherwise none may.
    const std::uint64_t unguessed = ahead.ExactMask() | (shrinking ? ~onPlane : onPlane);
    if (unguessed & run) return false;
    std::uint64_t points = ahead.HasPoint & run;
    const int count = std::popcount(points);
    for (const TPointList* list : lists.Bank) {
        if (list->Count + count >= PointListCapacity) return false;
    }
    // One pointer per bank, kept in registers.
    TPoint* bank0 = lists.Bank[0]->Points + lists.Bank[0]->Count;
    TPoint* bank1 = lists.Bank[1]->Points + lists.Bank[1]->Count;
    TPoint* bank2 = lists.Bank[2]->Points + lists.Bank[2]->Count;
    TPoint* bank3 = lists.Bank[3]->Points + lists.Bank[3]->Count;
    while (points != 0) {
        const int i = std::countr_zero(points);
#if defined(__SSE2__)
        // Four radii in a row with points, as most are along a line: their pixels are paired
        // as MirroredPoints pairs them, four points to a bank at a time.
        if ((points >> i & 0xF) == 0xF) {
            const auto four = [i](const std::int32_t* pixels) {
                return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
            };
            const __m128i right = four(ahead.Right), left = four(ahead.Left);
            const __m128i below = four(ahead.Below), above = four(ahead.Above);
            static_assert(sizeof(TPoint) == 2 * sizeof(std::int32_t));
            const auto store = [](TPoint*& bank, __m128i x, __m128i y) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(bank), _mm_unpacklo_epi32(x, y));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(bank + 2), _mm_unpackhi_epi32(x, y));
                bank += 4;
            };
            store(bank0, right, below);
            store(bank1, left, below);
            store(bank2, left, above);
            store(bank3, right, above);
            points &= ~(std::uint64_t{0xF} << i);
            continue;
        }
#endif
        const std::array<TPoint, BankCount> mirrored =
            MirroredPoints({ahead.Right[i], ahead.Left[i], ahead.Below[i], ahead.Above[i]});
        *bank0++ = mirrored[0];
        *bank1++ = mirrored[1];
        *bank2++ = mirrored[2];
        *bank3++ = mirrored[3];
        points &= points - 1;
    }
    for (TPointList* list : lists.Bank) list->Count += count;
    ahead.Next = last;
    return true;
}

// |C| >= 1: sin^2(theta) = C / m, with the square root and the arcsine read from the tables.
// What each radius gives comes from the look-ahead; radii it leaves to extended precision are
// worked out here.
void TraceTablePath(const TRunGeometry& geometry, const TQuadrantSet& lists, float omega, float t,
                    float k, float c) {
    TSweepState sweep{StartRadius, geometry.RadialStep, TStepHalving(geometry.RMax)};
    float& r = sweep.R;
    float& step = sweep.Step;
    const Extended omegaT = Extended(omega) * Extended(t);
    const TTablePathLine line{omegaT, k, c, geometry.PixelsPerUnit, geometry.CenterX,
                              geometry.CenterY};
    TLookAhead ahead;
    TLookAheadLength length;
    bool shrank = false;
    while (r <= geometry.RMax) {
        if (!ahead.Holds(r)) {
            const TGuess guess =
                LookAheadFrom(line, ahead, length.Next(ahead), sweep, shrank, geometry.RMax);
            if (AppendGuessedRun(lists, ahead, guess.Shrinking)) sweep = guess.Last;
        }
        const int at = ahead.Next++;
        bool hasPoint = false;
        shrank = false;
        switch (ahead.Outcome(at)) {
            case TRadiusOutcome::NoPoint:
                break;
            case TRadiusOutcome::PointOnEquator:
                step = ShrunkOnEquator(step);
                shrank = true;
                [[fallthrough]];
            case TRadiusOutcome::Point:
                hasPoint = true;
                AppendMirroredPoints(lists, {ahead.Right[at], ahead.Left[at], ahead.Below[at],
                                             ahead.Above[at]});
                break;
            case TRadiusOutcome::Exact: {
                const TExtendedRadius extended = LookAtRadiusInExtended(line, r);
                hasPoint = extended.Outcome != TRadiusOutcome::NoPoint;
                if (!hasPoint) break;
                if (extended.Outcome == TRadiusOutcome::PointOnEquator) {
                    step = ShrunkOnEquator(step);
                    shrank = true;
                }
                AddMirroredPoints(lists, geometry.CenterX, geometry.CenterY, extended.X,
                                  extended.Y);
                break;
            }
        }
        if (!MoveOn(lists, r, step, hasPoint)) return;
        sweep.Halving.Apply(r, step);
        if (IsFull(*lists.Bank[0])) return;
    }
}

// |C| < 1: tan^2(alpha) = m / C - 1 for the elevation alpha above the equatorial plane, at full
// precision; the step stays fixed.
void TraceArcTanPath(const TRunGeometry& geometry, const TQuadrantSet& lists, float omega, float t,
                     float k, float c) {
    float r = StartRadius;
    const float step = geometry.RadialStep;
    const Extended omegaT = Extended(omega) * Extended(t);
    while (r <= geometry.RMax) {
        const float m = FieldFactor(omegaT, k, r);
        const float v = ToSingle(Extended(m) / Extended(c) - Extended(1));
        const bool hasPoint = v >= 0;
        if (hasPoint) {
            const float rho = geometry.PixelsPerUnit * r;
            const int direction = ArcTanDirection(v);
            AddMirroredPoints(lists, geometry.CenterX, geometry.CenterY, rho * CosTable[direction],
                              rho * SinTable[direction]);
        }
        if (!MoveOn(lists, r, step, hasPoint)) return;
        if (IsFull(*lists.Bank[0])) return;
    }
}

}  // namespace

void TraceFieldLine(const TRunGeometry& geometry, TPointList& bank0, TPointList& bank1,
                    TPointList& bank2, TPointList& bank3, float omega, float t, float k, float c) {
    // The thread may come from drawing with AVX code (the renderer's workers draw between frames).
    CleanUpperVectorState();
    const TQuadrantSet lists{{&bank0, &bank1, &bank2, &bank3}};
    for (TPointList* list : lists.Bank) list->Clear();
    if (c == 0) return;  // also -0: the line of a zero constant is empty
    if (std::fabs(c) >= TablePathThreshold) {
        TraceTablePath(geometry, lists, omega, t, k, c);
    } else {
        TraceArcTanPath(geometry, lists, omega, t, k, c);
    }
}
