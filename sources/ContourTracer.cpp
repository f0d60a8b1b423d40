#include "sources/ContourTracer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "sources/ContourProjection.h"
#include "sources/SineCosine.h"

namespace {

constexpr double Tolerance = 1e-10;   // of the level's scale
constexpr double SettlePixels = 1e-6;  // how far a last Newton step may still move a point
constexpr double ZeroBand = 1e-12;    // of the level's scale: an axis node's Q − C counted as 0
constexpr double LargestGap = 1;      // pixels between neighbouring points
// Halvings of one gap: 2^16 points between two edge points at most, and the most points a full
// budget can be overrun by.
constexpr int LargestSplitDepth = 16;

// The dot product of two slopes.
double Along(TUnitPoint u, TUnitPoint v) {
    return u.Rho * v.Rho + u.Z * v.Z;
}

double Length(TUnitPoint v) {
    return std::sqrt(Along(v, v));
}

TUnitPoint Mirrored(TUnitPoint point) {
    return {point.Rho, -point.Z};
}

// The grid cell through which a chain passes between two of its points, as its corners.
struct TCellBox {
    TUnitPoint Low, High;

    // Within it, its sides included, give or take `slack`.
    bool Holds(TUnitPoint point, double slack) const {
        return point.Rho >= Low.Rho - slack && point.Rho <= High.Rho + slack && point.Z >= Low.Z - slack &&
               point.Z <= High.Z + slack;
    }

    // How far from `from`, inside it, along the unit direction `direction` its border lies.
    double ToBorder(TUnitPoint from, TUnitPoint direction) const {
        auto along = [](double at, double low, double high, double step) {
            if (step > 0) return (high - at) / step;
            if (step < 0) return (low - at) / step;
            return std::numeric_limits<double>::infinity();
        };
        return std::min(along(from.Rho, Low.Rho, High.Rho, direction.Rho), along(from.Z, Low.Z, High.Z, direction.Z));
    }
};

// One line of the right half as the builder made it, with which of the chain's edges its first and
// last points came from.
struct TBuiltLine {
    std::vector<TLevelPoint> Points;
    bool Closed = false;
    std::size_t FirstEdge = 0, LastEdge = 0;
};

// Builds the right half's lines point by point, splitting a line where a point fails. Where the
// rows below the equator mirror those above, only the upper quarter is built and each point off
// the equator counts twice against the budget.
class TLineBuilder {
public:
    TLineBuilder(const TContourGrid& grid, const TLevelTarget& target, const TContourBudget& budget, bool mirrored)
        : Grid_(grid), Target_(target), Budget_(budget), Mirrored_(mirrored) {}

    bool Full() const { return Points_ >= Budget_.MaxPoints; }

    // Appends a point on the level, found on the chain's edge `edge`, with points between it and
    // the line's last one as needed, which the chain passes through `cell` to reach.
    void Append(TLevelPoint point, std::size_t edge, const TCellBox& cell) {
        if (!Current_.Points.empty() && !Fill(Current_.Points.back(), point, cell, 0)) End();
        if (Current_.Points.empty()) Current_.FirstEdge = edge;
        Current_.LastEdge = edge;
        Push(point);
    }

    // Ends the line being built; `closed`: it came back to its first point.
    void End(bool closed = false) {
        Current_.Closed = closed;
        if (Current_.Points.size() >= 2) Lines_.push_back(std::move(Current_));
        Current_ = {};
        ++Ends_;
    }

    // How many times a line has ended: unchanged over a chain, the chain's line is whole.
    std::size_t Ends() const { return Ends_; }
    const std::vector<TLevelPoint>& Current() const { return Current_.Points; }
    std::vector<TBuiltLine>& Lines() { return Lines_; }

private:
    double PixelDistance(TUnitPoint a, TUnitPoint b) const {
        return Length({a.Rho - b.Rho, a.Z - b.Z}) * Grid_.View().PixelsPerUnit;
    }

    void Push(TLevelPoint point) {
        Current_.Points.push_back(point);
        Points_ += Mirrored_ && point.At.Z != 0 ? 2 : 1;
    }

    // Where to start looking for the level between `a` and `b`: the middle of the cubic through
    // them along the level's direction at each (across its slope), or of the chord where a slope
    // vanishes.
    static TUnitPoint MiddleGuess(const TLevelPoint& a, const TLevelPoint& b) {
        const TUnitPoint chord{b.At.Rho - a.At.Rho, b.At.Z - a.At.Z};
        const double length = Length(chord);
        auto direction = [&](TUnitPoint slope) -> TUnitPoint {
            const double size = Length(slope);
            if (!(size > 0)) return {chord.Rho / length, chord.Z / length};
            const TUnitPoint across{-slope.Z / size, slope.Rho / size};
            return Along(across, chord) < 0 ? TUnitPoint{-across.Rho, -across.Z} : across;
        };
        const TUnitPoint ta = direction(a.Slope), tb = direction(b.Slope);
        return {(a.At.Rho + b.At.Rho) / 2 + length * (ta.Rho - tb.Rho) / 8,
                (a.At.Z + b.At.Z) / 2 + length * (ta.Z - tb.Z) / 8};
    }

