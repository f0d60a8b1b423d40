#pragma once
// Traces the lines of all constants of one frame, spread over the machine's cores when a frame
// is heavy. Each slot's four lists belong to one constant only, so slots can be traced side by
// side; the call returns once every slot is done, and the lists come out exactly as if traced
// one after another. A light frame is traced on the calling thread alone: handing slots to other
// cores costs more processor time than it saves when the frame is quick anyway.
// An error raised while tracing reaches the caller of TraceFrame, from whichever thread traced
// the slot: the one of the lowest slot, as tracing one slot after another would have met it.
//
// The helpers are threads started at the first shared frame and kept, waiting between frames,
// until the tracer goes, so that a shared frame starts no thread (the exact tracer keeps its
// contour tracers itself, whichever thread traces). They trace only inside TraceFrame, so a
// derived class's TraceSlot never runs on a destroyed object.

#include <chrono>
#include <functional>
#include <memory>

#include "animation/HelperThreads.h"
#include "engine/EngineState.h"
#include "engine/LineTracer.h"

class TFrameTracer {
  public:
    // Frames whose previous one took less processor time than this are traced on the caller
    // alone: measured so, a busy machine that keeps the thread waiting does not make a light
    // frame look heavy.
    static constexpr std::chrono::nanoseconds DefaultShareAbove = std::chrono::milliseconds(4);

    // Traces into `lines` and `exact` (outliving the tracer) with the source's tracer, made for
    // the run's view (frames/LineTracers.h): the window's animation passes QuadrantLines and
    // AnimationExactLines. `helpers` extra threads trace beside the caller once a frame took
    // `shareAbove` or more; zero helpers traces on the caller alone.
    TFrameTracer(TLineBanks& lines, TExactLines& exact, std::unique_ptr<TLineTracer> tracer,
                 unsigned helpers = DefaultHelpers(),
                 std::chrono::nanoseconds shareAbove = DefaultShareAbove);
    virtual ~TFrameTracer() = default;
    TFrameTracer(const TFrameTracer&) = delete;
    TFrameTracer& operator=(const TFrameTracer&) = delete;

    // Traces slots 0..constants.Count-1 into the lists. `betweenSlots` runs on the calling
    // thread before each slot it takes (the animation thread's pause point); `afterSlot(slot)`
    // on the thread that traced the slot, right after it, while its lists are in that core's
    // cache.
    void TraceFrame(float omega, float t, float k, const TConstantList& constants,
                    const std::function<void()>& betweenSlots = {},
                    const std::function<void(int slot)>& afterSlot = {});

    static unsigned DefaultHelpers();

  protected:
    // Traces one slot into its four lists; tests put a failing slot in its place.
    virtual void TraceSlot(int slot, float omega, float t, float k, float constant);

  private:
    // Returns the processor time the slots took, added up: the frame's time as if on one core.
    std::chrono::nanoseconds TraceShared(float omega, float t, float k, const TConstantList& constants,
                                         const std::function<void()>& betweenSlots,
                                         const std::function<void(int slot)>& afterSlot);

    TLineBanks& FLines;
    TExactLines& FExact;
    const std::unique_ptr<TLineTracer> FTracer;
    const unsigned FHelpers;
    const std::chrono::nanoseconds FShareAbove;
    std::chrono::nanoseconds FLastFrame{0};  // the processor time the previous frame took
    std::unique_ptr<THelperThreads> FHelperThreads;  // made at the first shared frame
};
