// The probe's field on every processor the core is built for: its values against the closed
// form, its direction against the lines the tracer draws, and its items.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Tables.h"
#include "engine/Tracer.h"
#include "frames/Probe.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The closed form as written, in long double, θ from the upward vertical, with ∂m/∂r taken
// numerically so that a slip in the derivative cannot hide in both.
struct TClosedForm {
    long double Er, Etheta, Ex, Ey;
};
TClosedForm ClosedForm(long double x, long double y, long double t, long double w, long double k) {
    const long double r = std::sqrt(x * x + y * y);
    const long double theta = std::atan2(x, y);
    const auto m = [&](long double radius) {
        const long double phase = w * t - k * radius;
        return std::sin(phase) / radius + k * std::cos(phase);
    };
    const long double h = r * 1e-6L;
    const long double dm = (m(r + h) - m(r - h)) / (2 * h);
    const long double er = 2 * std::cos(theta) * m(r) / (r * r);
    const long double et = -std::sin(theta) * dm / r;
    return {er, et, er * std::sin(theta) + et * std::cos(theta),
            er * std::cos(theta) - et * std::sin(theta)};
}

TEST(Probe, ValuesFollowTheClosedForm) {
    struct Case {
        float X, Y, Time, Omega, K;
    };
    const Case cases[] = {
        {0.1f, 0.2f, 3.5555e-8f, 5654866777.0f, 18.85f},
        {-0.3f, -0.05f, 3.6e-8f, 5654866777.0f, 18.85f},
        {0.25f, 0, 1e-9f, 5654866777.0f, 18.85f},  // the equator: no radial field
        {0, 0.4f, 2e-9f, 5654866777.0f, 18.85f},   // the axis: no θ field
        {0.001f, 0.001f, 1.5707964f, 1, 3.3333e-9f},        // a static dipole
        {2, -1, 0.5f, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y << " t " << c.Time);
        const TProbeField field = FieldAt({c.X, c.Y}, c.Time, c.Omega, c.K);
        const TClosedForm expected = ClosedForm(c.X, c.Y, c.Time, c.Omega, c.K);
        const long double scale =
            std::max(std::fabs(expected.Er), std::fabs(expected.Etheta)) * 1e-5L;
        EXPECT_NEAR(field.Er, expected.Er, scale);
        EXPECT_NEAR(field.Etheta, expected.Etheta, scale);
        EXPECT_NEAR(field.Ex, expected.Ex, scale);
        EXPECT_NEAR(field.Ey, expected.Ey, scale);
    }
    // At small kr and the dipole's full moment (ωt = π/2) the static dipole: on the axis 2/r³
    // up, on the equator 1/r³ down.
    EXPECT_NEAR(FieldAt({0, 0.5f}, 1.5707964f, 1, 1e-9f).Ey, 2 / 0.125, 1e-3);
    EXPECT_NEAR(FieldAt({0.5f, 0}, 1.5707964f, 1, 1e-9f).Ey, -1 / 0.125, 1e-3);
}

TEST(Probe, TheDipoleAndOverflowGiveNanAndInfinity) {
    const TProbeField at = FieldAt({0, 0}, 1, 1, 1);
    EXPECT_TRUE(std::isnan(at.Er) && std::isnan(at.Etheta) && std::isnan(at.Ex) &&
                std::isnan(at.Ey));
    EXPECT_EQ(ProbeReadout(at), "E = NAN (Er NAN, Eθ NAN), cB = NAN");
    const TProbeField near = FieldAt({0, 1e-20f}, 1.5707964f, 1, 1e-9f);
    EXPECT_TRUE(std::isinf(near.Er));
    EXPECT_EQ(ProbeReadout(near).substr(0, 7), "E = INF");
    EXPECT_EQ(ProbeReadout({10, -122, 0, 0, 45.6f}),
              "E = 1.22E+002 (Er 1.00E+001, Eθ -1.22E+002), cB = 4.56E+001");
}

