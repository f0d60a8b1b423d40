#include "sources/PhaseFlux.h"

#include <algorithm>
#include <cmath>

#include "sources/SineCosine.h"

TPhaseFlux::TPhaseFlux(const TSourceLayout& layout, double cosine, double sine)
    : Layout_(layout), Hertzian_(layout.Element == EElementKind::Dipole) {
    const double k = layout.WaveNumber;
    const double scale = Hertzian_ ? layout.Weight : layout.Weight * k / layout.Normalisation;
    double sinKh = 0, cosKh = 1;
    SineCosine(k * layout.HalfLength, sinKh, cosKh);
    // Touching antennas' ends meet to within the rounding of their positions.
    const double sameZ = 1e-14 * layout.HalfLength;
    auto add = [&](double z, double factor, double real, double imaginary) {
        auto same = std::find_if(Terms_.begin(), Terms_.end(),
                                 [&](const TTerm& term) { return std::fabs(term.Z - z) <= sameZ; });
        if (same == Terms_.end()) same = Terms_.insert(Terms_.end(), TTerm{z, 0, 0});
        same->Real += factor * real;
        same->Imaginary += factor * imaginary;
    };
    for (const TRadiator& element : layout.Radiators) {
        // e^{j(ωt + feed)}, scaled.
        double feedSine = 0, feedCosine = 1;
        SineCosine(element.Phase, feedSine, feedCosine);
        const double real = scale * (cosine * feedCosine - sine * feedSine);
        const double imaginary = scale * (sine * feedCosine + cosine * feedSine);
        if (Hertzian_) {
            add(element.Z, 1, real, imaginary);
        } else {
            add(element.Z + layout.HalfLength, 1, real, imaginary);
            add(element.Z - layout.HalfLength, 1, real, imaginary);
            add(element.Z, -2 * cosKh, real, imaginary);
        }
    }
}

TFluxJet TPhaseFlux::At(double rho, double z, bool secondSlopes) const {
    const bool onSource = rho == 0 && OnSource(Layout_, rho, z);  // only the axis holds a source
    TFluxJet q;
    if (onSource && Hertzian_) return q;
    const double k = Layout_.WaveNumber;
    const double rho2 = rho * rho;
    for (const TTerm& term : Terms_) {
        const double zeta = z - term.Z;
        const double zeta2 = zeta * zeta;
        const double r2 = rho2 + zeta2;
        const double r = std::sqrt(r2);
        double s = 0, c = 1;
        SineCosine(k * r, s, c);
        // u = (Real + j·Imaginary)·e^{−jkr}.
        const double uReal = term.Real * c + term.Imaginary * s;
        const double uImaginary = term.Imaginary * c - term.Real * s;
        if (!Hertzian_) {
            // t = Re u, dt/dR = k·Im u, d²t/dR² = −k²·t.
            q.Value += uReal;
            if (onSource) continue;
            const double inverse = 1 / r;
            const double slopeOverR = k * uImaginary * inverse;
            q.DRho += slopeOverR * rho;
            q.DZ += slopeOverR * zeta;
            if (!secondSlopes) continue;
            const double inverse2 = inverse * inverse;
            const double a = -k * k * uReal * inverse2;  // (d²t/dR²)/R²
            const double b = slopeOverR * inverse2;      // (dt/dR)/R³
            q.DRhoRho += a * rho2 + b * zeta2;
            q.DRhoZ += (a - b) * rho * zeta;
            q.DZZ += a * zeta2 + b * rho2;
            continue;
        }
        // Q = ρ²·G(r) with G = f/r², f = Re[u·(k − j/r)]; H = G'/r and K = H'/r.
        const double inverse = 1 / r;
        const double f = k * uReal + uImaginary * inverse;
        const double f1 = k * k * uImaginary - (k * uReal + uImaginary * inverse) * inverse;
        const double g = f * inverse * inverse;
        const double h = (f1 - 2 * f * inverse) * inverse * inverse * inverse;
        q.Value += rho2 * g;
        q.DRho += rho * (2 * g + rho2 * h);
        q.DZ += rho2 * zeta * h;
        if (!secondSlopes) continue;
        const double f2 = uReal * (2 * k * inverse * inverse - k * k * k) -
                          uImaginary * (k * k - 2 * inverse * inverse) * inverse;
        const double kk = (f2 - (5 * f1 - 8 * f * inverse) * inverse) * inverse * inverse * inverse * inverse;
        q.DRhoRho += 2 * g + 5 * rho2 * h + rho2 * rho2 * kk;
        q.DRhoZ += rho * zeta * (2 * h + rho2 * kk);
        q.DZZ += rho2 * (h + zeta2 * kk);
    }
    // Off the wires Q vanishes all along the axis: exactly, rather than as the rounding of waves
    // that cancel, so that a level 0 meets the axis where it crosses it and does not follow that
    // rounding beside it. ∂²Q/∂ρ² stays: it tells the sides apart.
    if (rho == 0 && !onSource) q.Value = q.DZ = q.DZZ = 0;
    return q;
}

double TPhaseFlux::WavesSize(double rho, double z) const {
    const double k = Layout_.WaveNumber;
    double size = 0;
    for (const TTerm& term : Terms_) {
        const double amplitude = std::sqrt(term.Real * term.Real + term.Imaginary * term.Imaginary);
        if (!Hertzian_) {
            size += amplitude;
            continue;
        }
        // ρ²/r²·|k − j/r|.
        const double zeta = z - term.Z;
        const double r2 = rho * rho + zeta * zeta;
        if (r2 > 0) size += amplitude * rho * rho / r2 * std::sqrt(k * k + 1 / r2);
    }
    return size;
}
