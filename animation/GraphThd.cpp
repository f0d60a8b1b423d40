#include "animation/GraphThd.h"

#include <atomic>
#include <functional>

#include "animation/FrameDrawing.h"
#include "animation/FrameTracer.h"
#include "frames/FrameClock.h"
#include "qt/Canvas.h"

// The frame loop and its data; runs on the worker. Only the settings below are touched from the
// window's thread: FFrameInterval before the start, FFinishWithThisFrame inside a hand-over.
class TAnimationWork : public TThreadWork {
  public:
    TAnimationWork(TImage& image, float omega, float timeStep, float waveNumber,
                   const TConstantList& constants)
        : FImage(image),
          FTimeStep(timeStep),
          FWaveNumber(waveNumber),
          FOmega(omega),
          FConstants(constants),
          FDrawing(image) {}

    void Execute(TThread& thread) override;

    TImage& FImage;
    const float FTimeStep;
    const float FWaveNumber;
    const float FOmega;
    const TConstantList FConstants;
    std::chrono::nanoseconds FFrameInterval{0};
    std::atomic<bool> FFinishWithThisFrame{false};
    // Thinning on this thread spares the window's thread from pulling every list over from
    // another core: it reads a few thousand points per frame instead.
    TFrameDrawing FDrawing;
};

TGraphThread::TGraphThread(TImage& image, float omega, float timeStep, float waveNumber, float rMax,
                           float gridStep, const TConstantList& constants)
    : TGraphThread(image,
                   std::make_unique<TAnimationWork>(image, omega, timeStep, waveNumber, constants),
                   rMax, gridStep) {}

TGraphThread::TGraphThread(TImage& image, std::unique_ptr<TAnimationWork> work, float rMax,
                           float gridStep)
    : TThread(std::move(work)), FAnimation(static_cast<TAnimationWork&>(Work())) {
    SetRunGeometry(rMax, gridStep, image.Width(), image.Height());
}

void TGraphThread::SetFrameInterval(std::chrono::nanoseconds interval) {
    FAnimation.FFrameInterval = interval;
}

const TConstantList& TGraphThread::Constants() const {
    return FAnimation.FConstants;
}

void TGraphThread::FinishWithThisFrame() {
    FAnimation.FFinishWithThisFrame.store(true);
}

void TAnimationWork::Execute(TThread& thread) {
    const float dt = FTimeStep;
    AnimTime = FirstFrameTime(dt);

    TFrameTracer tracer(QuadrantLines, CurrentRunGeometry());
    const std::function<void()> pausePoint = [&thread] { thread.WaitWhilePaused(); };
    const std::function<void(int)> thinSlot = [this](int slot) { FDrawing.ThinSlot(slot); };
    auto nextHandOver = std::chrono::steady_clock::now();
    for (;;) {
        tracer.TraceFrame(FOmega, AnimTime, FWaveNumber, FConstants, pausePoint, thinSlot);
        FDrawing.KeepThinnedSlots(FConstants.Count);
        thread.SleepUntil(nextHandOver);
        nextHandOver = std::chrono::steady_clock::now() + FFrameInterval;
        // Shown on screen before the next frame is traced, so every frame is seen.
        thread.Synchronize([this] {
            FDrawing.Draw(RMax, GridStep, AnimTime);
            FImage.Present();
        });
        if (FFinishWithThisFrame.load()) break;
        AnimTime = NextFrameTime(AnimTime, dt);
        if (thread.Terminated()) break;
    }
}
