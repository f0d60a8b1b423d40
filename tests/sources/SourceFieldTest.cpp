/*
 * Checks the electric and magnetic fields derived from the harmonic flux. A layout gives the flux
 * parts at a point, and FieldAt turns them into field components at a phase. The first test
 * compares a dipole with its closed forms; the second looks at points on and next to the sources,
 * where the result must be flagged correctly and stay finite.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sources/FluxFunction.h"
#include "sources/SourceField.h"

namespace {

struct TPoint {
    double Rho, Z;
};

TEST(SourceField, DipoleFieldsMatchTheirClosedForms) {
    // E_r = 2 cos θ·m/r², E_θ = −sin θ·(∂m/∂r)/r, c·B_φ = k·sin θ·(cos ψ/r² − k·sin ψ/r), with
    // m = sin ψ/r + k·cos ψ and ψ = ωt − kr; on the axis too, where E_ρ and c·B_φ vanish.
    constexpr long double k = 2.5L;
    const TSourceLayout layout = LayoutOf(TSource{}, static_cast<double>(k));
    // The origin is left out because the closed forms divide by r; the last two points lie on the
    // axis, where sin θ is 0.
    const TPoint points[] = {{0.3, 0.7}, {1.1, -0.4}, {2.5, 1.9}, {0.05, 0.02}, {0, 0.8}, {0, -1.3}};
    for (const TPoint& p : points) {
        const THarmonicFlux flux = HarmonicFluxAt(layout, p.Rho, p.Z);
        for (long double phase : {0.0L, 1.0L, 2.7L, -4.0L}) {
            const long double r = std::sqrt(static_cast<long double>(p.Rho) * p.Rho + static_cast<long double>(p.Z) * p.Z);
            const long double sinTheta = p.Rho / r, cosTheta = p.Z / r;
            const long double psi = phase - k * r;
            const long double s = std::sin(psi), c = std::cos(psi);
            const long double m = s / r + k * c;
            // The derivative at a fixed time: ψ falls by k per unit of r, so sin ψ/r gives the
            // first two terms and k·cos ψ gives +k²·sin ψ.
            const long double dm = -s / (r * r) - k * c / r + k * k * s;
            const long double er = 2 * cosTheta * m / (r * r), etheta = -sinTheta * dm / r;
            // The closed forms are spherical but the field is cylindrical, so E_r and E_θ are
            // projected onto the ρ and z directions.
            const double eRho = static_cast<double>(er * sinTheta + etheta * cosTheta);
            const double eZ = static_cast<double>(er * cosTheta - etheta * sinTheta);
            const double cb = static_cast<double>(k * sinTheta * (c / (r * r) - k * s / r));
            const TSourceField field = FieldAt(flux, p.Rho, static_cast<double>(phase), static_cast<double>(k));
            // All components share one scale, since a small one can be the difference of larger
            // terms; the 1 keeps the bound above zero when they are all small.
            const double scale = 1e-11 * (std::fabs(eRho) + std::fabs(eZ) + std::fabs(cb) + 1);
            EXPECT_FALSE(field.OnSource);
            EXPECT_NEAR(field.ERho, eRho, scale) << "(" << p.Rho << ", " << p.Z << ")";
            EXPECT_NEAR(field.EZ, eZ, scale) << "(" << p.Rho << ", " << p.Z << ")";
            EXPECT_NEAR(field.CB, cb, scale) << "(" << p.Rho << ", " << p.Z << ")";
        }
    }
}

TEST(SourceField, SourcePointsAreFlaggedAndTheAxisBeyondTheWireHasNoFlux) {
    constexpr double k = 3;
    const TSourceLayout antenna = LayoutOf({ESourceKind::Antenna, 0.5, 2, 0.5, 0, EElementKind::Dipole}, k);
    const TSourceLayout dipoles = LayoutOf({ESourceKind::Array, 0.5, 2, 0.5, 0, EElementKind::Dipole}, k);
    // Positions come from the layouts themselves, so that the wire's end and the element are hit
    // exactly and not missed by a rounding.
    const double h = antenna.HalfLength;
    const double element = dipoles.Radiators[1].Z;
    struct TCase {
        const char* What;
        const TSourceLayout& Layout;
        TPoint Where;
        bool OnSource;
    } cases[] = {
        {"the wire's centre", antenna, {0, 0}, true},
        {"the wire's end", antenna, {0, -h}, true},
        {"along the wire", antenna, {0, 0.4 * h}, true},
        {"the axis beyond the wire", antenna, {0, 1.5 * h}, false},
        {"beside the wire", antenna, {1e-9, 0.4 * h}, false},
        {"an element", dipoles, {0, element}, true},
        {"the axis between the elements", dipoles, {0, 0}, false},
    };
    // Being on the source is a matter of exact position: ρ = 1e-9 beside the wire is already off
    // it. The flag has to pass unchanged from the flux to the field.
    for (const TCase& c : cases) {
        const THarmonicFlux flux = HarmonicFluxAt(c.Layout, c.Where.Rho, c.Where.Z);
        const TSourceField field = FieldAt(flux, c.Where.Rho, 0.6, k);
        EXPECT_EQ(flux.OnSource, c.OnSource) << c.What;
        EXPECT_EQ(field.OnSource, c.OnSource) << c.What;
        // Finiteness is required on the sources as well, where terms in 1/r would otherwise give
        // infinities or NaN.
        for (double value : {flux.Cos.Value, flux.Cos.DZ, flux.Sin.RadialOverRho, field.ERho, field.EZ, field.CB})
            EXPECT_TRUE(std::isfinite(value)) << c.What;
        EXPECT_TRUE(std::isfinite(FluxAt(c.Layout, c.Where.Rho, c.Where.Z, 0.6))) << c.What;
    }
    for (double z : {1.5 * h, -4 * h}) EXPECT_NEAR(FluxAt(antenna, 0, z, 0.6), 0, 1e-13) << z;
}

}  // namespace
