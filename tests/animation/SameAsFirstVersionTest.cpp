// The optimised tracing and drawing must not change a single point or pixel: each reference
// frame is traced and drawn by the first, straightforward version and by the program's own
// (all cores, optimised inner loop, repeated points left out of the polylines), and compared.

#include <gtest/gtest.h>

#include <vector>

#include "animation/FrameDrawing.h"
#include "animation/FrameTracer.h"
#include "platform/qt/Canvas.h"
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
    TFrameDrawing drawing(ours);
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
        TFrameTracer tracer(helpers, std::chrono::nanoseconds(0));
        if (helpers == 0) {
            tracer.TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants);
            drawing.Thin(p.Constants.Count);
        } else {
            tracer.TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants, {},
                              [&](int slot) { drawing.ThinSlot(slot); });
            drawing.KeepThinnedSlots(p.Constants.Count);
        }
        const TSlotLists traced = CopyLists(p.Constants);
        drawing.Draw(RMax, GridStep, p.Time);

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

}  // namespace
