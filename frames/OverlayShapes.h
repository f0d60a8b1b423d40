#pragma once
// The strokes the overlays and the probe are drawn with, in the overlay colour.

#include "frames/PictureItems.h"

// A line from (x0, y0) to (x1, y1), the end pixel not drawn.
TPictureItem OverlayLine(int x0, int y0, int x1, int y1, TDash dash = TDash::Solid);

// An arrow's head at (tipX, tipY) for a shaft along the unit vector (ux, uy) in device pixels
// (y down): two strokes `head` pixels long back from the tip at 25 degrees either side.
void AddArrowHead(TPictureItems& items, int tipX, int tipY, double ux, double uy, double head);

// A box that stands over what lies beneath it: the rectangle from (left, top) to (right,
// bottom), right and bottom excluded, filled with the background and framed in the overlay
// colour.
void AddBox(TPictureItems& items, int left, int top, int right, int bottom);

// The nearest whole pixel.
int NearestPixel(double value);
