#include "frames/GridShape.h"

#include <optional>
#include <utility>

#include "frames/RadialDirections.h"
#include "platform/FloatMath.h"
#include "platform/NumberFormat.h"

namespace {

// From 0 to 360 degrees in steps of a tenth of a degree at the finest: more lines show nothing
// new.
constexpr int MaxRadialLines = 3601;

float PixelsOf(const TRunGeometry& view, float radius) {
    return StoreSingle(Extended(view.PixelsPerUnit) * Extended(radius));
}

// A radius's label is its value rounded to 18 significant digits, then half up to tenths. For a
// single r >= 0 that text is fixed by floor(10·r + 1/2), exact in extended precision (10·r
// needs 28 bits): below 10^16 the 18 digits reach past the tenths and no float lies near enough
// to a tie for them to cross it, and above that distinct floats give distinct keys. Equal keys
// thus mean equal labels, so a label is formatted only when its key changes: with a fine
// spacing the circles take millions of steps.
// Radii are never negative here, so the floor is the whole part.
Extended LabelKey(float radius) {
    const Extended tenths = Extended(10) * Extended(radius);
    return TruncToWhole(tenths + Extended(0.5));
}

struct TBounds {
    int Left, Top, Right, Bottom;
    bool operator==(const TBounds&) const = default;
};

void AddCircles(TGridShape& shape, const TRunGeometry& view, float maxRadius, float gridStep) {
    std::optional<TBounds> lastCircle;
    Extended lastKey = Extended(0);
    std::string lastLabel;
    float radius = 0;
    while (radius <= maxRadius) {
        const Extended pixels = Extended(PixelsOf(view, radius));
        const TBounds circle{
            Round(Extended(view.CenterX) - pixels), Round(Extended(view.CenterY) - pixels),
            Round(Extended(view.CenterX) + pixels), Round(Extended(view.CenterY) + pixels)};
        const bool newCircle = circle != lastCircle;
        bool newLabel = false;
        const Extended key = LabelKey(radius);
        if (newCircle || key != lastKey) {
            std::string label = FormatFixed(Extended(radius), 1);
            newLabel = newCircle || label != lastLabel;
            lastLabel = std::move(label);
            lastKey = key;
        }
        if (newCircle || newLabel) {
            shape.Circles.push_back({circle.Left, circle.Top, circle.Right, circle.Bottom,
                                     newCircle, newLabel, newLabel ? lastLabel : std::string()});
        }
        lastCircle = circle;
        const float next = StoreSingle(Extended(radius) + Extended(gridStep));
        if (!(next > radius)) break;
        radius = next;
    }
}

bool IsAxis(float angle) {
    return angle == 0 || angle == 90 || angle == 180 || angle == 270;
}

void AddRadialLines(TGridShape& shape, const TRunGeometry& view, float maxRadius,
                    float angleStep) {
    const Extended length = Extended(PixelsOf(view, maxRadius));
    float angle = 0;
    for (int lines = 0; angle <= 360 && lines < MaxRadialLines; ++lines) {
        const TRadialDirection direction = RadialDirection(angle);
        shape.Radials.push_back({angle, IsAxis(angle),
                                 view.CenterX + Round(length * direction.Cos),
                                 view.CenterY + Round(length * direction.Sin),
                                 FormatDegrees((Trunc(Extended(angle)) + 90) % 360)});
        angle = StoreSingle(Extended(angle) + Extended(angleStep));
    }
}

}  // namespace

TGridShape MakeGridShape(const TRunGeometry& view, float maxRadius, float gridStep,
                         float angleStep) {
    TGridShape shape;
    shape.CenterX = view.CenterX;
    shape.CenterY = view.CenterY;
    AddCircles(shape, view, maxRadius, gridStep);
    AddRadialLines(shape, view, maxRadius, angleStep);
    return shape;
}
