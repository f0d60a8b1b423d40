// The tracer's inner loop as first written, kept verbatim beside the optimised one but for the
// choice of rounding.
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/ArcTanDirection.h"
#include "engine/Tables.h"
#include "platform/ExtendedConstants.h"
#include "platform/FloatError.h"
#include "yardstick/Unoptimised.h"

namespace unoptimised {

namespace {

// nearbyint as first written, which saves and restores the floating-point environment; or the
// plain rint, which rounds the same way (to nearest, ties to even) without that cost. The
// software type has no environment to save: both are its one rounding.
template <TRounding Rounding>
Extended RoundWhole(Extended value) {
#if VORTELIN_HARDWARE_EXTENDED
    if constexpr (Rounding == TRounding::Plain) return std::rint(value);
#endif
    return RoundToWhole(value);
}

// As first written: the whole number, checked, then converted. Plain: llrint rounds and converts
// at once; a value beyond 64 bits (or NaN) gives the lowest 64-bit integer, out of range as well.
template <TRounding Rounding>
std::int32_t RoundToInt32(Extended value) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    if constexpr (Rounding == TRounding::AsFirstWritten) {
        const Extended whole = RoundWhole<Rounding>(value);
        if (!(whole >= Extended(lowest) && whole <= Extended(highest)))
            throw EFloatError(TFloatFault::InvalidOperation);
        return static_cast<std::int32_t>(RoundToInt64(whole));
    } else {
        // The values that round into the 32-bit range (NaN fails too), then one rounding.
        if (!(value >= Extended(-2147483648.5) && value < Extended(2147483647.5)))
            throw EFloatError(TFloatFault::InvalidOperation);
        return static_cast<std::int32_t>(RoundToInt64(value));
    }
}

constexpr int MirrorX[BankCount] = {1, -1, -1, 1};
constexpr int MirrorY[BankCount] = {1, 1, -1, -1};

template <TRounding Rounding>
void AddMirroredPoints(const TQuadrantSet& lists, float x, float y) {
    for (int bank = 0; bank < BankCount; ++bank) {
        TPointList& list = *lists.Bank[bank];
        if (list.Count >= PointListCapacity) return;
        const TPoint point{
            RoundToInt32<Rounding>(Extended(CenterX) + Extended(MirrorX[bank]) * Extended(x)),
            RoundToInt32<Rounding>(Extended(CenterY) + Extended(MirrorY[bank]) * Extended(y))};
        list.Points[list.Count] = point;
        ++list.Count;
    }
}

constexpr int FullTurn = 3600;  // tenths of a degree

constexpr float StartRadius = 1e-9f;
constexpr float ZeroFieldReplacement = 1e-10f;  // keeps C / m finite where m vanishes
constexpr float TablePathThreshold = 1;
const Extended SqrtIndexScale = Extended(1000);
const Extended ArcSinIndexScale = Extended(100);
// 2/5 and 999/1000 rounded once to extended: the values of the literals 0.4L and 0.999L.
const Extended TableEquatorBand = Extended(2) / Extended(5);
const Extended EquatorStepShrink = Extended(999) / Extended(1000);
constexpr float ArcTanEquatorBand = 0.5f;

template <TRounding Rounding>
int AngleIndex(Extended radians) {
    const Extended tenths = radians * OneOverPi * Extended(180) * Extended(10);
    const Extended int32Range = Extended(2147483648.0);
    if (Abs(tenths) < int32Range) {
        // Rounds to nearest, ties to even, like every rounding of the program.
        const long long index = RoundToInt64(tenths) % FullTurn;
        return static_cast<int>(index < 0 ? index + FullTurn : index);
    }
#if VORTELIN_HARDWARE_EXTENDED
    // Phases of later frames can leave the 32-bit range; fmod stays exact at any magnitude.
    const long double remainder = std::fmod(RoundWhole<Rounding>(tenths), FullTurn);
    return static_cast<int>(remainder < 0 ? remainder + FullTurn : remainder);
#else
    // The software type has no fmod; the engine's reduction is exact in integers instead.
    return AngleIndexOfLargeAngle(tenths);
#endif
}

// Working values are kept in single precision. A quotient or product beyond the single range
// becomes the infinity of a plain conversion instead of an error: a tracer must never fail on a
// frame, and the infinity leads to the limit case (no point, a vertical or a horizontal one).
float ToSingle(Extended value) {
    return ToFloat(value);
}

// m(r, t) = sin(wt - kr) / r + k cos(wt - kr), with the phase's sine and cosine from the tables.
template <TRounding Rounding>
float FieldFactor(float omega, float t, float k, float r) {
    const int phase = AngleIndex<Rounding>(Extended(omega) * Extended(t) - Extended(k) * Extended(r));
    const float m = ToSingle(Extended(SinTable[phase]) / Extended(r) +
                             Extended(k) * Extended(CosTable[phase]));
    return m == 0 ? ZeroFieldReplacement : m;
}

// rho times a table entry, kept in single precision.
float Offset(float rho, float tableEntry) {
    return ToSingle(Extended(rho) * Extended(tableEntry));
}

// r := r + step, in single precision. Once the step is below the resolution of r, r no longer
// moves; if that radius has no point, no later iteration could change anything, so the sweep
// ends there instead of spinning forever. (The table path's shrinking step reaches this near the
// tip of a loop; a radius with a point keeps repeating it until the list is full.)
bool Advance(float& r, float step, bool placedPoint) {
    const float next = ToSingle(Extended(r) + Extended(step));
    if (next == r && !placedPoint) return false;
    r = next;
    return true;
}

bool IsFull(const TPointList& list) {
    return list.Count >= PointListCapacity;
}

// The step is halved once as r passes each quarter of RMax; a jump over a whole quarter skips
// that quarter's halving.
class TStepHalving {
  public:
    explicit TStepHalving(float rMax)
        : FQuarter(Extended(rMax) / Extended(4)), FHalf(Extended(rMax) / Extended(2)),
          FThreeQuarters(Extended(3) * Extended(rMax) / Extended(4)) {}

