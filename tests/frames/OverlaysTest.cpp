// The overlays' items on every processor the core is built for: the bar's length and the zone
// circle's radius against 2π/k and 1/k, their labels, the time in periods, the pattern's inset,
// and the notes of the values that cannot be drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Tables.h"
#include "frames/Overlays.h"
#include "frames/ShortNumber.h"

namespace {

constexpr TTextMetrics Metrics{13, 6};
constexpr double TwoPi = 6.283185307179586;

const TPictureItem* FindText(const TPictureItems& items, const std::string& start) {
    for (const TPictureItem& item : items) {
        if (item.Kind == TItemKind::Text && item.Text.rfind(start, 0) == 0) return &item;
    }
    return nullptr;
}

TEST(ShortNumber, KeepsThreeSignificantDigits) {
    const std::pair<double, const char*> cases[] = {
        {0.33333, "0.333"},   {2.5, "2.50"},        {5.3052, "5.31"},
        {133.33, "133"},      {0.99996, "1.00"},    {0, "0"},
        {12345.6, "12346"},   {-0.0531, "-0.0531"}, {1.5e-5, "1.50E-005"},
        {2.4e7, "2.40E+007"}, {INFINITY, "INF"},    {NAN, "NAN"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ShortNumber(Extended(value)), text) << value;
}

TEST(Overlays, TheBarAndTheCircleMeasureTheWaveAtSeveralK) {
    BuildTables();
    const TRunGeometry view = MakeRunGeometry(0.5f, 0.125f, 400, 400);
    struct Case {
        float WaveNumber;
        const char* BarLabel;
        int Halvings;
        const char* Zone;  // the circle's label, or the corner note when there is no circle
        bool Circle;
    };
    const Case cases[] = {
        {18.85f, "λ = 0.333", 0, "λ/2π = 0.0531", true},
        {-18.85f, "λ = 0.333", 0, "λ/2π = 0.0531", true},
        {40, "λ = 0.157", 0, "λ/2π = 0.0250", true},
        {5, "λ/2 = 0.628", 1, "λ/2π = 0.200", true},
        {2.5132742f, "λ/4 = 0.625", 2, "λ/2π = 0.398", true},
        {0.188f, "λ/64 = 0.522", 6, "λ/2π = 5.32 > ρ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.WaveNumber);
        const TWaveState wave{1, c.WaveNumber, 1, 0};
        const TPictureItems items =
            DescribeOverlays({.Wavelength = true, .Zones = true}, view, 400, 400, wave, Metrics);
        const TPictureItem* label = FindText(items, "λ");
        const TPictureItem* bar = nullptr;
        const TPictureItem* circle = nullptr;
        for (const TPictureItem& item : items) {
            if (item.Kind == TItemKind::Line && item.Top == item.Bottom && !bar) bar = &item;
            if (item.Kind == TItemKind::Ellipse) circle = &item;
        }
        ASSERT_NE(bar, nullptr);
        const double shown = TwoPi / std::fabs(c.WaveNumber) / (1 << c.Halvings) * 400;
        EXPECT_LE(shown, 0.8 * 400);
        EXPECT_NEAR(bar->Right - 1 - bar->Left, shown, 1.0);
        EXPECT_EQ(bar->Top, 400 - 7);
        EXPECT_GT(bar->Left, 12 * Metrics.CharWidth);  // right of the stamp
        ASSERT_NE(FindText(items, c.BarLabel), nullptr) << FindText(items, "λ")->Text;
        // Above the bar, starting no further left than the bar.
        EXPECT_EQ(FindText(items, c.BarLabel)->Top, 400 - 2 * Metrics.LineHeight);
        EXPECT_GE(FindText(items, c.BarLabel)->Left, bar->Left);
        EXPECT_LT(FindText(items, c.BarLabel)->Left, (bar->Left + bar->Right) / 2);
        ASSERT_NE(FindText(items, c.Zone), nullptr) << label->Text;
        EXPECT_EQ(circle != nullptr, c.Circle);
        if (circle) {
            EXPECT_EQ(circle->Dash, TDash::Dot);
            EXPECT_NEAR((circle->Right - circle->Left) / 2.0, 400 / std::fabs(c.WaveNumber), 1.0);
            EXPECT_EQ(circle->Left + circle->Right, 400);
            ASSERT_NE(FindText(items, "vicino"), nullptr);
            ASSERT_NE(FindText(items, "radiazione"), nullptr);
            EXPECT_LT(FindText(items, "radiazione")->Top, circle->Top);
            EXPECT_GT(FindText(items, "vicino")->Top, circle->Top);
        } else {
            EXPECT_EQ(FindText(items, c.Zone)->Top, 0);
        }
        for (const TPictureItem& item : items) EXPECT_EQ(item.Role, TColourRole::Overlay);
    }
}

TEST(Overlays, ValuesThatCannotBeDrawnGiveANote) {
    const TRunGeometry view = MakeRunGeometry(0.5f, 0.125f, 400, 400);
    struct Case {
        float Omega, WaveNumber;
        const char* Note;
    };
    const Case cases[] = {
        {0, 0, "k = 0: nessuna onda"},
        {1, 1e5f, "λ = 6.28E-005: meno di un pixel"},
        {1, 1e-30f, "λ = 6.28E+030: oltre il disegno"},
        {1, 1e5f, "λ/2π = 1.00E-005: meno di un pixel"},
        {0, 1, "ω = 0: nessun periodo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Note);
        const TPictureItems items = DescribeOverlays({true, true, true, true}, view, 400, 400,
                                                     {c.Omega, c.WaveNumber, 1, 2}, Metrics);
        EXPECT_NE(FindText(items, c.Note), nullptr);
    }
    // The texts go through the catalogue.
    const TPictureItems english = DescribeOverlays(
        {.Wavelength = true}, view, 400, 400, {1, 0, 1, 0}, Metrics, [](const char* italian) {
            return std::string(italian) == "k = 0: nessuna onda" ? "k = 0: no wave" : italian;
        });
    EXPECT_NE(FindText(english, "k = 0: no wave"), nullptr);
}

TEST(Overlays, TheTimeInPeriodsStandsAboveTheStamp) {
    // The defaults: 16 frames a period, the first frame 32 periods in.
    const float omega = 5654866777.0f;
    const float dt = 6.9444e-11f;
    struct Case {
        float Time;
        const char* Periods;
        const char* Frame;
    };
    const Case cases[] = {{3.5555e-8f, "t = 32.000 T", "0/16"},
                          {3.5555e-8f + 6 * 6.9444e-11f, "t = 32.374 T", "6/16"},
                          {0, "t = 0.000 T", "0/16"}};
    const TRunGeometry view = MakeRunGeometry(0.5f, 0.125f, 400, 400);
    for (const Case& c : cases) {
        const TPictureItems items =
            DescribeOverlays({.Time = true}, view, 400, 400, {omega, 18.85f, dt, c.Time}, Metrics);
        ASSERT_EQ(items.size(), 2u);
        // The frame within the period on the line above the time in periods.
        EXPECT_EQ(items[0].Text, c.Frame);
        EXPECT_EQ(items[0].Top, 400 - 3 * 13);
        EXPECT_EQ(items[1].Text, c.Periods);
        EXPECT_EQ(items[1].Top, 400 - 2 * 13);
        for (const TPictureItem& item : items) EXPECT_EQ(item.Left, 0);
    }
}

TEST(Overlays, ThePatternIsAFigureOfEightInTheTopRightCorner) {
    BuildTables();
    const TRunGeometry view = MakeRunGeometry(0.5f, 0.125f, 400, 400);
    const TPictureItems items =
        DescribeOverlays({.Pattern = true}, view, 400, 400, {1, 1, 1, 0}, Metrics);
    ASSERT_EQ(items.size(), 3u);
    const TPictureItem& axis = items[0];
    const TPictureItem& curve = items[1];
    EXPECT_EQ(axis.Left, axis.Right);
    EXPECT_EQ(axis.Left, 400 - 80 - 1 + 40);
    EXPECT_EQ(axis.Bottom - axis.Top, 80);
    ASSERT_EQ(curve.Kind, TItemKind::Polyline);
    ASSERT_EQ(curve.Points.size(), 121u);
    // Along the axis nothing, across it the full reach, at 45 degrees half of it.
    EXPECT_EQ(curve.Points[0].X, 359);
    EXPECT_EQ(curve.Points[0].Y, 41);
    EXPECT_EQ(curve.Points[30].X, 359 + 38);
    EXPECT_EQ(curve.Points[30].Y, 41);
    EXPECT_EQ(curve.Points[90].X, 359 - 38);
    EXPECT_EQ(curve.Points[60].X, 359);
    EXPECT_EQ(curve.Points[15].X, 359 + 13);  // 38 · sin³45°
    EXPECT_EQ(curve.Points[15].Y, 41 - 13);
    EXPECT_EQ(items[2].Text, "sin²θ");
    EXPECT_EQ(items[2].Top, 1 + 80 + 1);
}

// In decibels the radius falls evenly from the peak at the rim to -30 dB at the centre, where
// everything weaker lies too; linearly it is the power itself.
TEST(Overlays, ThePatternsRadiusInDecibelsRunsFromTheRimToTheCentre) {
    struct Case {
        double power;
        bool decibels;
        double radius;
    };
    const Case cases[] = {
        {1, true, 1},         {0.1, true, 2.0 / 3},   {0.01, true, 1.0 / 3},
        {0.5, true, 1 - 10 * std::log10(0.5) / -30}, {1e-3, true, 0},
        {1e-7, true, 0},      {0, true, 0},           {0.5, false, 0.5},
        {0, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PatternRadius(c.power, c.decibels), c.radius, 1e-12)
            << c.power << (c.decibels ? " dB" : "");
    }
}

TEST(Overlays, ThePatternInDecibelsHasRingsEveryTenDecibelsAndItsScale) {
    BuildTables();
    const TRunGeometry view = MakeRunGeometry(0.5f, 0.125f, 400, 400);
    const TWaveState wave{1, 1, 1, 0};
    // Without the pattern the scale draws nothing.
    EXPECT_TRUE(DescribeOverlays({.PatternDecibels = true}, view, 400, 400, wave, Metrics).empty());
    const TPictureItems items = DescribeOverlays({.Pattern = true, .PatternDecibels = true}, view,
                                                 400, 400, wave, Metrics);
    ASSERT_EQ(items.size(), 6u);
    // Dotted rings at -10 and -20 dB about the inset's centre (359, 41), 38 pixels its reach.
    for (const int ring : {1, 2}) {
        const int radius = ring == 1 ? 25 : 13;
        EXPECT_EQ(items[ring].Kind, TItemKind::Ellipse);
        EXPECT_EQ(items[ring].Dash, TDash::Dot);
        EXPECT_EQ(items[ring].Left, 359 - radius);
        EXPECT_EQ(items[ring].Right, 359 + radius);
        EXPECT_EQ(items[ring].Top, 41 - radius);
    }
    const TPictureItem& curve = items[3];
    ASSERT_EQ(curve.Points.size(), 121u);
    // Along the axis the centre; across it the rim; at 45 degrees -3 dB, 90 % of the reach.
    EXPECT_EQ(curve.Points[0].X, 359);
    EXPECT_EQ(curve.Points[0].Y, 41);
    EXPECT_EQ(curve.Points[30].X, 359 + 38);
    EXPECT_EQ(curve.Points[90].X, 359 - 38);
    EXPECT_EQ(curve.Points[15].X, 359 + 24);  // 38 · 0.8997 · sin 45°
    EXPECT_EQ(curve.Points[15].Y, 41 - 24);
    // 3 degrees off the axis sin²θ is -25.6 dB: near the centre, but off it.
    EXPECT_EQ(curve.Points[1].Y, 41 - 6);
    EXPECT_EQ(items[4].Text, "sin²θ");
    const TPictureItem* scale = FindText(items, "0 … -30 dB");
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->Top, items[4].Top + Metrics.LineHeight);
}

}  // namespace
