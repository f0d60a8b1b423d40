#pragma once
// The fields a source's flux function gives at one point and phase: E_ρ = −(1/ρ)·∂Q/∂z,
// E_z = (1/ρ)·∂Q/∂ρ and c·B_φ = (k/ρ)·∂Q/∂(ωt), in p₀/(4πε₀) of the equivalent short dipole.

#include "sources/HarmonicFlux.h"

struct TSourceField {
    double ERho = 0, EZ = 0, CB = 0;
    // The point is on a wire or at a Hertzian element, where the field has no finite value; the
    // components are then 0.
    bool OnSource = false;
};

// On the axis off the source, E_ρ and c·B_φ are 0 by symmetry and E_z is its limit.
TSourceField FieldAt(const THarmonicFlux& flux, double rho, double phase, double waveNumber);
