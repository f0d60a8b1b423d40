// The magnetic field, the flow of energy and the probe's chart: the values against the closed
// forms, evaluated here from the flux function Q by numerical derivatives in long double, and
// the marks, arrows and chart drawn from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/RunGeometry.h"
#include "frames/EnergyArrows.h"
#include "frames/FieldHarmonics.h"
#include "frames/FieldLattice.h"
#include "frames/MagneticMarks.h"
#include "frames/PictureDescription.h"
#include "frames/ProbeChart.h"

namespace {

using Real = long double;
constexpr Real Pi = 3.14159265358979323846264338327950288L;
constexpr TTextMetrics Metrics{13, 6};

// Q(ρ, z, ωt) of the Hertzian dipole, as the flux function is written.
Real Q(Real rho, Real z, Real phase, Real k) {
    const Real r = std::sqrt(rho * rho + z * z);
    const Real sinTheta = rho / r;
    return sinTheta * sinTheta * (std::sin(phase - k * r) / r + k * std::cos(phase - k * r));
}

// The fields at (x, y) from Q alone: E_ρ = −(1/ρ)∂Q/∂z, E_z = (1/ρ)∂Q/∂ρ,
// c·B_φ = (k/ρ)∂Q/∂(ωt), and S = E × B with S_ρ = −E_z·cB_φ, S_z = E_ρ·cB_φ, mirrored on the
// left half.
struct TExpected {
    Real Ex, Ey, CB, Sx, Sy;
};
TExpected FromQ(Real x, Real y, Real phase, Real k) {
    const Real rho = std::fabs(x);
    const Real h = 1e-6L * std::sqrt(x * x + y * y);
    const Real dQdz = (Q(rho, y + h, phase, k) - Q(rho, y - h, phase, k)) / (2 * h);
    const Real dQdrho = (Q(rho + h, y, phase, k) - Q(rho - h, y, phase, k)) / (2 * h);
    const Real dQdt = (Q(rho, y, phase + 1e-6L, k) - Q(rho, y, phase - 1e-6L, k)) / 2e-6L;
    const Real eRho = -dQdz / rho, eZ = dQdrho / rho, cb = k * dQdt / rho;
    const Real side = x < 0 ? -1 : 1;
    return {side * eRho, eZ, cb, side * -eZ * cb, eRho * cb};
}

void ExpectClose(Real actual, Real expected, Real scale, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-5L * scale) << what;
}

const TRunGeometry View = MakeRunGeometry(0.5f, 0.125f, 400, 400);
constexpr float Omega = 5654866777.0f, K = 18.85f;

}  // namespace

TEST(MagneticFieldAndFlow, FollowTheFluxFunction) {
    struct Case {
        float X, Y, Time, Omega, K;
    };
    const Case cases[] = {
        {0.1f, 0.2f, 3.5555e-8f, Omega, K},   {-0.3f, -0.05f, 3.6e-8f, Omega, K},
        {0.25f, 0.001f, 1e-9f, Omega, K},     {-0.02f, 0.4f, 2e-9f, Omega, K},
        {0.001f, 0.002f, 1.2f, 1, 3.3333e-9f}, {2, -1, 0.5f, 3, 1},
        {-7, 3, 0.25f, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y << " t " << c.Time);
        const Real phase = Real(c.Omega) * Real(c.Time);
        const TExpected expected = FromQ(c.X, c.Y, phase, c.K);
        const TFieldSample field = DipoleFieldAt(c.X, c.Y, double(phase), c.K);
        const TFlow flow = PoyntingOf(field, c.X);
        const Real eScale = std::hypot(expected.Ex, expected.Ey);
        const Real bScale = std::max(std::fabs(expected.CB), eScale * c.K * 1e-3L);
        ExpectClose(field.Ex, expected.Ex, eScale, "Ex");
        ExpectClose(field.Ey, expected.Ey, eScale, "Ey");
        ExpectClose(field.CB, expected.CB, bScale, "cB");
        ExpectClose(flow.X, expected.Sx, eScale * bScale, "Sx");
        ExpectClose(flow.Y, expected.Sy, eScale * bScale, "Sy");
        // The probe hands the same values on in single precision.
        const TProbeField probe = FieldAt({c.X, c.Y}, c.Time, c.Omega, c.K);
        ExpectClose(probe.CB, expected.CB, bScale, "probe cB");
        ExpectClose(probe.Sx, expected.Sx, eScale * bScale, "probe Sx");
        ExpectClose(probe.Sy, expected.Sy, eScale * bScale, "probe Sy");
        // The harmonic parts give the field at any phase.
        const TFieldSample again = FieldAtPhase(DipoleHarmonicsAt(c.X, c.Y, c.K), double(phase));
        ExpectClose(again.CB, expected.CB, bScale, "harmonic cB");
        ExpectClose(again.Ex, expected.Ex, eScale, "harmonic Ex");
    }
    // The closed form as the textbooks write it, on the right half.
    const double r = 0.3, theta = 0.7, k = 18.85, phase = 2.1;
    const double cb = DipoleFieldAt(r * std::sin(theta), r * std::cos(theta), phase, k).CB;
    EXPECT_NEAR(cb, k * std::sin(theta) * (std::cos(phase - k * r) / (r * r) -
                                           k * std::sin(phase - k * r) / r),
                1e-9 * std::fabs(cb));
}

