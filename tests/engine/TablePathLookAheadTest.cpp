// The look-ahead's double arithmetic must give, at every radius it does not leave to extended
// precision, exactly what the tracer's extended arithmetic gives: m, whether there is a point,
// whether it lies on the equatorial plane, and its four pixels. Both of its forms are held to
// that, on random lines and on radii chosen where double and extended are most likely to part:
// phases next to a midpoint between two tenths of a degree, and phases beyond the 32-bit range.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "engine/TablePathLookAhead.h"
#include "engine/Tables.h"

namespace {

struct TWay {
    const char* Name;
    std::function<void(const TTablePathLine&, TLookAhead&)> LookAhead;
};

std::vector<TWay> Ways() {
    std::vector<TWay> ways{{"portable", LookAheadPortable}};
    if (HasAvx2LookAhead()) ways.push_back({"AVX2", LookAheadAvx2});
    if (HasAvx512LookAhead()) ways.push_back({"AVX-512", LookAheadAvx512});
    return ways;
}

// Looks at `radii` (any number) every way; each radius not left to extended precision must
// match it. Returns how many were left to it.
int CheckRadii(const TTablePathLine& line, const std::vector<float>& radii) {
    int exact = 0;
    for (const TWay& way : Ways()) {
        for (std::size_t first = 0; first < radii.size(); first += LookAheadCapacity) {
            TLookAhead ahead;
            ahead.Count = static_cast<int>(std::min<std::size_t>(LookAheadCapacity,
                                                                 radii.size() - first));
            for (int i = 0; i < ahead.Count; ++i) ahead.Radii[i] = radii[first + i];
            way.LookAhead(line, ahead);
            EXPECT_EQ(ahead.Next, 0);
            for (int i = 0; i < ahead.Count; ++i) {
                const float r = ahead.Radii[i];
                const TRadiusOutcome outcome = ahead.Outcome(i);
                if (outcome == TRadiusOutcome::Exact) {
                    ++exact;
                    continue;
                }
                const TExtendedRadius expected = LookAtRadiusInExtended(line, r);
                const std::string where = std::string(way.Name) + " at r = " +
                                          std::to_string(r) + ", omega t = " +
                                          std::to_string(ToDouble(line.OmegaT));
                EXPECT_EQ(ahead.M[i], expected.M) << where;
                EXPECT_EQ(outcome, expected.Outcome) << where;
                if (outcome != expected.Outcome) return exact;
                if (outcome == TRadiusOutcome::NoPoint) continue;
                const TMirroredPixels pixels =
                    MirroredPixels(line.CenterX, line.CenterY, expected.X, expected.Y);
                EXPECT_EQ(ahead.Right[i], pixels.Right) << where;
                EXPECT_EQ(ahead.Left[i], pixels.Left) << where;
                EXPECT_EQ(ahead.Below[i], pixels.Below) << where;
                EXPECT_EQ(ahead.Above[i], pixels.Above) << where;
                if (testing::Test::HasFailure()) return exact;
            }
        }
    }
    return exact;
}

class TablePathLookAheadTest : public testing::Test {
  protected:
    void SetUp() override { BuildTables(); }
    std::mt19937_64 FRandom{20261215};

    float LogUniform(float low, float high) {
        return std::exp(std::uniform_real_distribution<float>(std::log(low), std::log(high))(FRandom));
    }
    float Uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(FRandom);
    }

    TTablePathLine RandomLine() {
        const float omega = LogUniform(1e3f, 1e10f);
        const float t = LogUniform(1e-12f, 1e-3f);
        const float sign = FRandom() % 2 ? 1.0f : -1.0f;
        return {Extended(omega) * Extended(t), LogUniform(1e-3f, 1e3f),
                sign * LogUniform(1, 40), LogUniform(10, 1e5f),
                static_cast<std::int32_t>(FRandom() % 1000), static_cast<std::int32_t>(FRandom() % 1000)};
    }
};

TEST_F(TablePathLookAheadTest, RandomLinesMatchExtended) {
    for (int n = 0; n < 400; ++n) {
        const TTablePathLine line = RandomLine();
        std::vector<float> radii;
        const float rMax = LogUniform(1e-3f, 10);
        for (int i = 0; i < 300; ++i) radii.push_back(Uniform(1e-9f, rMax));
        CheckRadii(line, radii);
        if (HasFailure()) return;
    }
}

