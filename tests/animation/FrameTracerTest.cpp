#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "animation/FrameTracer.h"
#include "frames/LineTracers.h"
#include "platform/FloatError.h"

namespace {

// Slots listed in `failing` raise as an engine error would; the others only count their call.
class TFailingTracer : public TFrameTracer {
  public:
    TFailingTracer(unsigned helpers, std::map<int, TFloatFault> failing)
        : TFrameTracer(QuadrantLines, AnimationExactLines, MakeLineTracer({}, CurrentRunGeometry(), 0, 0), helpers, std::chrono::nanoseconds(0)), Failing(std::move(failing)) {}

    std::map<int, TFloatFault> Failing;
    std::atomic<int> Calls{0};

  protected:
    void TraceSlot(int slot, float, float, float, float) override {
        ++Calls;
        if (const auto fault = Failing.find(slot); fault != Failing.end())
            throw EFloatError(fault->second);
    }
};

// Whichever thread traces the failing slot, the caller gets the error of the lowest one, after
// every slot has been traced, and the next frame starts clean.
TEST(FrameTracer, AnErrorOfAnySlotReachesTheCallerOnceEverySlotIsDone) {
    TConstantList constants;
    constants.Count = 10;
    struct Case {
        std::map<int, TFloatFault> failing;
        const char* message;
    };
    const Case cases[] = {
        {{{9, TFloatFault::Overflow}}, "Floating point overflow"},
        {{{7, TFloatFault::Overflow}, {2, TFloatFault::DivisionByZero}},
         "Floating point division by zero"},
        {{{0, TFloatFault::InvalidOperation}, {5, TFloatFault::Overflow}},
         "Invalid floating point operation"},
    };
    for (const unsigned helpers : {0u, 3u}) {
        TFailingTracer tracer(helpers, {});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            tracer.Failing = c.failing;
            tracer.Calls = 0;
            try {
                tracer.TraceFrame(1, 1, 1, constants);
                ADD_FAILURE() << "no error reached the caller";
            } catch (const EFloatError& error) {
                EXPECT_STREQ(error.what(), c.message);
            }
            // One after another the first error ends the frame; shared, every slot is traced.
            EXPECT_EQ(tracer.Calls, helpers == 0 ? c.failing.begin()->first + 1 : 10);
        }
        tracer.Failing.clear();
        EXPECT_NO_THROW(tracer.TraceFrame(1, 1, 1, constants));
    }
}

// Counts the threads that have traced for it, each once however many frames it traces in, and
// the slots traced by threads other than the one that made it.
class TThreadCountingTracer : public TFrameTracer {
  public:
    explicit TThreadCountingTracer(unsigned helpers)
        : TFrameTracer(QuadrantLines, AnimationExactLines,
                       MakeLineTracer({}, CurrentRunGeometry(), 0, 0), helpers,
                       std::chrono::nanoseconds(0)) {}

    std::atomic<int> Threads{0};
    std::mutex Mutex;
    std::condition_variable HelperTraced;
    int HelperSlots = 0;  // under Mutex

  protected:
    void TraceSlot(int, float, float, float, float) override {
        thread_local std::uint64_t lastTracerSeen = 0;
        if (lastTracerSeen != Serial) {
            lastTracerSeen = Serial;
            ++Threads;
        }
        if (std::this_thread::get_id() == Caller) return;
        {
            const std::lock_guard lock(Mutex);
            ++HelperSlots;
        }
        HelperTraced.notify_all();
    }

  private:
    const std::thread::id Caller = std::this_thread::get_id();
    // Tells this tracer from one made before at the same address.
    const std::uint64_t Serial = [] {
        static std::atomic<std::uint64_t> serials{1};
        return serials++;
    }();
};

// The helpers stay from frame to frame, keeping what their threads built: a shared frame after
// another is traced by the threads that traced the first.
TEST(FrameTracer, TheSameHelpersTraceEveryFrame) {
    constexpr unsigned Helpers = 2;
    TThreadCountingTracer tracer(Helpers);
    TConstantList constants;
    constants.Count = 10;
    // More frames than threads: helpers started anew for each would outnumber them.
    for (int frame = 0; frame < 5; ++frame) {
        // The caller takes its first slot only once a helper has traced one of this frame.
        const int helperSlotsBefore = tracer.HelperSlots;
        bool waited = false;
        const std::function<void()> betweenSlots = [&] {
            std::unique_lock lock(tracer.Mutex);
            if (std::exchange(waited, true)) return;
            ASSERT_TRUE(tracer.HelperTraced.wait_for(lock, std::chrono::seconds(60), [&] {
                return tracer.HelperSlots > helperSlotsBefore;
            })) << "no helper traced in frame " << frame;
        };
        tracer.TraceFrame(1, 1, 1, constants, betweenSlots);
    }
    EXPECT_LE(tracer.Threads, static_cast<int>(Helpers) + 1);
}

// A frame that waits (for a core another program holds, say) without working is light: the next
// one is traced on the caller alone, whatever the clock on the wall says.
class TWaitingTracer : public TFrameTracer {
  public:
    TWaitingTracer()
        : TFrameTracer(QuadrantLines, AnimationExactLines,
                       MakeLineTracer({}, CurrentRunGeometry(), 0, 0), 3,
                       std::chrono::milliseconds(1)) {}

    std::atomic<int> SlotsElsewhere{0};

  protected:
    void TraceSlot(int, float, float, float, float) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (std::this_thread::get_id() != Caller) ++SlotsElsewhere;
    }

  private:
    const std::thread::id Caller = std::this_thread::get_id();
};

}  // namespace

TEST(FrameTracer, WeighsAFrameByItsProcessorTimeNotItsWaiting) {
    TConstantList constants;
    constants.Count = 10;
    TWaitingTracer tracer;
    for (int frame = 0; frame < 3; ++frame) tracer.TraceFrame(1, 1, 1, constants);
    EXPECT_EQ(tracer.SlotsElsewhere, 0);
}
