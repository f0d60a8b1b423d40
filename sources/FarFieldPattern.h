#pragma once
// A source's far-field power pattern over θ (from the upward axis), 1 in its strongest direction:
// the Hertzian element's sin²θ, the antenna's [(cos(kh·cos θ) − cos kh)/sin θ]², and an array's
// element pattern times |Σ exp(j·i·(φ + kd·cos θ))|²/N². It depends on the description alone
// (kh = π·L/λ, kd = 2π·d/λ), not on the wave number. Made once and only read afterwards.

#include "sources/SourceDescription.h"

class TFarFieldPattern {
public:
    // Of a valid description (SourceFault empty).
    explicit TFarFieldPattern(const TSource& source);

    // The pattern at θ, in [0, 1].
    double operator()(double theta) const;

private:
    double Unscaled(double theta) const;

    TSource Source;
    double Peak = 1;
};