// A stretch of radii ruled out at once has no point at any radius in it, as the extended
// arithmetic finds: on random lines and stretches, many of which are ruled out, and with C a
// hair beyond m at a radius, where the bound on m decides.
TEST_F(TablePathLookAheadTest, StretchesRuledOutHaveNoPoint) {
    const auto expectNoPoint = [](const TTablePathLine& line, float r0, float r1,
                                  std::vector<float> radii) {
        radii.insert(radii.end(), {r0, r1, std::nextafter(r0, r1), std::nextafter(r1, r0)});
        for (const float r : radii) {
            EXPECT_EQ(LookAtRadiusInExtended(line, r).Outcome, TRadiusOutcome::NoPoint)
                << "r = " << r << " in " << r0 << " to " << r1 << ", C = " << line.C;
        }
    };
    int ruledOut = 0;
    constexpr int Stretches = 3000;
    for (int n = 0; n < Stretches && !HasFailure(); ++n) {
        const TTablePathLine line = RandomLine();
        const float r0 = LogUniform(1e-9f, 10);
        const float r1 = r0 * (1 + LogUniform(1e-7f, 1e-1f));
        if (!NoPointBetween(line, r0, r1)) continue;
        ++ruledOut;
        std::vector<float> radii;
        for (int i = 0; i < 64; ++i) radii.push_back(Uniform(r0, r1));
        expectNoPoint(line, r0, r1, radii);
    }
    EXPECT_GT(ruledOut, Stretches / 10);
    for (int n = 0; n < 3000 && !HasFailure(); ++n) {
        TTablePathLine line = RandomLine();
        const float r = LogUniform(1e-3f, 10);
        const float m = LookAtRadiusInExtended(line, r).M;
        const float beyond = std::ldexp(1.0f, -static_cast<int>(FRandom() % 26));
        line.C = m * (1 + beyond);
        if (std::fabs(line.C) < 1 || !NoPointBetween(line, r, r)) continue;
        expectNoPoint(line, r, r, {});
    }
}

// Radii whose phase lies next to a midpoint between two tenths of a degree: the extended
// rounding there decides the table entry, and double may only follow where it is sure. Double
// and extended part only within about 2^-51 of the phase of such a midpoint, so the lines have
// large phases (errors grow with them) and small wave numbers (neighbouring radii then differ
// by little in phase), and the radii are the 80 singles around each midpoint's.
TEST_F(TablePathLookAheadTest, PhasesNextToAMidpointAreLeftToExtendedWhereUnsure) {
    const Extended tenthsPerRadian = OneOverPi * Extended(180) * Extended(10);
    int exact = 0;
    for (int n = 0; n < 100; ++n) {
        TTablePathLine line = RandomLine();
        line.OmegaT = LogUniform(1e5f, 3e6f);
        line.K = LogUniform(1e-3f, 1e-1f);
        std::vector<float> radii;
        for (int i = 0; i < 10; ++i) {
            // omega t - k r = (whole + 1/2) tenths, solved for r.
            // The phase is positive: its floor is its whole part.
            const Extended whole =
                TruncToWhole(line.OmegaT * tenthsPerRadian) - Extended(1) - Extended(i);
            float nearby = ToFloat((line.OmegaT - (whole + Extended(0.5)) / tenthsPerRadian) /
                                   Extended(line.K));
            for (int step = 0; step < 40; ++step) nearby = std::nextafter(nearby, 0.0f);
            for (int step = 0; step < 80; ++step) {
                radii.push_back(nearby);
                nearby = std::nextafter(nearby, 1e30f);
            }
        }
        exact += CheckRadii(line, radii);
        if (HasFailure()) return;
    }
    EXPECT_GT(exact, 0) << "no radius came close enough to a midpoint to be left to extended";
}

TEST_F(TablePathLookAheadTest, PhasesBeyondThe32BitRangeAreLeftToExtended) {
    // omega t of 1e7 radians is 5.7e9 tenths of a degree.
    const TTablePathLine line{Extended(1e7), 18.849556f, 3, 800, 200, 200};
    std::vector<float> radii;
    for (int i = 1; i <= 64; ++i) radii.push_back(i * 1e-3f);
    EXPECT_EQ(CheckRadii(line, radii), 64 * static_cast<int>(Ways().size()));
}

TEST_F(TablePathLookAheadTest, PixelsAroundALargeCentreAreLeftToExtended) {
    const TTablePathLine line{Extended(1), 18.849556f, 1, 800, 1 << 20, 200};
    std::vector<float> radii;
    for (int i = 1; i <= 64; ++i) radii.push_back(i * 1e-3f);
    EXPECT_EQ(CheckRadii(line, radii), 64 * static_cast<int>(Ways().size()));
}

}  // namespace
