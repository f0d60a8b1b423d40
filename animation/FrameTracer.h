#pragma once
// Traces the lines of all constants of one frame, spread over the machine's cores. Each slot's
// four lists belong to one constant only, so slots can be traced side by side; the call returns
// once every slot is done, and the lists come out exactly as if traced one after another.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/EngineState.h"

class TFrameTracer {
  public:
    // `helpers` extra threads trace beside the caller; zero traces on the caller alone.
    explicit TFrameTracer(unsigned helpers = DefaultHelpers());
    ~TFrameTracer();
    TFrameTracer(const TFrameTracer&) = delete;
    TFrameTracer& operator=(const TFrameTracer&) = delete;

    // Traces slots 0..constants.Count-1 into QuadrantLines. `betweenSlots` runs on the calling
    // thread before each slot it takes (the animation thread's pause point).
    void TraceFrame(float omega, float t, float k, const TConstantList& constants,
                    const std::function<void()>& betweenSlots = {});

    static unsigned DefaultHelpers();

  private:
    struct TFrame {
        float Omega;
        float Time;
        float WaveNumber;
        const TConstantList* Constants;
    };

    void HelperLoop();
    // Takes and traces slots until none is left; returns how many this thread traced.
    int TraceSlots(const TFrame& frame, unsigned generation,
                   const std::function<void()>& betweenSlots);

    std::mutex FMutex;
    std::condition_variable FWork;
    std::condition_variable FDone;
    TFrame FFrame{};
    unsigned FGeneration = 0;  // counts frames; helpers wait for it to change
    int FNextSlot = 0;
    int FSlotsLeft = 0;
    bool FStopping = false;
    std::vector<std::thread> FHelpers;
};
