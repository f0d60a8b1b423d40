/*
 * Works out the harmonic parts A and B of a source's flux function, with their first slopes, at
 * one point. Each element's waves become a complex phasor with analytic slopes, turned by the
 * element's feed and summed; the weighted sum is then split into its real and negated imaginary
 * parts. FluxAtPhase combines these with real arithmetic alone, so another phase at the same point
 * needs no new waves.
 */
#include "sources/HarmonicFlux.h"

#include <cmath>
#include <complex>

namespace {

using TComplex = std::complex<double>;
constexpr TComplex J{0, 1};

// The phasor P of Q = Re[e^{jωt}·P] and its slopes, RadialOverRho being (1/ρ)·∂P/∂ρ.
struct TPhasor {
    TComplex Value, DZ, RadialOverRho;

    TPhasor& operator+=(const TPhasor& other) {
        Value += other.Value;
        DZ += other.DZ;
        RadialOverRho += other.RadialOverRho;
        return *this;
    }
    TPhasor operator*(TComplex factor) const {
        return {Value * factor, DZ * factor, RadialOverRho * factor};
    }
};

TComplex Wave(double k, double r) {
    return std::polar(1.0, -k * r);
}

// sin²θ·(sin ψ/r + k·cos ψ), ψ = ωt − kr: P = s·g with s = ρ²/r² and g = e^{−jkr}·(k − j/r).
TPhasor HertzianPhasor(double k, double rho, double zeta) {
    // r must not be 0: HarmonicFluxAt returns before calling this at an element's own position.
    const double r = std::hypot(rho, zeta);
    const double r2 = r * r;
    const double s = rho * rho / r2;
    const TComplex wave = Wave(k, r);
    const TComplex g = wave * (k - J / r);
    const TComplex dg = wave * (-J * k * k - k / r + J / r2);  // dg/dr
    // Divided by ρ by hand, so on the axis it is 2/ζ² rather than 0/0.
    const double sOverRhoSlope = 2 * zeta * zeta / (r2 * r2);    // (1/ρ)·∂s/∂ρ
    const double sDZ = -2 * rho * rho * zeta / (r2 * r2);
    return {s * g, sDZ * g + s * dg * (zeta / r), sOverRhoSlope * g + s * dg / r};
}

// The term e^{−jkR} of a point on the axis at height zeta below (ρ, z).
TPhasor PointWave(double k, double rho, double zeta) {
    const double r = std::hypot(rho, zeta);
    const TComplex wave = Wave(k, r);
    // As ∂R/∂ρ = ρ/R and ∂R/∂z = ζ/R, this is already the radial slope over ρ, and times ζ the
    // slope along z.
    const TComplex dr = -J * k * wave / r;  // d/dR over R
    return {wave, dr * zeta, dr};
}

// k·[e^{−jkR₁} + e^{−jkR₂} − 2·cos kh·e^{−jkr₀}]/F.
TPhasor AntennaPhasor(const TSourceLayout& layout, double rho, double zeta) {
    const double k = layout.WaveNumber;
    const double h = layout.HalfLength;
    TPhasor sum = PointWave(k, rho, zeta - h);
    sum += PointWave(k, rho, zeta + h);
    sum += PointWave(k, rho, zeta) * TComplex(-2 * std::cos(k * h));
    return sum * TComplex(k / layout.Normalisation);
}

// A = Re P, B = −Im P.
TFluxPart RealPart(const TPhasor& p, double rho) {
    return {p.Value.real(), rho * p.RadialOverRho.real(), p.DZ.real(), p.RadialOverRho.real()};
}
TFluxPart NegatedImaginaryPart(const TPhasor& p, double rho) {
    return {-p.Value.imag(), -rho * p.RadialOverRho.imag(), -p.DZ.imag(), -p.RadialOverRho.imag()};
}

}  // namespace

THarmonicFlux HarmonicFluxAt(const TSourceLayout& layout, double rho, double z) {
    const bool onSource = OnSource(layout, rho, z);
    const bool hertzian = layout.Element == EElementKind::Dipole;
    if (onSource && hertzian) return {{}, {}, true};
    TPhasor sum;
    for (const TRadiator& element : layout.Radiators) {
        const double zeta = z - element.Z;
        const TPhasor phasor = hertzian ? HertzianPhasor(layout.WaveNumber, rho, zeta)
                                        : AntennaPhasor(layout, rho, zeta);
        // Turning by e^{j·feed} advances ωt for this element alone.
        sum += phasor * std::polar(1.0, element.Phase);
    }
    sum = sum * TComplex(layout.Weight);
    // Set outright, not scaled: at a wire's end or centre a distance R is 0 and the slopes summed
    // so far are not finite, while Value is.
    if (onSource) sum.DZ = sum.RadialOverRho = 0;
    return {RealPart(sum, rho), NegatedImaginaryPart(sum, rho), onSource};
}

TFluxPart FluxAtPhase(const THarmonicFlux& flux, double cosine, double sine) {
    const TFluxPart& a = flux.Cos;
    const TFluxPart& b = flux.Sin;
    return {cosine * a.Value + sine * b.Value, cosine * a.DRho + sine * b.DRho,
            cosine * a.DZ + sine * b.DZ, cosine * a.RadialOverRho + sine * b.RadialOverRho};
}
