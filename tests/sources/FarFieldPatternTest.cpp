/*
 * Checks the far-field pattern against closed-form intensities of a dipole, an antenna and two
 * arrays, over the angle θ from the axis. Each pattern is built from a source and then called with
 * θ. The expected values have a peak of 1, either by their own form or through a numerical search
 * for the largest value. A second test takes the directions where the pattern must vanish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "sources/FarFieldPattern.h"
#include "tests/sources/ClosedForms.h"

namespace {

namespace cf = closed_forms;

// The formula divided by its largest value, sought off the axis, where the formulas may be 0/0.
std::function<double(double)> Normalised(std::function<long double(long double)> formula) {
    // The search runs once, when the function is made; the result captures the formula and its
    // peak by value, so it outlives this call.
    const long double largest = cf::Largest(formula, 1e-6L, cf::Pi - 1e-6L);
    return [=](double theta) { return static_cast<double>(formula(theta) / largest); };
}

struct TCase {
    const char* What;
    TSource Source;
    std::function<double(double)> Expected;
    double Tolerance;
};

TEST(SourcePattern, MatchesTheFormulasNormalisedToTheirPeak) {
    const TCase cases[] = {
        {"dipole", {}, [](double theta) { return std::sin(theta) * std::sin(theta); }, 1e-15},
        {"half-wave antenna",
         {ESourceKind::Antenna, 0.5, 2, 0.5, 0, EElementKind::Dipole},
         [](double theta) {
             // With kh = π/2 the term cos kh is 0, and at θ = π/2 this gives cos 0 / 1 = 1, so the
             // peak needs no search.
             const double c = std::cos(cf::Pi / 2 * std::cos(theta)) / std::sin(theta);
             return c * c;
         },
         1e-12},
        {"two dipoles λ/2 apart in opposition",
         {ESourceKind::Array, 0.5, 2, 0.5, 180, EElementKind::Dipole},
         Normalised([](long double theta) {
             const long double s = std::sin(theta) * std::sin(cf::Pi / 2 * std::cos(theta));
             return s * s;
         }),
         1e-9},
        {"three antennas of 1.5 λ, 45°",
         {ESourceKind::Array, 1.5, 3, 1.75, 45, EElementKind::Antenna},
         Normalised([](long double theta) {
             const long double kh = 1.5L * cf::Pi;
             const long double element = (std::cos(kh * std::cos(theta)) - std::cos(kh)) / std::sin(theta);
             // Neighbouring elements differ by 45° plus the path 2π·1.75·cos θ, and re and im are
             // the parts of 1 + e^(iψ) + e^(2iψ). The division by 9 cancels in Normalised.
             const long double psi = cf::Pi / 4 + 2 * cf::Pi * 1.75L * std::cos(theta);
             const long double re = 1 + std::cos(psi) + std::cos(2 * psi), im = std::sin(psi) + std::sin(2 * psi);
             return element * element * (re * re + im * im) / 9;
         }),
         1e-9},
    };
    for (const TCase& c : cases) {
        const TFarFieldPattern pattern(c.Source);
        for (double theta : {0.05, 0.4, 0.9, 1.2, 1.5707963267948966, 2.0, 2.6, 3.1})
            EXPECT_NEAR(pattern(theta), c.Expected(theta), c.Tolerance) << c.What << " at θ = " << theta;
    }
}

TEST(SourcePattern, OppositePairHasANullOnTheEquatorAndNothingOnTheAxis) {
    const TFarFieldPattern pair({ESourceKind::Array, 0.5, 2, 0.5, 180, EElementKind::Dipole});
    const TFarFieldPattern antenna({ESourceKind::Antenna, 2.5, 2, 0.5, 0, EElementKind::Dipole});
    // The cosine of a rounded π/2 is about 1e-17 rather than 0, so the squared amplitude gets a
    // tiny bound instead of an exact comparison.
    EXPECT_NEAR(pair(cf::Pi / 2), 0, 1e-30);
    for (double theta : {0.0, static_cast<double>(cf::Pi)}) {
        EXPECT_NEAR(pair(theta), 0, 1e-30) << theta;
        EXPECT_NEAR(antenna(theta), 0, 1e-30) << theta;
    }
}

}  // namespace
