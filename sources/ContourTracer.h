#pragma once
// The field lines of one level C at one phase ωt of any source given by its harmonic flux: the
// contours Q = C, found by marching squares on a run's grid (ContourGrid.h) and moved point by
// point onto the exact contour of the closed-form Q (TPhaseFlux), so that each point lies on its
// level to within 1e-10 of the level's scale (LevelScale) and consecutive points are at most a
// pixel apart. A point on a grid edge starts where the grid's quintic along the edge meets the
// level, so that one evaluation mostly settles it; where Q is even in z only the lines above the
// equator are traced, and those below are their mirror images.
// Lines end on the picture's edge (the grid's border just beyond it), on the axis, on a wire or
// beside a Hertzian element (a cell from it), where a point cannot be put on the level (Q jumps
// at a wire's end), or close on themselves. The work is bounded: each point takes a bounded number
// of evaluations and a frame at most its budget of points. Plain C++, no drawing.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/ExactLines.h"
#include "sources/BuiltLines.h"
#include "sources/ContourCells.h"
#include "sources/ContourGrid.h"
#include "sources/ContourProjection.h"
#include "sources/PhaseFlux.h"


struct TContourBudget {
    // Per half; the tracing stops where it is reached, with at most 17 points more.
    std::size_t MaxPoints = 1'000'000;
};

// The scale a level's tolerance is measured in: the larger of |C| and the grid's typical |Q|, so
// that a level near 0 is held as tightly as the picture's typical values and a large one relative
// to itself; but not below a ten-thousandth of the typical size of the waves that make Q, whose
// rounding in double no tolerance can undercut (far from the source they cancel to far less).
double LevelScale(const TContourGrid& grid, double level);

// Traces the levels of a run's frames on its grid, keeping the room it works in from level to
// level and Q at the nodes from one level to the next of the same phase. Owned by whoever traces
// the run, on one thread; the grid must outlive it.
class TContourTracer {
public:
    explicit TContourTracer(const TContourGrid& grid);

    // The lines of level `level` at phase ωt = `phase`: those of the right half, then their mirror
    // images in the left half in the same order.
    std::vector<TExactLine> Trace(double phase, double level, const TContourBudget& budget = {});

    // The same lines into `lines`, whose room is used again: a frame after frame allocates only
    // while its lines still grow.
    void Trace(double phase, double level, std::vector<TExactLine>& lines, const TContourBudget& budget = {});

private:
    // A line of the right half in Points_, in the picture's units, drawn below the equator too
    // where it is a mirror image's there.
    struct TUnitLine {
        std::size_t First = 0, End = 0;
        bool Closed = false;
        double ZSign = 1;  // −1: the mirror image below the equator
    };

    void SetPhase(double phase);

    const TContourGrid& Grid_;
    TContourCells Cells_;
    std::optional<double> Phase_;
    double Cosine_ = 1;
    double Sine_ = 0;
    std::optional<TPhaseFlux> Flux_;
    std::vector<double> Values_;  // Q at the nodes at Phase_, in the rows traced
    std::vector<TUnitPoint> Points_;  // the level's lines' points, kept for their room
    std::vector<TUnitLine> Lines_;
    TBuiltLinesRoom BuiltLines_;
};

// One level of one frame, by a tracer of its own.
std::vector<TExactLine> TraceContour(const TContourGrid& grid, double phase, double level,
                                       const TContourBudget& budget = {});