    void Apply(float r, float& step) {
        const Extended radius = Extended(r);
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
    }

  private:
    Extended FQuarter;
    Extended FHalf;
    Extended FThreeQuarters;
    bool FFirst = true;
    bool FSecond = true;
    bool FThird = true;
};

// |C| >= 1: sin^2(theta) = C / m, with the square root and the arcsine read from the tables.
template <TRounding Rounding>
void TraceTablePath(const TQuadrantSet& lists, float omega, float t, float k, float c) {
    float r = StartRadius;
    float step = RadialStep;
    TStepHalving halving(RMax);
    while (r <= RMax) {
        const float m = FieldFactor<Rounding>(omega, t, k, r);
        const float q = ToSingle(Extended(c) / Extended(m));
        const bool hasPoint = q >= 0 && q <= 1;
        if (hasPoint) {
            // 0 <= q <= 1 and the roots lie in 0..1: both indices are in range, and the
            // conversion to int discards the fraction.
            const int sqrtIndex =
                static_cast<int>(TruncToUint64(Extended(q) * SqrtIndexScale));
            float theta = ArcSinTable[static_cast<int>(
                TruncToUint64(Extended(SqrtTable[sqrtIndex]) * ArcSinIndexScale))];
            const float rho = ToSingle(Extended(PixelsPerUnit) * Extended(r));
            if (Abs(Extended(theta) - HalfPi) < TableEquatorBand) {
                // Points close to the equatorial plane are drawn on it; the finer step keeps
                // the line from running along the plane in coarse jumps.
                theta = ToSingle(HalfPi);
                step = ToSingle(Extended(step) * EquatorStepShrink);
            }
            const int direction = AngleIndex<Rounding>(Extended(theta));
            AddMirroredPoints<Rounding>(lists, Offset(rho, SinTable[direction]),
                                        Offset(rho, CosTable[direction]));
        }
        if (!Advance(r, step, hasPoint)) return;
        halving.Apply(r, step);
        if (IsFull(*lists.Bank[0])) return;
    }
}

// |C| < 1: tan^2(alpha) = m / C - 1 for the elevation alpha above the equatorial plane, at full
// precision; the step stays fixed.
template <TRounding Rounding>
void TraceArcTanPath(const TQuadrantSet& lists, float omega, float t, float k, float c) {
    float r = StartRadius;
    const float step = RadialStep;
    while (r <= RMax) {
        const float m = FieldFactor<Rounding>(omega, t, k, r);
        const float v = ToSingle(Extended(m) / Extended(c) - Extended(1));
        const bool hasPoint = v >= 0;
        if (hasPoint) {
            const float rho = ToSingle(Extended(PixelsPerUnit) * Extended(r));
#if VORTELIN_HARDWARE_EXTENDED
            float alpha = ToSingle(std::atan(std::sqrt(static_cast<long double>(v))));
            if (alpha < ArcTanEquatorBand) alpha = 0;
            const int direction = AngleIndex<Rounding>(alpha);
#else
            // No atan in software: the tracer's direction, proven equal to the line above.
            const int direction = ArcTanDirection(v);
#endif
            AddMirroredPoints<Rounding>(lists, Offset(rho, CosTable[direction]),
                                        Offset(rho, SinTable[direction]));
        }
        if (!Advance(r, step, hasPoint)) return;
        if (IsFull(*lists.Bank[0])) return;
    }
}

}  // namespace

template <TRounding Rounding>
void TraceFieldLine(TPointList& bank0, TPointList& bank1, TPointList& bank2, TPointList& bank3,
                    float omega, float t, float k, float c) {
    const TQuadrantSet lists{{&bank0, &bank1, &bank2, &bank3}};
    for (TPointList* list : lists.Bank) list->Clear();
    if (c == 0) return;  // also -0: the line of a zero constant is empty
    if (std::fabs(c) >= TablePathThreshold) {
        TraceTablePath<Rounding>(lists, omega, t, k, c);
    } else {
        TraceArcTanPath<Rounding>(lists, omega, t, k, c);
    }
}

template void TraceFieldLine<TRounding::AsFirstWritten>(TPointList&, TPointList&, TPointList&,
                                                        TPointList&, float, float, float, float);
template void TraceFieldLine<TRounding::Plain>(TPointList&, TPointList&, TPointList&, TPointList&,
                                               float, float, float, float);

}  // namespace unoptimised