    // Puts points on the level between `a` (the line's last) and `b` (not appended) by halving
    // the gap; false where a midpoint fails, strays from between them, or has Q rising the other
    // way than at either of them: it is on another branch (the far side of a thin loop). On the
    // axis, where ∇Q vanishes, the rise tells nothing and is not asked.
    bool Fill(const TLevelPoint& a, const TLevelPoint& b, const TCellBox& cell, int depth) {
        const double gap = PixelDistance(a.At, b.At);
        if (gap <= LargestGap) return true;
        if (depth == LargestSplitDepth || Full()) return false;
        const double units = gap / Grid_.View().PixelsPerUnit;
        // Across the chord's middle, from the guess on the cubic through both.
        const TUnitPoint across{(a.At.Z - b.At.Z) / units, (b.At.Rho - a.At.Rho) / units};
        const TUnitPoint guess = MiddleGuess(a, b);
        auto middle = ProjectAcross(Target_, guess, across, units);
        if (!middle || !cell.Holds(middle->At, Grid_.Step() * 1e-9)) {
            // Where Newton's steps leave the cell (by a small loop, the far side of it may be as near
            // as this one), the level between the chord's middle and the cell's border across
            // it where there is a sign change, on the guess's side first.
            const TUnitPoint centre{(a.At.Rho + b.At.Rho) / 2, (a.At.Z + b.At.Z) / 2};
            const double offsetCentre = LevelOffsetAt(Target_, centre);
            const double guessSide = Along({guess.Rho - centre.Rho, guess.Z - centre.Z}, across) < 0 ? -1 : 1;
            for (double side : {guessSide, -guessSide}) {
                const TUnitPoint outward{side * across.Rho, side * across.Z};
                const double reach = cell.ToBorder(centre, outward);
                const TUnitPoint border{centre.Rho + reach * outward.Rho, centre.Z + reach * outward.Z};
                const double offsetBorder = LevelOffsetAt(Target_, border);
                if ((offsetCentre > 0) == (offsetBorder > 0)) continue;
                if (auto inside = SolveOnSegment(Target_, centre, offsetCentre, border, offsetBorder,
                                                 offsetCentre / (offsetCentre - offsetBorder))) {
                    middle = inside;
                    break;
                }
            }
        }
        if (!middle || PixelDistance(a.At, middle->At) >= gap || PixelDistance(middle->At, b.At) >= gap) return false;
        auto turned = [&](const TLevelPoint& end) { return end.At.Rho > 0 && Along(middle->Slope, end.Slope) < 0; };
        if (turned(a) || turned(b)) return false;
        if (!Fill(a, *middle, cell, depth + 1)) return false;
        Push(*middle);
        return Fill(*middle, b, cell, depth + 1);
    }

    const TContourGrid& Grid_;
    const TLevelTarget& Target_;
    const TContourBudget& Budget_;
    const bool Mirrored_;
    std::size_t Points_ = 0;
    std::size_t Ends_ = 0;
    TBuiltLine Current_;
    std::vector<TBuiltLine> Lines_;
};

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
        if (std::fabs(next - t) <= 1e-15) return next;
        t = next;
    }
    return t;
}

TContourLine InPixels(const TContourView& view, const std::vector<TUnitPoint>& points, bool closed, double side) {
    TContourLine line{{}, closed};
    line.Points.reserve(points.size());
    for (const TUnitPoint& point : points) {
        line.Points.push_back(
            {view.CenterX + side * point.Rho * view.PixelsPerUnit, view.CenterY - point.Z * view.PixelsPerUnit});
    }
    return line;
}

}  // namespace

double LevelScale(const TContourGrid& grid, double level) {
    const double scale = std::max(std::fabs(level), grid.TypicalAmplitude());
    return scale > 0 ? scale : 1;
}

TContourTracer::TContourTracer(const TContourGrid& grid) : Grid_(grid), Cells_(grid) {}

void TContourTracer::SetPhase(double phase) {
    if (Phase_ == phase) return;
    Phase_ = phase;
    SineCosine(phase, Sine_, Cosine_);
    Flux_.emplace(Grid_.Layout(), Cosine_, Sine_);
    Grid_.LevelOffsets(Cosine_, Sine_, 0, Values_);
}

std::vector<TContourLine> TContourTracer::Trace(double phase, double level, const TContourBudget& budget) {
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
    TLineBuilder builder(Grid_, target, budget, mirrored);
    // Each right-half line in the picture's units, and whether it closes.
    std::vector<std::pair<std::vector<TUnitPoint>, bool>> right;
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
            std::vector<TUnitPoint> points;
            points.reserve(2 * line.Points.size());
            // Joined at both ends, the line and its mirror image make a loop: the mirror image goes
            // after it only.
            if (joinFirst && !joinLast) {
                for (std::size_t i = line.Points.size(); i-- > 1;) points.push_back(Mirrored(line.Points[i].At));
            }
            for (const TLevelPoint& point : line.Points) points.push_back(point.At);
            if (joinLast) {
                for (std::size_t i = line.Points.size() - 1; i-- > 0;) points.push_back(Mirrored(line.Points[i].At));
            }
            const bool closed = line.Closed || (joinFirst && joinLast);
            if (mirrored && !joinFirst && !joinLast) {
                std::vector<TUnitPoint> mirror(points.size());
                std::transform(points.begin(), points.end(), mirror.begin(), Mirrored);
                right.emplace_back(std::move(mirror), closed);
            }
            right.emplace_back(std::move(points), closed);
        }
    }
    std::vector<TContourLine> lines;
    lines.reserve(2 * right.size());
    for (double side : {1.0, -1.0}) {
        for (const auto& [points, closed] : right) lines.push_back(InPixels(Grid_.View(), points, closed, side));
    }
    return lines;
}

std::vector<TContourLine> TraceContour(const TContourGrid& grid, double phase, double level,
                                       const TContourBudget& budget) {
    return TContourTracer(grid).Trace(phase, level, budget);
}
