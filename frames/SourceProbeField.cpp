#include "frames/SourceProbeField.h"

#include <cmath>
#include <limits>

#include "sources/SourceField.h"

TFieldSample SourceFieldAt(const TSourceLayout& layout, double x, double y, double phase) {
    const double rho = std::fabs(x);
    const TSourceField field =
        FieldAt(HarmonicFluxAt(layout, rho, y), rho, phase, layout.WaveNumber);
    if (field.OnSource) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan, nan, nan, nan};
    }
    // E_ρ points away from the axis on both sides; θ from the upward vertical, as the dipole's.
    const double ex = x < 0 ? -field.ERho : field.ERho;
    const double ey = field.EZ;
    const double r = std::hypot(x, y);
    const double sinTheta = r > 0 ? x / r : 0;
    const double cosTheta = r > 0 ? y / r : 1;
    return {ex * sinTheta + ey * cosTheta, ex * cosTheta - ey * sinTheta, ex, ey, field.CB};
}
