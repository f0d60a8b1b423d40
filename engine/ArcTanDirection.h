#pragma once
// The direction of a point of the tracer's arctangent path (|C| < 1) as a SinTable/CosTable
// index. From v = m / C - 1 >= 0 the elevation is alpha = atan(sqrt(v)), in extended precision
// rounded to single; within 0.5 of the equatorial plane it is put onto the plane (0), and the
// index is its AngleIndex.

// v: a single at least 0, +infinity included.
int ArcTanDirection(float v);

// The index of the smallest alpha at least 0.5: no direction lies between 0 and it.
constexpr int FirstDirectionOffPlane = 286;
// The largest index, that of alpha = pi/2 rounded to single (v = +infinity).
constexpr int LastArcTanDirection = 900;
