#include "animation/PolarGrid.h"

#include <QColor>
#include <cmath>
#include <optional>
#include <string>

#include "animation/RadialDirections.h"
#include "engine/EngineState.h"
#include "platform/FloatMath.h"
#include "platform/NumberFormat.h"
#include "platform/qt/Canvas.h"

namespace {

const QColor GridColor(255, 255, 255);

// From 0 to 360 degrees in steps of a tenth of a degree at the finest: more lines show nothing
// new, and an angle step of zero or below must not hang the window.
constexpr int MaxRadialLines = 3601;

float PixelsOf(const TRunGeometry& view, float radius) {
    return StoreSingle(Extended(view.PixelsPerUnit) * Extended(radius));
}

// A radius's label is its value rounded to 18 significant digits, then half up to tenths. For a
// single r >= 0 that text is fixed by floor(10·r + 1/2), exact in extended precision (10·r
// needs 28 bits): below 10^16 the 18 digits reach past the tenths and no float lies near enough
// to a tie for them to cross it, and above that distinct floats give distinct keys. Equal keys
// thus mean equal labels, so a label is formatted only when its key changes.
// Radii are never negative here, so the floor is the whole part.
Extended LabelKey(float radius) {
    const Extended tenths = Extended(10) * Extended(radius);
    return TruncToWhole(tenths + Extended(0.5));
}

struct TCircleBounds {
    int Left, Top, Right, Bottom;
    bool operator==(const TCircleBounds&) const = default;
};

// Every circle r = 0, Dr, 2·Dr, ... up to the largest radius with its label. Grid, labels and
// pen are all unblended white, so drawing a circle or label again over itself changes no pixel:
// a circle whose rectangle equals the last one is skipped, and its label too when the text is
// the same. For any spacing that leaves one circle per pixel of radius, and one label per circle
// or per tenth of r passed.
void DrawCircles(TCanvas& canvas, const TRunGeometry& view, float maxRadius, float gridStep) {
    const std::int32_t centerX = view.CenterX;
    const std::int32_t centerY = view.CenterY;
    const int labelTop = centerY - canvas.TextHeight("AAA");
    std::optional<TCircleBounds> lastCircle;
    Extended lastKey = Extended(0);
    std::string lastLabel;
    float radius = 0;
    while (radius <= maxRadius) {
        const Extended pixels = Extended(PixelsOf(view, radius));
        const TCircleBounds circle{
            Round(Extended(centerX) - pixels), Round(Extended(centerY) - pixels),
            Round(Extended(centerX) + pixels), Round(Extended(centerY) + pixels)};
        const bool newCircle = circle != lastCircle;
        if (newCircle) canvas.Ellipse(circle.Left, circle.Top, circle.Right, circle.Bottom);
        const Extended key = LabelKey(radius);
        if (newCircle || key != lastKey) {
            std::string label = FormatFixed(Extended(radius), 1);
            if (newCircle || label != lastLabel) canvas.TextOut(circle.Right, labelTop, label);
            lastLabel = std::move(label);
            lastKey = key;
        }
        lastCircle = circle;
        // A step that no longer moves r outward would only repeat this circle and label.
        const float next = StoreSingle(Extended(radius) + Extended(gridStep));
        if (!(next > radius)) break;
        radius = next;
    }
}

bool IsAxis(float angle) {
    return angle == 0 || angle == 90 || angle == 180 || angle == 270;
}

void DrawRadialLines(TCanvas& canvas, const TRunGeometry& view, float maxRadius, float angleStep) {
    const std::int32_t centerX = view.CenterX;
    const std::int32_t centerY = view.CenterY;
    const Extended length = Extended(PixelsOf(view, maxRadius));
    float angle = 0;
    for (int lines = 0; angle <= 360 && lines < MaxRadialLines; ++lines) {
        canvas.SetPenStyle(IsAxis(angle) ? TPenStyle::Solid : TPenStyle::Dot);
        const TRadialDirection direction = RadialDirection(angle);
        const int endX = centerX + Round(length * direction.Cos);
        const int endY = centerY + Round(length * direction.Sin);
        canvas.MoveTo(centerX, centerY);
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
        canvas.TextOut(endX + dx, endY + dy, FormatDegrees((Trunc(Extended(angle)) + 90) % 360));
        angle = StoreSingle(Extended(angle) + Extended(angleStep));
    }
}

}  // namespace

void DrawPolarGrid(TImage& image, float maxRadius, float gridStep, float angleStep, float time) {
    DrawPolarGrid(image, CurrentRunGeometry(), maxRadius, gridStep, angleStep, time);
}

void DrawPolarGrid(TImage& image, const TRunGeometry& geometry, float maxRadius, float gridStep,
                   float angleStep, float time) {
    DrawCirclesAndRadialLines(image, geometry, maxRadius, gridStep, angleStep);
    DrawTimeStamp(image, time);
}

void UseGridPenAndFont(TCanvas& canvas) {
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
    DrawCircles(canvas, geometry, maxRadius, gridStep);
    DrawRadialLines(canvas, geometry, maxRadius, angleStep);
}

void DrawTimeStamp(TImage& image, float time) {
    TCanvas& canvas = image.Canvas();
    canvas.SetTextBackground(TTextBackground::Transparent);
    const std::string stamp = "t=" + FormatExponent(Extended(time), 4);
    canvas.TextOut(0, image.Height() - canvas.TextHeight(stamp), stamp);
}
