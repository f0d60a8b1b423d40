/*
 * Checks the flux of dipoles, antennas and arrays along three routes: directly at a phase, through
 * its cosine and sine parts, and through an object fixed to one phase that also gives second
 * slopes. A source and a wave number become a layout, which the routes then evaluate at shared
 * points and phases. Long double closed forms serve as the reference for values, and central
 * differences for slopes. The sine and cosine routine is tested on its own at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "sources/FluxFunction.h"
#include "sources/HarmonicFlux.h"
#include "sources/PhaseFlux.h"
#include "sources/SineCosine.h"
#include "tests/sources/ClosedForms.h"

namespace {

namespace cf = closed_forms;
using TReference = std::function<long double(long double rho, long double z, long double phase)>;

// Reference must be worked out for the same K as the layout: the closed forms have the wave number
// and the lengths that follow from it written in.
struct TSourceCase {
    const char* What;
    TSource Source;
    double K;
    TReference Reference;
};

TSource Antenna(double length) {
    return {ESourceKind::Antenna, length, 2, 0.5, 0, EElementKind::Dipole};
}

// Each with its F worked out by hand: kh = π·L/λ, F = 2·(1 − cos kh) below kh = π, and above it
// the larger of 2·(1 − cos kh) and 2·(1 + cos kh) (the latter for 1.75 λ).
std::vector<TSourceCase> SourceCases() {
    // A quarter wave has kh = π/4, so F = 2·(1 − √2/2) = 2 − √2; 1.75 λ has cos kh = √2/2 as well,
    // but F = 2·(1 + √2/2) = 2 + √2.
    const long double root2 = std::sqrt(2.0L);
    auto antenna = [](long double k, long double length, long double f) -> TReference {
        // Turns a length in wavelengths into a half-length: 0.5 λ at k = 3 gives h = π/6, so that
        // kh = π/2.
        const long double h = length * cf::Pi / k;
        return [=](long double rho, long double z, long double phase) { return cf::Antenna(k, h, f, rho, z, phase); };
    };
    return {
        {"dipole", {}, 2.5, [](long double rho, long double z, long double phase) { return cf::Dipole(2.5L, rho, z, phase); }},
        {"half-wave antenna", Antenna(0.5), 3, antenna(3, 0.5L, 2)},
        {"quarter-wave antenna", Antenna(0.25), 5, antenna(5, 0.25L, 2 - root2)},
        {"antenna of 1.75 λ", Antenna(1.75), 2.2, antenna(2.2L, 1.75L, 2 + root2)},
        {"three dipoles, 60°", {ESourceKind::Array, 0.5, 3, 0.5, 60, EElementKind::Dipole}, 2,
         [](long double rho, long double z, long double phase) {
             // At k = 2 the wavelength is π, so a spacing of 0.5 λ is π/2; the 60° step is π/3.
             return cf::Array(3, cf::Pi / 2, cf::Pi / 3, rho, z, phase,
                              [](long double r, long double zz, long double p) { return cf::Dipole(2, r, zz, p); });
         }},
        {"two touching full-wave antennas, −90°", {ESourceKind::Array, 1, 2, 1, -90, EElementKind::Antenna}, 4,
         [](long double rho, long double z, long double phase) {
             // At k = 4 the wavelength is π/2, which is the spacing; h = π/4 makes each antenna
             // just as long, so the ends touch. Here kh = π and F = 2·(1 + 1) = 4.
             return cf::Array(2, cf::Pi / 2, -cf::Pi / 2, rho, z, phase, [](long double r, long double zz, long double p) {
                 return cf::Antenna(4, cf::Pi / 4, 4, r, zz, p);
             });
         }},
    };
}

struct TPoint {
    double Rho, Z;
};
// Near and far, above and below, close to the axis and on it beyond every wire.
constexpr TPoint Points[] = {{0.3, 0.7}, {1.1, -0.4}, {2.5, 1.9}, {0.05, 0.02}, {0.8, -3}, {0, 2.9}, {0, -3.4}};
constexpr double Phases[] = {0, 1, 2.7, -4};

// The share of k keeps the bound above zero where the reference vanishes, as on the axis beyond a
// wire: at k = 3 it is then 3e-12.
double Tolerance(long double reference, double k) {
    return 1e-12 * (std::fabs(static_cast<double>(reference)) + k);
}

TEST(SourceFlux, MatchesTheClosedFormsAtPointsAndTimes) {
    for (const TSourceCase& c : SourceCases()) {
        const TSourceLayout layout = LayoutOf(c.Source, c.K);
        for (const TPoint& p : Points) {
            for (double phase : Phases) {
                const long double reference = c.Reference(p.Rho, p.Z, phase);
                EXPECT_NEAR(FluxAt(layout, p.Rho, p.Z, phase), reference, Tolerance(reference, c.K))
                    << c.What << " at (" << p.Rho << ", " << p.Z << "), ωt = " << phase;
            }
        }
    }
}

TEST(SourceFlux, ShortAntennaTendsToTheDipole) {
    // The antenna's Q differs from the dipole's by O(h²): ten times shorter, about a hundred
    // times closer, until it is the dipole's.
    constexpr double k = 2;
    // The error is taken relative to the dipole's flux plus k, so points on the axis, where that
    // flux is 0, do not divide by zero.
    auto largestError = [&](double h) {
        const TSourceLayout layout = AntennaLayout(h, k);
        double largest = 0;
        for (const TPoint& p : Points) {
            for (double phase : Phases) {
                const long double dipole = cf::Dipole(k, p.Rho, p.Z, phase);
                const double error = std::fabs(FluxAt(layout, p.Rho, p.Z, phase) - static_cast<double>(dipole));
                largest = std::max(largest, error / (std::fabs(static_cast<double>(dipole)) + k));
            }
        }
        return largest;
    };
    const double coarse = largestError(1e-2);
    const double fine = largestError(1e-3);
    EXPECT_LT(fine, 1e-3);
    // An error in h² gives a ratio near 100 for these two lengths; 50 leaves room for higher terms
    // and rounding.
    EXPECT_GT(coarse / fine, 50);
}

TEST(SourceFlux, AntennaNormalisationIsTheLargestOverTheDirections) {
    for (long double kh : {1e-3L, 0.3L, 1.0L, 3.0L, cf::Pi, 3.2L, 4.5L, 2 * cf::Pi, 7.0L, 3 * cf::Pi}) {
        // 2·|cos(kh·u) − cos kh| over u = cos θ in [0, 1].
        const long double largest =
            cf::Largest([kh](long double u) { return 2 * std::fabs(std::cos(kh * u) - std::cos(kh)); }, 0, 1);
        // The bound is purely relative, which is strict for short antennas: at kh = 1e-3 the value
        // is about 1e-6, and computing 1 − cos kh in double would already err by some 1e-10 of it.
        EXPECT_NEAR(AntennaNormalisation(static_cast<double>(kh)), static_cast<double>(largest), 1e-12 * largest)
            << "kh = " << static_cast<double>(kh);
    }
}

TEST(SourceFlux, HarmonicPartsReproduceTheFluxAtEveryPhase) {
    for (const TSourceCase& c : SourceCases()) {
        const TSourceLayout layout = LayoutOf(c.Source, c.K);
        for (const TPoint& p : Points) {
            // The parts do not depend on time, so one evaluation per point serves all the phases;
            // only the cosine and sine of the phase change below.
            const THarmonicFlux flux = HarmonicFluxAt(layout, p.Rho, p.Z);
            for (double phase : Phases) {
                const double direct = FluxAt(layout, p.Rho, p.Z, phase);
                EXPECT_NEAR(FluxAtPhase(flux, std::cos(phase), std::sin(phase)).Value, direct, Tolerance(direct, c.K))
                    << c.What << " at (" << p.Rho << ", " << p.Z << "), ωt = " << phase;
            }
        }
    }
}

TEST(SourceFlux, SlopesMatchCentralDifferences) {
    constexpr double step = 1e-6;
    for (const TSourceCase& c : SourceCases()) {
        const TSourceLayout layout = LayoutOf(c.Source, c.K);
        for (const TPoint& p : Points) {
            const THarmonicFlux flux = HarmonicFluxAt(layout, p.Rho, p.Z);
            const THarmonicFlux right = HarmonicFluxAt(layout, p.Rho + step, p.Z);
            const THarmonicFlux up = HarmonicFluxAt(layout, p.Rho, p.Z + step);
            const THarmonicFlux down = HarmonicFluxAt(layout, p.Rho, p.Z - step);
            // The two parts have slopes of their own, so each is checked separately through a
            // pointer to member.
            for (auto part : {&THarmonicFlux::Cos, &THarmonicFlux::Sin}) {
                const TFluxPart& f = flux.*part;
                const double dz = ((up.*part).Value - (down.*part).Value) / (2 * step);
                // The k² term is the scale of a first slope, since the flux scales with k and a
                // derivative brings another k; it keeps the bound usable where the slopes vanish.
                const double tolerance = 1e-6 * (std::fabs(dz) + std::fabs(f.DRho) + c.K * c.K);
                EXPECT_NEAR(f.DZ, dz, tolerance) << c.What << " at (" << p.Rho << ", " << p.Z << ")";
                // A central difference in ρ needs a point at ρ − step, which would be negative on
                // the axis.
                if (p.Rho > 0) {
                    const THarmonicFlux left = HarmonicFluxAt(layout, p.Rho - step, p.Z);
                    const double dRho = ((right.*part).Value - (left.*part).Value) / (2 * step);
                    EXPECT_NEAR(f.DRho, dRho, tolerance) << c.What << " at (" << p.Rho << ", " << p.Z << ")";
                } else {
                    // On the axis the part grows like ρ²: (1/ρ)·∂/∂ρ is twice that coefficient.
                    constexpr double small = 1e-4;
                    // The offset is wider than step because the difference is divided by its
                    // square: rounding of 1e-16 becomes 1e-8 with 1e-4, but would become 1e-4 with
                    // 1e-6, above the tolerance.
                    const THarmonicFlux near = HarmonicFluxAt(layout, small, p.Z);
                    const double limit = 2 * ((near.*part).Value - f.Value) / (small * small);
                    EXPECT_NEAR(f.RadialOverRho, limit, 1e-5 * (std::fabs(limit) + c.K * c.K))
                        << c.What << " at (0, " << p.Z << ")";
                    // A part that starts as ρ² has no slope at ρ = 0, and this is required
                    // exactly, not within a tolerance.
                    EXPECT_EQ(f.DRho, 0);
                }
            }
        }
    }
}

// Q at one phase with its slopes and second slopes against the closed forms and their central
// differences, for the cases above and eight touching half-wave antennas (whose ends' terms merge).
TEST(PhaseFlux, MatchesTheClosedFormsAndTheirDifferences) {
    std::vector<TSourceCase> cases = SourceCases();
    // At k = 6 the half-length is π/12 and the spacing π/6, twice that, so neighbouring ends
    // coincide; kh = π/2 gives F = 2.
    cases.push_back({"eight touching half-wave antennas", {ESourceKind::Array, 0.5, 8, 0.5, 0, EElementKind::Antenna},
                     6, [](long double rho, long double z, long double phase) {
                         auto antenna = [](long double r, long double zz, long double p) {
                             return cf::Antenna(6, cf::Pi / 12, 2, r, zz, p);
                         };
                         return cf::Array(8, cf::Pi / 6, 0, rho, z, phase, antenna);
                     }});
    // The second differences divide by h² = 1e-8, which magnifies rounding, so this step is larger
    // than the one used for first slopes and the arithmetic stays in long double.
    constexpr long double h = 1e-4L;
    for (const TSourceCase& c : cases) {
        const TSourceLayout layout = LayoutOf(c.Source, c.K);
        for (double phase : Phases) {
            const TPhaseFlux flux(layout, std::cos(phase), std::sin(phase));
            for (const TPoint& p : Points) {
                const TFluxJet q = flux.At(p.Rho, p.Z, true);
                // For points on the axis, at(-h, 0) asks the closed form for ρ = −1e-4, so the
                // references must accept a negative ρ.
                auto at = [&](long double dRho, long double dZ) { return c.Reference(p.Rho + dRho, p.Z + dZ, phase); };
                const long double centre = at(0, 0);
                const std::string where = std::string(c.What) + " at (" + std::to_string(p.Rho) + ", " +
                                          std::to_string(p.Z) + "), ωt = " + std::to_string(phase);
                EXPECT_NEAR(q.Value, centre, Tolerance(centre, c.K)) << where;
                // The differences' own error grows with the next derivatives, large by an element.
                auto expectSlope = [&](double slope, long double difference, double power, double relative) {
                    // The floor is k to the given power, 2 for first slopes and 3 for second ones,
                    // as each derivative adds a factor k. Second differences are noisier and get
                    // ten times the relative bound.
                    const double d = static_cast<double>(difference);
                    EXPECT_NEAR(slope, d, relative * (std::fabs(d) + std::pow(c.K, power))) << where;
                };
                expectSlope(q.DRho, (at(h, 0) - at(-h, 0)) / (2 * h), 2, 1e-5);
                expectSlope(q.DZ, (at(0, h) - at(0, -h)) / (2 * h), 2, 1e-5);
                expectSlope(q.DRhoRho, (at(h, 0) - 2 * centre + at(-h, 0)) / (h * h), 3, 1e-4);
                expectSlope(q.DZZ, (at(0, h) - 2 * centre + at(0, -h)) / (h * h), 3, 1e-4);
                // The mixed slope takes the four corners of a square of side 2h, hence the
                // division by 4h².
                expectSlope(q.DRhoZ, (at(h, h) - at(h, -h) - at(-h, h) + at(-h, -h)) / (4 * h * h), 3, 1e-4);
            }
        }
    }
}

TEST(PhaseFlux, OnTheSourceKeepsTheLimitAlongAWireAndNothingAtADipole) {
    // Here kh = 3·0.4 = 1.2, the argument given to AntennaNormalisation below; change the three
    // numbers together.
    const TSourceLayout antenna = AntennaLayout(0.4, 3);
    const TSourceLayout dipoles = LayoutOf({ESourceKind::Array, 0.5, 2, 0.5, 40, EElementKind::Dipole}, 3);
    for (double phase : Phases) {
        const TPhaseFlux onWire(antenna, std::cos(phase), std::sin(phase));
        for (double z : {-0.4, 0.0, 0.15, 0.4}) {
            const TFluxJet q = onWire.At(0, z, true);
            const long double limit = cf::Antenna(3, 0.4L, AntennaNormalisation(1.2), 0, z, phase);
            // On the wire, its ends included, the value has to follow the limit within the
            // tolerance, while the slopes below must be exactly 0.
            EXPECT_NEAR(q.Value, limit, Tolerance(limit, 3)) << z;
            EXPECT_EQ(q.DRho, 0);
            EXPECT_EQ(q.DZ, 0);
            EXPECT_EQ(q.DZZ, 0);
        }
        const TPhaseFlux byDipoles(dipoles, std::cos(phase), std::sin(phase));
        // Taking Z from the layout puts the point exactly on the element; a position computed here
        // could differ by a rounding and miss the case of zero distance.
        const TFluxJet atDipole = byDipoles.At(0, dipoles.Radiators[1].Z, true);
        EXPECT_EQ(atDipole.Value, 0);
        EXPECT_EQ(atDipole.DZ, 0);
        EXPECT_EQ(atDipole.DRhoRho, 0);
    }
}

TEST(SineCosine, HoldsToTheLongDoubleFunctionsToAboutAnUlp) {
    // Far out, up to where the reduction hands over to the standard library, the correctly rounded
    // values from a 40-digit evaluation: a platform's own long double sine need not be that close
    // there (MinGW's x87 one is not).
    const struct {
        double X, Sine, Cosine;
    } far[] = {{8e5, -0x1.20f02e8178612p-2, 0x1.eb31f58234b5ep-1},
               {-823549, 0x1.3bc41ec71c06dp-1, 0x1.930880dddf826p-1}};
    for (const auto& exact : far) {
        double sine = 0, cosine = 0;
        SineCosine(exact.X, sine, cosine);
        // The bound lies just above 2^-52 ≈ 2.22e-16. It is absolute, so it says little about the
        // relative error of results close to 0.
        EXPECT_NEAR(sine, exact.Sine, 2.3e-16) << exact.X;
        EXPECT_NEAR(cosine, exact.Cosine, 2.3e-16) << exact.X;
    }
    // The picked values include the two neighbouring doubles on either side of π/4 and multiples
    // of π/2, where one of the functions almost vanishes and rounding in the reduction shows most.
    std::vector<double> arguments{0, 1e-300, -1e-8, 0.5, 0.7853981633974483, 0.7853981633974484, 1.5707963267948966,
                                  -1.5707963267948966, 3.141592653589793, 4.71238898038469, 6.283185307179586, 100,
                                  -1234.5678};
    // A fixed seed keeps the arguments the same from run to run, so a failure can be repeated.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> uniform(-2000, 2000);
    for (int i = 0; i < 200000; ++i) arguments.push_back(uniform(random));
    for (double x : arguments) {
        double sine = 0, cosine = 0;
        SineCosine(x, sine, cosine);
        const long double xl = x;
        EXPECT_NEAR(sine, static_cast<double>(std::sin(xl)), 2.3e-16) << x;
        EXPECT_NEAR(cosine, static_cast<double>(std::cos(xl)), 2.3e-16) << x;
        // Stops at the first bad argument instead of printing up to 200013 failures; a failure in
        // the far table above also ends the loop here, after one argument.
        if (HasFailure()) return;
    }
}

}  // namespace