// ⟨S⟩ = k⁴·sin²θ/(2r²) along r̂ at every distance: the near field's terms average out.
TEST(MagneticFieldAndFlow, ThePeriodsAverageFlowIsTheRadiatedOne) {
    for (const double k : {18.85, 1.0, 0.05}) {
        for (const auto& [x, y] : {std::pair{0.1, 0.2}, {-0.3, -0.05}, {0.02, -0.4}, {-2.0, 3.0}}) {
            SCOPED_TRACE(testing::Message() << "k " << k << " at " << x << "," << y);
            const double r = std::hypot(x, y);
            const double sin2 = x * x / (r * r);
            const double expected = std::pow(k, 4) * sin2 / (2 * r * r);
            const TFlow mean = AveragePoynting(DipoleHarmonicsAt(x, y, k));
            EXPECT_NEAR(mean.X, expected * x / r, 1e-9 * expected + 1e-300);
            EXPECT_NEAR(mean.Y, expected * y / r, 1e-9 * expected + 1e-300);
            // The same from the instantaneous flow, summed over a period.
            Real sumX = 0;
            constexpr int Samples = 720;
            for (int i = 0; i < Samples; ++i)
                sumX += PoyntingOf(DipoleFieldAt(x, y, 2 * double(Pi) * i / Samples, k), x).X;
            EXPECT_NEAR(double(sumX / Samples), expected * x / r, 1e-9 * std::fabs(sumX / Samples * Samples) + 1e-12 * expected);
            EXPECT_NEAR(ChartReadout({float(x), float(y)}, float(k)).MeanRadialFlow, expected,
                        1e-6 * expected);
        }
    }
}

// Near the source E and B are a quarter period apart, far from it in step: kr = 0.1 and 20 on
// several directions, both halves.
TEST(ProbeChart, ThePhaseBetweenEAndBGoesFromAQuarterPeriodToNone) {
    for (const double k : {18.85, 1.0}) {
        for (const double theta : {0.4, 1.2, 1.5707963, 2.5, -0.9, -2.0}) {
            const auto lagAt = [&](double kr) {
                const double r = kr / k;
                return ChartReadout({float(r * std::sin(theta)), float(r * std::cos(theta))},
                                    float(k))
                    .LagDegrees;
            };
            EXPECT_NEAR(lagAt(0.1), 90, 5) << "k " << k << " θ " << theta;
            EXPECT_NEAR(lagAt(20), 0, 5) << "k " << k << " θ " << theta;
        }
    }
    EXPECT_EQ(LagText(89.6), "E–B: 90°");
    EXPECT_EQ(LagText(-0.4), "E–B: 0°");
    EXPECT_EQ(LagText(std::nan("")), "E–B: –");
    // On the axis neither field has an amplitude.
    EXPECT_TRUE(std::isnan(ChartReadout({0, 0.2f}, K).LagDegrees));
}

