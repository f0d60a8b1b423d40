#include "engine/EngineState.h"

// Value-initialised: all zeros, which the compiler leaves to the zeroed memory a program starts
// with. Left default-initialised, it clears the lists' counts when the program starts, touching a
// page in each of the forty lists spread over 64 MB: a page fault each, in every process.
TLineBanks QuadrantLines{};
TExactLines AnimationExactLines;

// Start values; the window sets a run's geometry before anything reads them.
float RMax = 0.2f;
float GridStep = 0.05f;
float RadialStep = 0.00001f;
float PixelsPerUnit = 0;
float AnimTime = 0;
std::int32_t CenterX = 0;
std::int32_t CenterY = 0;

void SetViewGeometry(int width, int height) {
    CenterX = width / 2;
    CenterY = height / 2;
    PixelsPerUnit = PixelsPerUnitOf(height, RMax);
}

void SetRunGeometry(float rMax, float gridStep, int width, int height) {
    GridStep = gridStep;
    RMax = rMax;
    RadialStep = RadialStepOf(RMax);
    SetViewGeometry(width, height);
}

TRunGeometry CurrentRunGeometry() {
    return {RMax, GridStep, RadialStep, PixelsPerUnit, CenterX, CenterY};
}
