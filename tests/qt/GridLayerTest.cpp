#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "engine/EngineState.h"
#include "frames/GridDescription.h"
#include "frames/GridShape.h"
#include "qt/Canvas.h"
#include "qt/GridLayer.h"
#include "qt/PicturePainter.h"
#include "qt/PolarGridPainter.h"

namespace {

// Views one layer meets one after another, each a change from the last: the window's, the
// same under another font scale, another size and scale whose last radial line is an axis (a
// solid one), a crowded grid, an angle step that labels hundreds of lines, a picture smaller
// than its labels, and two in the projector's colours, whose grid and labels differ.
struct TOverlayCase {
    int Width, Height;
    float MaxRadius, GridStep, AngleStep;
    double FontScale;
    TPalette Palette = TPalette::Classic;
};
const TOverlayCase OverlayCases[] = {
    {400, 400, 0.5f, 0.125f, 30, 1},    {400, 400, 0.5f, 0.125f, 30, 2},
    {640, 360, 2.0f, 0.3f, 135, 1.5},   {300, 500, 0.5f, 0.001f, 7.5f, 1},
    {400, 400, 0.5f, 0.125f, 0.7f, 1},  {7, 5, 0.5f, 0.125f, 30, 1},
    {400, 400, 0.5f, 0.125f, 30, 1, TPalette::Projector},
    {640, 360, 2.0f, 0.3f, 135, 1.5, TPalette::Projector},
};

// The canvas as a frame's lines leave it before the grid comes.
void DrawLinesSettings(TCanvas& canvas) {
    canvas.SetBrushColor(Qt::black);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetPenColor(Qt::red);
    canvas.SetPenStyle(TPenStyle::Solid);
    canvas.SetFontSize(8);
    canvas.SetTextBackground(TTextBackground::Opaque);
    canvas.MoveTo(3, 4);
}

// Everything a canvas keeps between calls.
void ExpectSameSettings(const TCanvas& laid, const TCanvas& drawn) {
    EXPECT_EQ(laid.BrushColor(), drawn.BrushColor());
    EXPECT_EQ(laid.BrushStyle(), drawn.BrushStyle());
    EXPECT_EQ(laid.PenColor(), drawn.PenColor());
    EXPECT_EQ(laid.PenStyle(), drawn.PenStyle());
    EXPECT_EQ(laid.FontName(), drawn.FontName());
    EXPECT_EQ(laid.FontSize(), drawn.FontSize());
    EXPECT_EQ(laid.FontColor(), drawn.FontColor());
    EXPECT_EQ(laid.TextBackground(), drawn.TextBackground());
    EXPECT_EQ(laid.PenPosition(), drawn.PenPosition());
}

// Every pixel black, white, red or green at random, as if lines covered the whole picture: the grid
// must leave each one it does not cover, the end pixels of its lines among them, as it was.
void PaintNoise(QImage& picture, unsigned seed) {
    std::mt19937 random(seed);
    const QRgb colours[] = {0xff000000, 0xffffffff, 0xffff0000, 0xff00ff00};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, colours[random() % 4]);
    }
}

TEST(GridLayer, LeavesEachFrameAndTheCanvasAsDrawingTheGridWould) {
    TGridLayer layer;
    unsigned seed = 1;
    for (const TOverlayCase& c : OverlayCases) {
        const TRunGeometry geometry = MakeRunGeometry(c.MaxRadius, c.GridStep, c.Width, c.Height);
        TImage laid(c.Width, c.Height);
        TImage drawn(c.Width, c.Height);
        laid.Canvas().SetFontScale(c.FontScale);
        drawn.Canvas().SetFontScale(c.FontScale);
        // The first frame draws the grid, the second only lays it on.
        for (int frame = 0; frame < 2; ++frame, ++seed) {
            laid.DrawingSurface().fill(PictureColour(c.Palette, TColourRole::Background));
            const TGridLayer::TView view = TGridLayer::ViewOf(laid, geometry, c.Palette, {}, 0);
            EXPECT_EQ(layer.Holds(view), frame == 1);
            if (frame == 0) {
                const TGridShape shape =
                    MakeGridShape(geometry, c.MaxRadius, c.GridStep, c.AngleStep);
                layer.Prepare(laid, view, DescribeGrid(shape, PictureTextMetrics(laid.Canvas())));
            }
            DrawLinesSettings(laid.Canvas());
            DrawLinesSettings(drawn.Canvas());
            PaintNoise(laid.DrawingSurface(), seed);
            PaintNoise(drawn.DrawingSurface(), seed);
            layer.Lay(laid);
            DrawCirclesAndRadialLines(drawn, geometry, c.MaxRadius, c.GridStep, c.AngleStep,
                                      c.Palette);
            EXPECT_TRUE(laid.Picture() == drawn.Picture())
                << c.Width << "x" << c.Height << " step " << c.GridStep << ", frame " << frame;
            ExpectSameSettings(laid.Canvas(), drawn.Canvas());
        }
    }
}

}  // namespace
