#include "animation/PolarGrid.h"

#include <QColor>
#include <cmath>
#include <numbers>
#include <optional>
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

float PixelsOf(const TRunGeometry& view, float radius) {
    return StoreSingle(static_cast<long double>(view.PixelsPerUnit) * radius);
}

// A radius's label is its value rounded to 18 significant digits, then half up to tenths. For a
// single r >= 0 that text is fixed by floor(10·r + 1/2), exact in extended precision (10·r
// needs 28 bits): below 10^16 the 18 digits reach past the tenths and no float lies near enough
// to a tie for them to cross it, and above that distinct floats give distinct keys. Equal keys
// thus mean equal labels, so a label is formatted only when its key changes.
long double LabelKey(float radius) {
    const long double tenths = 10.0L * radius;
    return std::floor(tenths + 0.5L);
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
    long double lastKey = 0;
    std::string lastLabel;
    float radius = 0;
    while (radius <= maxRadius) {
        const long double pixels = PixelsOf(view, radius);
        const TCircleBounds circle{Round(centerX - pixels), Round(centerY - pixels),
                                   Round(centerX + pixels), Round(centerY + pixels)};
        const bool newCircle = circle != lastCircle;
        if (newCircle) canvas.Ellipse(circle.Left, circle.Top, circle.Right, circle.Bottom);
        const long double key = LabelKey(radius);
        if (newCircle || key != lastKey) {
            std::string label = FormatFixed(radius, 1);
            if (newCircle || label != lastLabel) canvas.TextOut(circle.Right, labelTop, label);
            lastLabel = std::move(label);
            lastKey = key;
        }
        lastCircle = circle;
        // A step that no longer moves r outward would only repeat this circle and label.
        const float next = StoreSingle(static_cast<long double>(radius) + gridStep);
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
    const long double length = PixelsOf(view, maxRadius);
    float angle = 0;
    for (int lines = 0; angle <= 360 && lines < MaxRadialLines; ++lines) {
        canvas.SetPenStyle(IsAxis(angle) ? TPenStyle::Solid : TPenStyle::Dot);
        const long double theta = angle * (1.0L / 180) * std::numbers::pi_v<long double>;
        const int endX = centerX + Round(length * std::cos(theta));
        const int endY = centerY + Round(length * std::sin(theta));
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
        canvas.TextOut(endX + dx, endY + dy, FormatDegrees((Trunc(angle) + 90) % 360));
        angle = StoreSingle(static_cast<long double>(angle) + angleStep);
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
    const std::string stamp = "t=" + FormatExponent(time, 4);
    canvas.TextOut(0, image.Height() - canvas.TextHeight(stamp), stamp);
}
