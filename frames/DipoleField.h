#pragma once
// The fields of the Hertzian dipole at one point and phase, from its flux function
// Q = sin²θ · m, m = sin(ωt − kr)/r + k·cos(ωt − kr): E_r = 2 cos θ · m / r²,
// E_θ = −sin θ · (∂m/∂r) / r and c·B_φ = (k/ρ)·∂Q/∂(ωt) = k·sin θ·(cos(ωt − kr)/r² − k·sin(ωt − kr)/r),
// θ from the upward vertical, in units of p₀/(4πε₀). Double precision throughout.

// The field at a point of the picture's plane: x to the right of the dipole, y up. Ex to the
// right and Ey up; CB is c·B_φ, along φ̂, which points into the picture on its right half and
// out of it on its left. NaN everywhere at the dipole itself.
struct TFieldSample {
    double Er = 0, Etheta = 0, Ex = 0, Ey = 0, CB = 0;
};

TFieldSample DipoleFieldAt(double x, double y, double phase, double waveNumber);

// The component of c·B toward the viewer: −c·B_φ right of the axis, +c·B_φ left of it.
double MagneticOutOfPicture(const TFieldSample& field, double x);

// The Poynting vector E × B in the picture's plane, up to 1/μ₀ (Sx to the right, Sy up).
struct TFlow {
    double X = 0, Y = 0;
};
TFlow PoyntingOf(const TFieldSample& field, double x);
