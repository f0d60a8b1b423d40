#pragma once
// A source in the picture's units for one wave number k: where its elements sit on the axis, how
// each is fed, and the factors of the flux function that follow from the description (the
// antenna's half-length h and its normalisation F). Made once per run from the description and
// only read afterwards.

#include <vector>

#include "sources/SourceDescription.h"

// One element: its centre's height and how far its feed leads, in radians of ωt.
struct TRadiator {
    double Z = 0;
    double Phase = 0;
};

struct TSourceLayout {
    double WaveNumber = 1;
    EElementKind Element = EElementKind::Dipole;
    double HalfLength = 0;     // h of an antenna element, 0 for a Hertzian one
    double Normalisation = 1;  // F of an antenna element, 1 for a Hertzian one
    double Weight = 1;         // 1/N: each element's share of the flux function
    std::vector<TRadiator> Radiators;
};

// The layout of a valid description (SourceFault empty) for wave number k > 0.
TSourceLayout LayoutOf(const TSource& source, double waveNumber);

// The layout of one antenna of half-length h, for any h > 0 (the description's range does not
// apply: the limit h → 0 is checked with it).
TSourceLayout AntennaLayout(double halfLength, double waveNumber);

// F = max over θ of 2·|cos(kh·cos θ) − cos kh|, in closed form: with u = cos θ the extremes lie
// at u = 0 and where kh·u is a multiple of π, so F = 2·max(1 − cos kh, 1 + cos kh if kh ≥ π).
// Written with half-angle squares, which keep F's relative precision as kh → 0 (F → k²h²), and
// SineCosine's, the same on every processor.
double AntennaNormalisation(double kh);

// Whether (ρ, z) is a Hertzian element's own position or on an antenna's wire (ρ = 0 within h of
// an element's centre, its ends included): the points where the field has no finite value.
bool OnSource(const TSourceLayout& layout, double rho, double z);
