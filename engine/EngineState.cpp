#include "engine/EngineState.h"

#include "platform/FloatMath.h"

// Value-initialised: all zeros, which the compiler leaves to the zeroed memory a program starts
// with. Left default-initialised, it clears the lists' counts when the program starts, touching a
// page in each of the forty lists spread over 64 MB: a page fault each, in every process.
TLineBanks QuadrantLines{};

// Start values; the window sets a run's geometry before anything reads them.
float RMax = 0.2f;
float GridStep = 0.05f;
float RadialStep = 0.00001f;
float PixelsPerUnit = 0;
float AnimTime = 0;
std::int32_t CenterX = 0;
std::int32_t CenterY = 0;

namespace {

// Half the height shows RMax; the width only places the centre. Raises before anything is
// stored, so that a failure leaves the old scale in place.
float PixelsPerUnitOf(int height, float rMax) {
    return StoreSingle(Divide(Extended(height) * Extended(0.5), Extended(rMax)));
}

float RadialStepOf(float rMax) {
    // 5 / 10^6 rounded once to extended: the value of the literal 5e-6L.
    const Extended fraction = Extended(5) / Extended(1000000);
    return StoreSingle(fraction * Extended(rMax) * Extended(50));
}

}  // namespace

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

TRunGeometry MakeRunGeometry(float rMax, float gridStep, int width, int height) {
    return {rMax,      gridStep,  RadialStepOf(rMax), PixelsPerUnitOf(height, rMax),
            width / 2, height / 2};
}

TRunGeometry CurrentRunGeometry() {
    return {RMax, GridStep, RadialStep, PixelsPerUnit, CenterX, CenterY};
}
