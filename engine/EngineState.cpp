#include "engine/EngineState.h"

#include "platform/FloatMath.h"

TPointList QuadrantLines[BankCount][ConstantCapacity];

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
    // Half the height shows RMax; the width only places the centre. The quotient is checked
    // before it is stored so that a failure leaves the old scale in place.
    PixelsPerUnit = StoreSingle(Divide(height * 0.5L, RMax));
}

void SetRunGeometry(float rMax, float gridStep, int width, int height) {
    GridStep = gridStep;
    RMax = rMax;
    RadialStep = StoreSingle((5e-6L * RMax) * 50);
    SetViewGeometry(width, height);
}
