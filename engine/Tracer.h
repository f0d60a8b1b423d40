#pragma once
// Traces the electric field line of one level constant C at one time t:
//   sin^2(theta) * (sin(wt - kr)/r + k cos(wt - kr)) = C,
// sweeping r outward from a tiny start radius to RMax and appending each point, mirrored, to
// the four lists of one slot. The sweep also ends when the bank-0 list is full, or where the
// working step has become too small to move r at a radius that has no point.

#include "engine/PointLists.h"
#include "engine/RunGeometry.h"
#include "engine/Tables.h"

// With the view and radial step of `geometry`: the window's animation passes
// CurrentRunGeometry(), a run of its own its own geometry.
void TraceFieldLine(const TRunGeometry& geometry, TPointList& bank0, TPointList& bank1,
                    TPointList& bank2, TPointList& bank3, float omega, float t, float k, float c);
