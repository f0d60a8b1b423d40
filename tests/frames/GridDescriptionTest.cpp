// The items of the grid and the time stamp, and the palettes' colours, on every processor the
// core is built for: the window, the renderer and the web page all draw these.

#include <gtest/gtest.h>

#include "engine/Tables.h"
#include "frames/Palette.h"
#include "frames/GridDescription.h"

namespace {

constexpr TTextMetrics Metrics{13, 6};

TEST(GridDescription, TheWindowsDefaultGrid) {
    BuildTables();
    const TGridShape shape = MakeGridShape(MakeRunGeometry(0.5f, 0.125f, 400, 400), 0.5f, 0.125f, 30);
    const TPictureItems items = DescribeGrid(shape, Metrics);
    ASSERT_EQ(items.size(), 5u * 2 + 13u * 2);

    // Each circle, dotted in the grid's colour, then its radius standing on the horizontal axis.
    for (int i = 0; i < 5; ++i) {
        const TPictureItem& ring = items[2 * i];
        const TPictureItem& label = items[2 * i + 1];
        EXPECT_EQ(ring.Kind, TItemKind::Ellipse);
        EXPECT_EQ(ring.Role, TColourRole::Grid);
        EXPECT_EQ(ring.Dash, TDash::Dot);
        EXPECT_EQ(ring.Right, 200 + 50 * i);
        EXPECT_EQ(label.Kind, TItemKind::Text);
        EXPECT_EQ(label.Role, TColourRole::Text);
        EXPECT_EQ(label.FontSize, PictureFontSize);
        EXPECT_EQ(label.Left, 200 + 50 * i);
        EXPECT_EQ(label.Top, 200 - 13);
        EXPECT_EQ(label.Text, shape.Circles[i].Label);
    }

    // Each radial line from the centre, then its angle at its end; the right-hand axis's label
    // moved left and the downward axis's up by a line, the closing line's not at all.
    struct TExpected {
        int Line;
        TDash Dash;
        int LabelLeft, LabelTop;
        const char* Label;
    };
    const TExpected expected[] = {{0, TDash::Solid, 400 - 13, 200, "90°"},
                                  {1, TDash::Dot, 373, 300, "120°"},
                                  {3, TDash::Solid, 200, 400 - 13, "180°"},
                                  {9, TDash::Solid, 200, 0, "0°"},
                                  {12, TDash::Dot, 400, 200, "90°"}};
    for (const TExpected& e : expected) {
        SCOPED_TRACE(e.Line);
        const TPictureItem& line = items[10 + 2 * e.Line];
        const TPictureItem& label = items[10 + 2 * e.Line + 1];
        EXPECT_EQ(line.Kind, TItemKind::Line);
        EXPECT_EQ(line.Dash, e.Dash);
        EXPECT_EQ(line.Left, 200);
        EXPECT_EQ(line.Top, 200);
        EXPECT_EQ(line.Right, shape.Radials[e.Line].EndX);
        EXPECT_EQ(line.Bottom, shape.Radials[e.Line].EndY);
        EXPECT_EQ(label.Left, e.LabelLeft);
        EXPECT_EQ(label.Top, e.LabelTop);
        EXPECT_EQ(label.Text, e.Label);
    }
}

TEST(GridDescription, TheTimeStandsInTheLowerLeftCorner) {
    const TPictureItem stamp = DescribeTimeStamp(3.5555e-8f, 400, Metrics);
    EXPECT_EQ(stamp.Kind, TItemKind::Text);
    EXPECT_EQ(stamp.Role, TColourRole::Text);
    EXPECT_EQ(stamp.Left, 0);
    EXPECT_EQ(stamp.Top, 400 - 13);
    EXPECT_EQ(stamp.Text, "t=3.556E-008");
    EXPECT_EQ(DescribeTimeStamp(0, 300, Metrics).Text, "t=0.000E+000");
}

TEST(Palette, GivesEachRoleItsColour) {
    struct Case {
        TPalette Palette;
        TColourRole Role;
        TRgb Colour;
    };
    const Case cases[] = {
        {TPalette::Classic, TColourRole::Background, {0, 0, 0}},
        {TPalette::Classic, TColourRole::Lines, {255, 0, 0}},
        {TPalette::Classic, TColourRole::Grid, {255, 255, 255}},
        {TPalette::Classic, TColourRole::Text, {255, 255, 255}},
        {TPalette::Classic, TColourRole::Overlay, {255, 208, 0}},
        {TPalette::Projector, TColourRole::Background, {255, 255, 255}},
        {TPalette::Projector, TColourRole::Lines, {0xB0, 0, 0}},
        {TPalette::Projector, TColourRole::Grid, {0x80, 0x80, 0x80}},
        {TPalette::Projector, TColourRole::Text, {0, 0, 0}},
        {TPalette::Projector, TColourRole::Overlay, {0, 0x50, 0xC0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Role));
        EXPECT_EQ(ColourOf(c.Palette, c.Role), c.Colour) << NameOf(c.Palette);
    }
}

}  // namespace
