/*
 * Draws the polar grid and the time stamp by describing them as picture items and passing these to
 * PaintPictureItems. The grid's pen and font setup stands apart, and TGridLayer uses it too, so a
 * change there also alters the state its Prepare and Lay start from. The time stamp does not rely
 * on that setup and can be drawn alone.
 */
#include "qt/PolarGridPainter.h"

#include "engine/EngineState.h"
#include "frames/GridShape.h"
#include "frames/GridDescription.h"
#include "qt/Canvas.h"
#include "qt/PicturePainter.h"

void DrawPolarGrid(TImage& image, const TRunGeometry& geometry, float maxRadius, float gridStep,
                   float angleStep, float time, TPalette palette) {
    DrawCirclesAndRadialLines(image, geometry, maxRadius, gridStep, angleStep, palette);
    DrawTimeStamp(image, time, palette);
}

void UseGridPenAndFont(TCanvas& canvas, TPalette palette) {
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetPenStyle(TPenStyle::Dot);
    canvas.SetPenColor(PictureColour(palette, TColourRole::Grid));
    UsePictureFont(canvas);
    canvas.SetFontColor(PictureColour(palette, TColourRole::Text));
}

void DrawCirclesAndRadialLines(TImage& image, const TRunGeometry& geometry, float maxRadius,
                               float gridStep, float angleStep, TPalette palette) {
    TCanvas& canvas = image.Canvas();
    UseGridPenAndFont(canvas, palette);
    const TGridShape shape = MakeGridShape(geometry, maxRadius, gridStep, angleStep);
    PaintPictureItems(canvas, DescribeGrid(shape, PictureTextMetrics(canvas)), palette);
}

void DrawTimeStamp(TImage& image, float time, TPalette palette) {
    TCanvas& canvas = image.Canvas();
    // PaintPictureItems does not choose the text background, so it is set here ahead of the
    // stamp's text.
    canvas.SetTextBackground(TTextBackground::Transparent);
    PaintPictureItems(
        canvas, {DescribeTimeStamp(time, image.Height(), PictureTextMetrics(canvas))}, palette);
}
