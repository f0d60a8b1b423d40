#pragma once
// Every source oscillates at one frequency, so its flux function is
// Q(ρ, z, t) = cos ωt·A(ρ, z) + sin ωt·B(ρ, z). A and B and their slopes, from analytic
// derivatives, can be sampled once per run (on a grid, say) and combined for each frame with a
// multiply-add. Q = Re[e^{jωt}·P] with the phasor P = A − jB, which is how they are computed.

#include "sources/SourceLayout.h"

// A, B, or their combination at one phase, with its slopes. RadialOverRho is (1/ρ)·∂/∂ρ, which
// stays finite on the axis, where ∂/∂ρ vanishes; the field needs it there.
struct TFluxPart {
    double Value = 0;
    double DRho = 0;           // ∂/∂ρ
    double DZ = 0;             // ∂/∂z
    double RadialOverRho = 0;  // (1/ρ)·∂/∂ρ
};

struct THarmonicFlux {
    TFluxPart Cos, Sin;  // A and B
    // At a point of OnSource: on an antenna's wire Value keeps Q's limit from off the axis and the
    // slopes are 0; at a Hertzian element's position everything is 0.
    bool OnSource = false;
};

THarmonicFlux HarmonicFluxAt(const TSourceLayout& layout, double rho, double z);

// cos ωt·A + sin ωt·B from the phase's cosine and sine, slopes included. With (−sin ωt, cos ωt)
// it is ∂Q/∂(ωt).
TFluxPart FluxAtPhase(const THarmonicFlux& flux, double cosine, double sine);
