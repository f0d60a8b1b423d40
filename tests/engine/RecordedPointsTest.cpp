// The points of a few frames, held to hashes recorded once on Linux x86-64: every build that
// passes, on any platform and with any compiler, traces exactly the lines of that one.

#include <gtest/gtest.h>

#include <cstdint>

#include "yardstick/ReferenceFrames.h"
#include "engine/EngineState.h"
#include "engine/Tracer.h"

namespace {

// FNV-1a, 64 bits, over the little-endian bytes of 32-bit values.
class TFnv1a64 {
  public:
    void Add(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            hash = (hash ^ ((bits >> shift) & 0xFF)) * 0x100000001B3;
        }
    }
    std::uint64_t Value() const { return hash; }

  private:
    std::uint64_t hash = 0xCBF29CE484222325;
};

struct TTracedFrame {
    std::int64_t Points = 0;  // in all lists together
    std::uint64_t Hash = 0;
};

// Every slot of the frame, traced as the animation traces it, then hashes each slot's four
// lists: the count, then each point's X and Y.
TTracedFrame TraceAndHash(const TFrameParameters& p) {
    TTracedFrame traced;
    TFnv1a64 hash;
    for (int slot = 0; slot < p.Constants.Count; ++slot) {
        TraceFieldLine(CurrentRunGeometry(), QuadrantLines[0][slot], QuadrantLines[1][slot], QuadrantLines[2][slot],
                       QuadrantLines[3][slot], p.Omega, p.Time, p.WaveNumber,
                       p.Constants.Values[slot]);
        for (int bank = 0; bank < BankCount; ++bank) {
            const TPointList& list = QuadrantLines[bank][slot];
            traced.Points += list.Count;
            hash.Add(list.Count);
            for (int i = 0; i < list.Count; ++i) {
                hash.Add(list.Points[i].X);
                hash.Add(list.Points[i].Y);
            }
        }
    }
    traced.Hash = hash.Value();
    return traced;
}

TEST(RecordedPointsTest, FramesTraceTheRecordedPoints) {
    struct TCase {
        const char* Name;
        TReferenceFrame Frame;
        std::int64_t Points;
        std::uint64_t Hash;
    };
    const TCase cases[] = {
        {"defaults", TReferenceFrame::Defaults, 226468, 0x98E5951E5904A461},
        {"arctangent path", TReferenceFrame::ArcTangent, 47168, 0xDD99991FF482685D},
        {"all lists full", TReferenceFrame::FullLists, 10 * BankCount * PointListCapacity,
         0x4CCB31BA2108BAF9},
        {"crawl", TReferenceFrame::Crawl, 10 * BankCount * PointListCapacity, 0x2643AB23F3BE7DB5},
    };
    for (const TCase& c : cases) {
        const TTracedFrame traced = TraceAndHash(SetUpReferenceFrame(c.Frame));
        EXPECT_EQ(traced.Points, c.Points) << c.Name;
        EXPECT_EQ(traced.Hash, c.Hash) << c.Name;
    }
}

}  // namespace
