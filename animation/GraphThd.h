#pragma once
// The animation thread: advances the simulated time frame by frame, traces every constant's
// field line and hands each frame to the window's thread to be drawn.
//
// Ownership: whoever creates a TGraphThread holds it in a std::unique_ptr and deletes it, after
// its OnTerminate has run (never from inside it) or at any moment to cancel the run; it never
// deletes itself. The frame loop and everything it uses live in a work object that the thread
// owns and destroys only after the join.

#include <chrono>

#include "engine/EngineState.h"
#include "frames/PictureDescription.h"
#include "sources/SourceDescription.h"
#include "qt/Thread.h"

class TImage;
class TAnimationWork;

class TGraphThread : public TThread {
    Q_OBJECT

  public:
    // Sets the run's geometry (GridStep, RMax, RadialStep and the view of `image`); an error
    // there (RMax of zero) reaches the caller and no thread is created. Starts suspended.
    TGraphThread(TImage& image, float omega, float timeStep, float waveNumber, float rMax,
                 float gridStep, const TConstantList& constants);

    // What radiates (a valid description), and whether a Hertzian dipole is traced exactly (at
    // first the dipole by its tables). Before the first Resume only.
    void SetSource(const TSource& source, bool exactLines);

    // Frames are handed over one `interval` apart, on a grid that a late wake-up does not shift
    // (animation/HandOverSchedule.h), or as fast as they are traced when that is slower (zero:
    // always). Before the first Resume only.
    void SetFrameInterval(std::chrono::nanoseconds interval);

    // How the frames are shown (at first classic, without overlays): on the window's thread,
    // before the start or inside a hand-over, so that it never changes under a drawing frame.
    void SetPictureOptions(const TPictureOptions& options);

    const TConstantList& Constants() const;

    // Ends the run with the frame being handed over, without advancing the time past it: a
    // caller that wants N frames never has the clock pushed into a time it did not ask for.
    // Called on the window's thread inside the hand-over (the image's presenter). Terminate, the
    // window's stop, still advances the time before the run ends.
    void FinishWithThisFrame();

    // Gives the picture width x height pixels, and the run the view that goes with them, at the
    // next hand-over, which then shows nothing: the frame last shown is traced again at the new
    // size and shown, and the run goes on from its time. A paused run shows that frame and
    // stays paused. On the window's thread while the run is live; a later call before that
    // hand-over replaces the size.
    void ResizePicture(int width, int height);

  private:
    TGraphThread(TImage& image, std::unique_ptr<TAnimationWork> work, float rMax, float gridStep);

    TAnimationWork& FAnimation;  // owned by the base, which outlives every use of it here
};
