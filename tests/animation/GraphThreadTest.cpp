#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>
#include <memory>
#include <vector>

#include "animation/GraphThd.h"
#include "engine/EngineState.h"
#include "engine/Tables.h"
#include "platform/FloatError.h"
#include "qt/Canvas.h"
#include "tests/support/EventWaiting.h"

namespace {

TConstantList Constants(std::initializer_list<float> values) {
    TConstantList list;
    for (float value : values) list.Values[list.Count++] = value;
    return list;
}

// One run of the thread with the window's defaults, recording what reaches the window's thread.
class ThreadRun {
  public:
    explicit ThreadRun(float timeStep, TConstantList constants = Constants({-3, -1, 1, 3}),
                       float omega = 5654866777.0f, float waveNumber = 18.849556f)
        : Image(400, 400) {
        BuildTables();
        Image.SetPresenter([this] {
            FrameTimes.push_back(AnimTime);
            if (OnFrame) OnFrame(FrameTimes.size());
        });
        Thread = std::make_unique<TGraphThread>(Image, omega, timeStep, waveNumber, 0.5f, 0.125f,
                                                constants);
        Thread->OnTerminate = [this](TThread& thread) {
            Ended = true;
            Fatal = thread.FatalMessage();
        };
        Thread->Resume();
    }

    // The run has ended once OnTerminate has run; the object is still ours to delete.
    bool UntilEnded() {
        return WaitUntil([this] { return Ended; });
    }