// The marks' signs are B's sign toward the viewer at their points, their sizes grow with |B|
// over two decades, and the lattice is mirrored about the axis with the sign turned.
TEST(MagneticMarks, ShowTheSignAndTheSizeOfBAtTheirPoints) {
    for (const float time : {3.5555e-8f, 3.5555e-8f + 3 * 6.9444e-11f}) {
        for (const int side : {400, 1080}) {
            const TRunGeometry view = MakeRunGeometry(0.5f, 0.125f, side, side);
            const std::vector<TMagneticMark> marks =
                MagneticMarks(view, side, side, {Omega, K, 6.9444e-11f, time});
            const int spacing = LatticeSpacing(side, side, MagneticSpacingAtClassicSide);
            ASSERT_EQ(marks.size(), std::size_t(side / spacing) * std::size_t(side / spacing));
            double largest = 0;
            std::vector<std::pair<double, int>> sizes;
            for (const TMagneticMark& mark : marks) {
                const Real x = (mark.X - view.CenterX) / Real(view.PixelsPerUnit);
                const Real y = (view.CenterY - mark.Y) / Real(view.PixelsPerUnit);
                const TExpected expected = FromQ(x, y, Real(Omega) * Real(time), K);
                const Real out = x < 0 ? expected.CB : -expected.CB;
                if (mark.Radius > 0) {
                    EXPECT_EQ(mark.Out, out > 0) << mark.X << "," << mark.Y;
                }
                EXPECT_LE(mark.Radius, std::lround(LargestMarkRadius * spacing));
                sizes.push_back({double(std::fabs(out)), mark.Radius});
                largest = std::max(largest, double(std::fabs(out)));
                // The mirror image about the axis.
                const auto twin = std::find_if(marks.begin(), marks.end(), [&](const auto& m) {
                    return m.X == 2 * view.CenterX - mark.X && m.Y == mark.Y;
                });
                ASSERT_NE(twin, marks.end());
                EXPECT_EQ(twin->Radius, mark.Radius);
                if (mark.Radius > 0) {
                    EXPECT_NE(twin->Out, mark.Out);
                }
            }
            std::sort(sizes.begin(), sizes.end());
            for (std::size_t i = 1; i < sizes.size(); ++i)
                EXPECT_LE(sizes[i - 1].second, sizes[i].second) << "not growing with |B|";
            // Two decades: the weakest drawn mark is at least a hundredth of the strongest
            // marks' field, and some are left out or clipped at either end.
            EXPECT_EQ(sizes.back().second, std::lround(LargestMarkRadius * spacing));
            EXPECT_EQ(sizes.front().second, 0);
        }
    }
}

// Each drawn mark is stamped once: a circle with a dot (two strokes) or with a cross (three),
// the circle as wide as the mark's radius.
TEST(MagneticMarks, DrawDotsForOutAndCrossesForIn) {
    const TWaveState wave{Omega, K, 6.9444e-11f, 3.5555e-8f};
    const TPictureItems items = DescribeMagneticField(View, 400, 400, wave);
    std::vector<TMagneticMark> drawn;
    for (const TMagneticMark& mark : MagneticMarks(View, 400, 400, wave))
        if (mark.Radius > 0) drawn.push_back(mark);
    std::size_t stamped = 0;
    for (const TPictureItem& item : items) {
        ASSERT_EQ(item.Kind, TItemKind::Stamp);
        EXPECT_EQ(item.Role, TColourRole::Overlay);
        const int radius = std::max_element(item.Strokes[0].begin(), item.Strokes[0].end(),
                                            [](TPoint a, TPoint b) { return a.X < b.X; })->X;
        for (const TPoint at : item.Points) {
            const auto mark = std::find_if(drawn.begin(), drawn.end(), [&](const TMagneticMark& m) {
                return m.X == at.X && m.Y == at.Y;
            });
            ASSERT_NE(mark, drawn.end());
            EXPECT_EQ(mark->Radius, radius);
            EXPECT_EQ(item.Strokes.size(), mark->Out ? 2u : 3u);
            ++stamped;
        }
    }
    EXPECT_EQ(stamped, drawn.size());
}