// The field is tangent to the lines Q = C exactly: across the picture and a period, its
// direction is perpendicular to the gradient of Q, taken numerically.
TEST(Probe, TheFieldIsTangentToTheLevelLines) {
    const double omega = 5654866777.0, k = 18.85;
    const auto q = [&](double x, double y, double t) {
        const double r = std::hypot(x, y);
        const double s = x / r;
        return s * s * (std::sin(omega * t - k * r) / r + k * std::cos(omega * t - k * r));
    };
    for (const float t : {0.0f, 3.5555e-8f, 3.6e-8f, 3.62e-8f}) {
        for (const float x : {-0.45f, -0.2f, 0.05f, 0.3f}) {
            for (const float y : {-0.4f, -0.1f, 0.15f, 0.35f}) {
                const double h = 1e-7;
                const double gx = (q(x + h, y, t) - q(x - h, y, t)) / (2 * h);
                const double gy = (q(x, y + h, t) - q(x, y - h, t)) / (2 * h);
                const TProbeField e = FieldAt({x, y}, t, float(omega), float(k));
                const double cosine = (gx * e.Ex + gy * e.Ey) /
                                      (std::hypot(gx, gy) * std::hypot(e.Ex, e.Ey));
                EXPECT_LT(std::fabs(cosine), 1e-3) << x << "," << y << " t " << t;
            }
        }
    }
}

// The field runs along the traced lines: along whole lines of the defaults, the chord between
// traced points about 30 pixels either side of a point, against the field at its middle, away
// from the dipole, from the equator, where the tracer snaps its points, and from the bends too
// tight for such a chord.
TEST(Probe, TheFieldRunsAlongTheTracedLines) {
    BuildTables();
    const TRunGeometry view = MakeRunGeometry(0.5f, 0.125f, 400, 400);
    const float omega = 5654866777.0f;
    const float k = 18.85f;
    const float constants[] = {-10, -8, -3, -1, 1, 3, 8, 10};
    std::vector<std::unique_ptr<TPointList>> banks;
    for (int b = 0; b < 4; ++b) banks.push_back(std::make_unique<TPointList>());
    // Half a chord, in pixels: long enough that rounding the ends to pixels turns it by less
    // than a degree.
    constexpr double Reach = 30;
    std::vector<double> angles;
    for (const float time : {3.5555e-8f, 3.5555e-8f + 5 * 6.9444e-11f}) {
        for (const float c : constants) {
            TraceFieldLine(view, *banks[0], *banks[1], *banks[2], *banks[3], omega, time, k, c);
            for (int b = 0; b < 4; ++b) {
                const TPointList& line = *banks[b];
                const auto distance = [&](int i, int j) {
                    return std::hypot(line.Points[i].X - line.Points[j].X,
                                      line.Points[i].Y - line.Points[j].Y);
                };
                // A full list repeats its last point to the end.
                const int count = line.RepeatsFrom > 0 ? line.RepeatsFrom : line.Count;
                for (int i = 0; i < count; i += 29) {
                    const TPoint p = line.Points[i];
                    const double dx = p.X - view.CenterX;
                    const double dy = p.Y - view.CenterY;
                    if (std::hypot(dx, dy) < 40 || std::fabs(dy) < 40) continue;
                    // Along the line without a jump: where no point solves the equation the list
                    // goes on further out, and a chord across that gap follows no line.
                    int before = i, after = i;
                    while (before > 0 && distance(before, i) < Reach &&
                           distance(before - 1, before) <= 8)
                        --before;
                    while (after < count - 1 && distance(after, i) < Reach &&
                           distance(after + 1, after) <= 8)
                        ++after;
                    if (distance(before, i) < Reach || distance(after, i) < Reach) continue;
                    // Where the line bends by more than a few degrees over the chord, the chord
                    // leaves the line: near the dipole the lines turn within a few pixels.
                    const double inX = p.X - line.Points[before].X;
                    const double inY = p.Y - line.Points[before].Y;
                    const double outX = line.Points[after].X - p.X;
                    const double outY = line.Points[after].Y - p.Y;
                    if (std::atan2(std::fabs(inX * outY - inY * outX), inX * outX + inY * outY) >
                        8 * Pi / 180)
                        continue;
                    const double chordX = line.Points[after].X - line.Points[before].X;
                    const double chordY = -(line.Points[after].Y - line.Points[before].Y);
                    // At the chord's middle the field runs along the chord, to the second
                    // order in its length.
                    const double middleX = (line.Points[after].X + line.Points[before].X) / 2.0;
                    const double middleY = (line.Points[after].Y + line.Points[before].Y) / 2.0;
                    const TProbeField field =
                        FieldAt(ProbePointAt(view, middleX, middleY), time, omega, k);
                    const double cross = chordX * field.Ey - chordY * field.Ex;
                    const double dot = chordX * field.Ex + chordY * field.Ey;
                    const double angle = std::atan2(std::fabs(cross), std::fabs(dot)) * 180 / Pi;
                    angles.push_back(angle);
                }
            }
        }
    }
    ASSERT_GT(angles.size(), 300u);
    // The tracer places its points through lookup tables (arcsines in steps of 1/100, angles in
    // tenths of a degree), so they solve their equation to a few per cent, and each chord turns
    // by a degree or two about the exact line; the field, tangent to the exact lines (above),
    // must follow the traced ones that closely.
    std::sort(angles.begin(), angles.end());
    EXPECT_LT(angles[angles.size() / 2], 2.5);
    EXPECT_LT(angles[angles.size() * 95 / 100], 5.0);
}

