#pragma once
// Moving a point onto the exact contour Q = C of a source at one phase, Q evaluated in double from
// its closed form (TPhaseFlux): along a grid edge whose ends lie on either side of the level, or
// from a point near the contour by Newton steps along a line across it. Each is bounded in its
// number of evaluations and says when it fails rather than returning a point off the level.

#include <optional>

#include "sources/PhaseFlux.h"

struct TUnitPoint {
    double Rho = 0;
    double Z = 0;
};

// One level at one phase, and how close to it a point must come: |Q − C| ≤ Tolerance. The steps
// also go on while the next one would still move the point by more than Settle (|Q − C|/|∇Q|, a
// tiny fraction of a pixel), so that where ∇Q is small, by an extremum, points across a thin loop
// keep their order.
struct TLevelTarget {
    const TPhaseFlux* Flux = nullptr;
    double Level = 0;
    double Tolerance = 0;
    double Settle = 0;
};

// Q − C at a point.
double LevelOffsetAt(const TLevelTarget& target, TUnitPoint point);

// A point on the level, ∇Q there as (∂Q/∂ρ, ∂Q/∂z): which way Q rises across the line, and the
// second slopes, which give the line's bend.
struct TLevelPoint {
    TUnitPoint At;
    TUnitPoint Slope;
    double DRhoRho = 0, DRhoZ = 0, DZZ = 0;
};

// The point of the segment from `a` to `b` where Q = C, given Q − C at both ends (of opposite
// signs, or one within the tolerance): Newton steps along the segment from the fraction `start`
// of the way (a guess, in (0, 1)), kept inside the shrinking bracket by bisection. Empty where the
// bracket shrinks to nothing off the level (Q jumps there: at a wire's end).
std::optional<TLevelPoint> SolveOnSegment(const TLevelTarget& target, TUnitPoint a, double offsetA, TUnitPoint b,
                                         double offsetB, double start);

// Where a level C = 0 meets the axis between `a` and `b` on it, where Q vanishes all along (beside
// Hertzian elements, and on a wire at some phases): the contour Q ≈ ρ²·g(z) = 0 reaches the axis
// where g changes sign, found by bisection on the sign of Q − C at `beside` off the axis. Empty
// where that sign does not change between them, or where the point found is off the level (on a
// wire, whose Q keeps its limit from off the axis).
std::optional<TLevelPoint> SolveOnAxis(const TLevelTarget& target, TUnitPoint a, TUnitPoint b, double beside);

// The point on Q = C reached from `start` by Newton steps along the line through it in the unit
// direction `direction`, all together moving it by at most `longestStep`; empty where Q does not
// change along the line or the steps do not converge. Across a chord between two points of a
// line, it keeps the new point between them: it cannot slip to the far side of a small loop.
std::optional<TLevelPoint> ProjectAcross(const TLevelTarget& target, TUnitPoint start, TUnitPoint direction,
                                         double longestStep);
