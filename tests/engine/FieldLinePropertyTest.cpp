// The traced points must lie on the field line sin^2(theta) * m(r, t) = C, with
// m(r, t) = sin(wt - kr) / r + k cos(wt - kr), evaluated here with exact trigonometry.
//
// How far off a point may be follows from what the tracer is allowed to round:
// - the phase is read from tables in 0.1 degree steps: m is off by at most
//   |dm/dphase| * (pi / 3600) <= (1 / r + k) * pi / 3600;
// - the direction of the point is rounded to 0.1 degree: sin^2(theta) * m moves by at most
//   |m| * |sin 2 theta| * pi / 3600 <= |m| * pi / 3600;
// - for |C| >= 1 sin^2(theta) comes from tables with truncated indices: the square root of q is
//   taken at q rounded down to 0.001 and the arcsine at the root rounded down to 0.01, so
//   sin^2(theta) lies between q - 0.001 - 2 * 0.01 and q: |m| * 0.021;
// - the pixel coordinates are rounded: the unrounded point lies in the pixel's square of side 1.
// So some point of that square has |sin^2(theta) m - C| within the sum of the table terms; the
// test takes the extremes of sin^2(theta) m over the square (from a grid of samples, the
// function being smooth at the scale of a pixel) and checks that C lies between them, widened
// by those terms and a margin of 10 % for evaluating them at the sampled points.
// Points drawn on the equatorial plane are checked to be near it instead: their solution has
// sin^2(theta) of at least 0.77 (the tracer moves alpha below 0.5 rad, or q of 0.865 or more).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "tests/engine/TraceFixture.h"

namespace {

constexpr double TableStep = std::numbers::pi / 3600;  // half a tenth of a degree, in radians
constexpr double TableLineWidth = 0.021;
constexpr double Margin = 1.1;
constexpr double EquatorialSin2 = 0.77;
constexpr int Samples = 5;  // per side of a pixel's square

struct TFieldLine {
    double Omega;
    double T;
    double K;
    double C;

    double M(double r) const {
        const double phase = Omega * T - K * r;
        return std::sin(phase) / r + K * std::cos(phase);
    }
    double PhaseError(double r) const { return (1 / r + K) * TableStep; }
};

struct TRange {
    double Low = INFINITY;
    double High = -INFINITY;
    void Add(double value) {
        Low = std::min(Low, value);
        High = std::max(High, value);
    }
    bool Holds(double value, double tolerance) const {
        return Low - tolerance <= value && value <= High + tolerance;
    }
};

// Extremes over the pixel square of sin^2(theta) m and of m, and the largest tolerance there.
struct TSquare {
    TRange Level;
    TRange M;
    double Tolerance = 0;
};

TSquare Sample(const TFieldLine& line, double dx, double dy, bool tablePath) {
    TSquare square;
    for (int i = 0; i < Samples; ++i) {
        for (int j = 0; j < Samples; ++j) {
            const double x = dx - 0.5 + i / (Samples - 1.0);
            const double y = dy - 0.5 + j / (Samples - 1.0);
            const double r = std::hypot(x, y) / PixelsPerUnit;
            const double sin2 = x * x / (x * x + y * y);
            const double m = line.M(r);
            square.Level.Add(sin2 * m);
            square.M.Add(m);
            const double tolerance = sin2 * line.PhaseError(r) + std::fabs(m) * TableStep +
                                     (tablePath ? std::fabs(m) * TableLineWidth : 0);
            square.Tolerance = std::max(square.Tolerance, Margin * tolerance);
        }
    }
    return square;
}

struct TPropertyCase {
    float Omega;
    float T;
    float K;
    float C;
};

void PrintTo(const TPropertyCase& c, std::ostream* out) {
    *out << "omega " << c.Omega << " t " << c.T << " k " << c.K << " C " << c.C;
}

class FieldLinePropertyTest : public TraceFixture,
                              public ::testing::WithParamInterface<TPropertyCase> {};

TEST_P(FieldLinePropertyTest, PointsLieOnTheFieldLine) {
    const TPropertyCase& c = GetParam();
    Trace(c.Omega, c.T, c.K, c.C);
    const TFieldLine line{c.Omega, c.T, c.K, c.C};
    const bool tablePath = std::fabs(c.C) >= 1;
    const double minimumRadius = 4;  // pixels: the equatorial points are told apart by dy = 0
    int onLine = 0;
    for (int i = 0; i < Count(); ++i) {
        const TPoint point = Point(0, i);
        const double dx = point.X - CenterX;
        const double dy = point.Y - CenterY;
        for (int bank = 1; bank < BankCount; ++bank) {
            const TPoint mirror = Point(bank, i);
            EXPECT_EQ(mirror.X, bank == 3 ? point.X : 2 * CenterX - point.X) << i;
            EXPECT_EQ(mirror.Y, bank == 1 ? point.Y : 2 * CenterY - point.Y) << i;
        }
        if (std::hypot(dx, dy) < minimumRadius) continue;
        const TSquare square = Sample(line, dx, dy, tablePath);
        if (dy != 0) {
            ++onLine;
            EXPECT_TRUE(square.Level.Holds(c.C, square.Tolerance))
                << "point " << i << " (" << dx << ", " << dy << "): " << square.Level.Low << ".."
                << square.Level.High << " +- " << square.Tolerance;
        } else {
            // Some m of the square, within the phase error, gives C / m in EquatorialSin2..1.
            const double r = std::hypot(dx, dy) / PixelsPerUnit;
            const double slack = line.PhaseError(r) * 1.5;
            const double low = std::min(line.C, line.C / EquatorialSin2);
            const double high = std::max(line.C, line.C / EquatorialSin2);
            EXPECT_TRUE(square.M.Low - slack <= high && low <= square.M.High + slack)
                << "equatorial point " << i << " at " << dx << ": m " << square.M.Low << ".."
                << square.M.High;
        }
    }
    EXPECT_GE(onLine, 50) << "too few points off the equatorial plane to judge";
}

constexpr float Omega = 5654866777.0f;
constexpr float K = 18.849556f;
constexpr float FirstFrame = 3.5555e-8f;
constexpr float LaterFrame = 3.5555e-8f + 7 * 6.9444e-11f;
constexpr float SlowOmega = 1e6f;

INSTANTIATE_TEST_SUITE_P(
    Frames, FieldLinePropertyTest,
    ::testing::Values(
        TPropertyCase{Omega, FirstFrame, K, -10}, TPropertyCase{Omega, FirstFrame, K, -3},
        TPropertyCase{Omega, FirstFrame, K, 1}, TPropertyCase{Omega, FirstFrame, K, 8},
        TPropertyCase{Omega, FirstFrame, K, 0.5f}, TPropertyCase{Omega, FirstFrame, K, -0.2f},
        TPropertyCase{Omega, LaterFrame, K, 10}, TPropertyCase{Omega, LaterFrame, K, -1},
        TPropertyCase{Omega, LaterFrame, K, 0.8f},
        TPropertyCase{SlowOmega, 1e-6f, SlowOmega / 3e8f, 2},
        TPropertyCase{SlowOmega, 1e-6f, SlowOmega / 3e8f, 0.7f}));

}  // namespace
