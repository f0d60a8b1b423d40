#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "engine/EngineState.h"
#include "engine/Tables.h"
#include "engine/Tracer.h"
#include "tests/engine/TraceFixture.h"
#include "tests/support/X87LongDouble.h"

namespace {

constexpr float HalfPi = std::numbers::pi_v<float> / 2;

TEST(AngleIndexTest, ReducesIntoOneTurnOfTenthsOfADegree) {
    const Extended tenth = Pi / 1800;
    struct TCase {
        Extended Radians;
        int Expected;
    };
    const TCase cases[] = {
        {0, 0},
        {900 * tenth, 900},
        {1800 * tenth, 1800},
        {-tenth, 3599},
        {-0.4 * tenth, 0},
        {3599.6 * tenth, 0},
        {-900 * tenth, 2700},
        {HalfPi, 900},
        {2147483647.75 * tenth, 848},  // rounds to 2^31 tenths, beyond a 32-bit integer
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(AngleIndex(c.Radians), c.Expected) << ToDouble(c.Radians);
    }
}

// Whole turns added to an angle do not move its index, however many: also far beyond the 32-bit
// range of tenths of a degree, where the reduction must stay exact.
TEST(AngleIndexTest, WholeTurnsLeaveTheIndexUnchanged) {
    const Extended offset = 123.4 * Pi / 1800;
    for (const double turns : {1.0, 1e3, 1e6, 1e9, 1e12, 1e13}) {
        EXPECT_EQ(AngleIndex(turns * TwoPi + offset), 123) << turns;
        EXPECT_EQ(AngleIndex(-turns * TwoPi + offset), 123) << -turns;
    }
}

TEST(AngleIndexTest, HugeAnglesStayInRangeAndMirrorAroundZero) {
    const Extended largestProduct =
        Extended(std::numeric_limits<float>::max()) * std::numeric_limits<float>::max();
    for (const Extended radians : {Extended(3.75e6), Extended(1e10), Extended(1e30), largestProduct}) {
        const int index = AngleIndex(radians);
        EXPECT_GE(index, 0) << ToDouble(radians);
        EXPECT_LT(index, 3600) << ToDouble(radians);
        EXPECT_EQ(AngleIndex(-radians), (3600 - index) % 3600) << ToDouble(radians);
    }
}

#if VORTELIN_X87_LONG_DOUBLE
// Angles beyond the 32-bit range are reduced in integers; the index must be the one of the
// rounding and remainder in extended arithmetic, at every magnitude, for both signs, and at the
// edges of the ways it is taken (ties, 2^62, 2^63, 2^64, the largest extended value).
TEST(AngleIndexTest, LargeAnglesReduceAsRoundingAndRemainderInExtended) {
    const auto expected = [](long double tenths) {
        const long double remainder = std::fmod(std::nearbyint(tenths), 3600.0L);
        return static_cast<int>(remainder < 0 ? remainder + 3600 : remainder);
    };
    std::vector<long double> angles;
    for (const int power : {31, 32, 52, 53, 61, 62, 63, 64, 65, 100, 16383}) {
        const long double edge = std::ldexp(1.0L, power);
        for (const long double delta : {-1.5L, -1.0L, -0.5L, 0.0L, 0.5L, 1.0L, 1.5L})
            angles.push_back(edge + delta);
    }
    angles.push_back(3600 * std::ldexp(1.0L, 40));  // whole turns: index 0 for both signs
    angles.push_back(3600 * std::ldexp(1.0L, 70));
    angles.push_back(2147483648.5L);
    angles.push_back(2147483649.5L);
    angles.push_back(std::numeric_limits<long double>::max());
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 200000; ++i) {
        const long double significand =
            std::ldexp(static_cast<long double>(random() | (1ULL << 63)), -64);  // [1/2, 1)
        // Half of them where the ways of reduction meet, half over the whole exponent range.
        const int highest = i % 2 == 0 ? 67 : 16384;
        const int power = 32 + static_cast<int>(random() % (highest - 32));
        angles.push_back(std::ldexp(significand, power));
    }
    for (const long double magnitude : angles) {
        if (!(magnitude >= 2147483648.0L)) continue;
        for (const long double tenths : {magnitude, -magnitude}) {
            ASSERT_EQ(AngleIndexOfLargeAngle(ExtendedOf(tenths)), expected(tenths)) << tenths;
        }
    }
}
#endif

TEST_F(TraceFixture, ZeroConstantEmptiesTheLists) {
    for (const float zero : {0.0f, -0.0f}) {
        Trace(1, HalfPi, 0, 1);
        ASSERT_GT(Count(), 0);
        Trace(1, HalfPi, 0, zero);
        for (const TPointList* list : Lists) EXPECT_EQ(list->Count, 0);
    }
}

