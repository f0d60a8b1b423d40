#pragma once
// What radiates: the Hertzian dipole, a centre-fed antenna, or an array of equal elements along
// the vertical axis, described in wavelengths and degrees so that it holds for every wave number.
// The person's choice writes it; everything drawn from it only reads it.

#include <optional>

enum class ESourceKind { Dipole, Antenna, Array };
enum class EElementKind { Dipole, Antenna };

struct TSource {
    ESourceKind Kind = ESourceKind::Dipole;
    double Length = 0.5;        // L/λ of the antenna, and of an array's antenna elements
    int Elements = 2;           // N, of an array
    double Spacing = 0.5;       // d/λ between an array's neighbouring elements
    double PhaseDegrees = 0;    // φ, how far each element leads the one below it
    EElementKind Element = EElementKind::Dipole;  // an array's elements
    bool operator==(const TSource&) const = default;
};

// The accepted values of each setting, both ends included.
struct TSourceRange {
    double Low, High;
};
inline constexpr TSourceRange LengthRange{0.05, 3};
inline constexpr TSourceRange ElementsRange{2, 8};
inline constexpr TSourceRange SpacingRange{0.05, 2};
inline constexpr TSourceRange PhaseRange{-180, 180};

// The first setting that fails its check. Overlap: an array's antennas would overlap (they may
// touch, so the spacing must be at least their length).
enum class ESourceFault { Length, Elements, Spacing, Phase, Overlap };

// Only the settings the source's kind uses are checked; NaN fails every range.
std::optional<ESourceFault> SourceFault(const TSource& source);
