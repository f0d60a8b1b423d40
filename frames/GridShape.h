#pragma once
// What the white polar grid of a view consists of, without drawing it: its circles with their
// radius labels and its radial lines with their angle labels, in the picture's pixels. The
// window draws them with its canvas, the web page with its own; both draw the same grid.

#include <string>
#include <vector>

#include "engine/RunGeometry.h"

// One step out from the centre that draws something: a circle whose rectangle differs from the
// last one, or a label that does. Grid, labels and pen are all unblended white, so drawing a
// circle or a label again over itself changes no pixel and is left out; for any spacing that
// leaves one circle per pixel of radius, and one label per circle or per tenth of r passed.
struct TGridCircle {
    // The circle's rectangle, as the canvas's Ellipse takes it; Right is also the label's left.
    int Left, Top, Right, Bottom;
    bool DrawCircle;
    bool DrawLabel;
    std::string Label;  // the radius, to tenths; set when DrawLabel is
};

// A radial line from the centre to (EndX, EndY), its label (the polar angle clockwise from the
// top) at that end.
struct TGridRadial {
    float Angle;  // the screen angle, clockwise from the right, in degrees
    bool Axis;    // 0, 90, 180 or 270 degrees: drawn solid, the others dotted
    int EndX, EndY;
    std::string Label;
};

// The spacing of the radial lines, in degrees.
constexpr float GridAngleStep = 30;

struct TGridShape {
    int CenterX = 0;
    int CenterY = 0;
    std::vector<TGridCircle> Circles;
    std::vector<TGridRadial> Radials;
};

// The grid of `view` (centre and scale): circles every `gridStep` up to `maxRadius` inclusive,
// ended early by a step that no longer moves the radius outward, and radial lines every
// `angleStep` degrees from 0 to 360 inclusive, at most 3601 of them (an angle step of zero or
// below must not hang the caller).
TGridShape MakeGridShape(const TRunGeometry& view, float maxRadius, float gridStep, float angleStep);
