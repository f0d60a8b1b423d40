#include <gtest/gtest.h>

#include <QRect>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "tests/qt/RecordingCanvas.h"
#include "engine/EngineState.h"
#include "frames/RadialDirections.h"
#include "platform/FloatMath.h"
#include "platform/NumberFormat.h"
#include "qt/PolarGridPainter.h"
#include "tests/support/PictureColours.h"
#include "tests/support/X87LongDouble.h"

namespace {

// The 400 x 400 picture of the main window, its view set up for `maxRadius`.
class PolarGrid : public testing::Test {
  protected:
    void Draw(float maxRadius, float gridStep, float angleStep = 30, float time = 0) {
        RMax = maxRadius;
        SetViewGeometry(400, 400);
        DrawPolarGrid(Picture.Image, CurrentRunGeometry(), maxRadius, gridStep, angleStep, time);
    }
    int LineHeight() const { return Picture.Calls.TextHeight("A"); }

    TRecordedImage Picture{400, 400};
};

TEST_F(PolarGrid, StartUpCirclesAndTheirLabels) {
    Draw(0.5f, 0.125f);
    const auto& calls = Picture.Calls;
    const std::vector<TRecordedRect> circles{{200, 200, 200, 200},
                                             {150, 150, 250, 250},
                                             {100, 100, 300, 300},
                                             {50, 50, 350, 350},
                                             {0, 0, 400, 400}};
    EXPECT_EQ(calls.Ellipses, circles);

    const int labelTop = 200 - calls.TextHeight("AAA");
    const std::vector<std::pair<int, std::string>> labels{
        {200, "0.0"}, {250, "0.1"}, {300, "0.3"}, {350, "0.4"}, {400, "0.5"}};
    ASSERT_GE(calls.Texts.size(), labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(calls.Texts[i].X, labels[i].first) << i;
        EXPECT_EQ(calls.Texts[i].Y, labelTop) << i;
        EXPECT_EQ(calls.Texts[i].Text, labels[i].second) << i;
    }
}

TEST_F(PolarGrid, StartUpRadialLinesTheirStylesAndLabels) {
    Draw(0.5f, 0.125f);
    const auto& calls = Picture.Calls;
    const int h = LineHeight();
    struct TRadial {
        TPoint End;
        TPenStyle Style;
        std::string Label;
        TPoint LabelCorner;
    };
    const auto solid = TPenStyle::Solid;
    const auto dot = TPenStyle::Dot;
    const std::vector<TRadial> radials{{{400, 200}, solid, "90\u00b0", {400 - h, 200}},
                                       {{373, 300}, dot, "120\u00b0", {373, 300}},
                                       {{300, 373}, dot, "150\u00b0", {300, 373}},
                                       {{200, 400}, solid, "180\u00b0", {200, 400 - h}},
                                       {{100, 373}, dot, "210\u00b0", {100, 373}},
                                       {{27, 300}, dot, "240\u00b0", {27, 300}},
                                       {{0, 200}, solid, "270\u00b0", {0, 200}},
                                       {{27, 100}, dot, "300\u00b0", {27, 100}},
                                       {{100, 27}, dot, "330\u00b0", {100, 27}},
                                       {{200, 0}, solid, "0\u00b0", {200, 0}},
                                       {{300, 27}, dot, "30\u00b0", {300, 27}},
                                       {{373, 100}, dot, "60\u00b0", {373, 100}},
                                       {{400, 200}, dot, "90\u00b0", {400, 200}}};

    ASSERT_EQ(calls.Lines.size(), radials.size());
    ASSERT_EQ(calls.Texts.size(), 5 + radials.size() + 1);  // circles, radials, time stamp
    for (size_t i = 0; i < radials.size(); ++i) {
        const TRecordedLine& line = calls.Lines[i];
        const TRecordedText& label = calls.Texts[5 + i];
        EXPECT_EQ(line.From.X, 200) << i;
        EXPECT_EQ(line.From.Y, 200) << i;
        EXPECT_EQ(line.To.X, radials[i].End.X) << i;
        EXPECT_EQ(line.To.Y, radials[i].End.Y) << i;
        EXPECT_EQ(line.Style, radials[i].Style) << i;
        EXPECT_EQ(label.Text, radials[i].Label) << i;
        EXPECT_EQ(label.X, radials[i].LabelCorner.X) << i;
        EXPECT_EQ(label.Y, radials[i].LabelCorner.Y) << i;
    }
}

TEST_F(PolarGrid, TimeStampSitsInTheLowerLeftAndTheCanvasIsLeftForText) {
    Draw(0.5f, 0.125f, 30, 1.23456e-7f);
    const auto& calls = Picture.Calls;
    const TRecordedText& stamp = calls.Texts.back();
    EXPECT_EQ(stamp.Text, "t=1.235E-007");
    EXPECT_EQ(stamp.X, 0);
    EXPECT_EQ(stamp.Y, 400 - calls.TextHeight(stamp.Text));

    EXPECT_EQ(calls.BrushStyle(), TBrushStyle::Clear);
    EXPECT_EQ(calls.PenColor(), QColor(Qt::white));
    EXPECT_EQ(calls.PenStyle(), TPenStyle::Dot);  // the closing line at 360 degrees
    EXPECT_EQ(calls.FontName(), "Ms Sans Serif");
    EXPECT_EQ(calls.FontSize(), 10);
    EXPECT_EQ(calls.FontColor(), QColor(Qt::white));
    EXPECT_EQ(calls.TextBackground(), TTextBackground::Transparent);
}

TEST_F(PolarGrid, StartUpPictureIsWhiteOnBlackWithSolidAxes) {
    Draw(0.5f, 0.125f);
    const QImage& picture = Picture.Image.Picture();
    EXPECT_EQ(ColoursOf(picture), (std::set<QRgb>{Black, White}));
    for (int offset = 1; offset < 200; ++offset) {
        EXPECT_EQ(picture.pixel(200 + offset, 200), White) << "right axis " << offset;
        EXPECT_EQ(picture.pixel(200 - offset, 200), White) << "left axis " << offset;
        EXPECT_EQ(picture.pixel(200, 200 + offset), White) << "lower axis " << offset;
        EXPECT_EQ(picture.pixel(200, 200 - offset), White) << "upper axis " << offset;
    }
    // The dotted circle of 100 pixels between the 30 and 60 degree lines, and nothing beyond
    // the outer circle in the upper-right corner.
    EXPECT_FALSE(BoundsOf(picture.copy(255, 255, 20, 20), White).isNull());
    EXPECT_TRUE(BoundsOf(picture.copy(360, 5, 35, 20), White).isNull());
    // "t=0.000E+000" in the lower-left corner.
    const int h = LineHeight();
    EXPECT_FALSE(BoundsOf(picture.copy(0, 400 - h, 60, h), White).isNull());
}

struct TCircleCase {
    float MaxRadius;
    float GridStep;
    size_t Circles;
    TRecordedRect Outermost;
    const char* OutermostLabel;
};

void PrintTo(const TCircleCase& c, std::ostream* out) {
    *out << "largest radius " << c.MaxRadius << ", step " << c.GridStep;
}

class PolarGridCircles : public PolarGrid, public testing::WithParamInterface<TCircleCase> {};

// Radii accumulate in single precision, so whether the outermost circle is drawn depends on
// where the sum lands, not on the decimal value of the step.
TEST_P(PolarGridCircles, AccumulatedRadiiDecideTheOutermostCircle) {
    const TCircleCase& c = GetParam();
    Draw(c.MaxRadius, c.GridStep);
    const auto& calls = Picture.Calls;
    ASSERT_EQ(calls.Ellipses.size(), c.Circles);
    EXPECT_EQ(calls.Ellipses.back(), c.Outermost);
    EXPECT_EQ(calls.Texts[c.Circles - 1].Text, c.OutermostLabel);
    EXPECT_EQ(calls.Lines.size(), 13u);
}

INSTANTIATE_TEST_SUITE_P(Steps, PolarGridCircles,
                         testing::Values(TCircleCase{0.5f, 0.125f, 5, {0, 0, 400, 400}, "0.5"},
                                         // 0.45000005 + 0.05 gives 0.50000006: no circle at 0.5.
                                         TCircleCase{0.5f, 0.05f, 10, {20, 20, 380, 380}, "0.5"},
                                         TCircleCase{0.2f, 0.05f, 5, {0, 0, 400, 400}, "0.2"},
                                         TCircleCase{0.5f, 0.3f, 2, {80, 80, 320, 320}, "0.3"}));

TEST_F(PolarGrid, NegativeLargestRadiusDrawsOnlyTheRadialLines) {
    Draw(-0.5f, 0.125f);
    EXPECT_TRUE(Picture.Calls.Ellipses.empty());
    EXPECT_EQ(Picture.Calls.Lines.size(), 13u);
}

// The 400 x 400 picture of DrawPolarGrid for a largest radius of 0.5 and `gridStep`.
void DrawHalfUnitGrid(TRecordedImage& picture, float gridStep) {
    RMax = 0.5f;
    SetViewGeometry(400, 400);
    DrawPolarGrid(picture.Image, CurrentRunGeometry(), 0.5f, gridStep, 30, 0);
}

// Fine spacings walk every circle out to the largest radius, each label with its circle; circles
// that land on the same pixels are drawn once, and the picture is the one of drawing them all.
TEST(PolarGridFineSteps, ReachTheLargestRadiusAndDrawWhatEveryCircleWould) {
    for (const float step : {0.002f, 0.001f, 0.0001f}) {
        SCOPED_TRACE(step);
        TRecordedImage grid(400, 400);
        DrawHalfUnitGrid(grid, step);
        const auto& calls = grid.Calls;
        ASSERT_FALSE(calls.Ellipses.empty());
        EXPECT_LE(calls.Ellipses.size(), 201u);  // one per pixel of radius at most
        const TRecordedRect& outermost = calls.Ellipses.back();
        EXPECT_LE(outermost.Left, 1);
        EXPECT_GE(outermost.Right, 399);
        const size_t circleLabels = calls.Texts.size() - 13 - 1;  // radial labels, time stamp
        EXPECT_EQ(calls.Texts[circleLabels - 1].Text, "0.5");

        // The radial lines and the stamp, then every circle and label as the grid rules walk
        // them, with nothing skipped.
        TRecordedImage everyCircle(400, 400);
        DrawHalfUnitGrid(everyCircle, 1.0f);
        TCanvas& canvas = everyCircle.Calls;
        canvas.SetPenStyle(TPenStyle::Dot);
        const int labelTop = 200 - canvas.TextHeight("AAA");
        for (float r = 0; r <= 0.5f; r += step) {
            const float pixels = 400 * r;
            const int right = Round(Extended(200) + Extended(pixels));
            canvas.Ellipse(Round(Extended(200) - Extended(pixels)),
                           Round(Extended(200) - Extended(pixels)), right,
                           Round(Extended(200) + Extended(pixels)));
            canvas.TextOut(right, labelTop, FormatFixed(Extended(r), 1));
        }
        EXPECT_TRUE(everyCircle.Image.Picture() == grid.Image.Picture());
    }
}

// Steps that do not move the radius outward end the circles after the first instead of hanging
// the window (the checks refuse them, and every step too small to move r on).
#if VORTELIN_X87_LONG_DOUBLE
// The grid's own directions are glibc's cosl and sinl of the extended angle, bit for bit.
TEST(RadialDirections, GridAnglesAreWhatGlibcGives) {
    for (int i = 0; i <= RadialTableLast; ++i) {
        const float angle = static_cast<float>(i * RadialTableStep);
        const long double theta = angle * (1.0L / 180) * std::numbers::pi_v<long double>;
        const TRadialDirection direction = RadialDirection(angle);
        EXPECT_TRUE(SameX87Bits(direction.Cos, std::cos(theta))) << angle;
        EXPECT_TRUE(SameX87Bits(direction.Sin, std::sin(theta))) << angle;
    }
}
#endif

TEST(PolarGridStalledSteps, EndTheCircles) {
    for (const float step : {0.0f, -0.125f}) {
        SCOPED_TRACE(step);
        TRecordedImage grid(400, 400);
        DrawHalfUnitGrid(grid, step);
        EXPECT_EQ(grid.Calls.Ellipses.size(), 1u);
        EXPECT_EQ(grid.Calls.Lines.size(), 13u);
    }
    TRecordedImage picture(400, 400);
    DrawPolarGrid(picture.Image, CurrentRunGeometry(), 0.5f, 0.125f, 0, 0);
    EXPECT_EQ(picture.Calls.Lines.size(), 3601u);
}

}  // namespace