// With the phase held at +-pi/2 (k = 0) every radius has a solution for these constants, so the
// number of points is the number of iterations: the table path halves its step three times,
// the arctangent path keeps it.
TEST_F(TraceFixture, MagnitudeOfOneSelectsTheTablePath) {
    struct TCase {
        float C;
        float T;
        bool TablePath;
    };
    const TCase cases[] = {
        {1, HalfPi, true},       {-1, -HalfPi, true},       {1.5f, HalfPi, true},
        {0.999f, HalfPi, false}, {-0.999f, -HalfPi, false}, {0.99999994f, HalfPi, false},
    };
    for (const TCase& c : cases) {
        Trace(1, c.T, 0, c.C);
        if (c.TablePath) {
            EXPECT_GT(Count(), 14000) << c.C;
            EXPECT_LT(Count(), 16000) << c.C;
        } else {
            EXPECT_NEAR(Count(), 4000, 1) << c.C;  // the float sum of the steps decides the last
        }
        EXPECT_EQ(RadialStep, RMax / 4000) << c.C;
    }
}

TEST_F(TraceFixture, NoIterationBelowTheStartRadiusAndOneOnIt) {
    const float startRadius = 1e-9f;
    struct TCase {
        float RMaxValue;
        int Count;
    };
    const TCase cases[] = {
        {-1, 0}, {0, 0}, {1e-10f, 0}, {std::nextafter(startRadius, 0.0f), 0}, {startRadius, 1},
    };
    for (const float c : {1.0f, 0.5f}) {
        for (const TCase& rMax : cases) {
            RMax = rMax.RMaxValue;
            Trace(1, HalfPi, 0, c);
            EXPECT_EQ(Count(), rMax.Count) << "C " << c << " RMax " << rMax.RMaxValue;
        }
    }
}

enum class TOutcome { None, Equator, Axis, Elsewhere };

// One iteration at r = 1e-9 with the phase at 0, so that m equals k (or its replacement when k is
// 0); the scale puts the point 100 pixels from the centre.
TEST_F(TraceFixture, SolutionsNearTheEquatorAreDrawnOnIt) {
    struct TCase {
        float K;
        float C;
        TOutcome Outcome;
    };
    const float justAbove100 = std::nextafter(100.0f, 200.0f);
    const float tan2Half = 0.2984464f;  // tan^2(0.5)
    const TCase cases[] = {
        // table path, q = C / 100
        {100, 50, TOutcome::Elsewhere},
        {100, 86.49f, TOutcome::Elsewhere},
        {100, 86.51f, TOutcome::Equator},
        {100, 100, TOutcome::Equator},
        {100, justAbove100, TOutcome::None},
        {100, -50, TOutcome::None},
        {0, 1, TOutcome::None},  // m = 0 is replaced by 1e-10: q far above 1
        {-100, -1, TOutcome::Elsewhere},
        // arctangent path, v = 0.25 / C - 1
        {0.25f, 0.25f / (1 + tan2Half - 1e-4f), TOutcome::Equator},
        {0.25f, 0.25f / (1 + tan2Half + 1e-4f), TOutcome::Elsewhere},
        {0.25f, 0.25f, TOutcome::Equator},
        {0.25f, 0.25f / 0.9f, TOutcome::None},
        {0.25f, -0.5f, TOutcome::None},
        {0.25f, 1e-45f, TOutcome::Axis},  // v beyond the single range: straight up
        {0, 1e-10f, TOutcome::Equator},   // m = 0 replaced by 1e-10: v = 0
    };
    RMax = 1e-9f;
    PixelsPerUnit = 1e11f;
    for (const TCase& c : cases) {
        Trace(0, 0, c.K, c.C);
        TOutcome outcome = TOutcome::Elsewhere;
        if (Count() == 0) {
            outcome = TOutcome::None;
        } else if (Point(0, 0).X == CenterX + 100 && Point(0, 0).Y == CenterY) {
            outcome = TOutcome::Equator;
        } else if (Point(0, 0).X == CenterX && Point(0, 0).Y == CenterY + 100) {
            outcome = TOutcome::Axis;
        }
        EXPECT_EQ(outcome, c.Outcome) << "k " << c.K << " C " << c.C;
    }
}

// Radii read back from the points: all of them have a solution (q = C r below 1) and lie at
// r * PixelsPerUnit from the centre.
TEST_F(TraceFixture, StepHalvesOnlyStrictlyInsideEachQuarter) {
    struct TCase {
        float Step;
        std::vector<double> Radii;
    };
    const TCase cases[] = {
        {0.25f, {0, 0.25, 0.5}},                 // lands on RMax/2: no halving there
        {0.125f, {0, 0.125, 0.25, 0.375, 0.5}},  // lands on every quarter
        {0.1875f, {0, 0.1875, 0.28125, 0.328125, 0.375, 0.421875, 0.4453125, 0.46875, 0.4921875}},
        {0.26f, {0, 0.26, 0.39, 0.455}},  // jumps over the first quarter: its halving is lost
        {0.4f, {0, 0.4}},
    };
    for (const TCase& c : cases) {
        RadialStep = c.Step;
        Trace(1, HalfPi, 0, 1);
        ASSERT_EQ(Count(), static_cast<int>(c.Radii.size())) << c.Step;
        for (int i = 0; i < Count(); ++i) {
            EXPECT_NEAR(RadiusOf(Point(0, i)), c.Radii[i], 0.003) << c.Step << " point " << i;
        }
        EXPECT_EQ(RadialStep, c.Step);
    }
}

