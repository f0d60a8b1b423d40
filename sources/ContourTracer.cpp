#include "sources/ContourTracer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sources/ContourLineBuilder.h"
#include "sources/ContourProjection.h"
#include "sources/SineCosine.h"

namespace {

constexpr double Tolerance = 1e-10;   // of the level's scale
constexpr double SettlePixels = 1e-6;  // how far a last Newton step may still move a point
constexpr double ZeroBand = 1e-12;    // of the level's scale: an axis node's Q − C counted as 0
// The least scale, as a share of the waves' size: the tolerance is then some fifty roundings of
// their sum in double, as tight as Q can be told from the level at all.
constexpr double RoundingShare = 1e-4;

TUnitPoint Mirrored(TUnitPoint point) {
    return {point.Rho, -point.Z};
}

TUnitPoint NodePoint(const TContourGrid& grid, int node) {
    return {grid.RhoAt(node % grid.Columns()), grid.ZAt(node / grid.Columns())};
}

// The cell two edges of one cell bound.
TCellBox CellOf(const TContourGrid& grid, TGridEdge first, TGridEdge second) {
    TCellBox box{NodePoint(grid, first.From), NodePoint(grid, first.From)};
    for (int node : {first.To, second.From, second.To}) {
        const TUnitPoint point = NodePoint(grid, node);
        box.Low = {std::min(box.Low.Rho, point.Rho), std::min(box.Low.Z, point.Z)};
        box.High = {std::max(box.High.Rho, point.Rho), std::max(box.High.Z, point.Z)};
    }
    return box;
}

// Where along the edge, as a fraction from its first node, Q reaches the level on the quintic
// that matches Q and its first two derivatives along the edge at both nodes. Q − C has opposite
// signs at the nodes.
double StartOnEdge(const TContourGrid& grid, TGridEdge edge, double cosine, double sine, double level) {
    const bool alongZ = edge.To != edge.From + 1;
    const TAlongNode p = grid.Along(edge.From, alongZ, cosine, sine);
    const TAlongNode q = grid.Along(edge.To, alongZ, cosine, sine);
    const double h = grid.Step();
    const double f0 = p.Value - level, f1 = q.Value - level, rise = f1 - f0;
    const double d0 = p.First * h, d1 = q.First * h;
    const double s0 = p.Second * h * h, s1 = q.Second * h * h;
    const double c[6] = {f0,
                         d0,
                         s0 / 2,
                         10 * rise - 6 * d0 - 4 * d1 - (3 * s0 - s1) / 2,
                         -15 * rise + 8 * d0 + 7 * d1 + (3 * s0 - 2 * s1) / 2,
                         6 * rise - 3 * (d0 + d1) - (s0 - s1) / 2};
    double low = 0, high = 1;
    double t = f0 / (f0 - f1);
    for (int iteration = 0; iteration < 16; ++iteration) {
        const double value = c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * (c[4] + t * c[5]))));
        const double slope = c[1] + t * (2 * c[2] + t * (3 * c[3] + t * (4 * c[4] + t * 5 * c[5])));
        ((value > 0) == (f0 > 0) ? low : high) = t;
        double next = t - value / slope;
        if (!(next > low && next < high)) next = (low + high) / 2;
        // Once Newton's step is this small, t is off by about its square: a start close enough.
        if (std::fabs(next - t) <= 1e-6) return next;
        t = next;
    }
    return t;
}

// Points [first, end) in the picture's pixels, the right half's (`side` 1) or the left half's (−1).
void InPixels(const TContourView& view, const std::vector<TUnitPoint>& points, std::size_t first, std::size_t end,
              double zSign, double side, std::vector<TExactPoint>& out) {
    out.resize(end - first);
    for (std::size_t i = first; i < end; ++i) {
        const double x = points[i].Rho * view.PixelsPerUnit;
        out[i - first] = {side > 0 ? view.CenterX + x : view.CenterX - x,
                          view.CenterY - zSign * points[i].Z * view.PixelsPerUnit};
    }
}

}  // namespace

double LevelScale(const TContourGrid& grid, double level) {
    const double scale =
        std::max({std::fabs(level), grid.TypicalAmplitude(), RoundingShare * grid.TypicalWavesSize()});
    return scale > 0 ? scale : 1;
}

TContourTracer::TContourTracer(const TContourGrid& grid) : Grid_(grid), Cells_(grid) {}

void TContourTracer::SetPhase(double phase) {
    if (Phase_ == phase) return;
    Phase_ = phase;
    SineCosine(phase, Sine_, Cosine_);
    Flux_.emplace(Grid_.Layout(), Cosine_, Sine_);
    // Where the rows below the equator mirror those above, only those above are traced.
    const int firstRow = std::max(Grid_.MirrorRow(), 0);
    Grid_.LevelOffsets(Cosine_, Sine_, 0, Values_, firstRow);
    Cells_.Bound(Values_, firstRow);
}

