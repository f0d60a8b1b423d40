#pragma once
// What radiates, drawn on the axis in the still layer: each antenna as a bar of its length, each
// Hertzian element of an array as a small square at its place. The Hertzian dipole alone draws
// nothing, so the classic picture keeps its pixels. Also the source's length, which sets its
// far-field distance.

#include "engine/RunGeometry.h"
#include "frames/PictureItems.h"
#include "sources/SourceDescription.h"

// The items of a valid source at wave number k in `view`; none for k = 0.
TPictureItems DescribeSourceShape(const TSource& source, float waveNumber, const TRunGeometry& view);

// D, the length the source spans along the axis, in the picture's units: an antenna's length,
// an array's from its lowest element's end to its highest's; 0 for the Hertzian dipole and for
// k = 0.
double SourceExtent(const TSource& source, float waveNumber);
