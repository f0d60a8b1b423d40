#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "sources/ContourTracer.h"
#include "tests/sources/ClosedForms.h"

namespace {

namespace cf = closed_forms;
using TReference = std::function<long double(long double rho, long double z, long double phase)>;

// Q of any source from the closed forms, its antennas' F found by sampling rather than taken from
// the library.
TReference ReferenceFlux(const TSource& source, double k) {
    const bool antennas = source.Kind == ESourceKind::Antenna ||
                          (source.Kind == ESourceKind::Array && source.Element == EElementKind::Antenna);
    const long double kl = k;
    const long double h = source.Length * cf::Pi / kl;
    const long double f =
        cf::Largest([&](long double u) { return 2 * std::fabs(std::cos(kl * h * u) - std::cos(kl * h)); }, 0, 1);
    const TReference element = [=](long double rho, long double z, long double phase) {
        return antennas ? cf::Antenna(kl, h, f, rho, z, phase) : cf::Dipole(kl, rho, z, phase);
    };
    if (source.Kind != ESourceKind::Array) return element;
    const int n = source.Elements;
    const long double d = source.Spacing * 2 * cf::Pi / kl;
    const long double phi = source.PhaseDegrees * cf::Pi / 180;
    return [=](long double rho, long double z, long double phase) { return cf::Array(n, d, phi, rho, z, phase, element); };
}

struct TTraceCase {
    std::string What;
    TSource Source;
    double K;
    TContourView View;
    std::vector<double> Phases, Levels;
    std::size_t LeastPoints = 1000;
};

// Where a point of the picture lies in the picture's units, either half folded onto the right.
struct TUnits {
    long double Rho, Z;
};
TUnits UnitsOf(const TContourView& view, const TExactPoint& point) {
    return {std::fabs(point.X - view.CenterX) / view.PixelsPerUnit, (view.CenterY - point.Y) / view.PixelsPerUnit};
}

double PixelGap(const TExactPoint& a, const TExactPoint& b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// Whether two segments cross at a point inside both (touching does not count).
bool Cross(const TExactPoint& a, const TExactPoint& b, const TExactPoint& c, const TExactPoint& d) {
    auto side = [](const TExactPoint& p, const TExactPoint& q, const TExactPoint& r) {
        return (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// The first pair of segments of the lines that cross, swept along x (no segment is wider than a
// pixel); empty if none.
std::string FirstCrossing(const std::vector<TExactLine>& lines) {
    struct TSegment {
        TExactPoint A, B;
        double Left, Right;
    };
    std::vector<TSegment> segments;
    for (const TExactLine& line : lines) {
        for (std::size_t i = 1; i < line.Points.size(); ++i) {
            const TExactPoint& a = line.Points[i - 1];
            const TExactPoint& b = line.Points[i];
            segments.push_back({a, b, std::min(a.X, b.X), std::max(a.X, b.X)});
        }
    }
    std::sort(segments.begin(), segments.end(), [](const TSegment& s, const TSegment& t) { return s.Left < t.Left; });
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (std::size_t j = i + 1; j < segments.size() && segments[j].Left <= segments[i].Right; ++j) {
            const TSegment& s = segments[i];
            const TSegment& t = segments[j];
            if (Cross(s.A, s.B, t.A, t.B))
                return "segments at (" + std::to_string(s.A.X) + ", " + std::to_string(s.A.Y) + ") and (" +
                       std::to_string(t.A.X) + ", " + std::to_string(t.A.Y) + ") cross";
        }
    }
    return {};
}

// Every point on its level and within a pixel of the next, no two segments crossing, for each
// phase and level; `points` counts the points traced.
void CheckLines(const TTraceCase& c, bool checkEnds, std::size_t& points) {
    const TSourceLayout layout = LayoutOf(c.Source, c.K);
    const TContourGrid grid(layout, c.View);
    const TReference reference = ReferenceFlux(c.Source, c.K);
    for (double phase : c.Phases) {
        for (double level : c.Levels) {
            const double tolerance = 1e-9 * LevelScale(grid, level);
            const std::string where = c.What + ", ωt = " + std::to_string(phase) + ", C = " + std::to_string(level);
            const std::vector<TExactLine> lines = TraceContour(grid, phase, level);
            EXPECT_EQ(FirstCrossing(lines), "") << where;
            for (const TExactLine& line : lines) {
                ASSERT_GE(line.Points.size(), 2u) << where;
                points += line.Points.size();
                for (std::size_t i = 0; i < line.Points.size(); ++i) {
                    const TUnits p = UnitsOf(c.View, line.Points[i]);
                    const double q = static_cast<double>(reference(p.Rho, p.Z, phase));
                    ASSERT_NEAR(q, level, tolerance) << where << " at (" << p.Rho << ", " << p.Z << ")";
                    if (i > 0) {
                        ASSERT_LE(PixelGap(line.Points[i - 1], line.Points[i]), 1 + 1e-9) << where;
                    }
                }
                if (!checkEnds) continue;
                if (line.Closed) {
                    EXPECT_EQ(line.Points.front().X, line.Points.back().X) << where;
                    EXPECT_EQ(line.Points.front().Y, line.Points.back().Y) << where;
                    continue;
                }
                for (const TExactPoint& end : {line.Points.front(), line.Points.back()}) {
                    const TUnits p = UnitsOf(c.View, end);
                    const double step = grid.Step();
                    const double slack = 1e-9 * step;
                    const bool onBorder = p.Rho <= slack || p.Rho >= grid.RhoAt(grid.Columns() - 1) - slack ||
                                          p.Z <= grid.ZAt(0) + slack || p.Z >= grid.ZAt(grid.Rows() - 1) - slack;
                    bool besideElement = false;
                    for (const TRadiator& element : layout.Radiators)
                        besideElement |= p.Rho <= step + slack && std::fabs(p.Z - element.Z) <= 2 * step + slack;
                    EXPECT_TRUE(onBorder || besideElement) << where << ": a line ends at (" << p.Rho << ", " << p.Z << ")";
                }
            }
        }
    }
}

// The classic 400² picture, the centre in its middle.
constexpr TContourView Square{200, 200, 25, 400, 400};

TEST(ContourTracer, LinesLieOnTheirLevelsAPixelApartUncrossedAndEndOnTheBorderOrASource) {
    const std::vector<double> phases{0, 1.3, 2.9, 4.4};
    // Levels across each picture's range, 0 and a level at an extremum's neighbourhood among them.
    const std::vector<TTraceCase> cases{
        {"Hertzian dipole", {}, 2, Square, phases, {-3, -1, 0, 0.4, 1.7}},
        {"half-wave antenna", {ESourceKind::Antenna, 0.5, 2, 0.5, 0, EElementKind::Dipole}, 2, Square, phases,
         {-1.5, -0.2, 0, 0.9, 2.5}},
        {"four half-wave antennas fed 90° apart",
         {ESourceKind::Array, 0.5, 4, 0.5, 90, EElementKind::Antenna}, 1.5, {150, 180, 30, 300, 360}, phases,
         {-1, -0.1, 0, 0.3, 1.2}},
        {"three dipoles fed 180° apart", {ESourceKind::Array, 0.5, 3, 0.7, 180, EElementKind::Dipole}, 2.5, Square,
         phases, {-0.8, 0, 0.05, 2}},
        // Q in the picture is some 1e-7 of the waves it sums, far less than their rounding: level 0
        // is the equator, not a trail of that rounding beside the axis.
        {"8 x 8 pixels far between two short antennas fed 180° apart",
         {ESourceKind::Array, 0.05, 2, 0.78, -180, EElementKind::Antenna}, 0.5, {4, 4, 80, 8, 8}, {-20, 1.1},
         {0}, 8},
        // The two short wires touch at the equator, where level 0 meets the axis beside them: the
        // point where the sign beside the axis changes lies on a wire, whose Q is not 0.
        {"two touching short antennas fed 71° apart, a wide strip far out",
         {ESourceKind::Array, 0.05, 2, 0.05, 71.3, EElementKind::Antenna}, 0.529, {52, 4, 1.9, 104, 8}, {-19.89},
         {0}, 8},
    };
    for (const TTraceCase& c : cases) {
        std::size_t points = 0;
        CheckLines(c, true, points);
        EXPECT_GT(points, c.LeastPoints) << c.What;
    }
}

TEST(ContourTracer, AFrameStopsAtItsBudgetOfPoints) {
    const TContourGrid grid(LayoutOf(TSource{}, 2), Square);
    for (std::size_t budget : {1u, 50u, 1000u}) {
        std::size_t rightHalf = 0;
        const std::vector<TExactLine> lines = TraceContour(grid, 0.7, 0.3, {budget});
        for (std::size_t i = 0; i < lines.size() / 2; ++i) rightHalf += lines[i].Points.size();
        EXPECT_LE(rightHalf, budget + 17) << budget;
        EXPECT_GE(rightHalf + 17, budget) << budget;
    }
}

// A number in [low, high) from the generator's raw output, the same on every standard library.
double Uniform(std::mt19937& random, double low, double high) {
    return low + (high - low) * (random() / 4294967296.0);
}

TEST(ContourTracer, RandomSourcesLevelsAndPicturesFinishWithUncrossedLinesOnTheirLevels) {
    std::mt19937 random(20261218);
    std::size_t points = 0;
    for (int trial = 0; trial < 24; ++trial) {
        TSource source;
        source.Kind = static_cast<ESourceKind>(random() % 3);
        source.Length = Uniform(random, 0.05, 3);
        source.Elements = 2 + static_cast<int>(random() % 7);
        source.Element = static_cast<EElementKind>(random() % 2);
        const double shortest = source.Element == EElementKind::Antenna ? source.Length : 0.05;
        source.Spacing = Uniform(random, std::min(shortest, 2.0), 2);
        source.PhaseDegrees = Uniform(random, -180, 180);
        ASSERT_FALSE(SourceFault(source)) << trial;
        const int width = 40 + static_cast<int>(random() % 260);
        const int height = 40 + static_cast<int>(random() % 260);
        const TContourView view{Uniform(random, 0, width), Uniform(random, 0, height), Uniform(random, 2, 80), width,
                                height};
        const double k = Uniform(random, 0.3, 6);
        const double phase = Uniform(random, -7, 7);
        // Besides random levels: a node's own value (a tie on the grid) and the largest node value
        // (a level at an extremum, touched at a point).
        const TContourGrid grid(LayoutOf(source, k), view);
        std::vector<double> values;
        grid.LevelOffsets(std::cos(phase), std::sin(phase), 0, values);
        const double typical = grid.TypicalAmplitude();
        const TTraceCase c{"trial " + std::to_string(trial), source, k, view,
                           {phase},
                           {0, Uniform(random, -3, 3) * typical, Uniform(random, -30, 30) * typical,
                            values[random() % values.size()], *std::max_element(values.begin(), values.end())}};
        CheckLines(c, false, points);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(points, 10000u);
}

// A run's tracer keeps Q at the nodes from level to level of one phase: switching phases and
// levels back and forth, it gives what a tracer of its own gives each time.
TEST(ContourTracer, ARunsTracerGivesEachLevelAndPhaseWhatAFreshOneGives) {
    const TContourGrid grid(LayoutOf({ESourceKind::Array, 0.5, 3, 0.6, 50, EElementKind::Antenna}, 2), Square);
    TContourTracer tracer(grid);
    for (auto [phase, level] : {std::pair{0.4, 0.5}, {0.4, -1.0}, {2.1, 0.5}, {0.4, 0.5}, {2.1, 0.0}}) {
        const std::vector<TExactLine> reused = tracer.Trace(phase, level);
        const std::vector<TExactLine> fresh = TraceContour(grid, phase, level);
        ASSERT_EQ(reused.size(), fresh.size()) << phase << ", " << level;
        ASSERT_FALSE(fresh.empty());
        for (std::size_t l = 0; l < fresh.size(); ++l) {
            ASSERT_EQ(reused[l].Points.size(), fresh[l].Points.size());
            for (std::size_t i = 0; i < fresh[l].Points.size(); ++i) {
                EXPECT_EQ(reused[l].Points[i].X, fresh[l].Points[i].X);
                EXPECT_EQ(reused[l].Points[i].Y, fresh[l].Points[i].Y);
            }
        }
    }
}

}  // namespace
