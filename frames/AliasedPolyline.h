#pragma once
// A one-pixel solid polyline set straight into 32-bit pixels, the very pixels Qt's raster
// engine sets for an opaque, square-capped, aliased one-pixel pen: it clips each segment in
// floating point as the painter does, steps along its longer axis in 16.16 fixed point from the
// pixel centres, caps the open ends, leaves out a join's pixel when both segments reach it, and
// puts in one the turn would miss. For the long point lists of the animation this costs a few
// nanoseconds a point where the painter, which sets up a stroke, a path and a clip for each
// call, takes tens; and it needs no painter, so the web edition sets the desktop's pixels.
//
// A thicker line, for pictures seen from afar, is that one-pixel line stamped with a square:
// width N sets, around every pixel (x, y) the one-pixel line sets, the N x N pixels from
// (x - (N - 1) / 2, y - (N - 1) / 2) on (the division rounding down), as far as they lie in the
// picture; the one-pixel line's pixels just outside the picture, which its clipping keeps,
// stamp theirs too. Width 1 is the one-pixel line itself.

#include <cstdint>

#include "frames/Pixels.h"
#include "platform/Point.h"

// The widths a line may have, in pixels.
constexpr int MinLineWidth = 1;
constexpr int MaxLineWidth = 16;

// Sets the pixels of the polyline through `count` points to `colour`, `width` pixels thick
// (MinLineWidth to MaxLineWidth); fewer than two points draw nothing.
void DrawAliasedPolyline(const TPixels& pixels, const TPoint* points, int count,
                         std::uint32_t colour, int width = MinLineWidth);
