#pragma once
// The tracer's inner loop and the line drawing before any optimisation, kept beside the program's
// own as its yardstick:
// - TRounding::AsFirstWritten is the first version verbatim: it rounds with nearbyint, which
//   saves and restores the floating-point environment at every rounding. A test proves that the
//   optimised tracing and drawing give its points bit for bit and its pictures pixel for pixel.
// - TRounding::Plain is the same code with only those roundings made plain (rint): what a
//   straightforward tracer costs, the honest measure the benchmarks report ratios against.

#include "engine/EngineState.h"

class TImage;

enum class TRounding { AsFirstWritten, Plain };

namespace unoptimised {

template <TRounding Rounding>
void TraceFieldLine(TPointList& bank0, TPointList& bank1, TPointList& bank2, TPointList& bank3,
                    float omega, float t, float k, float c);

// Every constant of a frame, one after another on the calling thread.
template <TRounding Rounding>
void TraceFrame(float omega, float t, float k, const TConstantList& constants);

// Every point of each list handed to Polyline as it is.
void DrawLineSet(TImage& image, const TPointList& bank0, const TPointList& bank1,
                 const TPointList& bank2, const TPointList& bank3);

// A whole frame from QuadrantLines: black, the red lines drawn as above, the grid on top.
void DrawFrame(TImage& image, const TConstantList& constants);

}  // namespace unoptimised
