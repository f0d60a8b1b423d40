#pragma once
// One constant's field line as drawn in a frame: its four mirror images.

#include "engine/EngineState.h"

class TImage;

// Draws each list, bank 0 to 3, as one polyline with the canvas's current pen. The last point
// of a list is left out, so a list of fewer than three points draws nothing.
void DrawLineSet(TImage& image, const TPointList& bank0, const TPointList& bank1,
                 const TPointList& bank2, const TPointList& bank3);
