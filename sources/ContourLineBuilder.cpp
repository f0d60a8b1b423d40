#include "sources/ContourLineBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr double LargestGap = 1;  // pixels between neighbouring points
// The most points one gap is split into at once; wider ones are split again.
constexpr int MostParts = 8;
// Splits of a gap within a split: a bound on the points between two edge points, and on how far
// a full budget can be overrun (by the point that follows the last split).
constexpr int LargestSplitDepth = 16;

double Along(TUnitPoint u, TUnitPoint v) {
    return u.Rho * v.Rho + u.Z * v.Z;
}

double Length(TUnitPoint v) {
    return std::sqrt(Along(v, v));
}

// The line between two of its points `a` and `b` seen as a graph y(x) over their chord (x along
// it from `a`, y across it), so that a point between them can start very near the line: the
// quintic that matches y, y' and y'' at both ends, from each end's slope and second slopes (the
// line's direction and bend). Where the line runs steeply across the chord at an end, that end
// gives y' = y'' = 0, a rougher guess.
class TChordGraph {
public:
    TChordGraph(const TLevelPoint& a, const TLevelPoint& b)
        : From_(a.At), Length_(Length({b.At.Rho - a.At.Rho, b.At.Z - a.At.Z})),
          Along_{(b.At.Rho - a.At.Rho) / Length_, (b.At.Z - a.At.Z) / Length_},
          Across_{-Along_.Z, Along_.Rho} {
        const auto [d0, s0] = Derivatives(a);
        const auto [d1, s1] = Derivatives(b);
        D0_ = d0 * Length_, D1_ = d1 * Length_, S0_ = s0 * Length_ * Length_, S1_ = s1 * Length_ * Length_;
    }

    double Span() const { return Length_; }
    TUnitPoint Across() const { return Across_; }

    // The point of the chord at fraction t, and the guess across it at that fraction.
    TUnitPoint OnChord(double t) const {
        return {From_.Rho + t * Length_ * Along_.Rho, From_.Z + t * Length_ * Along_.Z};
    }
    TUnitPoint Guess(double t) const {
        const double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
        const double y = D0_ * (t - 6 * t3 + 8 * t4 - 3 * t5) + S0_ * (t2 - 3 * t3 + 3 * t4 - t5) / 2 +
                         S1_ * (t3 - 2 * t4 + t5) / 2 + D1_ * (-4 * t3 + 7 * t4 - 3 * t5);
        const TUnitPoint base = OnChord(t);
        return {base.Rho + y * Across_.Rho, base.Z + y * Across_.Z};
    }

private:
    // y' and y'' at a point of the line: its unit direction T (across ∇Q, along the chord), and
    // its bend T·H·T/|∇Q| towards −∇Q.
    std::pair<double, double> Derivatives(const TLevelPoint& p) const {
        const double size = Length(p.Slope);
        if (!(size > 0)) return {0, 0};
        TUnitPoint direction{-p.Slope.Z / size, p.Slope.Rho / size};
        if (Along(direction, Along_) < 0) direction = {-direction.Rho, -direction.Z};
        const double along = Along(direction, Along_);
        if (along < 0.5) return {0, 0};
        const double slope = Along(direction, Across_) / along;
        const double bend = (direction.Rho * direction.Rho * p.DRhoRho + 2 * direction.Rho * direction.Z * p.DRhoZ +
                             direction.Z * direction.Z * p.DZZ) /
                            (size * size);
        const double bendAcross = -bend * Along(p.Slope, Across_);
        const double lift = 1 + slope * slope;
        return {slope, bendAcross * lift * lift};
    }

    TUnitPoint From_;
    double Length_;
    TUnitPoint Along_, Across_;
    double D0_ = 0, D1_ = 0, S0_ = 0, S1_ = 0;
};

}  // namespace

bool TCellBox::Holds(TUnitPoint point, double slack) const {
    return point.Rho >= Low.Rho - slack && point.Rho <= High.Rho + slack && point.Z >= Low.Z - slack &&
           point.Z <= High.Z + slack;
}

double TCellBox::ToBorder(TUnitPoint from, TUnitPoint direction) const {
    auto along = [](double at, double low, double high, double step) {
        if (step > 0) return (high - at) / step;
        if (step < 0) return (low - at) / step;
        return std::numeric_limits<double>::infinity();
    };
    return std::min(along(from.Rho, Low.Rho, High.Rho, direction.Rho), along(from.Z, Low.Z, High.Z, direction.Z));
}

TLineBuilder::TLineBuilder(const TContourGrid& grid, const TLevelTarget& target, const TContourBudget& budget,
                           bool mirrored, TBuiltLinesRoom& room)
    : Grid_(grid), Target_(target), Budget_(budget), Mirrored_(mirrored), Room_(room) {
    Room_.Current.Points.clear();
}

