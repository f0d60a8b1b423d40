#pragma once
// The strokes the overlays and the probe are drawn with, in the overlay colour.

#include <vector>

#include "frames/PictureItems.h"

// A line from (x0, y0) to (x1, y1), the end pixel not drawn.
TPictureItem OverlayLine(int x0, int y0, int x1, int y1, TDash dash = TDash::Solid);

// An arrow's head at (tipX, tipY) for a shaft along the unit vector (ux, uy) in device pixels
// (y down): two strokes `head` pixels long back from the tip at 25 degrees either side.
void AddArrowHead(TPictureItems& items, int tipX, int tipY, double ux, double uy, double head);

// Solid strokes drawn as polylines (every point drawn, the last included), which a painter sets
// far faster than separate lines, ellipses and dotted pens: the many small marks of the field's
// lattices and the chart's curves.
// A polyline through `points`.
TPictureItem OverlayStroke(std::vector<TPoint> points);
// A curve through `points`, one a pixel: solid, or dotted as the dotted pen draws it (three
// pixels drawn, three left out) in short solid pieces.
void AddCurve(TPictureItems& items, const std::vector<TPoint>& points, bool dotted);
// The corners of a circle of `radius` pixels about the origin, about two pixels apart, closed
// (worked out once for each radius a thread asks for, valid while the thread lives).
const std::vector<TPoint>& CircleCorners(int radius);
// A filled disc of `radius` pixels about the origin, as a polyline sweeping its rows.
std::vector<TPoint> DiscStroke(int radius);
// An arrow from (tailX, tailY) along the unit vector (ux, uy) (y down) for `length` pixels, with
// a head `head` pixels long: one polyline, tail to tip and out along each stroke of the head.
TPictureItem OverlayArrow(double tailX, double tailY, double ux, double uy, int length, double head);

// A box that stands over what lies beneath it: the rectangle from (left, top) to (right,
// bottom), right and bottom excluded, filled with the background and framed in the overlay
// colour.
void AddBox(TPictureItems& items, int left, int top, int right, int bottom);

// The nearest whole pixel.
int NearestPixel(double value);
