/*
 * Turns a description in wavelengths and degrees into heights, feeds and factors for one wave
 * number, and tells which points lie on the source. An array starts from the layout of a single
 * element, then gets its own weight and radiators.
 */
#include "sources/SourceLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sources/SineCosine.h"

namespace {

constexpr double Pi = std::numbers::pi;

}  // namespace

double AntennaNormalisation(double kh) {
    double s = 0, c = 1;
    SineCosine(kh / 2, s, c);
    const double atCentre = 2 * s * s;                 // 1 − cos kh
    // For kh = π/2 only the centre counts and F = 2; at kh = π this term is 0 and F = 4.
    const double atFirstNull = kh >= Pi ? 2 * c * c : 0;  // 1 + cos kh, once kh·u reaches π
    return 2 * std::max(atCentre, atFirstNull);
}

TSourceLayout AntennaLayout(double halfLength, double waveNumber) {
    return {waveNumber, EElementKind::Antenna, halfLength,
            AntennaNormalisation(waveNumber * halfLength), 1, {{0, 0}}};
}

TSourceLayout LayoutOf(const TSource& source, double waveNumber) {
    const double wavelength = 2 * Pi / waveNumber;
    const double halfLength = source.Length * wavelength / 2;
    if (source.Kind == ESourceKind::Dipole) return {waveNumber, EElementKind::Dipole, 0, 1, 1, {{0, 0}}};
    if (source.Kind == ESourceKind::Antenna) return AntennaLayout(halfLength, waveNumber);
    TSourceLayout layout = source.Element == EElementKind::Antenna
                               ? AntennaLayout(halfLength, waveNumber)
                               : TSourceLayout{waveNumber, EElementKind::Dipole, 0, 1, 1, {}};
    const int n = source.Elements;
    const double spacing = source.Spacing * wavelength;
    const double phase = source.PhaseDegrees * Pi / 180;
    layout.Weight = 1.0 / n;
    // AntennaLayout has already put one radiator at the origin; it must go before the array's own
    // are added.
    layout.Radiators.clear();
    // Centred on z = 0: three elements sit at −d, 0 and d, with feeds 0, φ and 2φ.
    for (int i = 0; i < n; ++i) layout.Radiators.push_back({(i - (n - 1) / 2.0) * spacing, i * phase});
    return layout;
}

bool OnSource(const TSourceLayout& layout, double rho, double z) {
    if (rho != 0) return false;
    return std::any_of(layout.Radiators.begin(), layout.Radiators.end(), [&](const TRadiator& element) {
        // With half-length 0, a Hertzian element matches only its exact height.
        return std::fabs(z - element.Z) <= layout.HalfLength;
    });
}
