#pragma once
// The tracer of a run's source, made for one view: the one place that picks it, so that a new
// source's tracer is a line here and nothing else changes in the programs that trace.

#include <memory>

#include "engine/LineTracer.h"
#include "engine/RunGeometry.h"

// Today every run draws the Hertzian dipole, with its table tracer.
std::unique_ptr<TLineTracer> MakeLineTracer(const TRunGeometry& view);
