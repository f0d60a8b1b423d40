// The animation's hand-over schedule: late wake-ups keep the display's pace, a stall or slow
// frames never make it hurry frames out to catch up.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "animation/HandOverSchedule.h"

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds Refresh = 16'666'667ns;  // 60 Hz
const TClock::time_point Start{};

TEST(HandOverSchedule, NextHandOverByHowLateThisOneWas) {
    struct TCase {
        const char* Name;
        std::chrono::nanoseconds Late;
        std::chrono::nanoseconds Interval;
        std::chrono::nanoseconds ExpectedAfterDue;
    };
    const TCase cases[] = {
        {"on time", 0ns, Refresh, Refresh},
        {"a few milliseconds late: the grid holds", 3ms, Refresh, Refresh},
        {"late by a whole interval: from now on", Refresh, Refresh, 2 * Refresh},
        {"a stall: from now on, nothing hurried", 100ms, Refresh, 100ms + Refresh},
        {"no interval: as fast as traced", 5ms, 0ns, 5ms},
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(each.Name);
        EXPECT_EQ(NextHandOver(Start, Start + each.Late, each.Interval) - Start,
                  each.ExpectedAfterDue);
    }
}

// The hand-over times of a run whose thread wakes `late` after each due time, after tracing and
// drawing for `work`, one frame after another.
std::vector<TClock::time_point> HandOvers(int frames, std::chrono::nanoseconds work,
                                          const std::function<std::chrono::nanoseconds(int)>& late) {
    std::vector<TClock::time_point> handOvers;
    TClock::time_point due = Start;
    TClock::time_point ready = Start;
    for (int frame = 0; frame < frames; ++frame) {
        const TClock::time_point now = std::max(due, ready) + late(frame);
        handOvers.push_back(now);
        ready = now + work;
        due = NextHandOver(due, now, Refresh);
    }
    return handOvers;
}

TEST(HandOverSchedule, LateWakeUpsKeepSixtyFramesASecond) {
    const auto handOvers = HandOvers(61, 2ms, [](int) { return 3ms; });
    EXPECT_EQ(handOvers.back() - handOvers.front(), 60 * Refresh);
}

TEST(HandOverSchedule, AfterAStallFramesComeOneIntervalApart) {
    const auto handOvers = HandOvers(5, 2ms, [](int frame) { return frame == 2 ? 100ms : 0ns; });
    EXPECT_EQ(handOvers[2] - handOvers[1], Refresh + 100ms);
    EXPECT_EQ(handOvers[3] - handOvers[2], Refresh);
    EXPECT_EQ(handOvers[4] - handOvers[3], Refresh);
}

TEST(HandOverSchedule, FramesSlowerThanTheIntervalComeAsTheyAreReady) {
    const auto handOvers = HandOvers(4, 30ms, [](int) { return 0ns; });
    for (std::size_t i = 1; i < handOvers.size(); ++i)
        EXPECT_EQ(handOvers[i] - handOvers[i - 1], 30ms);
}

}  // namespace
