/*
 * Derives a run's radial step and scale in extended precision, storing each as a single.
 */
#include "engine/RunGeometry.h"

#include "platform/FloatMath.h"

float RadialStepOf(float rMax) {
    // 5 / 10^6 rounded once to extended: the value of the literal 5e-6L.
    const Extended fraction = Extended(5) / Extended(1000000);
    // An rMax of 0.2 gives 0.2 / 4000 = 0.00005.
    return StoreSingle(fraction * Extended(rMax) * Extended(50));
}

float PixelsPerUnitOf(int height, float rMax) {
    return StoreSingle(Divide(Extended(height) * Extended(0.5), Extended(rMax)));
}

TRunGeometry MakeRunGeometry(float rMax, float gridStep, int width, int height) {
    // Height 601 centres at 300, while the scale keeps 300.5.
    return {rMax,      gridStep,  RadialStepOf(rMax), PixelsPerUnitOf(height, rMax),
            width / 2, height / 2};
}
