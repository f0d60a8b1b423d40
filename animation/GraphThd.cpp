#include "animation/GraphThd.h"

#include <cmath>

#include "animation/FrameTracer.h"
#include "platform/FloatMath.h"
#include "platform/qt/Canvas.h"

TGraphThread::TGraphThread(TImage& image, float omega, float timeStep, float waveNumber, float rMax,
                           float gridStep, const TConstantList& constants)
    : FImage(&image),
      FTimeStep(timeStep),
      FWaveNumber(waveNumber),
      FOmega(omega),
      FConstants(constants) {
    FreeOnTerminate = true;
    GridStep = gridStep;
    RMax = rMax;
    RadialStep = StoreSingle((5e-6L * RMax) * 50);
    SetViewGeometry(FImage->Width(), FImage->Height());
}

void TGraphThread::Execute() {
    const float dt = FTimeStep;
    AnimTime = dt;
    // The first frame is moved out to at least 1e-8 s; a zero time cannot grow, so the scaling
    // stops there rather than spin for ever.
    while (std::fabs(static_cast<long double>(AnimTime)) < 1e-8L && AnimTime != 0) {
        AnimTime = StoreSingle(AnimTime * 8.0L);
    }

    TFrameTracer tracer;
    const std::function<void()> pausePoint = [this] { WaitWhilePaused(); };
    auto nextHandOver = std::chrono::steady_clock::now();
    for (;;) {
        tracer.TraceFrame(FOmega, AnimTime, FWaveNumber, FConstants, pausePoint);
        for (int slot = 0; slot < FConstants.Count; ++slot) {
            const TPointList* const lists[BankCount] = {
                &QuadrantLines[0][slot], &QuadrantLines[1][slot], &QuadrantLines[2][slot],
                &QuadrantLines[3][slot]};
            ThinLines(lists, FImage->Width(), FImage->Height(), FThinned[slot]);
        }
        FThinnedFrame = true;
        SleepUntil(nextHandOver);
        nextHandOver = std::chrono::steady_clock::now() + FFrameInterval;
        // Shown on screen before the next frame is traced, so every frame is seen.
        Synchronize([this] {
            DrawFrame();
            FImage->Present();
        });
        if (FFinishWithThisFrame.load()) break;
        AnimTime = StoreSingle(static_cast<long double>(AnimTime) + dt);
        if (Terminated()) break;
    }
}
