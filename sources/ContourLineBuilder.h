#pragma once
// Builds the lines of one level point by point from the points the tracer puts on grid edges,
// filling each gap wider than a pixel with points on the level between its ends and splitting a
// line where such a point cannot be found. Where the rows below the equator mirror those above,
// only the upper quarter is built and each point off the equator counts twice against the
// budget. Made by the tracer for one level, which owns it.

#include <cstddef>
#include <span>
#include <vector>

#include "sources/BuiltLines.h"
#include "sources/ContourGrid.h"
#include "sources/ContourProjection.h"
#include "sources/ContourTracer.h"

// The grid cell through which a chain passes between two of its points, as its corners.
struct TCellBox {
    TUnitPoint Low, High;

    // Within it, its sides included, give or take `slack`.
    bool Holds(TUnitPoint point, double slack) const;

    // How far from `from`, inside it, along the unit direction `direction` its border lies.
    double ToBorder(TUnitPoint from, TUnitPoint direction) const;
};

class TLineBuilder {
public:
    // Builds into `room`, whose lines it empties and then alone writes while it lasts.
    TLineBuilder(const TContourGrid& grid, const TLevelTarget& target, const TContourBudget& budget, bool mirrored,
                 TBuiltLinesRoom& room);

    bool Full() const { return Points_ >= Budget_.MaxPoints; }

    // Appends a point on the level, found on the chain's edge `edge`, with points between it and
    // the line's last one as needed, which the chain passes through `cell` to reach.
    void Append(TLevelPoint point, std::size_t edge, const TCellBox& cell);

    // Ends the line being built; `closed`: it came back to its first point.
    void End(bool closed = false);

    // How many times a line has ended: unchanged over a chain, the chain's line is whole.
    std::size_t Ends() const { return Ends_; }
    const std::vector<TLevelPoint>& Current() const { return Room_.Current.Points; }
    std::span<const TBuiltLine> Lines() const { return {Room_.Lines.data(), LineCount_}; }

private:
    double PixelDistance(TUnitPoint a, TUnitPoint b) const;
    void Push(const TLevelPoint& point);
    bool Fill(const TLevelPoint& a, const TLevelPoint& b, const TCellBox& cell, int depth);
    bool Split(const TLevelPoint& a, const TLevelPoint& b, const TCellBox& cell, int depth, double gap, int parts);

    const TContourGrid& Grid_;
    const TLevelTarget& Target_;
    const TContourBudget& Budget_;
    const bool Mirrored_;
    std::size_t Points_ = 0;
    std::size_t Ends_ = 0;
    TBuiltLinesRoom& Room_;
    std::size_t LineCount_ = 0;  // the lines of Room_ built so far
};
