#pragma once
// The animation thread: advances the simulated time frame by frame, traces every constant's
// field line and hands each frame to the window's thread to be drawn.

#include <atomic>
#include <chrono>

#include "animation/FrameDrawing.h"
#include "engine/EngineState.h"
#include "platform/qt/Thread.h"

class TImage;

class TGraphThread : public TThread {
    Q_OBJECT

  public:
    // Sets GridStep, RMax, RadialStep and the view geometry for `image`; an error there (RMax
    // of zero) reaches the caller and no thread is created. The thread starts suspended and
    // deletes itself after its OnTerminate has run.
    TGraphThread(TImage& image, float omega, float timeStep, float waveNumber, float rMax,
                 float gridStep, const TConstantList& constants);
    ~TGraphThread() override { CancelAndJoin(); }

    // Frames are handed over at most once per `interval` (zero: as fast as they are traced).
    void SetFrameInterval(std::chrono::nanoseconds interval) { FFrameInterval = interval; }

    const TConstantList& Constants() const { return FConstants; }

    // Ends the run with the frame being handed over, without advancing the time past it: a
    // caller that wants N frames never has the clock pushed into a time it did not ask for.
    // Called on the window's thread inside the hand-over (the image's presenter). Terminate, the
    // window's stop, still advances the time before the run ends.
    void FinishWithThisFrame() { FFinishWithThisFrame.store(true); }

  protected:
    void Execute() override;

  private:
    TImage* FImage;
    float FTimeStep;
    float FWaveNumber;
    float FOmega;
    TConstantList FConstants;
    std::chrono::nanoseconds FFrameInterval{0};
    // Thinning on this thread spares the window's thread from pulling every list over from
    // another core: it reads a few thousand points per frame instead.
    TFrameDrawing FDrawing;
    std::atomic<bool> FFinishWithThisFrame{false};  // written by FinishWithThisFrame only
};
