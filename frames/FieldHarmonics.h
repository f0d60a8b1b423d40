#pragma once
// A source's fields at one point as functions of the phase ωt. Every source the program draws
// oscillates at one frequency, so each component is a·cos ωt + b·sin ωt: two samples, at ωt = 0
// and ωt = π/2, give the field at every phase, its amplitude, the period's average of a
// product and the phase between two components, without sampling a period.

#include <optional>

#include "frames/DipoleField.h"
#include "sources/SourceDescription.h"
#include "sources/SourceLayout.h"

struct TFieldHarmonics {
    double X = 0, Y = 0;   // where, in the picture's units
    TFieldSample Cos, Sin;  // the fields' a and b
};

// The Hertzian dipole's fields at (x, y) for wave number k.
TFieldHarmonics DipoleHarmonicsAt(double x, double y, double waveNumber);

// One run's source for the probe and the overlays that read its fields at many points: the
// Hertzian dipole's closed form, or the flux function of any other source, laid out once for the
// wave number. NaN everywhere on a wire or at an element.
class TSourceHarmonics {
  public:
    TSourceHarmonics(const TSource& source, double waveNumber);
    TFieldHarmonics At(double x, double y) const;
    TFieldSample SampleAt(double x, double y, double phase) const;  // at one phase ωt

  private:
    double WaveNumber;
    std::optional<TSourceLayout> Layout;  // empty for the Hertzian dipole
};

// The fields at phase ωt, or at the phase whose cosine and sine are given (for many points at
// one phase).
TFieldSample FieldAtPhase(const TFieldHarmonics& field, double phase);
TFieldSample FieldAtPhase(const TFieldHarmonics& field, double cosine, double sine);

// The amplitude of c·B_φ, and of E (the largest |E| over a period is at most this).
double MagneticAmplitude(const TFieldHarmonics& field);
double ElectricAmplitude(const TFieldHarmonics& field);

// The Poynting vector averaged over one period.
TFlow AveragePoynting(const TFieldHarmonics& field);

// E along the θ̂ of spherical coordinates, which points away from the upward axis on both halves
// of the picture (TFieldSample's Etheta takes θ negative on the left half): its a and b.
struct TCoefficients {
    double A = 0, B = 0;
};
TCoefficients PolarElectric(const TFieldHarmonics& field);

// How far that E_θ lags behind c·B_φ, in degrees in (−180, 180]; NaN where either has no
// amplitude or is not finite.
double ElectricLagDegrees(const TFieldHarmonics& field);
