#pragma once
// A one-pixel solid polyline set straight into 32-bit pixels, the very pixels Qt's raster
// engine sets for an opaque, square-capped, aliased one-pixel pen: it steps along each segment's
// longer axis in 16.16 fixed point from the pixel centres, caps the open ends, leaves out a
// join's pixel when both segments reach it, and puts in one the turn would miss. For the long
// point lists of the animation this costs a few nanoseconds a point where the painter, which
// sets up a stroke, a path and a clip for each call, takes tens.
//
// Only points inside the picture are handled: a segment the painter would clip takes other
// steps, so a caller with any point outside draws with the painter instead.

#include <cstdint>

#include "frames/Pixels.h"
#include "platform/Point.h"

// True when every point lies inside the picture, the case DrawAliasedPolyline handles.
bool InsidePicture(const TPixels& pixels, const TPoint* points, int count);

// Sets the pixels of the polyline through `count` points (two or more, all inside) to `colour`.
void DrawAliasedPolyline(const TPixels& pixels, const TPoint* points, int count,
                         std::uint32_t colour);

// Sets the pixels of the polyline through `count` points (two or more) to `colour`, without a
// painter: a polyline inside the picture gets exactly the painter's pixels (DrawAliasedPolyline);
// one that leaves the picture is stepped the same way and cut off at its edge, which may differ
// from the painter's clipping in single pixels where it leaves. Segments beyond the reach of
// the fixed-point stepping (over 2^24 pixels away) are left out; no picture shows them.
void DrawLinePixels(const TPixels& pixels, const TPoint* points, int count, std::uint32_t colour);
