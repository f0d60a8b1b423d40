#include "sources/FarFieldPattern.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// Enough samples over [0, π] for several per lobe of the finest pattern (8 antennas three
// wavelengths long, two wavelengths apart, have about forty lobes).
constexpr int PeakSamples = 4096;

double ElementPattern(const TSource& source, double theta) {
    const bool antenna = source.Kind == ESourceKind::Antenna ||
                         (source.Kind == ESourceKind::Array && source.Element == EElementKind::Antenna);
    const double sinTheta = std::sin(theta);
    if (!antenna) return sinTheta * sinTheta;
    const double kh = Pi * source.Length;
    const double numerator = std::cos(kh * std::cos(theta)) - std::cos(kh);
    // On the axis the numerator vanishes like sin²θ: the pattern's limit there is 0.
    if (numerator == 0) return 0;
    const double amplitude = numerator / sinTheta;
    return amplitude * amplitude;
}

double ArrayFactor(const TSource& source, double theta) {
    const double psi = source.PhaseDegrees * Pi / 180 + 2 * Pi * source.Spacing * std::cos(theta);
    double re = 0, im = 0;
    for (int i = 0; i < source.Elements; ++i) {
        re += std::cos(i * psi);
        im += std::sin(i * psi);
    }
    const double n = source.Elements;
    return (re * re + im * im) / (n * n);
}

// The largest value of f on [0, π]: the best of the samples, then a golden-section search in the
// samples either side of it, where that lobe's top lies.
template <class TFunction>
double LargestOnHalfTurn(const TFunction& f) {
    const double step = Pi / PeakSamples;
    int best = 0;
    for (int i = 1; i <= PeakSamples; ++i) {
        if (f(i * step) > f(best * step)) best = i;
    }
    double low = std::max(0, best - 1) * step;
    double high = std::min(PeakSamples, best + 1) * step;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = high - ratio * (high - low), b = low + ratio * (high - low);
    double fa = f(a), fb = f(b);
    for (int i = 0; i < 60; ++i) {
        if (fa < fb) {
            low = a, a = b, fa = fb;
            b = low + ratio * (high - low), fb = f(b);
        } else {
            high = b, b = a, fb = fa;
            a = high - ratio * (high - low), fa = f(a);
        }
    }
    return std::max({f(best * step), fa, fb});
}

}  // namespace

TFarFieldPattern::TFarFieldPattern(const TSource& source)
    : Source(source), Peak(LargestOnHalfTurn([this](double theta) { return Unscaled(theta); })) {}

double TFarFieldPattern::Unscaled(double theta) const {
    const double element = ElementPattern(Source, theta);
    return Source.Kind == ESourceKind::Array ? element * ArrayFactor(Source, theta) : element;
}

double TFarFieldPattern::operator()(double theta) const {
    return std::min(1.0, Unscaled(theta) / Peak);
}
