#include "sources/PhaseFlux.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sources/SineCosine.h"

namespace {

// Four roundings of a sum, as a share of its parts' sizes added up.
constexpr double NegligibleShare = 4 * std::numeric_limits<double>::epsilon();

}  // namespace

TPhaseFlux::TPhaseFlux(const TSourceLayout& layout, double cosine, double sine)
    : Layout_(layout), Hertzian_(layout.Element == EElementKind::Dipole) {
    const double k = layout.WaveNumber;
    const double scale = Hertzian_ ? layout.Weight : layout.Weight * k / layout.Normalisation;
    double sinKh = 0, cosKh = 1;
    SineCosine(k * layout.HalfLength, sinKh, cosKh);
    // Touching antennas' ends meet to within the rounding of their positions.
    const double sameZ = 1e-14 * layout.HalfLength;
    std::vector<TTerm> terms;
    auto add = [&](double z, double factor, double real, double imaginary) {
        auto same = std::find_if(terms.begin(), terms.end(),
                                 [&](const TTerm& term) { return std::fabs(term.Z - z) <= sameZ; });
        if (same == terms.end()) same = terms.insert(terms.end(), TTerm{z, 0, 0});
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
    // A wave no bigger than a few roundings of the waves' sum changes it by no more than they do:
    // left out. So goes the centre wave of a half-wave antenna, whose weight 2·cos kh is only the
    // rounding of kh = π/2, and with it a third of the antenna's work.
    const auto size = [](const TTerm& term) {
        return std::sqrt(term.Real * term.Real + term.Imaginary * term.Imaginary);
    };
    double total = 0;
    for (const TTerm& term : terms) total += size(term);
    std::erase_if(terms, [&](const TTerm& term) { return size(term) <= NegligibleShare * total; });
    // An odd wave out pairs with a silent copy of one at the same height: it adds zeros, and is as
    // far from any point as that one, so never at distance 0 where the other is not.
    for (std::size_t i = 0; i < terms.size(); i += 2) {
        const TTerm& first = terms[i];
        const TTerm second = i + 1 < terms.size() ? terms[i + 1] : TTerm{first.Z, 0, 0};
        Pairs_.push_back(TTermPair{TDoublePair{first.Z, second.Z}, TDoublePair{first.Real, second.Real},
                                   TDoublePair{first.Imaginary, second.Imaginary}});
    }
}

TFluxJet TPhaseFlux::At(double rho, double z, bool secondSlopes) const {
    const bool onSource = rho == 0 && OnSource(Layout_, rho, z);  // only the axis holds a source
    TFluxJet q;
    if (onSource && Hertzian_) return q;
    const double k = Layout_.WaveNumber;
    const double rho2 = rho * rho;
    TDoublePair value{}, dRho{}, dZ{}, dRhoRho{}, dRhoZ{}, dZZ{};
    for (const TTermPair& term : Pairs_) {
        const TDoublePair zeta = z - term.Z;
        const TDoublePair zeta2 = zeta * zeta;
        const TDoublePair r2 = rho2 + zeta2;
        const TDoublePair r = SquareRoot(r2);
        TDoublePair s, c;
        SineCosine(k * r, s, c);
        // u = (Real + j·Imaginary)·e^{−jkr}.
        const TDoublePair uReal = term.Real * c + term.Imaginary * s;
        const TDoublePair uImaginary = term.Imaginary * c - term.Real * s;
        if (!Hertzian_) {
            // t = Re u, dt/dR = k·Im u, d²t/dR² = −k²·t.
            value += uReal;
            if (onSource) continue;
            const TDoublePair inverse = 1.0 / r;
            const TDoublePair slopeOverR = k * uImaginary * inverse;
            dRho += slopeOverR * rho;
            dZ += slopeOverR * zeta;
            if (!secondSlopes) continue;
            const TDoublePair inverse2 = inverse * inverse;
            const TDoublePair a = -k * k * uReal * inverse2;  // (d²t/dR²)/R²
            const TDoublePair b = slopeOverR * inverse2;      // (dt/dR)/R³
            dRhoRho += a * rho2 + b * zeta2;
            dRhoZ += (a - b) * rho * zeta;
            dZZ += a * zeta2 + b * rho2;
            continue;
        }
        // Q = ρ²·G(r) with G = f/r², f = Re[u·(k − j/r)]; H = G'/r and K = H'/r.
        const TDoublePair inverse = 1.0 / r;
        const TDoublePair f = k * uReal + uImaginary * inverse;
        const TDoublePair f1 = k * k * uImaginary - (k * uReal + uImaginary * inverse) * inverse;
        const TDoublePair g = f * inverse * inverse;
        const TDoublePair h = (f1 - 2.0 * f * inverse) * inverse * inverse * inverse;
        value += rho2 * g;
        dRho += rho * (2.0 * g + rho2 * h);
        dZ += rho2 * zeta * h;
        if (!secondSlopes) continue;
        const TDoublePair f2 = uReal * (2 * k * inverse * inverse - k * k * k) -
                               uImaginary * (k * k - 2.0 * inverse * inverse) * inverse;
        const TDoublePair kk =
            (f2 - (5.0 * f1 - 8.0 * f * inverse) * inverse) * inverse * inverse * inverse * inverse;
        dRhoRho += 2.0 * g + 5 * rho2 * h + rho2 * rho2 * kk;
        dRhoZ += rho * zeta * (2.0 * h + rho2 * kk);
        dZZ += rho2 * (h + zeta2 * kk);
    }
    q = {LaneSum(value), LaneSum(dRho), LaneSum(dZ), LaneSum(dRhoRho), LaneSum(dRhoZ), LaneSum(dZZ)};
    // Off the wires Q vanishes all along the axis: exactly, rather than as the rounding of waves
    // that cancel, so that a level 0 meets the axis where it crosses it and does not follow that
    // rounding beside it. ∂²Q/∂ρ² stays: it tells the sides apart.
    if (rho == 0 && !onSource) q.Value = q.DZ = q.DZZ = 0;
    return q;
}

double TPhaseFlux::WavesSize(double rho, double z) const {
    const double k = Layout_.WaveNumber;
    double size = 0;
    for (const TTermPair& term : Pairs_) {
        for (int lane = 0; lane < 2; ++lane) {
            const double amplitude =
                std::sqrt(term.Real[lane] * term.Real[lane] + term.Imaginary[lane] * term.Imaginary[lane]);
            if (!Hertzian_) {
                size += amplitude;
                continue;
            }
            // ρ²/r²·|k − j/r|.
            const double zeta = z - term.Z[lane];
            const double r2 = rho * rho + zeta * zeta;
            if (r2 > 0) size += amplitude * rho * rho / r2 * std::sqrt(k * k + 1 / r2);
        }
    }
    return size;
}
