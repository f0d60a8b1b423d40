#pragma once
// Marching squares on a grid's values of Q at one frame, for one level C at a time: which grid
// edges a contour crosses, linked cell by cell into ordered chains. A saddle cell is resolved by
// the sign at its centre (the mean of its corners), so each cell is decided once and chains never
// cross. Chains end on the border of the rows looked at (the axis, the picture's edge, or the
// equator where the rows below mirror those above) or at a blocked cell, or close on themselves.
// The work goes with the crossed cells, besides one pass over the nodes for each frame and one over
// runs of eight cells for each level.

#include <cstddef>
#include <vector>

#include "sources/ContourGrid.h"

// A grid edge between two neighbouring nodes (NodeIndex), the first below or left of the second.
struct TGridEdge {
    int From = 0;
    int To = 0;
};

// A chain's edges, [First, End) of TContourCells::Edges().
struct TEdgeChain {
    std::size_t First = 0;
    std::size_t End = 0;
    bool Closed = false;  // the last edge links back to the first
};

// The chains of the level last linked, and the room to find them, kept from level to level.
// Owned by the tracer that uses it, which alone calls Bound and Link; the grid must outlive it.
class TContourCells {
public:
    explicit TContourCells(const TContourGrid& grid);

    // For a frame: the least and largest Q over each run of eight cells of a row, from `values`,
    // Q at every node (TContourGrid::LevelOffsets with level 0), in the rows from `firstRow` up.
    void Bound(const std::vector<double>& values, int firstRow);

    // The same `values` and `firstRow` as the last Bound, for the phase with this cosine and
    // sine; only the rows from `firstRow` up are looked at. A node counts as above the
    // level when Q > C; a node on the axis whose Q − C is within `zeroBand` of 0 (where Q vanishes
    // all along the axis and C = 0) counts by the offset just beside the axis
    // (TContourGrid::LevelOffsetBesideAxis), so that the level does not trace the axis itself but
    // meets it where it crosses it.
    void Link(const std::vector<double>& values, int firstRow, double cosine, double sine, double level,
              double zeroBand);

    const std::vector<TGridEdge>& Edges() const { return Edges_; }
    const std::vector<TEdgeChain>& Chains() const { return Chains_; }

private:
    void Connect(int a, int b);
    void Walk(int start);

    const TContourGrid& Grid_;
    int Runs_ = 0;                          // runs of eight cells in a row
    std::vector<double> RunLeast_, RunLargest_;  // per row and run
    std::vector<int> Links_;       // two slots per edge id, -1 when empty
    std::vector<int> Linked_;      // the edge ids with a link, each once
    std::vector<char> Visited_;    // per edge id
    std::vector<TGridEdge> Edges_;
    std::vector<TEdgeChain> Chains_;
};
