/*
 * Reduces a field that oscillates at one frequency to two samples a quarter period apart, and
 * computes everything else from that pair. The samples come from the dipole's closed form or from
 * a source's layout; the free functions then combine them into the field at a phase, amplitudes,
 * the mean energy flow and a phase lag, without going back to the source.
 */
#include "frames/FieldHarmonics.h"

#include <cmath>
#include <limits>

#include "frames/SourceProbeField.h"

namespace {

constexpr double HalfPi = 1.57079632679489661923;
constexpr double DegreesPerRadian = 57.2957795130823208768;

double At(double a, double b, double c, double s) {
    return a * c + b * s;
}

// The average of (a1 cos + b1 sin)(a2 cos + b2 sin) over a period.
double MeanProduct(double a1, double b1, double a2, double b2) {
    // Over a period cos² and sin² each average 1/2 and cos · sin averages 0, so the cross terms
    // drop out.
    return (a1 * a2 + b1 * b2) / 2;
}

}  // namespace

TFieldHarmonics DipoleHarmonicsAt(double x, double y, double waveNumber) {
    return {x, y, DipoleFieldAt(x, y, 0, waveNumber), DipoleFieldAt(x, y, HalfPi, waveNumber)};
}

TSourceHarmonics::TSourceHarmonics(const TSource& source, double waveNumber)
    : WaveNumber(waveNumber) {
    // For a dipole Layout stays empty, which is what SampleAt tests to choose the closed form.
    if (source.Kind != ESourceKind::Dipole) Layout = LayoutOf(source, waveNumber);
}

TFieldHarmonics TSourceHarmonics::At(double x, double y) const {
    return {x, y, SampleAt(x, y, 0), SampleAt(x, y, HalfPi)};
}

TFieldSample TSourceHarmonics::SampleAt(double x, double y, double phase) const {
    return Layout ? SourceFieldAt(*Layout, x, y, phase) : DipoleFieldAt(x, y, phase, WaveNumber);
}

TFieldSample FieldAtPhase(const TFieldHarmonics& field, double phase) {
    return FieldAtPhase(field, std::cos(phase), std::sin(phase));
}

TFieldSample FieldAtPhase(const TFieldHarmonics& field, double c, double s) {
    const TFieldSample& a = field.Cos;
    const TFieldSample& b = field.Sin;
    return {At(a.Er, b.Er, c, s), At(a.Etheta, b.Etheta, c, s), At(a.Ex, b.Ex, c, s),
            At(a.Ey, b.Ey, c, s), At(a.CB, b.CB, c, s)};
}

double MagneticAmplitude(const TFieldHarmonics& field) {
    return std::hypot(field.Cos.CB, field.Sin.CB);
}

double ElectricAmplitude(const TFieldHarmonics& field) {
    // An upper bound, not always reached: Ex = cos ωt with Ey = sin ωt gives √2, though |E| stays
    // 1.
    return std::sqrt(field.Cos.Ex * field.Cos.Ex + field.Sin.Ex * field.Sin.Ex +
                     field.Cos.Ey * field.Cos.Ey + field.Sin.Ey * field.Sin.Ey);
}

TFlow AveragePoynting(const TFieldHarmonics& field) {
    const double aOut = MagneticOutOfPicture(field.Cos, field.X);
    const double bOut = MagneticOutOfPicture(field.Sin, field.X);
    // The same products as in PoyntingOf, Ey · B and −Ex · B, each averaged.
    return {MeanProduct(field.Cos.Ey, field.Sin.Ey, aOut, bOut),
            -MeanProduct(field.Cos.Ex, field.Sin.Ex, aOut, bOut)};
}

TCoefficients PolarElectric(const TFieldHarmonics& field) {
    const double away = field.X < 0 ? -1 : 1;
    return {away * field.Cos.Etheta, away * field.Sin.Etheta};
}

double ElectricLagDegrees(const TFieldHarmonics& field) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto [eA, eB] = PolarElectric(field);
    const double bA = field.Cos.CB, bB = field.Sin.CB;
    // The negated comparisons also catch NaN, which a plain test for zero would let through.
    if (!(std::hypot(eA, eB) > 0) || !(std::hypot(bA, bB) > 0)) return nan;
    if (!std::isfinite(std::hypot(eA, eB)) || !std::isfinite(std::hypot(bA, bB))) return nan;
    // a cos ωt + b sin ωt = A cos(ωt − atan2(b, a)): atan2(b, a) is how far it lags cos ωt.
    double lag = (std::atan2(eB, eA) - std::atan2(bB, bA)) * DegreesPerRadian;
    // The difference of two atan2 values lies within ±360, so one turn suffices: 170 − (−170) =
    // 340 becomes −20, and −180 becomes 180.
    if (lag <= -180) lag += 360;
    if (lag > 180) lag -= 360;
    return lag;
}
