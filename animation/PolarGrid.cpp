#include "animation/PolarGrid.h"

#include <QColor>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/EngineState.h"
#include "platform/FloatMath.h"
#include "platform/NumberFormat.h"
#include "platform/qt/Canvas.h"

namespace {

const QColor GridColor(255, 255, 255);

// From 0 to 360 degrees in steps of a tenth of a degree at the finest: more lines show nothing
// new, and an angle step of zero or below must not hang the window.
constexpr int MaxRadialLines = 3601;

float PixelsOf(float radius) {
    return StoreSingle(static_cast<long double>(PixelsPerUnit) * radius);
}

void DrawCircles(TCanvas& canvas, float maxRadius, float gridStep) {
    const int labelTop = CenterY - canvas.TextHeight("AAA");
    // One circle per pixel of radius is as many as can be told apart. Bounding the count by it
    // keeps a spacing of zero, below zero or too small to move the radius on from hanging the
    // window.
    const long double radiusInPixels = std::fabs(static_cast<long double>(PixelsOf(maxRadius)));
    float radius = 0;
    for (int circles = 0; radius <= maxRadius && circles <= radiusInPixels; ++circles) {
        const long double pixels = PixelsOf(radius);
        const int right = Round(CenterX + pixels);
        canvas.Ellipse(Round(CenterX - pixels), Round(CenterY - pixels), right,
                       Round(CenterY + pixels));
        canvas.TextOut(right, labelTop, FormatFixed(radius, 1));
        radius = StoreSingle(static_cast<long double>(radius) + gridStep);
    }
}

bool IsAxis(float angle) {
    return angle == 0 || angle == 90 || angle == 180 || angle == 270;
}

void DrawRadialLines(TCanvas& canvas, float maxRadius, float angleStep) {
    const long double length = PixelsOf(maxRadius);
    float angle = 0;
    for (int lines = 0; angle <= 360 && lines < MaxRadialLines; ++lines) {
        canvas.SetPenStyle(IsAxis(angle) ? TPenStyle::Solid : TPenStyle::Dot);
        const long double theta = angle * (1.0L / 180) * std::numbers::pi_v<long double>;
        const int endX = CenterX + Round(length * std::cos(theta));
        const int endY = CenterY + Round(length * std::sin(theta));
        canvas.MoveTo(CenterX, CenterY);
        canvas.LineTo(endX, endY);
        // The label of the right-hand axis would run off the picture and the one of the
        // downward axis would stand below it; the closing line at 360 keeps its end.
        int dx = 0;
        int dy = 0;
        if (angle == 90) {
            dy = -canvas.TextHeight("A");
        } else if (angle == 0) {
            dx = -canvas.TextHeight("AAAAA");
        }
        canvas.TextOut(endX + dx, endY + dy, FormatDegrees((Trunc(angle) + 90) % 360));
        angle = StoreSingle(static_cast<long double>(angle) + angleStep);
    }
}

void DrawTimeStamp(TImage& image, float time) {
    TCanvas& canvas = image.Canvas();
    canvas.SetTextBackground(TTextBackground::Transparent);
    const std::string stamp = "t=" + FormatExponent(time, 4);
    canvas.TextOut(0, image.Height() - canvas.TextHeight(stamp), stamp);
}

}  // namespace

void DrawPolarGrid(TImage& image, float maxRadius, float gridStep, float angleStep, float time) {
    TCanvas& canvas = image.Canvas();
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetPenStyle(TPenStyle::Dot);
    canvas.SetPenColor(GridColor);
    canvas.SetFontName("Ms Sans Serif");
    canvas.SetFontSize(10);
    canvas.SetFontColor(GridColor);
    DrawCircles(canvas, maxRadius, gridStep);
    DrawRadialLines(canvas, maxRadius, angleStep);
    DrawTimeStamp(image, time);
}
