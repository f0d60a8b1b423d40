#pragma once
// The fields of any source at one point of the picture's plane and phase, in the same form as
// the Hertzian dipole's (frames/DipoleField.h), from the source's flux function: what the probe
// reports beside the lines the exact tracer draws. NaN everywhere on a wire or at a Hertzian
// element, where the field has no finite value.

#include "frames/DipoleField.h"
#include "sources/SourceLayout.h"

TFieldSample SourceFieldAt(const TSourceLayout& layout, double x, double y, double phase);