void TLineBuilder::Append(TLevelPoint point, std::size_t edge, const TCellBox& cell) {
    TBuiltLine& current = Room_.Current;
    // A copy: the points pushed while filling may move the line's storage.
    if (!current.Points.empty() && !Fill(TLevelPoint(current.Points.back()), point, cell, 0)) End();
    if (current.Points.empty()) current.FirstEdge = edge;
    current.LastEdge = edge;
    Push(point);
}

void TLineBuilder::End(bool closed) {
    TBuiltLine& current = Room_.Current;
    current.Closed = closed;
    if (current.Points.size() >= 2) {
        if (LineCount_ == Room_.Lines.size()) Room_.Lines.emplace_back();
        // The line ended takes its place among the lines; the next one the room that was there.
        std::swap(Room_.Lines[LineCount_++], current);
    }
    current.Points.clear();
    ++Ends_;
}

double TLineBuilder::PixelDistance(TUnitPoint a, TUnitPoint b) const {
    return Length({a.Rho - b.Rho, a.Z - b.Z}) * Grid_.View().PixelsPerUnit;
}

void TLineBuilder::Push(const TLevelPoint& point) {
    Room_.Current.Points.push_back(point);
    Points_ += Mirrored_ && point.At.Z != 0 ? 2 : 1;
}

// Puts points on the level between `a` (the line's last) and `b` (not appended), as many as make
// the gaps a pixel at most, each found across the chord from its guess (so that they keep their
// order along it); false where one fails, strays from between them, or has Q rising the other way
// than at either of them: it is on another branch (the far side of a thin loop). On the axis,
// where ∇Q vanishes, the rise tells nothing and is not asked. Where a line turns sharply within
// the gap, a split into thirds may meet it where it has turned: the gap is then halved instead.
bool TLineBuilder::Fill(const TLevelPoint& a, const TLevelPoint& b, const TCellBox& cell, int depth) {
    const double gap = PixelDistance(a.At, b.At);
    if (gap <= LargestGap) return true;
    if (depth == LargestSplitDepth || Full()) return false;
    const int parts = std::min(static_cast<int>(std::ceil(gap / LargestGap)), MostParts);
    const std::size_t kept = Room_.Current.Points.size();
    const std::size_t counted = Points_;
    if (Split(a, b, cell, depth, gap, parts)) return true;
    if (parts == 2) return false;
    Room_.Current.Points.resize(kept);
    Points_ = counted;
    return Split(a, b, cell, depth, gap, 2);
}

bool TLineBuilder::Split(const TLevelPoint& a, const TLevelPoint& b, const TCellBox& cell, int depth, double gap,
                         int parts) {
    const TChordGraph chord(a, b);
    const TUnitPoint across = chord.Across();
    TLevelPoint previous = a;
    for (int part = 1; part <= parts; ++part) {
        if (part == parts) return Fill(previous, b, cell, depth + 1);
        const double t = static_cast<double>(part) / parts;
        const TUnitPoint guess = chord.Guess(t);
        auto point = ProjectAcross(Target_, guess, across, chord.Span());
        if (!point || !cell.Holds(point->At, Grid_.Step() * 1e-9)) {
            // Where Newton's steps leave the cell (by a small loop, the far side of it may be as
            // near as this one), the level between the chord and the cell's border across it
            // where there is a sign change, on the guess's side first.
            const TUnitPoint base = chord.OnChord(t);
            const double offsetBase = LevelOffsetAt(Target_, base);
            const double guessSide = Along({guess.Rho - base.Rho, guess.Z - base.Z}, across) < 0 ? -1 : 1;
            for (double side : {guessSide, -guessSide}) {
                const TUnitPoint outward{side * across.Rho, side * across.Z};
                const double reach = cell.ToBorder(base, outward);
                const TUnitPoint border{base.Rho + reach * outward.Rho, base.Z + reach * outward.Z};
                const double offsetBorder = LevelOffsetAt(Target_, border);
                if ((offsetBase > 0) == (offsetBorder > 0)) continue;
                if (auto inside = SolveOnSegment(Target_, base, offsetBase, border, offsetBorder,
                                                 offsetBase / (offsetBase - offsetBorder))) {
                    point = inside;
                    break;
                }
            }
        }
        if (!point || PixelDistance(a.At, point->At) >= gap || PixelDistance(point->At, b.At) >= gap) return false;
        auto turned = [&](const TLevelPoint& end) { return end.At.Rho > 0 && Along(point->Slope, end.Slope) < 0; };
        if (turned(a) || turned(b)) return false;
        if (!Fill(previous, *point, cell, depth + 1)) return false;
        Push(*point);
        previous = *point;
    }
    return true;
}
