#pragma once
// The geometry of one run: its largest radius, grid step, radial step and view. A plain record,
// held as a value by whatever traces or draws a run of its own; the window's animation keeps
// its copy in the engine's shared values (EngineState.h).

#include <cstdint>

struct TRunGeometry {
    float RMax = 0;
    float GridStep = 0;
    float RadialStep = 0;
    float PixelsPerUnit = 0;
    std::int32_t CenterX = 0;
    std::int32_t CenterY = 0;
};

// The step of the tracer's radial sweep for a largest radius: RMax / 4000.
float RadialStepOf(float rMax);

// Pixels per unit of r: half the height shows RMax; the width only places the centre. RMax == 0
// raises the division-by-zero error, a scale beyond the single range the overflow error.
float PixelsPerUnitOf(int height, float rMax);

// The geometry of a run with `rMax` and `gridStep` on a width x height picture; raises the
// errors of PixelsPerUnitOf.
TRunGeometry MakeRunGeometry(float rMax, float gridStep, int width, int height);
