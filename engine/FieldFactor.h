#pragma once
// The wave's factor m(r, t) = sin(wt - kr) / r + k cos(wt - kr) at one radius, in extended
// precision with the phase's sine and cosine from the tables: the value every point of a field
// line is found from.

#include "engine/Tables.h"

// m is never 0: a vanishing m becomes this, which keeps C / m finite.
constexpr float ZeroFieldReplacement = 1e-10f;

// omegaT is the exact extended product of the frame's omega and t. A quotient or sum beyond the
// single range becomes the infinity of a plain conversion instead of an error: a tracer must
// never fail on a frame.
inline float FieldFactor(Extended omegaT, float k, float r) {
    const int phase = AngleIndex(omegaT - Extended(k) * Extended(r));
    const float m = ToFloat(Extended(SinTable[phase]) / Extended(r) +
                            Extended(k) * Extended(CosTable[phase]));
    return m == 0 ? ZeroFieldReplacement : m;
}
