#include "engine/Tracer.h"

#include <cmath>

#include "engine/Tables.h"
#include "platform/VectorState.h"

namespace {

constexpr float StartRadius = 1e-9f;
constexpr float ZeroFieldReplacement = 1e-10f;  // keeps C / m finite where m vanishes
constexpr float TablePathThreshold = 1;
constexpr long double SqrtIndexScale = 1000;
constexpr long double EquatorStepShrink = 0.999L;
constexpr float ArcTanEquatorBand = 0.5f;

// Working values are kept in single precision. A quotient or product beyond the single range
// becomes the infinity of a plain conversion instead of an error: a tracer must never fail on a
// frame, and the infinity leads to the limit case (no point, a vertical or a horizontal one).
float ToSingle(long double value) {
    return static_cast<float>(value);
}

// m(r, t) = sin(wt - kr) / r + k cos(wt - kr), with the phase's sine and cosine from the tables.
// omegaT is the exact extended product of the frame's omega and t.
float FieldFactor(long double omegaT, float k, float r) {
    const int phase = AngleIndex(omegaT - static_cast<long double>(k) * r);
    const float m = ToSingle(SinTable[phase] / static_cast<long double>(r) +
                             static_cast<long double>(k) * CosTable[phase]);
    return m == 0 ? ZeroFieldReplacement : m;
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

// The step is halved once as r passes each quarter of RMax; a jump over a whole quarter skips
// that quarter's halving.
class TStepHalving {
  public:
    explicit TStepHalving(float rMax)
        : FQuarter(rMax / 4.0L), FHalf(rMax / 2.0L), FThreeQuarters(3.0L * rMax / 4.0L) {}

    void Apply(float r, float& step) {
        // Every halving needs r past the first quarter (the sweep runs only for RMax > 0, where
        // the quarters are in order); most iterations end here.
        if (!(r > FQuarter) || !(FFirst || FSecond || FThird)) return;
        if (FQuarter < r && r < FHalf && FFirst) {
            FFirst = false;
        } else if (FHalf < r && r < FThreeQuarters && FSecond) {
            FSecond = false;
        } else if (r > FThreeQuarters && FThird) {
            FThird = false;
        } else {
            return;
        }
        step = ToSingle(step / 2.0L);
    }

  private:
    long double FQuarter;
    long double FHalf;
    long double FThreeQuarters;
    bool FFirst = true;
    bool FSecond = true;
    bool FThird = true;
};

// |C| >= 1: sin^2(theta) = C / m, with the square root and the arcsine read from the tables.
void TraceTablePath(const TRunGeometry& geometry, const TQuadrantSet& lists, float omega, float t,
                    float k, float c) {
    float r = StartRadius;
    float step = geometry.RadialStep;
    TStepHalving halving(geometry.RMax);
    const long double omegaT = static_cast<long double>(omega) * t;
    while (r <= geometry.RMax) {
        const float m = FieldFactor(omegaT, k, r);
        const float q = c / m;
        const bool hasPoint = q >= 0 && q <= 1;
        if (hasPoint) {
            // q * 1000 is exact in double as it is in extended; 0 <= q <= 1 keeps the index in
            // range, and the conversion to int discards the fraction.
            const TTableDirection& direction =
                TableDirections[static_cast<int>(q * static_cast<double>(SqrtIndexScale))];
            // Points close to the equatorial plane are drawn on it; the finer step keeps the
            // line from running along the plane in coarse jumps.
            if (direction.OnEquator) step = ToSingle(step * EquatorStepShrink);
            const float rho = geometry.PixelsPerUnit * r;
            AddMirroredPoints(lists, geometry.CenterX, geometry.CenterY, rho * direction.Sin,
                              rho * direction.Cos);
        }
        if (!MoveOn(lists, r, step, hasPoint)) return;
        halving.Apply(r, step);
        if (IsFull(*lists.Bank[0])) return;
    }
}

// |C| < 1: tan^2(alpha) = m / C - 1 for the elevation alpha above the equatorial plane, at full
// precision; the step stays fixed.
void TraceArcTanPath(const TRunGeometry& geometry, const TQuadrantSet& lists, float omega, float t,
                     float k, float c) {
    float r = StartRadius;
    const float step = geometry.RadialStep;
    const long double omegaT = static_cast<long double>(omega) * t;
    while (r <= geometry.RMax) {
        const float m = FieldFactor(omegaT, k, r);
        const float v = ToSingle(m / static_cast<long double>(c) - 1);
        const bool hasPoint = v >= 0;
        if (hasPoint) {
            float alpha = ToSingle(std::atan(std::sqrt(static_cast<long double>(v))));
            const float rho = geometry.PixelsPerUnit * r;
            if (alpha < ArcTanEquatorBand) alpha = 0;
            const int direction = AngleIndex(alpha);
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

void TraceFieldLine(TPointList& bank0, TPointList& bank1, TPointList& bank2, TPointList& bank3,
                    float omega, float t, float k, float c) {
    TraceFieldLine(CurrentRunGeometry(), bank0, bank1, bank2, bank3, omega, t, k, c);
}
