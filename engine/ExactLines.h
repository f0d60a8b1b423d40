#pragma once
// The lines an exact tracer gives: for each slot, any number of lines, each an ordered list of
// points in the picture's pixels with their fractions, at most a pixel apart. Plain records,
// owned beside the point lists by whoever traces.

#include <array>
#include <vector>

#include "engine/ConstantList.h"

struct TExactPoint {
    double X = 0;
    double Y = 0;
};

struct TExactLine {
    std::vector<TExactPoint> Points;
    bool Closed = false;  // a loop, its first point repeated at its end
};

using TExactSlot = std::vector<TExactLine>;
using TExactLines = std::array<TExactSlot, ConstantCapacity>;
