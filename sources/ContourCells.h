#pragma once
// Marching squares on a grid's values of Q − C at one frame: which grid edges a contour crosses,
// linked cell by cell into ordered chains. A saddle cell is resolved by the sign at its centre
// (the mean of its corners), so each cell is decided once and chains never cross. Chains end on
// the grid's border (the axis or the picture's edge) or at a blocked cell, or close on themselves.

#include <vector>

#include "sources/ContourGrid.h"

// A grid edge between two neighbouring nodes (NodeIndex), the first below or left of the second.
struct TGridEdge {
    int From = 0;
    int To = 0;
};

struct TEdgeChain {
    std::vector<TGridEdge> Edges;
    bool Closed = false;  // the last edge links back to the first
};

// `offsets`: Q − C at every node (TContourGrid::LevelOffsets) for level C and the phase with this
// cosine and sine. A node counts as above the level when its offset is positive; a node on the axis whose
// offset is within `zeroBand` of 0 (where Q vanishes all along the axis and C = 0) counts by the
// offset just beside the axis (TContourGrid::LevelOffsetBesideAxis), so that the level does not
// trace the axis itself but meets it where it crosses it.
std::vector<TEdgeChain> CrossedEdgeChains(const TContourGrid& grid, const std::vector<double>& offsets, double cosine,
                                          double sine, double level, double zeroBand);