    TImage Image;
    std::unique_ptr<TGraphThread> Thread;
    std::vector<float> FrameTimes;
    std::function<void(std::size_t)> OnFrame;
    bool Ended = false;
    std::string Fatal;
};

TEST(GraphThread, FirstFrameTimeIsTheStepScaledUpToAtLeast1e8) {
    const struct {
        float TimeStep;
        float FirstTime;
    } cases[] = {
        {1e-9f, 1e-9f * 8 * 8},                  // two scalings
        {1e-8f, 1e-8f * 8},                      // 1e-8 as a single lies just below 1e-8
        {-1e-9f, -1e-9f * 8 * 8},                // scaled by its magnitude, runs backwards
        {2e-8f, 2e-8f},                          // no scaling
        {6.9444e-11f, 6.9444e-11f * 8 * 8 * 8},  // the defaults: first frame at 3.5555e-8
    };
    for (const auto& c : cases) {
        ThreadRun run(c.TimeStep);
        run.OnFrame = [&](std::size_t frames) {
            if (frames == 3) run.Thread->Terminate();
        };
        ASSERT_TRUE(run.UntilEnded());
        ASSERT_EQ(run.FrameTimes.size(), 3u) << c.TimeStep;
        EXPECT_EQ(run.FrameTimes[0], c.FirstTime) << c.TimeStep;
        // Later frames advance by the unscaled step, accumulated in single precision.
        EXPECT_EQ(run.FrameTimes[1],
                  ToFloat(Extended(run.FrameTimes[0]) + Extended(c.TimeStep)));
        EXPECT_TRUE(run.Ended);
        EXPECT_EQ(run.Fatal, "");
    }
}

// With Dt = 1e38 the fourth frame's time is beyond the single-precision range. Finishing with
// the third frame leaves the clock there; the window's stop advances it first, and so fails.
TEST(GraphThread, FinishingWithAFrameNeverAdvancesTheClockPastIt) {
    for (const bool finish : {true, false}) {
        ThreadRun run(1e38f);
        run.OnFrame = [&](std::size_t frames) {
            if (frames < 3) return;
            if (finish) {
                run.Thread->FinishWithThisFrame();
            } else {
                run.Thread->Terminate();
            }
        };
        ASSERT_TRUE(run.UntilEnded());
        ASSERT_EQ(run.FrameTimes.size(), 3u) << finish;
        EXPECT_TRUE(run.Ended) << finish;
        if (finish) {
            EXPECT_EQ(run.Fatal, "");
            EXPECT_EQ(AnimTime, run.FrameTimes[2]);
        } else {
            EXPECT_EQ(run.Fatal, "Floating point overflow");
        }
    }
}

TEST(GraphThread, AnImmediateStopStillDrawsOneWholeFrame) {
    ThreadRun run(6.9444e-11f);
    run.Thread->Terminate();
    ASSERT_TRUE(run.UntilEnded());
    EXPECT_EQ(run.FrameTimes.size(), 1u);
    EXPECT_TRUE(run.Ended);
    // The frame's lines were traced: the slots hold points and the picture shows red.
    EXPECT_GT(QuadrantLines[0][0].Count, 0);
}

TEST(GraphThread, AZeroStepNeitherSpinsNorBlocksTheStop) {
    ThreadRun run(0.0f);
    run.OnFrame = [&](std::size_t frames) {
        if (frames == 2) run.Thread->Terminate();
    };
    ASSERT_TRUE(run.UntilEnded());
    EXPECT_EQ(run.FrameTimes, (std::vector<float>{0.0f, 0.0f}));
}

TEST(GraphThread, PauseStopsTheFramesAndPlayGoesOnWithTheSameTime) {
    ThreadRun run(1e-8f);
    run.OnFrame = [&](std::size_t frames) {
        if (frames == 2) run.Thread->Suspend();
    };
    ASSERT_TRUE(WaitUntil([&] { return run.Thread->IsHalted(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(run.FrameTimes.size(), 2u) << "a frame was drawn while paused";

    // A stop while paused waits for play.
    run.Thread->Terminate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(run.Thread->IsHalted());
    EXPECT_FALSE(run.Ended);

    run.Thread->Resume();
    ASSERT_TRUE(run.UntilEnded());
    ASSERT_EQ(run.FrameTimes.size(), 3u);
    EXPECT_EQ(run.FrameTimes[2],
              ToFloat(Extended(run.FrameTimes[1]) + Extended(1e-8f)));
}

TEST(GraphThread, AnErrorInsideAFrameEndsTheRunInOrder) {
    ThreadRun run(6.9444e-11f);
    run.OnFrame = [](std::size_t frames) {
        if (frames == 2) throw EFloatError(TFloatFault::Overflow);
    };
    ASSERT_TRUE(run.UntilEnded());
    EXPECT_EQ(run.FrameTimes.size(), 2u);
    EXPECT_TRUE(run.Ended);
    EXPECT_EQ(run.Fatal, "Floating point overflow");
}

TEST(GraphThread, AZeroRadiusFailsConstructionWithoutAThread) {
    TImage image(400, 400);
    EXPECT_THROW(TGraphThread(image, 1, 1e-9f, 1, 0.0f, 0.125f, Constants({1})), EFloatError);
    EXPECT_EQ(RMax, 0.0f);
    EXPECT_EQ(RadialStep, 0.0f);
}

// Deleting the thread's object is what the window does when it goes away: it must return
// promptly whatever the thread is doing, draw nothing afterwards and never run OnTerminate.
TEST(GraphThread, DeletingTheThreadWhileTracingPausedOrHandingOverNeverHangsOrDraws) {
    // Heavy lines make the thread spend most of its time tracing.
    const TConstantList heavy = Constants({1, 1, 1, 1});
    for (int round = 0; round < 300; ++round) {
        auto run = std::make_unique<ThreadRun>(1e-8f, heavy, 1e6f, 1e6f / 3e8f);
        switch (round % 3) {
            case 0:  // while tracing or about to hand over
                QThread::usleep(QRandomGenerator::global()->bounded(2000));
                break;
            case 1:  // with a frame handed over and not yet drawn
                ASSERT_TRUE(WaitUntil([&] { return !run->FrameTimes.empty(); }));
                QThread::usleep(QRandomGenerator::global()->bounded(3000));
                break;
            case 2:  // while paused
                ASSERT_TRUE(WaitUntil([&] { return !run->FrameTimes.empty(); }));
                run->Thread->Suspend();
                break;
        }
        const std::size_t framesBefore = run->FrameTimes.size();
        run->Thread.reset();
        QCoreApplication::processEvents();
        EXPECT_EQ(run->FrameTimes.size(), framesBefore);
        EXPECT_FALSE(run->Ended);
    }
}

}  // namespace
