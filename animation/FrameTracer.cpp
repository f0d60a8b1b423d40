#include "animation/FrameTracer.h"

#include <utility>

#include "engine/Tracer.h"

unsigned TFrameTracer::DefaultHelpers() {
    const unsigned cores = std::thread::hardware_concurrency();
    // Ten constants at most: more than a few helpers only wait.
    return cores > 1 ? std::min(cores - 1, 3u) : 0;
}

TFrameTracer::TFrameTracer(unsigned helpers, std::chrono::nanoseconds shareAbove)
    : FLines(QuadrantLines), FShareAbove(shareAbove) {
    for (unsigned i = 0; i < helpers; ++i) FHelpers.emplace_back([this] { HelperLoop(); });
}

TFrameTracer::TFrameTracer(TLineBanks& lines, const TRunGeometry& geometry, unsigned helpers)
    : FLines(lines), FGeometry(&geometry), FShareAbove(DefaultShareAbove) {
    for (unsigned i = 0; i < helpers; ++i) FHelpers.emplace_back([this] { HelperLoop(); });
}

TFrameTracer::~TFrameTracer() {
    {
        std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FWork.notify_all();
    for (std::thread& helper : FHelpers) helper.join();
}

int TFrameTracer::TraceSlots(const TFrame& frame, unsigned generation,
                             const std::function<void()>& betweenSlots) {
    int traced = 0;
    for (;;) {
        if (betweenSlots) betweenSlots();
        int slot;
        {
            std::lock_guard lock(FMutex);
            // A helper that wakes late must not take a slot of the next frame.
            if (FGeneration != generation || FNextSlot >= frame.Count) return traced;
            slot = FNextSlot++;
        }
        // Caught here so that every slot is still counted and no helper thread ends the program.
        try {
            TraceSlot(slot, frame.Omega, frame.Time, frame.WaveNumber,
                      frame.Constants->Values[slot]);
        } catch (...) {
            std::lock_guard lock(FMutex);
            if (!FError || slot < FErrorSlot) {
                FError = std::current_exception();
                FErrorSlot = slot;
            }
        }
        ++traced;
    }
}

void TFrameTracer::TraceFrame(float omega, float t, float k, const TConstantList& constants,
                              const std::function<void()>& betweenSlots) {
    const auto start = std::chrono::steady_clock::now();
    const bool shared = !FHelpers.empty() && FLastFrame >= FShareAbove;
    if (shared) {
        TraceShared({omega, t, k, &constants, constants.Count}, betweenSlots);
    } else {
        for (int slot = 0; slot < constants.Count; ++slot) {
            if (betweenSlots) betweenSlots();
            TraceSlot(slot, omega, t, k, constants.Values[slot]);
        }
    }
    // Measured as if on one core, so that a frame just heavy enough to share does not flip back
    // and forth between the two ways.
    FLastFrame = (std::chrono::steady_clock::now() - start) * (shared ? FHelpers.size() + 1 : 1);
}

void TFrameTracer::TraceShared(const TFrame& frame, const std::function<void()>& betweenSlots) {
    unsigned generation;
    {
        std::lock_guard lock(FMutex);
        FFrame = frame;
        FNextSlot = 0;
        FSlotsLeft = frame.Count;
        generation = ++FGeneration;
    }
    FWork.notify_all();
    const int traced = TraceSlots(frame, generation, betweenSlots);
    std::unique_lock lock(FMutex);
    FSlotsLeft -= traced;
    // The lists written by the helpers are visible here once they report under the lock.
    FDone.wait(lock, [this] { return FSlotsLeft == 0; });
    if (FError) std::rethrow_exception(std::exchange(FError, nullptr));
}

void TFrameTracer::TraceSlot(int slot, float omega, float t, float k, float constant) {
    const TRunGeometry geometry = FGeometry != nullptr ? *FGeometry : CurrentRunGeometry();
    TraceFieldLine(geometry, FLines[0][slot], FLines[1][slot], FLines[2][slot], FLines[3][slot],
                   omega, t, k, constant);
}

void TFrameTracer::HelperLoop() {
    unsigned seen = 0;
    for (;;) {
        TFrame frame;
        {
            std::unique_lock lock(FMutex);
            FWork.wait(lock, [&] { return FStopping || FGeneration != seen; });
            if (FStopping) return;
            seen = FGeneration;
            frame = FFrame;
        }
        const int traced = TraceSlots(frame, seen, {});
        bool last;
        {
            std::lock_guard lock(FMutex);
            FSlotsLeft -= traced;
            last = FSlotsLeft == 0;
        }
        if (last) FDone.notify_all();
    }
}
