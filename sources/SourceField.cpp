/*
 * Turns sampled harmonic flux into field components at one phase.
 */
#include "sources/SourceField.h"

#include <cmath>

TSourceField FieldAt(const THarmonicFlux& flux, double rho, double phase, double waveNumber) {
    if (flux.OnSource) return {0, 0, 0, true};
    const double c = std::cos(phase);
    const double s = std::sin(phase);
    const TFluxPart q = FluxAtPhase(flux, c, s);
    // Dividing by ρ would give 0/0 here; RadialOverRho already holds the finite limit.
    if (rho == 0) return {0, q.RadialOverRho, 0, false};
    const double rate = FluxAtPhase(flux, -s, c).Value;  // ∂Q/∂(ωt)
    return {-q.DZ / rho, q.RadialOverRho, waveNumber * rate / rho, false};
}
