#pragma once
// The flux function Q(ρ, z, t) of a source, whose contours Q = C are its electric field lines,
// evaluated straight from its closed form at one phase ωt (ρ ≥ 0 the distance from the axis, z
// up, in the picture's units; the field in p₀/(4πε₀) of the equivalent short dipole):
// - a Hertzian element at distance r: sin²θ·(sin ψ/r + k·cos ψ), ψ = ωt + its feed − kr;
// - an antenna element: k·[cos(ωt' − kR₁) + cos(ωt' − kR₂) − 2·cos kh·cos(ωt' − kr₀)]/F, with
//   R₁, R₂ the distances to its ends, r₀ to its centre and ωt' = ωt + its feed;
// and the source's Q the layout's weight (1/N) times the sum over its elements.
// At a Hertzian element's own position, where Q has no limit, that element adds 0; on the axis
// beyond an antenna's wire, where its waves cancel, it adds exactly 0.

#include "sources/SourceLayout.h"

double FluxAt(const TSourceLayout& layout, double rho, double z, double phase);
