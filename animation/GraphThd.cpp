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
      FConstants(constants),
      FDrawing(image) {
    FreeOnTerminate = true;
    SetRunGeometry(rMax, gridStep, FImage->Width(), FImage->Height());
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
        FDrawing.Thin(FConstants.Count);
        SleepUntil(nextHandOver);
        nextHandOver = std::chrono::steady_clock::now() + FFrameInterval;
        // Shown on screen before the next frame is traced, so every frame is seen.
        Synchronize([this] {
            FDrawing.Draw(RMax, GridStep, AnimTime);
            FImage->Present();
        });
        if (FFinishWithThisFrame.load()) break;
        AnimTime = StoreSingle(static_cast<long double>(AnimTime) + dt);
        if (Terminated()) break;
    }
}
