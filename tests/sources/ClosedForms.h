#pragma once
// The sources' flux functions written out again from their closed forms in long double, apart
// from the library's code, as the tests' independent reference.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace closed_forms {

constexpr long double Pi = std::numbers::pi_v<long double>;

// sin²θ·(sin ψ/r + k·cos ψ), ψ = ωt − kr.
inline long double Dipole(long double k, long double rho, long double z, long double phase) {
    const long double r = std::sqrt(rho * rho + z * z);
    const long double psi = phase - k * r;
    return rho * rho / (r * r) * (std::sin(psi) / r + k * std::cos(psi));
}

// k·[cos(ωt − kR₁) + cos(ωt − kR₂) − 2·cos kh·cos(ωt − kr₀)]/F.
inline long double Antenna(long double k, long double h, long double f, long double rho, long double z,
                           long double phase) {
    const long double r1 = std::sqrt(rho * rho + (z - h) * (z - h));
    const long double r2 = std::sqrt(rho * rho + (z + h) * (z + h));
    const long double r0 = std::sqrt(rho * rho + z * z);
    return k *
           (std::cos(phase - k * r1) + std::cos(phase - k * r2) -
            2 * std::cos(k * h) * std::cos(phase - k * r0)) /
           f;
}

// An array of N elements d apart about z = 0, the i-th leading by i·φ, each element's flux
// function given as element(ρ, z, ωt).
template <class TElement>
long double Array(int n, long double d, long double phi, long double rho, long double z, long double phase,
                  const TElement& element) {
    long double sum = 0;
    for (int i = 0; i < n; ++i) sum += element(rho, z - (i - (n - 1) / 2.0L) * d, phase + i * phi);
    return sum / n;
}

// The largest value of f on [low, high]: the best of a sampling, then a denser sampling around it,
// close enough for smooth functions with a few dozen lobes.
template <class TFunction>
long double Largest(const TFunction& f, long double low, long double high) {
    constexpr int samples = 4000;
    const long double step = (high - low) / samples;
    long double best = low;
    for (int i = 1; i <= samples; ++i) {
        if (f(low + i * step) > f(best)) best = low + i * step;
    }
    long double largest = f(best);
    for (int i = -samples; i <= samples; ++i)
        largest = std::max(largest, f(std::clamp(best + i * step / samples, low, high)));
    return largest;
}

}  // namespace closed_forms
