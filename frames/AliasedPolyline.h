#pragma once
// A one-pixel solid polyline set straight into 32-bit pixels, the very pixels Qt's raster
// engine sets for an opaque, square-capped, aliased one-pixel pen: it clips each segment in
// floating point as the painter does, steps along its longer axis in 16.16 fixed point from the
// pixel centres, caps the open ends, leaves out a join's pixel when both segments reach it, and
// puts in one the turn would miss. For the long point lists of the animation this costs a few
// nanoseconds a point where the painter, which sets up a stroke, a path and a clip for each
// call, takes tens; and it needs no painter, so the web edition sets the desktop's pixels.

#include <cstdint>

#include "frames/Pixels.h"
#include "platform/Point.h"

// Sets the pixels of the polyline through `count` points to `colour`; fewer than two points
// draw nothing.
void DrawAliasedPolyline(const TPixels& pixels, const TPoint* points, int count,
                         std::uint32_t colour);