// Points on the equatorial plane lie at x = r * PixelsPerUnit exactly when the scale is a power
// of two, so consecutive radii show the working step.
TEST_F(TraceFixture, OnlyTheTablePathShrinksItsStepOnTheEquator) {
    struct TCase {
        const char* Path;
        float Omega;
        float T;
        float K;
        float C;
        double StepRatio;
    };
    const TCase cases[] = {
        {"table", 1, HalfPi, 0, 2, 0.999},        // q = 2r: on the equator from r = 0.4325
        {"arctangent", 0, 0, 1e-3f, 9e-4f, 1.0},  // v = 0.11 at every radius
    };
    const float scale = 33554432.0f;  // 2^25: every radius from 0.25 on is a whole pixel count
    for (const TCase& c : cases) {
        PixelsPerUnit = scale;
        RadialStep = 0.01f;
        Trace(c.Omega, c.T, c.K, c.C);
        std::vector<double> radii;
        for (int i = 0; i < Count(); ++i) {
            const TPoint point = Point(0, i);
            if (point.Y == CenterY && point.X - CenterX >= scale / 4) {
                radii.push_back((point.X - CenterX) / static_cast<double>(scale));
            }
        }
        ASSERT_GE(radii.size(), 20u) << c.Path;
        const double radiusUlp = std::ldexp(1.0, -24);
        for (size_t i = 2; i < radii.size(); ++i) {
            const double step = radii[i] - radii[i - 1];
            const double previous = radii[i - 1] - radii[i - 2];
            EXPECT_NEAR(step, c.StepRatio * previous, 2 * radiusUlp) << c.Path << " " << i;
        }
        EXPECT_EQ(RadialStep, 0.01f) << c.Path;
    }
}

TEST_F(TraceFixture, AFullListEndsTheSweepWithAllFourListsFull) {
    // Low frequency: the line reaches the equatorial plane near r = 0.43, where the shrinking
    // step no longer moves r and every further iteration adds a point.
    const float omega = 1e6f;
    Trace(omega, 5.236e-7f, omega / 3e8f, 1);
    for (const TPointList* list : Lists) EXPECT_EQ(list->Count, PointListCapacity);
    EXPECT_LT(RadiusOf(Point(0, PointListCapacity - 1)), RMax);
}

// Once r + step rounds back to r, a radius without a point would be visited forever.
TEST_F(TraceFixture, SweepEndsWhereTheStepNoLongerMovesTheRadius) {
    struct TCase {
        float C;
        float T;
        float Step;
        int Count;  // -1: some points, fewer than a full list
    };
    const TCase cases[] = {
        // The loop's tip is at r = 1/C = 0.2753: the equatorial shrinks leave a step of about one
        // unit in the last place there, and the halving past 3 RMax/4 stalls r where q > 1.
        {3.63249731f, HalfPi, RMax / 4000, -1},
        {0.5f, -HalfPi, 0, 0},  // no radius has a point
        {2, -HalfPi, 0, 0},
        {0.5f, HalfPi, 0, PointListCapacity},  // a stalled radius with a point fills the list
        {2, HalfPi, 0, PointListCapacity},
    };
    for (const TCase& c : cases) {
        RadialStep = c.Step;
        Trace(1, c.T, 0, c.C);
        if (c.Count < 0) {
            EXPECT_GT(Count(), 0) << c.C;
            EXPECT_LT(Count(), PointListCapacity) << c.C;
        } else {
            EXPECT_EQ(Count(), c.Count) << c.C << " step " << c.Step;
        }
    }
}

TEST_F(TraceFixture, ExtremeInputsNeverRaise) {
    const float huge = std::numeric_limits<float>::max();
    struct TCase {
        float Omega;
        float T;
        float K;
        float C;
    };
    const TCase cases[] = {
        {5654866777.0f, 1e30f, 18.849556f, 3},  // phase far beyond the 32-bit range
        {huge, -huge, huge, 0.5f},              // the largest phase and m terms
        {5654866777.0f, 3.5555e-8f, 18.849556f, huge},
        {5654866777.0f, 3.5555e-8f, 18.849556f, -huge},
        {5654866777.0f, 3.5555e-8f, 18.849556f, 1e-45f},  // m / C beyond the single range
        {5654866777.0f, 3.5555e-8f, 18.849556f, -1e-45f},
        {0, 0, 0, 1e-45f},
        {1e6f, 1e-6f, huge, 1},
    };
    for (const TCase& c : cases) {
        EXPECT_NO_THROW(Trace(c.Omega, c.T, c.K, c.C)) << c.Omega << " " << c.T << " " << c.C;
        for (const TPointList* list : Lists) EXPECT_EQ(list->Count, Count());
    }
}

}  // namespace
