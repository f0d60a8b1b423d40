#pragma once
// Where the magnetic marks and the energy arrows stand, and how large each is drawn: a regular
// lattice over the picture, and sizes on a logarithmic scale over two decades, so that the
// fields' steep fall with the distance still reads as a difference of size.

#include <vector>

#include "engine/RunGeometry.h"
#include "frames/FieldHarmonics.h"

// The lattice's spacing in device pixels: `atClassicSide` on a 400-pixel picture, scaled with
// the picture's shorter side, at least 8.
int LatticeSpacing(int width, int height, int atClassicSide);

// A lattice point: its pixel, and the source's fields there.
struct TLatticePoint {
    int X = 0, Y = 0;
    TFieldHarmonics Field;
};

// The points `spacing` pixels apart, half a spacing off the dipole's axes on either side (so
// the lattice is as symmetric as the field and no point lies on the axis or at the dipole), each
// at least half a spacing inside the picture; row by row from the top. What the largest marks
// and the longest arrows stand for: the 90th percentile over the points of the amplitude of
// c·B, and of |E|·|c·B| (which |E × B| never exceeds), so that a few points next to the dipole
// do not shrink all the others; 0 where no point has a finite, positive one.
struct TFieldLattice {
    std::vector<TLatticePoint> Points;
    double MagneticReference = 0, FlowReference = 0;
};

// The lattice of a view and a source. Nothing in it changes from frame to frame: each thread
// keeps the last two it was asked for (the marks' and the arrows'), valid until its next call.
const TFieldLattice& FieldLattice(const TRunGeometry& view, int width, int height, int spacing,
                                  float waveNumber, const TSource& source);

// Where `value` lies on the two decades below `reference`: 1 at or above it, 0 at a hundredth
// of it, negative (not drawn) below that or where either is not a finite positive number.
double TwoDecadeScale(double value, double reference);