TEST(Probe, TheArrowPointsAlongTheFieldAndTheReadoutStaysOnThePicture) {
    const TRunGeometry view = MakeRunGeometry(0.5f, 0.125f, 400, 400);
    const TTextMetrics metrics{13, 6};
    // A field straight up at the point (-0.3, 0.1), i.e. pixel (80, 160).
    const TPictureItems items = DescribeProbe(view, {-0.3f, 0.1f}, {5, 0, 0, 5}, 30, metrics);
    ASSERT_EQ(items.size(), 7u);
    const TPictureItem& shaft = items[2];
    EXPECT_EQ(shaft.Left, 80);
    EXPECT_EQ(shaft.Top, 160);
    EXPECT_EQ(shaft.Right, 80);
    EXPECT_EQ(shaft.Bottom, 130);
    EXPECT_EQ(items[5].Kind, TItemKind::Text);
    EXPECT_EQ(items[5].Left, 86);
    EXPECT_EQ(items[5].Text, "E = 5.00E+000 (Er 5.00E+000, Eθ 0.00E+000)");
    EXPECT_EQ(items[6].Text, "cB = 0.00E+000");
    EXPECT_EQ(items[6].Left, 86);
    EXPECT_EQ(items[6].Top, items[5].Top + metrics.LineHeight);
    // No direction: no arrow; near the right edge the readout moves left of the point.
    const TPictureItems still =
        DescribeProbe(view, {0.49f, 0}, FieldAt({0, 0}, 0, 1, 1), 30, metrics);
    ASSERT_EQ(still.size(), 4u);
    EXPECT_LT(still[2].Left + EstimatedWidth(still[2].Text, metrics), 396);
    EXPECT_EQ(still[3].Left, still[2].Left);
}

// On a wire or at a Hertzian element the field has no value: the probe says so in words, in
// the language of the picture's texts, where a point beside the wire reads E and c·B.
TEST(Probe, OnAWireOrAnElementTheReadoutIsANote) {
    const TRunGeometry view = MakeRunGeometry(0.5f, 0.125f, 400, 400);
    const TTextMetrics metrics{13, 6};
    const float omega = 5654866777.0f, k = 18.85f, time = 3.5555e-8f;
    struct Case {
        const char* name;
        TSource source;
        TProbePoint on;
    };
    // At k = 18.85 a half-wave antenna reaches 0.083 up and down the axis; an array's elements
    // half a wavelength apart stand 0.167 apart about the centre.
    const Case cases[] = {
        {"antenna's wire", {.Kind = ESourceKind::Antenna}, {0, 0.05f}},
        {"middle element of three",
         {.Kind = ESourceKind::Array, .Elements = 3},
         {0, 0}},
        {"an antenna element's wire",
         {.Kind = ESourceKind::Array, .Element = EElementKind::Antenna},
         {0, -0.1f}},
        {"the Hertzian dipole", {}, {0, 0}},
    };
    const TPictureTexts english = [](const char* italian) {
        const std::string text = italian;
        if (text == "Sul conduttore:") return std::string("On the conductor:");
        if (text == "campo non definito") return std::string("field undefined");
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProbeField field = FieldAt(c.on, time, omega, k, c.source);
        EXPECT_EQ(ShownReadout(field, {}), "Sul conduttore: campo non definito");
        EXPECT_EQ(ShownReadout(field, english), "On the conductor: field undefined");
        const TPictureItems items = DescribeProbe(view, c.on, field, 30, metrics, english);
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(items[2].Text, "On the conductor:");
        EXPECT_EQ(items[3].Text, "field undefined");
        // A hundredth beside the conductor the field has its value again.
        const TProbeField beside = FieldAt({0.01f, c.on.Y}, time, omega, k, c.source);
        EXPECT_EQ(ShownReadout(beside, english), ProbeReadout(beside));
        EXPECT_EQ(ShownReadout(beside, english).rfind("E = ", 0), 0u);
    }
}

}  // namespace
