// The frame producer against the recorded points, the animation's clock and its errors: plain
// C++, so it runs on every target the core is built for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Tables.h"
#include "frames/FrameClock.h"
#include "frames/FrameProducer.h"
#include "params/ParameterInput.h"
#include "yardstick/ReferenceFrames.h"

namespace {

// FNV-1a, 64 bits, over the little-endian bytes of 32-bit values, as the recorded hashes are.
std::uint64_t HashOfLists(const TLineBanks& lines, int slots) {
    std::uint64_t hash = 0xCBF29CE484222325;
    const auto add = [&hash](std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            hash = (hash ^ ((bits >> shift) & 0xFF)) * 0x100000001B3;
    };
    for (int slot = 0; slot < slots; ++slot) {
        for (int bank = 0; bank < BankCount; ++bank) {
            const TPointList& list = lines[bank][slot];
            add(list.Count);
            for (int i = 0; i < list.Count; ++i) {
                add(list.Points[i].X);
                add(list.Points[i].Y);
            }
        }
    }
    return hash;
}

TParameters Defaults() {
    TParameters values;
    EXPECT_FALSE(CheckParameters(DefaultParameterTexts(), values).has_value());
    return values;
}

std::vector<std::uint32_t> Pixels(const TFrameProducer& producer) {
    const TFrameRun& run = producer.Run();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(run.Width) * run.Height,
                                      0xFF000000u);
    producer.DrawLines({pixels.data(), run.Width, run.Height, run.Width});
    return pixels;
}

class FrameProducerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildTables(); }
};

// Frame 0 of a run whose first frame is the recorded one holds the recorded points, whatever
// order the frames are asked for in, and frame i has the time of the clock's i-th step.
TEST_F(FrameProducerTest, FramesHaveTheRecordedPointsAndTheClocksTimes) {
    const TFrameParameters recorded = SetUpReferenceFrame(TReferenceFrame::Defaults);
    // The clock scales Dt up by 8 until it reaches 1e-8: three times here, exactly.
    const TFrameRun run{recorded.Omega,  recorded.Time / 512, recorded.WaveNumber,
                        recorded.Constants, CurrentRunGeometry(), 400, 400};
    TFrameProducer producer(run);
    ASSERT_TRUE(producer.Produce(0)) << producer.Error();
    ASSERT_EQ(producer.Time(), recorded.Time);
    EXPECT_EQ(HashOfLists(producer.PointLists(), 8), 0x98E5951E5904A461u);
    const std::vector<std::uint32_t> first = Pixels(producer);
    EXPECT_GT(std::count(first.begin(), first.end(), LineColour), 1000);

    const float dt = producer.Run().TimeStep;
    float time = FirstFrameTime(dt);
    for (int index = 0; index < 20; ++index, time = NextFrameTime(time, dt)) {
        ASSERT_TRUE(producer.Produce(index));
        EXPECT_EQ(producer.Time(), time) << index;
    }
    ASSERT_TRUE(producer.Produce(7));
    const std::vector<std::uint32_t> seventh = Pixels(producer);
    ASSERT_TRUE(producer.Produce(0));
    EXPECT_EQ(HashOfLists(producer.PointLists(), 8), 0x98E5951E5904A461u);
    EXPECT_TRUE(Pixels(producer) == first);
    TFrameProducer fresh(producer.Run());
    ASSERT_TRUE(fresh.Produce(7));
    EXPECT_TRUE(Pixels(fresh) == seventh);
}

// A clock that leaves the single range ends the run at that frame with the animation's message;
// the frames before it are still made, and a bad geometry fails before any frame.
TEST_F(FrameProducerTest, AFrameBeyondTheClocksRangeFailsWithTheRunsError) {
    TParameters values = Defaults();
    values.TimeStep = 1e38f;  // 1e38, 2e38, 3e38, then beyond FLT_MAX
    TFrameProducer producer(MakeFrameRun(values, 100, 80));
    EXPECT_FALSE(producer.Produce(3));
    EXPECT_EQ(producer.Error(), "Floating point overflow");
    EXPECT_FALSE(producer.Produce(4));
    EXPECT_EQ(producer.Error(), "Floating point overflow");
    ASSERT_TRUE(producer.Produce(2)) << producer.Error();
    EXPECT_EQ(producer.Time(), NextFrameTime(NextFrameTime(1e38f, 1e38f), 1e38f));
    EXPECT_EQ(producer.Error(), "");

    values.RMax = 0;
    EXPECT_ANY_THROW(MakeFrameRun(values, 100, 80));
}

}  // namespace
