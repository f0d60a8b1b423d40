/*
 * Checks a source's settings one after another, leaving as soon as one fails or the kind has no
 * further settings to check.
 */
#include "sources/SourceDescription.h"

namespace {

bool Within(double value, TSourceRange range) {
    return value >= range.Low && value <= range.High;
}

}  // namespace

std::optional<ESourceFault> SourceFault(const TSource& source) {
    if (source.Kind == ESourceKind::Dipole) return std::nullopt;
    const bool antennas = source.Kind == ESourceKind::Antenna || source.Element == EElementKind::Antenna;
    if (antennas && !Within(source.Length, LengthRange)) return ESourceFault::Length;
    if (source.Kind == ESourceKind::Antenna) return std::nullopt;
    if (!Within(source.Elements, ElementsRange)) return ESourceFault::Elements;
    if (!Within(source.Spacing, SpacingRange)) return ESourceFault::Spacing;
    if (!Within(source.PhaseDegrees, PhaseRange)) return ESourceFault::Phase;
    // Reached only with both values in range: length 0.5 with spacing 0.5 passes, while spacing
    // 0.4 gives Overlap.
    if (antennas && source.Spacing < source.Length) return ESourceFault::Overlap;
    return std::nullopt;
}
