/*
 * Draws a white polar grid over an existing picture through the image's canvas. The pen, brush and
 * font are set first, MakeGridShape then supplies positions and labels, and the two local helpers
 * put them on the canvas. The time stamp comes last.
 */
#include "animation/PolarGrid.h"

#include <QColor>
#include <string>

#include "engine/EngineState.h"
#include "frames/GridShape.h"
#include "platform/NumberFormat.h"
#include "qt/Canvas.h"

namespace {

const QColor GridColor(255, 255, 255);

void DrawCircles(TCanvas& canvas, const TGridShape& shape) {
    // The top of the text, not its baseline: with the centre at y 200 and a text height of 16 it
    // is 184, so the radii stand just above the horizontal axis.
    const int labelTop = shape.CenterY - canvas.TextHeight("AAA");
    for (const TGridCircle& circle : shape.Circles) {
        if (circle.DrawCircle) canvas.Ellipse(circle.Left, circle.Top, circle.Right, circle.Bottom);
        if (circle.DrawLabel) canvas.TextOut(circle.Right, labelTop, circle.Label);
    }
}

void DrawRadialLines(TCanvas& canvas, const TGridShape& shape) {
    for (const TGridRadial& line : shape.Radials) {
        // Set anew for each line, or those after a solid axis would stay solid.
        canvas.SetPenStyle(line.Axis ? TPenStyle::Solid : TPenStyle::Dot);
        canvas.MoveTo(shape.CenterX, shape.CenterY);
        canvas.LineTo(line.EndX, line.EndY);
        // The label of the right-hand axis would run off the picture and the one of the
        // downward axis would stand below it; the closing line at 360 keeps its end.
        int dx = 0;
        int dy = 0;
        if (line.Angle == 90) {
            dy = -canvas.TextHeight("A");
        } else if (line.Angle == 0) {
            dx = -canvas.TextHeight("AAAAA");
        }
        canvas.TextOut(line.EndX + dx, line.EndY + dy, line.Label);
    }
}

}  // namespace

void DrawPolarGrid(TImage& image, const TRunGeometry& geometry, float maxRadius, float gridStep,
                   float angleStep, float time) {
    DrawCirclesAndRadialLines(image, geometry, maxRadius, gridStep, angleStep);
    DrawTimeStamp(image, time);
}

void UseGridPenAndFont(TCanvas& canvas) {
    // A clear brush leaves the circles unfilled, so the picture inside them stays visible.
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetPenStyle(TPenStyle::Dot);
    canvas.SetPenColor(GridColor);
    canvas.SetFontName("Ms Sans Serif");
    canvas.SetFontSize(10);
    canvas.SetFontColor(GridColor);
}

void DrawCirclesAndRadialLines(TImage& image, const TRunGeometry& geometry, float maxRadius,
                               float gridStep, float angleStep) {
    TCanvas& canvas = image.Canvas();
    UseGridPenAndFont(canvas);
    const TGridShape shape = MakeGridShape(geometry, maxRadius, gridStep, angleStep);
    // Circles go first: they use the dotted pen set above, which DrawRadialLines changes.
    DrawCircles(canvas, shape);
    DrawRadialLines(canvas, shape);
}

// Sets neither font nor text colour, so UseGridPenAndFont must have run on this canvas before.
void DrawTimeStamp(TImage& image, float time) {
    TCanvas& canvas = image.Canvas();
    canvas.SetTextBackground(TTextBackground::Transparent);
    const std::string stamp = "t=" + FormatExponent(Extended(time), 4);
    canvas.TextOut(0, image.Height() - canvas.TextHeight(stamp), stamp);
}
