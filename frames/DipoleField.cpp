#include "frames/DipoleField.h"

#include <cmath>
#include <limits>

TFieldSample DipoleFieldAt(double x, double y, double phase, double waveNumber) {
    const double r = std::hypot(x, y);
    if (r == 0) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan, nan, nan, nan};
    }
    const double k = waveNumber;
    const double sinTheta = x / r;
    const double cosTheta = y / r;
    const double wave = phase - k * r;
    const double s = std::sin(wave);
    const double c = std::cos(wave);
    const double m = s / r + k * c;
    const double dm = -s / (r * r) - k * c / r + k * k * s;
    const double er = 2 * cosTheta * m / (r * r);
    const double etheta = -sinTheta * dm / r;
    // B_φ is the same on both sides of the axis; sin θ carries x's sign, so |x| / r here.
    const double cb = k * (std::fabs(x) / r) * (c / (r * r) - k * s / r);
    return {er, etheta, er * sinTheta + etheta * cosTheta, er * cosTheta - etheta * sinTheta, cb};
}

double MagneticOutOfPicture(const TFieldSample& field, double x) {
    return x < 0 ? field.CB : -field.CB;
}

TFlow PoyntingOf(const TFieldSample& field, double x) {
    // E × (B_out ẑ) with ẑ toward the viewer: (Ey·B_out, −Ex·B_out).
    const double out = MagneticOutOfPicture(field, x);
    return {field.Ey * out, -field.Ex * out};
}
