// The optimised tracing and drawing must not change a single point or pixel: each reference
// frame is traced and drawn by the first, straightforward version and by the program's own
// (all cores, optimised inner loop, repeated points left out of the polylines), and compared;
// so are single lines of random parameters.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "animation/FrameDrawing.h"
#include "animation/FrameTracer.h"
#include "engine/Tables.h"
#include "engine/Tracer.h"
#include "frames/LineTracers.h"
#include "qt/Canvas.h"
#include "yardstick/ReferenceFrames.h"
#include "yardstick/Unoptimised.h"

namespace {

using TSlotLists = std::vector<std::vector<TPoint>>;  // [slot * BankCount + bank]

TSlotLists CopyLists(const TConstantList& constants) {
    TSlotLists lists;
    for (int slot = 0; slot < constants.Count; ++slot) {
        for (int bank = 0; bank < BankCount; ++bank) {
            const TPointList& list = QuadrantLines[bank][slot];
            lists.emplace_back(list.Points, list.Points + list.Count);
        }
    }
    return lists;
}

class SameAsFirstVersion : public testing::TestWithParam<TReferenceFrame> {};

TEST_P(SameAsFirstVersion, PointsAndPicture) {
    const TFrameParameters p = SetUpReferenceFrame(GetParam());
    TImage first(400, 400);
    TImage ours(400, 400);
    TFrameDrawing drawing(ours, QuadrantLines, AnimationExactLines);
    AnimTime = p.Time;  // the first version's time stamp reads it

    unoptimised::TraceFrame<TRounding::AsFirstWritten>(p.Omega, p.Time, p.WaveNumber, p.Constants);
    const TSlotLists expected = CopyLists(p.Constants);
    unoptimised::DrawFrame(first, p.Constants);

    // The benchmarks' yardstick does the same work: plain rounding changes no point.
    unoptimised::TraceFrame<TRounding::Plain>(p.Omega, p.Time, p.WaveNumber, p.Constants);
    ASSERT_EQ(CopyLists(p.Constants), expected) << "the straightforward version";

    // On the calling thread alone, thinned afterwards; then shared with a helper from the first
    // frame on, each slot thinned on the thread that traced it, as the animation thread does.
    for (const unsigned helpers : {0u, 1u}) {
        TFrameTracer tracer(QuadrantLines, AnimationExactLines, MakeLineTracer({}, CurrentRunGeometry(), 0, 0), helpers, std::chrono::nanoseconds(0));
        if (helpers == 0) {
            tracer.TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants);
            drawing.Thin(p.Constants.Count);
        } else {
            tracer.TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants, {},
                              [&](int slot) { drawing.ThinSlot(slot); });
            drawing.KeepThinnedSlots(p.Constants.Count);
        }
        const TSlotLists traced = CopyLists(p.Constants);
        drawing.Draw(CurrentRunGeometry(), p.Time);

        ASSERT_EQ(traced.size(), expected.size()) << helpers << " helpers";
        for (std::size_t i = 0; i < traced.size(); ++i) {
            ASSERT_EQ(traced[i], expected[i])
                << helpers << " helpers, slot " << i / BankCount << ", bank " << i % BankCount;
        }
        EXPECT_EQ(ours.Picture(), first.Picture()) << helpers << " helpers";
    }
}

INSTANTIATE_TEST_SUITE_P(ReferenceFrames, SameAsFirstVersion,
                         testing::Values(TReferenceFrame::Defaults, TReferenceFrame::FullLists,
                                         TReferenceFrame::ArcTangent, TReferenceFrame::Crawl));

// Lines of random frequencies, times, constants, radii and views, one by one: the first
// version's points, bit for bit. Most are drawn at the scale the window shows (the largest
// radius a few wavelengths, the constants within reach of m), a fifth on the arctangent path,
// and a sixth as slow waves over short radii, whose lines run along the equatorial plane until
// their lists fill.
TEST(SameAsFirstVersionLines, RandomLines) {
    BuildTables();
    std::mt19937_64 random(1215);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto logUniform = [&](double low, double high) {
        return static_cast<float>(std::exp(uniform(std::log(low), std::log(high))));
    };
    struct TView {
        int Width;
        int Height;
    };
    const TView views[] = {{400, 400}, {640, 480}, {123, 77}};
    static TPointList firstLists[BankCount];
    static TPointList ourLists[BankCount];
    for (int line = 0; line < 120; ++line) {
        const TView view = views[line % 3];
        const bool slowWave = line % 6 == 1;
        const float omega = slowWave ? logUniform(5e5, 2e6) : logUniform(1e8, 1e10);
        const float k = static_cast<float>(omega / 3e8);
        const float rMax = slowWave ? 0.5f : static_cast<float>(6.283 / k * uniform(0.3, 5));
        SetRunGeometry(rMax, rMax / 4, view.Width, view.Height);
        const float t = static_cast<float>(std::floor(uniform(0, 64)) * 0.39 / omega);
        const float magnitude = line % 5 == 0 ? logUniform(1e-3, 0.999)
                                : slowWave    ? logUniform(1.5, 3)
                                              : logUniform(1, 12) * std::max(1.0f, k / 18.85f);
        const float c = random() % 2 ? magnitude : -magnitude;
        unoptimised::TraceFieldLine<TRounding::AsFirstWritten>(
            firstLists[0], firstLists[1], firstLists[2], firstLists[3], omega, t, k, c);
        TraceFieldLine(CurrentRunGeometry(), ourLists[0], ourLists[1], ourLists[2], ourLists[3], omega, t, k, c);
        for (int bank = 0; bank < BankCount; ++bank) {
            const std::vector<TPoint> first(firstLists[bank].Points,
                                            firstLists[bank].Points + firstLists[bank].Count);
            const std::vector<TPoint> ours(ourLists[bank].Points,
                                           ourLists[bank].Points + ourLists[bank].Count);
            ASSERT_EQ(ours, first) << "omega " << omega << ", t " << t << ", k " << k << ", C "
                                   << c << ", RMax " << RMax << ", bank " << bank;
        }
    }
}

}  // namespace
