#include "sources/FluxFunction.h"

#include <cmath>

namespace {

double HertzianFlux(double k, double rho, double zeta, double phase) {
    const double r = std::hypot(rho, zeta);
    if (r == 0) return 0;
    const double psi = phase - k * r;
    const double sinTheta = rho / r;
    return sinTheta * sinTheta * (std::sin(psi) / r + k * std::cos(psi));
}

double AntennaFlux(const TSourceLayout& layout, double rho, double zeta, double phase) {
    const double k = layout.WaveNumber;
    const double h = layout.HalfLength;
    // On the axis beyond the wire the three waves cancel exactly; summed in double they would
    // leave their rounding, which far from the antenna can exceed the picture's own values.
    if (rho == 0 && std::fabs(zeta) > h) return 0;
    const double r1 = std::hypot(rho, zeta - h);
    const double r2 = std::hypot(rho, zeta + h);
    const double r0 = std::hypot(rho, zeta);
    const double sum = std::cos(phase - k * r1) + std::cos(phase - k * r2) -
                       2 * std::cos(k * h) * std::cos(phase - k * r0);
    return k * sum / layout.Normalisation;
}

}  // namespace

double FluxAt(const TSourceLayout& layout, double rho, double z, double phase) {
    double sum = 0;
    for (const TRadiator& element : layout.Radiators) {
        const double zeta = z - element.Z;
        const double elementPhase = phase + element.Phase;
        sum += layout.Element == EElementKind::Dipole
                   ? HertzianFlux(layout.WaveNumber, rho, zeta, elementPhase)
                   : AntennaFlux(layout, rho, zeta, elementPhase);
    }
    return layout.Weight * sum;
}
