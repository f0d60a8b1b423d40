#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "animation/GraphThd.h"
#include "engine/Tables.h"
#include "qt/Canvas.h"
#include "tests/support/RunFrames.h"
#include "tools/render/ParallelFrames.h"

namespace {

constexpr int Width = 240;
constexpr int Height = 180;

struct TRunValues {
    float Omega;
    float TimeStep;
    float WaveNumber;
    std::vector<float> Constants;
};

struct TSeenFrame {
    float Time;
    QImage Picture;
    std::vector<TPoint> Points;  // every list of the run's slots, one after another

    bool operator==(const TSeenFrame&) const = default;
};

TConstantList ConstantsOf(const TRunValues& values) {
    TConstantList list;
    for (float value : values.Constants) list.Values[list.Count++] = value;
    return list;
}

std::vector<TPoint> PointsOf(const TLineBanks& lines, int slotCount) {
    std::vector<TPoint> points;
    for (int slot = 0; slot < slotCount; ++slot) {
        for (int bank = 0; bank < BankCount; ++bank) {
            const TPointList& list = lines[bank][slot];
            points.insert(points.end(), list.Points, list.Points + list.Count);
            points.push_back({-1, list.Count});  // tells the lists apart
        }
    }
    return points;
}

struct TSeenRun {
    std::vector<TSeenFrame> Frames;
    std::string Fatal;
};

// The frames as the animation thread draws them, one after another.
TSeenRun OneAfterAnother(const TRunValues& values, int frames) {
    TImage image(Width, Height);
    const TConstantList constants = ConstantsOf(values);
    TGraphThread thread(image, values.Omega, values.TimeStep, values.WaveNumber, 0.5f, 0.125f,
                        constants);
    TSeenRun seen;
    seen.Fatal = RunFrames(thread, image, frames, [&](int) {
        seen.Frames.push_back(
            {AnimTime, image.Picture().copy(), PointsOf(QuadrantLines, constants.Count)});
        return true;
    });
    return seen;
}

// `stopAfter`: the frame the caller refuses; `failAt`: the frame whose worker step throws.
TSeenRun InParallel(const TRunValues& values, int frames, unsigned workers, int stopAfter = -1,
                    int failAt = -1) {
    const TFrameRun run{values.Omega,
                        values.TimeStep,
                        values.WaveNumber,
                        ConstantsOf(values),
                        MakeRunGeometry(0.5f, 0.125f, Width, Height),
                        Width,
                        Height};
    TSeenRun seen;
    std::vector<int> encodedBy(workers, -1);
    seen.Fatal = DrawFramesInParallel(
        run, frames, workers,
        [&](const TDrawnFrame& frame) {
            if (frame.Index == failAt) throw std::runtime_error("cannot encode");
            encodedBy[frame.Worker] = frame.Index;
        },
        [&](const TDrawnFrame& frame) {
            EXPECT_EQ(frame.Index, static_cast<int>(seen.Frames.size()));
            EXPECT_EQ(encodedBy[frame.Worker], frame.Index) << "the worker's step ran first";
            seen.Frames.push_back(
                {frame.Time, frame.Picture.copy(), PointsOf(frame.Lines.Banks, run.Constants.Count)});
            return frame.Index != stopAfter;
        });
    return seen;
}

// Pictures, lines, times and the error that ends a run are those of one thread drawing the
// frames in turn, with any number of workers; a time step whose clock overflows ends both runs
// at the same frame with the same message.
TEST(DrawFramesInParallel, GivesTheFramesOfOneThreadInOrder) {
    BuildTables();
    const TRunValues runs[] = {
        {5654866777.0f, 6.9444e-11f, 18.849556f, {-10, -3, 1, 8}},
        {1e6f, 3.927e-7f, 3.3333e-3f, {1.8f, 2.7f}},  // lists filled to capacity
        {5654866777.0f, 1e38f, 18.849556f, {-3, 0.5f}},
    };
    for (const TRunValues& values : runs) {
        const TSeenRun expected = OneAfterAnother(values, 5);
        ASSERT_FALSE(expected.Frames.empty());
        for (const unsigned workers : {1u, 2u, 3u}) {
            const TSeenRun seen = InParallel(values, 5, workers);
            EXPECT_EQ(seen.Fatal, expected.Fatal) << workers << " workers";
            EXPECT_TRUE(seen.Frames == expected.Frames)
                << workers << " workers, " << seen.Frames.size() << " frames";
        }
    }
}

// The caller ends a run by refusing a frame, a worker's failing step ends it before that frame
// with its message, and a run of no frames draws none.
TEST(DrawFramesInParallel, EndsWithTheFrameTheCallerRefusesOrAWorkerFailsAt) {
    BuildTables();
    const TRunValues values{5654866777.0f, 6.9444e-11f, 18.849556f, {-3, 3}};
    const TSeenRun refused = InParallel(values, 8, 3, 2);
    EXPECT_EQ(refused.Fatal, "");
    EXPECT_EQ(refused.Frames.size(), 3u);
    const TSeenRun failed = InParallel(values, 8, 3, -1, 4);
    EXPECT_EQ(failed.Fatal, "cannot encode");
    EXPECT_EQ(failed.Frames.size(), 4u);
    const TSeenRun none = InParallel(values, 0, 2);
    EXPECT_EQ(none.Fatal, "");
    EXPECT_TRUE(none.Frames.empty());
}

TEST(FrameWorkers, OnePerCoreAtMostEightAndOnlyAsManyAsAQuarterOfTheMemoryHolds) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned byCores = std::min(cores, 8u);
    const std::uint64_t worker = WorkerBytes(8192, 8192);
    EXPECT_GT(worker, 8192ull * 8192 * 4 + sizeof(TOwnLines) - 1);  // a picture and the lists
    const struct {
        int Frames;
        std::uint64_t Memory;
        unsigned Workers;
    } cases[] = {
        {100, 0, byCores},                 // memory unknown: no limit
        {100, 4 * worker * 64, byCores},   // plenty
        {2, 4 * worker * 64, std::min(byCores, 2u)},
        {100, 4 * worker * 2, std::min(byCores, 2u)},
        {100, 4 * worker - 1, 1},          // not even one fits: one all the same
        {0, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrameWorkers(c.Frames, 8192, 8192, c.Memory), c.Workers)
            << c.Frames << " frames, " << c.Memory << " bytes";
    }
}

}  // namespace
