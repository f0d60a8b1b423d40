#pragma once
// The flow of energy: arrows of the instantaneous Poynting vector on a lattice twice as coarse
// as the magnetic marks', each centred on its point, outward and inward alike. An arrow's
// length grows with |S| over two decades of a logarithmic scale (weaker flows are left out,
// stronger ones drawn at the longest length); a key in the top-left corner, below the line the
// other overlays' notes take, shows the longest, the middle and the shortest arrow with the |S|
// each stands for.

#include <vector>

#include "engine/RunGeometry.h"
#include "frames/Overlays.h"
#include "frames/PictureItems.h"

// The lattice's spacing at 400 x 400, in device pixels.
constexpr int EnergySpacingAtClassicSide = 48;

struct TEnergyArrow {
    int X = 0, Y = 0;           // the arrow's middle, in device pixels
    double Dx = 0, Dy = 0;      // its direction, a unit vector in device pixels (y down)
    int Length = 0;             // 0: too weak to draw
};

struct TEnergyFlow {
    std::vector<TEnergyArrow> Arrows;  // row by row from the top
    double Reference = 0;              // the |S| of the longest arrow
    int Longest = 0, Shortest = 0;     // the arrows' lengths at the ends of the scale
};

// The arrows at the time of `wave`.
TEnergyFlow EnergyFlow(const TRunGeometry& view, int width, int height, const TWaveState& wave);

// The arrows and their key as items in the overlay colour.
TPictureItems DescribeEnergyFlow(const TRunGeometry& view, int width, int height,
                                 const TWaveState& wave, const TTextMetrics& metrics);
