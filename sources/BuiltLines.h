#pragma once
// The lines of one level as the line builder (ContourLineBuilder.h) makes them, points on the level
// with their slopes, and the room they are made in.

#include <cstddef>
#include <vector>

#include "sources/ContourProjection.h"

// One line of the right half as the builder made it, with which of the chain's edges its first and
// last points came from.
struct TBuiltLine {
    std::vector<TLevelPoint> Points;
    bool Closed = false;
    std::size_t FirstEdge = 0, LastEdge = 0;
};

// Room for the lines of a level, which the tracer keeps from level to level so that building
// them allocates only while they still grow: the first lines are the level's, the rest spare room.
struct TBuiltLinesRoom {
    std::vector<TBuiltLine> Lines;
    TBuiltLine Current;
};
