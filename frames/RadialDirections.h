#pragma once
// The cosine and sine, in extended precision, of a radial grid line's angle in degrees: the
// direction its end is drawn in.

#include "platform/Extended.h"

struct TRadialDirection {
    Extended Cos;
    Extended Sin;
};

// cos and sin of theta = angle * (1/180) * pi, theta rounded to extended after each product, as
// the x86-64 build has always taken them (glibc's cosl and sinl). The grid's own angles, whole
// multiples of 30 degrees from 0 to 360, give those bits on every processor.
TRadialDirection RadialDirection(float angle);

// The multiples of 30 degrees as RadialDirection gives them, for the test that compares them
// with glibc where the x87 format is at hand.
constexpr int RadialTableStep = 30;
constexpr int RadialTableLast = 12;
extern const TRadialDirection RadialTable[RadialTableLast + 1];