// Far from the dipole energy flows outward, along r̂ where the radial field is small beside the
// transverse one (2|cot θ|/kr, the ratio of E_r to E_θ there, below a tenth); the key names the
// scale's ends.
TEST(EnergyArrows, PointOutwardFarAwayAndComeWithAKey) {
    const TRunGeometry view = MakeRunGeometry(2.0f, 0.5f, 400, 400);  // out to kr ≈ 38
    for (const float time : {3.5555e-8f, 3.6e-8f}) {
        const TEnergyFlow flow = EnergyFlow(view, 400, 400, {Omega, K, 6.9444e-11f, time});
        ASSERT_EQ(flow.Arrows.size(), 64u);
        int outward = 0;
        for (const TEnergyArrow& arrow : flow.Arrows) {
            const double dx = arrow.X - view.CenterX, dy = arrow.Y - view.CenterY;
            const double r = std::hypot(dx, dy);
            const double kr = r / view.PixelsPerUnit * K;
            if (arrow.Length == 0 || kr < 10) continue;
            const double cosine = (arrow.Dx * dx + arrow.Dy * dy) / r;
            EXPECT_GT(cosine, 0) << arrow.X << "," << arrow.Y;
            if (2 * std::fabs(dy / dx) / kr < 0.1) {
                EXPECT_GT(cosine, 0.99) << arrow.X << "," << arrow.Y;
            }
            EXPECT_LE(arrow.Length, flow.Longest);
            EXPECT_GE(arrow.Length, flow.Shortest);
            ++outward;
        }
        EXPECT_GT(outward, 20);
    }
    const TPictureItems items =
        DescribeEnergyFlow(View, 400, 400, {Omega, K, 6.9444e-11f, 3.5555e-8f}, Metrics);
    const auto texts = std::count_if(items.begin(), items.end(), [](const TPictureItem& item) {
        return item.Kind == TItemKind::Text && item.Text.starts_with("|S| ");
    });
    EXPECT_EQ(texts, 3);
}

TEST(ProbeChart, StandsInTheCornerWithItsCurvesOrANote) {
    const TWaveState wave{Omega, K, 6.9444e-11f, 3.5555e-8f};
    const auto texts = [](const TPictureItems& items) {
        std::vector<std::string> found;
        for (const TPictureItem& item : items)
            if (item.Kind == TItemKind::Text) found.push_back(item.Text);
        return found;
    };
    const TPictureItems chart = DescribeProbeChart(TProbePoint{0.3f, 0.2f}, 400, 400, wave, Metrics);
    ASSERT_FALSE(chart.empty());
    EXPECT_EQ(chart.front().Kind, TItemKind::Fill);
    // Inside the picture, clear of the wavelength bar's two lines at the bottom.
    for (const TPictureItem& item : chart) {
        if (item.Kind == TItemKind::Polyline) {
            for (const TPoint& p : item.Points) {
                EXPECT_GE(p.X, chart.front().Left);
                EXPECT_LT(p.X, 400);
                EXPECT_LT(p.Y, 400 - 2 * Metrics.LineHeight);
            }
        }
    }
    const std::vector<std::string> shown = texts(chart);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Eθ"), shown.end());
    const std::string bottom = LagText(ChartReadout({0.3f, 0.2f}, K).LagDegrees) + "   ⟨Sr⟩ = ";
    EXPECT_NE(std::find_if(shown.begin(), shown.end(),
                           [&](const std::string& text) { return text.starts_with(bottom); }),
              shown.end());
    // E as one solid curve across the plot; B dotted, in pieces, across it too.
    EXPECT_EQ(std::count_if(chart.begin(), chart.end(),
                            [](const TPictureItem& item) {
                                return item.Kind == TItemKind::Polyline && item.Points.size() > 100;
                            }),
              1);
    EXPECT_GT(std::count_if(chart.begin(), chart.end(),
                            [](const TPictureItem& item) {
                                return item.Kind == TItemKind::Polyline && item.Points.size() == 3;
                            }),
              2 * 160 / 6);
    EXPECT_EQ(texts(DescribeProbeChart(std::nullopt, 400, 400, wave, Metrics)),
              std::vector<std::string>{"nessuna sonda"});
    EXPECT_EQ(texts(DescribeProbeChart(TProbePoint{0.3f, 0.2f}, 400, 400, {0, K, 1, 0}, Metrics)),
              std::vector<std::string>{"ω = 0: nessun periodo"});
    // On a conductor, the dipole itself or an antenna's wire: the probe's note, never a crash.
    const std::vector<std::string> onConductor{"Sul conduttore:", "campo non definito"};
    EXPECT_EQ(texts(DescribeProbeChart(TProbePoint{0, 0}, 400, 400, wave, Metrics)), onConductor);
    TWaveState onAntenna = wave;
    onAntenna.Source = {ESourceKind::Antenna, 0.5};
    EXPECT_EQ(texts(DescribeProbeChart(TProbePoint{0, 0.05f}, 400, 400, onAntenna, Metrics)),
              onConductor);
}

