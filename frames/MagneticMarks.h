#pragma once
// The magnetic field as textbook figures draw it beside the electric lines: on a lattice about
// 24 pixels apart at 400 x 400 (scaled with the picture), a circle with a dot where B points out
// of the picture and a circle with a cross where it points in, so that the shape and not the
// colour tells the sign. A mark's radius grows with |B| over two decades of a logarithmic scale;
// weaker fields are left out and stronger ones drawn at the largest size.

#include <vector>

#include "engine/RunGeometry.h"
#include "frames/Overlays.h"
#include "frames/PictureItems.h"

// The lattice's spacing at 400 x 400, in device pixels.
constexpr int MagneticSpacingAtClassicSide = 24;
// The largest mark's radius, as a fraction of the spacing: a third, leaving room between marks.
constexpr double LargestMarkRadius = 0.34;

struct TMagneticMark {
    int X = 0, Y = 0;  // the mark's centre, in device pixels
    bool Out = false;  // B toward the viewer
    int Radius = 0;    // 0: too weak to draw
};

// Every lattice point's mark at the time of `wave`, row by row from the top.
std::vector<TMagneticMark> MagneticMarks(const TRunGeometry& view, int width, int height,
                                         const TWaveState& wave);

// The marks as items in the overlay colour.
TPictureItems DescribeMagneticField(const TRunGeometry& view, int width, int height,
                                    const TWaveState& wave);
