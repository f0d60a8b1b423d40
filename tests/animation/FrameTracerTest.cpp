#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>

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

}  // namespace
