#pragma once
// The straightforward first versions of the tracer's inner loop and of the line drawing. The
// benchmarks measure the program against them, and a test proves that the optimised versions
// give the same points bit for bit and the same pictures pixel for pixel.

#include "engine/EngineState.h"

class TImage;

namespace baseline {

void TraceFieldLine(TPointList& bank0, TPointList& bank1, TPointList& bank2, TPointList& bank3,
                    float omega, float t, float k, float c);

// Every constant of a frame, one after another on the calling thread.
void TraceFrame(float omega, float t, float k, const TConstantList& constants);

// Every point of each list handed to Polyline as it is.
void DrawLineSet(TImage& image, const TPointList& bank0, const TPointList& bank1,
                 const TPointList& bank2, const TPointList& bank3);

// A whole frame from QuadrantLines: black, the red lines drawn as above, the grid on top.
void DrawFrame(TImage& image, const TConstantList& constants);

}  // namespace baseline