// Far from a half-wave antenna the mean flow follows its pattern, scaled so that its strongest
// direction matches the dipole's: cos²(π/2·cos θ)/sin²θ of the dipole's k⁴/(2r²) on each
// direction, the closed form's, at kr = 2000.
TEST(ProbeChart, ReadsTheSourcesOwnFlow) {
    const TSource antenna{ESourceKind::Antenna, 0.5};
    for (const double theta : {1.5707963, 1.2, 0.7, -0.4, 2.6}) {
        const double r = 2000 / double(K);
        const double x = r * std::sin(theta), y = r * std::cos(theta);
        const double shape = std::cos(double(Pi) / 2 * std::cos(theta)) / std::sin(theta);
        const double expected = std::pow(double(K), 4) * shape * shape / (2 * r * r);
        EXPECT_NEAR(ChartReadout({float(x), float(y)}, K, antenna).MeanRadialFlow, expected,
                    2e-3 * expected)
            << "θ " << theta;
    }
}

// The new overlays follow the time; the classic picture's description is what it was.
TEST(FieldOverlays, AreTimedAndOnlyWhereAsked) {
    const TOverlays all{.Wavelength = true, .Zones = true, .Time = true, .Pattern = true,
                        .Magnetic = true, .Energy = true, .Chart = true};
    EXPECT_EQ(StillOverlays(all), (TOverlays{.Wavelength = true, .Zones = true, .Pattern = true}));
    EXPECT_EQ(TimedOverlays(all),
              (TOverlays{.Time = true, .Magnetic = true, .Energy = true, .Chart = true}));
    const TWaveState wave{Omega, K, 6.9444e-11f, 3.5555e-8f};
    // The classic picture's timed layer is its time stamp alone.
    EXPECT_EQ(DescribePictureLayer(TPictureLayer::Timed, {}, View, 400, 400, wave, Metrics).size(),
              1u);
    const TPictureOptions options{TPalette::Classic, {.Magnetic = true, .Energy = true, .Chart = true},
                                  {{0.3f, 0.2f}}};
    const TPictureItems items =
        DescribePictureLayer(TPictureLayer::Timed, options, View, 400, 400, wave, Metrics);
    EXPECT_EQ(items.size(), 1 + DescribeMagneticField(View, 400, 400, wave).size() +
                                DescribeEnergyFlow(View, 400, 400, wave, Metrics).size() +
                                DescribeProbe(View, {0.3f, 0.2f}, FieldAt({0.3f, 0.2f}, wave.Time, Omega, K), 26, Metrics).size() +
                                DescribeProbeChart(TProbePoint{0.3f, 0.2f}, 400, 400, wave, Metrics).size());
}
