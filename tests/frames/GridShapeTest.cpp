// The grid's shape on every processor the core is built for: the window and the web page draw
// these circles, lines and labels, so they must be the x86-64 build's to the pixel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Tables.h"
#include "frames/GridShape.h"

namespace {

struct TExpectedRadial {
    float Angle;
    bool Axis;
    int EndX, EndY;
    const char* Label;
};

TEST(GridShape, TheWindowsDefaultGrid) {
    BuildTables();
    const TGridShape shape = MakeGridShape(MakeRunGeometry(0.5f, 0.125f, 400, 400), 0.5f, 0.125f, 30);
    EXPECT_EQ(shape.CenterX, 200);
    EXPECT_EQ(shape.CenterY, 200);

    // 0.125, 0.25 and 0.375 rounded half up to tenths.
    const char* const labels[] = {"0.0", "0.1", "0.3", "0.4", "0.5"};
    ASSERT_EQ(shape.Circles.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const TGridCircle& circle = shape.Circles[i];
        EXPECT_EQ(circle.Left, 200 - 50 * i) << i;
        EXPECT_EQ(circle.Top, 200 - 50 * i) << i;
        EXPECT_EQ(circle.Right, 200 + 50 * i) << i;
        EXPECT_EQ(circle.Bottom, 200 + 50 * i) << i;
        EXPECT_TRUE(circle.DrawCircle && circle.DrawLabel) << i;
        EXPECT_EQ(circle.Label, labels[i]);
    }

    const TExpectedRadial radials[] = {
        {0, true, 400, 200, "90°"},    {30, false, 373, 300, "120°"}, {60, false, 300, 373, "150°"},
        {90, true, 200, 400, "180°"},  {120, false, 100, 373, "210°"}, {150, false, 27, 300, "240°"},
        {180, true, 0, 200, "270°"},   {210, false, 27, 100, "300°"}, {240, false, 100, 27, "330°"},
        {270, true, 200, 0, "0°"},     {300, false, 300, 27, "30°"},  {330, false, 373, 100, "60°"},
        {360, false, 400, 200, "90°"}};
    ASSERT_EQ(shape.Radials.size(), std::size(radials));
    for (std::size_t i = 0; i < std::size(radials); ++i) {
        const TGridRadial& line = shape.Radials[i];
        EXPECT_EQ(line.Angle, radials[i].Angle);
        EXPECT_EQ(line.Axis, radials[i].Axis) << line.Angle;
        EXPECT_EQ(line.EndX, radials[i].EndX) << line.Angle;
        EXPECT_EQ(line.EndY, radials[i].EndY) << line.Angle;
        EXPECT_EQ(line.Label, radials[i].Label);
    }
}

// Half a million steps out to r max keep one circle per pixel of radius and one label per
// circle or tenth passed; the labels are formatted only where the tenth changes.
TEST(GridShape, AFineSpacingKeepsOnlyWhatDraws) {
    BuildTables();
    const TGridShape shape = MakeGridShape(MakeRunGeometry(0.5f, 1e-6f, 400, 400), 0.5f, 1e-6f, 30);
    int circles = 0;
    std::vector<std::string> tenths;
    for (const TGridCircle& circle : shape.Circles) {
        circles += circle.DrawCircle;
        ASSERT_TRUE(circle.DrawCircle || circle.DrawLabel);
        if (circle.DrawLabel && (tenths.empty() || tenths.back() != circle.Label))
            tenths.push_back(circle.Label);
    }
    EXPECT_EQ(circles, 201);  // radii of 0 to 200 pixels
    EXPECT_EQ(tenths, (std::vector<std::string>{"0.0", "0.1", "0.2", "0.3", "0.4", "0.5"}));
    EXPECT_EQ(shape.Circles.size(), 206u);  // and a label alone where each tenth begins
    EXPECT_EQ(shape.Circles.back().Right, 400);
}

// An angle step that never advances stops at the bound instead of hanging.
TEST(GridShape, RadialLinesAreBounded) {
    BuildTables();
    EXPECT_EQ(MakeGridShape(MakeRunGeometry(0.5f, 0.125f, 400, 400), 0.5f, 0.125f, 0).Radials.size(), 3601u);
}

}  // namespace