std::vector<TExactLine> TContourTracer::Trace(double phase, double level, const TContourBudget& budget) {
    std::vector<TExactLine> lines;
    Trace(phase, level, lines, budget);
    return lines;
}

void TContourTracer::Trace(double phase, double level, std::vector<TExactLine>& lines, const TContourBudget& budget) {
    SetPhase(phase);
    const double scale = LevelScale(Grid_, level);
    const TLevelTarget target{&*Flux_, level, Tolerance * scale, SettlePixels / Grid_.View().PixelsPerUnit};
    const double zeroBand = ZeroBand * scale;
    const int mirrorRow = Grid_.MirrorRow();
    const bool mirrored = mirrorRow >= 0;
    Cells_.Link(Values_, std::max(mirrorRow, 0), Cosine_, Sine_, level, zeroBand);
    // An edge along the equator, where a chain of the upper quarter meets its mirror image.
    auto onEquator = [&](const TGridEdge& edge) {
        return mirrored && edge.To == edge.From + 1 && edge.From / Grid_.Columns() == mirrorRow;
    };
    TLineBuilder builder(Grid_, target, budget, mirrored, BuiltLines_);
    Points_.clear();
    Lines_.clear();
    for (const TEdgeChain& chain : Cells_.Chains()) {
        if (builder.Full()) break;
        const std::size_t ends = builder.Ends();
        const std::size_t firstLine = builder.Lines().size();
        for (std::size_t k = chain.First; k < chain.End; ++k) {
            const TGridEdge& edge = Cells_.Edges()[k];
            const TUnitPoint from = NodePoint(Grid_, edge.From);
            const TUnitPoint to = NodePoint(Grid_, edge.To);
            const double offsetFrom = Values_[edge.From] - level, offsetTo = Values_[edge.To] - level;
            const bool axisAtLevel = from.Rho == 0 && to.Rho == 0 && std::fabs(offsetFrom) <= zeroBand &&
                                     std::fabs(offsetTo) <= zeroBand;
            std::optional<TLevelPoint> point;
            if (axisAtLevel) {
                point = SolveOnAxis(target, from, to, Grid_.BesideAxis());
            } else {
                const double start =
                    (offsetFrom > 0) != (offsetTo > 0) ? StartOnEdge(Grid_, edge, Cosine_, Sine_, level) : 0.5;
                point = SolveOnSegment(target, from, offsetFrom, to, offsetTo, start);
            }
            if (point) {
                builder.Append(*point, k, CellOf(Grid_, Cells_.Edges()[k > chain.First ? k - 1 : k], edge));
            } else {
                builder.End();
            }
            if (builder.Full()) {
                builder.End();
                break;
            }
        }
        if (chain.Closed && builder.Ends() == ends && !builder.Current().empty())
            builder.Append(builder.Current().front(), chain.End - 1,
                           CellOf(Grid_, Cells_.Edges()[chain.End - 1], Cells_.Edges()[chain.First]));
        builder.End(chain.Closed && builder.Ends() == ends);
        // The chain's lines, each joined to its mirror image where it meets the equator.
        for (std::size_t l = firstLine; l < builder.Lines().size(); ++l) {
            const TBuiltLine& line = builder.Lines()[l];
            const bool joinFirst = line.FirstEdge == chain.First && onEquator(Cells_.Edges()[chain.First]);
            const bool joinLast = line.LastEdge == chain.End - 1 && onEquator(Cells_.Edges()[chain.End - 1]);
            const std::size_t first = Points_.size();
            // Joined at both ends, the line and its mirror image make a loop: the mirror image goes
            // after it only.
            if (joinFirst && !joinLast) {
                for (std::size_t i = line.Points.size(); i-- > 1;) Points_.push_back(Mirrored(line.Points[i].At));
            }
            for (const TLevelPoint& point : line.Points) Points_.push_back(point.At);
            if (joinLast) {
                for (std::size_t i = line.Points.size() - 1; i-- > 0;) Points_.push_back(Mirrored(line.Points[i].At));
            }
            const bool closed = line.Closed || (joinFirst && joinLast);
            if (mirrored && !joinFirst && !joinLast) Lines_.push_back({first, Points_.size(), closed, -1});
            Lines_.push_back({first, Points_.size(), closed, 1});
        }
    }
    const std::size_t count = Lines_.size();
    lines.resize(2 * count);
    for (std::size_t l = 0; l < 2 * count; ++l) {
        const TUnitLine& line = Lines_[l % count];
        lines[l].Closed = line.Closed;
        InPixels(Grid_.View(), Points_, line.First, line.End, line.ZSign, l < count ? 1 : -1, lines[l].Points);
    }
}

std::vector<TExactLine> TraceContour(const TContourGrid& grid, double phase, double level,
                                       const TContourBudget& budget) {
    return TContourTracer(grid).Trace(phase, level, budget);
}
