#include "sources/ContourProjection.h"

#include <cmath>

namespace {

constexpr int SegmentIterations = 80;  // bisection alone halves a cell's edge to below 1e-20 of it
constexpr int NewtonIterations = 8;
constexpr int AxisIterations = 60;  // a cell's edge halved to below 1e-18 of it

TFluxJet FluxAt(const TLevelTarget& target, TUnitPoint point) {
    return target.Flux->At(point.Rho, point.Z, true);
}

// Whether a point with this Q − C and slope is on the level and settled there.
bool Settled(const TLevelTarget& target, double offset, const TFluxJet& flux) {
    const double slopeSquared = flux.DRho * flux.DRho + flux.DZ * flux.DZ;
    return std::fabs(offset) <= target.Tolerance && offset * offset <= target.Settle * target.Settle * slopeSquared;
}

TUnitPoint Between(TUnitPoint a, TUnitPoint b, double t) {
    return {a.Rho + t * (b.Rho - a.Rho), a.Z + t * (b.Z - a.Z)};
}

TLevelPoint WithSlope(TUnitPoint point, const TFluxJet& flux) {
    return {point, {flux.DRho, flux.DZ}, flux.DRhoRho, flux.DRhoZ, flux.DZZ};
}

TLevelPoint WithSlope(const TLevelTarget& target, TUnitPoint point) {
    return WithSlope(point, FluxAt(target, point));
}

}  // namespace

double LevelOffsetAt(const TLevelTarget& target, TUnitPoint point) {
    return FluxAt(target, point).Value - target.Level;
}

std::optional<TLevelPoint> SolveOnSegment(const TLevelTarget& target, TUnitPoint a, double offsetA, TUnitPoint b,
                                         double offsetB, double start) {
    if (std::fabs(offsetA) <= target.Tolerance) return WithSlope(target, a);
    if (std::fabs(offsetB) <= target.Tolerance) return WithSlope(target, b);
    if ((offsetA > 0) == (offsetB > 0)) return std::nullopt;
    // t runs from a (0) to b (1); [low, high] keeps the sign change.
    double low = 0, high = 1;
    double t = start;
    for (int iteration = 0; iteration < SegmentIterations; ++iteration) {
        const TUnitPoint point = Between(a, b, t);
        const TFluxJet flux = FluxAt(target, point);
        const double offset = flux.Value - target.Level;
        if (Settled(target, offset, flux)) return WithSlope(point, flux);
        ((offset > 0) == (offsetA > 0) ? low : high) = t;
        const double slope = flux.DRho * (b.Rho - a.Rho) + flux.DZ * (b.Z - a.Z);  // dQ/dt
        double next = slope != 0 ? t - offset / slope : low;
        if (!(next > low && next < high)) next = (low + high) / 2;
        if (next == t || iteration + 1 == SegmentIterations) {
            if (std::fabs(offset) <= target.Tolerance) return WithSlope(point, flux);
            return std::nullopt;
        }
        t = next;
    }
    return std::nullopt;
}

std::optional<TLevelPoint> SolveOnAxis(const TLevelTarget& target, TUnitPoint a, TUnitPoint b, double beside) {
    auto positiveBeside = [&](TUnitPoint point) { return LevelOffsetAt(target, {beside, point.Z}) > 0; };
    const bool positiveAtA = positiveBeside(a);
    if (positiveAtA == positiveBeside(b)) return std::nullopt;
    for (int iteration = 0; iteration < AxisIterations; ++iteration) {
        const TUnitPoint middle = Between(a, b, 0.5);
        (positiveBeside(middle) == positiveAtA ? a : b) = middle;
    }
    const TUnitPoint point = Between(a, b, 0.5);
    const TFluxJet flux = FluxAt(target, point);
    // On a wire Q keeps its limit from off the axis, which need not be the level.
    if (!(std::fabs(flux.Value - target.Level) <= target.Tolerance)) return std::nullopt;
    return WithSlope(point, flux);
}

std::optional<TLevelPoint> ProjectAcross(const TLevelTarget& target, TUnitPoint start, TUnitPoint direction,
                                         double longestStep) {
    TUnitPoint point = start;
    double travelled = 0;  // along `direction` from `start`
    for (int iteration = 0; iteration <= NewtonIterations; ++iteration) {
        const TFluxJet flux = FluxAt(target, point);
        const double offset = flux.Value - target.Level;
        if (Settled(target, offset, flux)) return WithSlope(point, flux);
        const double slope = flux.DRho * direction.Rho + flux.DZ * direction.Z;
        if (iteration == NewtonIterations || slope == 0) {
            if (std::fabs(offset) <= target.Tolerance) return WithSlope(point, flux);
            return std::nullopt;
        }
        travelled -= offset / slope;
        if (!(std::fabs(travelled) <= longestStep)) return std::nullopt;
        // The axis is the mirror line: a point across it is its mirror image.
        point = {std::fabs(start.Rho + travelled * direction.Rho), start.Z + travelled * direction.Z};
    }
    return std::nullopt;
}
