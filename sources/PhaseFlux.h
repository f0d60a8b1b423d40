#pragma once
// The flux function Q of a source at one phase ωt, with its first and second slopes, straight
// from the closed form in double: the sum of waves e^{−jkR} from points on the axis (an antenna's
// ends and centre, a Hertzian element's position), each weighted by a factor that folds the
// element's feed, the layout's weights and the phase's e^{jωt} together once. Antenna elements that
// touch share their ends' terms, and the waves are summed two at a time (TDoublePair). The sines
// and cosines are SineCosine's, so the values are the same on every processor. Made by whoever
// evaluates Q at that phase, which owns it and keeps the layout alive meanwhile; only read
// afterwards.

#include <vector>

#include "sources/DoublePair.h"
#include "sources/SourceLayout.h"

// Q with its slopes (∂/∂ρ, ∂/∂z) and, where asked for, its second slopes.
struct TFluxJet {
    double Value = 0;
    double DRho = 0, DZ = 0;
    double DRhoRho = 0, DRhoZ = 0, DZZ = 0;
};

class TPhaseFlux {
public:
    // The phase as the cosine and sine of ωt: (1, 0) gives the harmonic part A, (0, 1) gives B.
    TPhaseFlux(const TSourceLayout& layout, double cosine, double sine);

    // At a Hertzian element's position everything is 0; on an antenna's wire (ρ = 0 within h of
    // an element's centre) the value is Q's limit from off the axis and the slopes are 0, as in
    // HarmonicFluxAt; elsewhere on the axis Q and its slopes along z are exactly 0. `secondSlopes`: whether the second slopes are worked out (else left 0).
    TFluxJet At(double rho, double z, bool secondSlopes = false) const;

    // The sum of the sizes of the waves that make Q at (ρ, z) (0 at an element's position): what
    // the rounding of Q in double is relative to, however much the waves cancel.
    double WavesSize(double rho, double z) const;

private:
    // A wave from (0, Z) on the axis: Re[(Real + j·Imaginary)·e^{−jkR}] and, for a Hertzian
    // element, its (ρ²/r²)·(k − j/r) factor.
    struct TTerm {
        double Z = 0;
        double Real = 0, Imaginary = 0;
    };
    // Two waves, summed at once.
    struct TTermPair {
        TDoublePair Z, Real, Imaginary;
    };

    const TSourceLayout& Layout_;
    bool Hertzian_ = false;
    std::vector<TTermPair> Pairs_;
};
