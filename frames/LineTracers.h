#pragma once
// The tracer of a run's source, made for one view: the one place that picks it, so that a new
// source's tracer is a line here and nothing else changes in the programs that trace.

#include <memory>

#include "engine/LineTracer.h"
#include "engine/RunGeometry.h"
#include "sources/SourceDescription.h"

// What picks the tracer: the source (a valid description), whether the Hertzian dipole is traced
// exactly too, and the run's wave number, which an exact tracer's grid is made for.
struct TTracerChoice {
    TSource Source;
    bool ExactLines = false;
    float WaveNumber = 0;
};

// The Hertzian dipole by its tables unless exact lines are asked for; every other source exactly.
std::unique_ptr<TLineTracer> MakeLineTracer(const TTracerChoice& choice, const TRunGeometry& view,
                                            int width, int height);
