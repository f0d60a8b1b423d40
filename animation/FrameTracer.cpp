#include "animation/FrameTracer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <numeric>
#include <thread>
#include <utility>

#include "platform/ThreadClock.h"

unsigned TFrameTracer::DefaultHelpers() {
    const unsigned cores = std::thread::hardware_concurrency();
    // Ten constants at most: more than a few helpers only wait.
    return cores > 1 ? std::min(cores - 1, 3u) : 0;
}

TFrameTracer::TFrameTracer(TLineBanks& lines, TExactLines& exact,
                           std::unique_ptr<TLineTracer> tracer, unsigned helpers,
                           std::chrono::nanoseconds shareAbove)
    : FLines(lines),
      FExact(exact),
      FTracer(std::move(tracer)),
      FHelpers(helpers),
      FShareAbove(shareAbove) {}

void TFrameTracer::TraceFrame(float omega, float t, float k, const TConstantList& constants,
                              const std::function<void()>& betweenSlots,
                              const std::function<void(int slot)>& afterSlot) {
    const std::chrono::nanoseconds start = ThreadProcessorTime();
    if (FHelpers > 0 && FLastFrame >= FShareAbove) {
        // Measured as if on one core, so that a frame just heavy enough to share does not flip
        // back and forth between the two ways.
        FLastFrame = TraceShared(omega, t, k, constants, betweenSlots, afterSlot);
        return;
    }
    for (int slot = 0; slot < constants.Count; ++slot) {
        if (betweenSlots) betweenSlots();
        TraceSlot(slot, omega, t, k, constants.Values[slot]);
        if (afterSlot) afterSlot(slot);
    }
    FLastFrame = ThreadProcessorTime() - start;
}

std::chrono::nanoseconds TFrameTracer::TraceShared(float omega, float t, float k, const TConstantList& constants,
                                                   const std::function<void()>& betweenSlots,
                                                   const std::function<void(int slot)>& afterSlot) {
    const int count = constants.Count;
    std::atomic<int> nextSlot{0};
    // Caught per slot so that every slot is still traced and no helper ends the program.
    std::exception_ptr errors[ConstantCapacity];
    // The processor time each slot took on the thread that traced it, which alone writes it.
    std::chrono::nanoseconds slotTimes[ConstantCapacity] = {};
    const auto takeSlots = [&](const std::function<void()>& beforeEach) {
        for (;;) {
            if (beforeEach) beforeEach();
            const int slot = nextSlot.fetch_add(1, std::memory_order_relaxed);
            if (slot >= count) return;
            const std::chrono::nanoseconds slotStart = ThreadProcessorTime();
            try {
                TraceSlot(slot, omega, t, k, constants.Values[slot]);
                if (afterSlot) afterSlot(slot);
            } catch (...) {
                errors[slot] = std::current_exception();
            }
            slotTimes[slot] = ThreadProcessorTime() - slotStart;
        }
    };
    if (!FHelperThreads) FHelperThreads = std::make_unique<THelperThreads>(FHelpers);
    const std::function<void()> helperJob = [&] { takeSlots({}); };
    FHelperThreads->StartJob(helperJob);
    {
        // Waited for at the end of this block, also when betweenSlots throws: the lists and
        // errors the helpers wrote are visible after it.
        struct TJobEnd {
            THelperThreads& Helpers;
            ~TJobEnd() { Helpers.WaitForJob(); }
        } jobEnd{*FHelperThreads};
        takeSlots(betweenSlots);
    }
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
    // The slots' own processor times: the frame's work, without the time the threads waited for
    // one another or for a core (which, where other programs hold the cores, may be most of it).
    return std::accumulate(slotTimes, slotTimes + count, std::chrono::nanoseconds(0));
}

void TFrameTracer::TraceSlot(int slot, float omega, float t, float k, float constant) {
    FTracer->TraceSlot(FLines, FExact, slot, omega, t, k, constant);
}
