#include "animation/GraphThd.h"

#include <atomic>
#include <functional>
#include <optional>
#include <utility>

#include "animation/FrameDrawing.h"
#include "animation/FrameTracer.h"
#include "animation/HandOverSchedule.h"
#include "frames/FrameClock.h"
#include "frames/LineTracers.h"
#include "qt/Canvas.h"

// The frame loop and its data; runs on the worker. Only the settings below are touched from the
// window's thread: FSource, FExactLines and FFrameInterval before the start, FFinishWithThisFrame inside a hand-over,
// FNewSize between hand-overs and inside them (the worker never reads it).
class TAnimationWork : public TThreadWork {
  public:
    TAnimationWork(TImage& image, float omega, float timeStep, float waveNumber,
                   const TConstantList& constants)
        : FImage(image),
          FTimeStep(timeStep),
          FWaveNumber(waveNumber),
          FOmega(omega),
          FConstants(constants),
          FDrawing(image, QuadrantLines, AnimationExactLines) {
        FDrawing.SetWave(omega, waveNumber, timeStep);
    }

    void Execute(TThread& thread) override;

    TImage& FImage;
    const float FTimeStep;
    const float FWaveNumber;
    const float FOmega;
    const TConstantList FConstants;
    TSource FSource;
    bool FExactLines = false;
    std::chrono::nanoseconds FFrameInterval{0};
    std::atomic<bool> FFinishWithThisFrame{false};
    std::optional<std::pair<int, int>> FNewSize;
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

void TGraphThread::SetSource(const TSource& source, bool exactLines) {
    FAnimation.FSource = source;
    FAnimation.FExactLines = exactLines;
    FAnimation.FDrawing.SetSource(source);
}

void TGraphThread::SetFrameInterval(std::chrono::nanoseconds interval) {
    FAnimation.FFrameInterval = interval;
}

void TGraphThread::SetPictureOptions(const TPictureOptions& options) {
    FAnimation.FDrawing.SetPictureOptions(options);
}

const TConstantList& TGraphThread::Constants() const {
    return FAnimation.FConstants;
}

void TGraphThread::FinishWithThisFrame() {
    FAnimation.FFinishWithThisFrame.store(true);
}

void TGraphThread::ResizePicture(int width, int height) {
    FAnimation.FNewSize = {width, height};
    // A stop asked for while paused waits for Play, as ever: the size comes with the next frame.
    if (!Terminated()) Step();
}

void TAnimationWork::Execute(TThread& thread) {
    const float dt = FTimeStep;
    AnimTime = FirstFrameTime(dt);

    // Made again when the picture takes a new size, with the view that goes with it.
    std::optional<TFrameTracer> tracer;
    const auto makeTracer = [this, &tracer] {
        tracer.emplace(QuadrantLines, AnimationExactLines,
                       MakeLineTracer({FSource, FExactLines, FWaveNumber}, CurrentRunGeometry(),
                                      FImage.Width(), FImage.Height()));
    };
    makeTracer();
    const std::function<void()> pausePoint = [&thread] { thread.WaitWhilePaused(); };
    const std::function<void(int)> thinSlot = [this](int slot) { FDrawing.ThinSlot(slot); };
    auto nextHandOver = std::chrono::steady_clock::now();
    std::optional<float> shownTime;
    for (;;) {
        tracer->TraceFrame(FOmega, AnimTime, FWaveNumber, FConstants, pausePoint, thinSlot);
        FDrawing.KeepThinnedSlots(FConstants.Count);
        thread.SleepUntil(nextHandOver);
        nextHandOver = NextHandOver(nextHandOver, std::chrono::steady_clock::now(), FFrameInterval);
        bool resized = false;
        // Shown on screen before the next frame is traced, so every frame is seen.
        thread.Synchronize([this, &thread, &resized] {
            if (FNewSize) {
                // The view first: its error (a scale beyond the single range) ends the run
                // with the picture as it was.
                const auto [width, height] = *std::exchange(FNewSize, std::nullopt);
                SetViewGeometry(width, height);
                FImage.Resize(width, height);
                resized = true;
                // A paused run steps on until the frame at the new size is shown.
                thread.ExtendStep();
                return;
            }
            FDrawing.Draw(CurrentRunGeometry(), AnimTime);
            FImage.Present();
        });
        if (resized) {
            // The frame traced at the old size is dropped: the one shown is traced again.
            makeTracer();
            if (shownTime) AnimTime = *shownTime;
            continue;
        }
        shownTime = AnimTime;
        if (FFinishWithThisFrame.load()) break;
        AnimTime = NextFrameTime(AnimTime, dt);
        if (thread.Terminated()) break;
    }
}
