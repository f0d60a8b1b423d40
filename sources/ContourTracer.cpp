#include "sources/ContourTracer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sources/ContourCells.h"
#include "sources/ContourProjection.h"

namespace {

constexpr double Tolerance = 1e-10;   // of the level's scale
constexpr double Aim = 1e-14;         // of the level's scale: a few roundings of Q
constexpr double ZeroBand = 1e-12;    // of the level's scale: an axis node's Q − C counted as 0
constexpr double LargestGap = 1;      // pixels between neighbouring points
// Halvings of one gap: 2^16 points between two edge points at most, and the most points a full
// budget can be overrun by.
constexpr int LargestSplitDepth = 16;

// The dot product of two slopes.
double Along(TUnitPoint u, TUnitPoint v) {
    return u.Rho * v.Rho + u.Z * v.Z;
}

// Builds the right half's lines point by point, splitting a line where a point fails.
class TLineBuilder {
public:
    TLineBuilder(const TContourGrid& grid, const TLevelTarget& target, const TContourBudget& budget)
        : Grid_(grid), Target_(target), Budget_(budget) {}

    bool Full() const { return Points_ >= Budget_.MaxPoints; }

    // Appends a point on the level, with points between it and the line's last one as needed.
    void Append(TLevelPoint point) {
        if (!Current_.empty() && !Fill(Current_.back(), point, 0)) End();
        Push(point);
    }

    // Ends the line being built; `closed`: it came back to its first point.
    void End(bool closed = false) {
        if (Current_.size() >= 2) Lines_.push_back({std::move(Current_), closed});
        Current_.clear();
        ++Ends_;
    }

    // How many times a line has ended: unchanged over a chain, the chain's line is whole.
    std::size_t Ends() const { return Ends_; }
    const std::vector<TLevelPoint>& Current() const { return Current_; }
    const std::vector<std::pair<std::vector<TLevelPoint>, bool>>& Lines() const { return Lines_; }

private:
    double PixelDistance(TUnitPoint a, TUnitPoint b) const {
        return std::hypot(a.Rho - b.Rho, a.Z - b.Z) * Grid_.View().PixelsPerUnit;
    }

    void Push(TLevelPoint point) {
        Current_.push_back(point);
        ++Points_;
    }

    // Puts points on the level between `a` (the line's last) and `b` (not appended) by halving
    // the gap; false where a midpoint fails, strays from between them, or has Q rising the other
    // way than at either of them: it is on another branch (the far side of a thin loop). On the
    // axis, where ∇Q vanishes, the rise tells nothing and is not asked.
    bool Fill(const TLevelPoint& a, const TLevelPoint& b, int depth) {
        const double gap = PixelDistance(a.At, b.At);
        if (gap <= LargestGap) return true;
        if (depth == LargestSplitDepth || Full()) return false;
        const double units = gap / Grid_.View().PixelsPerUnit;
        const auto middle = ProjectByNewton(Target_, {(a.At.Rho + b.At.Rho) / 2, (a.At.Z + b.At.Z) / 2}, units);
        if (!middle || PixelDistance(a.At, middle->At) >= gap || PixelDistance(middle->At, b.At) >= gap) return false;
        auto turned = [&](const TLevelPoint& end) { return end.At.Rho > 0 && Along(middle->Slope, end.Slope) < 0; };
        if (turned(a) || turned(b)) return false;
        if (!Fill(a, *middle, depth + 1)) return false;
        Push(*middle);
        return Fill(*middle, b, depth + 1);
    }

    const TContourGrid& Grid_;
    const TLevelTarget& Target_;
    const TContourBudget& Budget_;
    std::size_t Points_ = 0;
    std::size_t Ends_ = 0;
    std::vector<TLevelPoint> Current_;
    std::vector<std::pair<std::vector<TLevelPoint>, bool>> Lines_;
};

TUnitPoint NodePoint(const TContourGrid& grid, int node) {
    return {grid.RhoAt(node % grid.Columns()), grid.ZAt(node / grid.Columns())};
}

TContourLine InPixels(const TContourView& view, const std::vector<TLevelPoint>& points, bool closed, double side) {
    TContourLine line{{}, closed};
    line.Points.reserve(points.size());
    for (const TLevelPoint& point : points) {
        line.Points.push_back({view.CenterX + side * point.At.Rho * view.PixelsPerUnit,
                               view.CenterY - point.At.Z * view.PixelsPerUnit});
    }
    return line;
}

}  // namespace

double LevelScale(const TContourGrid& grid, double level) {
    const double scale = std::max(std::fabs(level), grid.TypicalAmplitude());
    return scale > 0 ? scale : 1;
}

std::vector<TContourLine> TraceContour(const TContourGrid& grid, double phase, double level,
                                       const TContourBudget& budget) {
    const double scale = LevelScale(grid, level);
    const TLevelTarget target{&grid.Layout(), std::cos(phase), std::sin(phase), level, Tolerance * scale, Aim * scale};
    std::vector<double> offsets;
    grid.LevelOffsets(target.Cosine, target.Sine, level, offsets);
    TLineBuilder builder(grid, target, budget);
    const double zeroBand = ZeroBand * scale;
    for (const TEdgeChain& chain : CrossedEdgeChains(grid, offsets, target.Cosine, target.Sine, level, zeroBand)) {
        if (builder.Full()) break;
        const std::size_t ends = builder.Ends();
        for (const TGridEdge& edge : chain.Edges) {
            const TUnitPoint from = NodePoint(grid, edge.From);
            const TUnitPoint to = NodePoint(grid, edge.To);
            const bool axisAtLevel = from.Rho == 0 && to.Rho == 0 && std::fabs(offsets[edge.From]) <= zeroBand &&
                                     std::fabs(offsets[edge.To]) <= zeroBand;
            const auto point = axisAtLevel ? SolveOnAxis(target, from, to, grid.BesideAxis())
                                           : SolveOnSegment(target, from, offsets[edge.From], to, offsets[edge.To]);
            if (point) {
                builder.Append(*point);
            } else {
                builder.End();
            }
            if (builder.Full()) {
                builder.End();
                break;
            }
        }
        if (chain.Closed && builder.Ends() == ends && !builder.Current().empty())
            builder.Append(builder.Current().front());
        builder.End(chain.Closed && builder.Ends() == ends);
    }
    std::vector<TContourLine> lines;
    for (double side : {1.0, -1.0}) {
        for (const auto& [points, closed] : builder.Lines())
            lines.push_back(InPixels(grid.View(), points, closed, side));
    }
    return lines;
}
