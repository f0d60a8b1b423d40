#pragma once
// Registers a benchmark function for the two reference frames that every measurement compares:
// the defaults and the frame whose ten lists all fill.

#include <benchmark/benchmark.h>

#include "yardstick/ReferenceFrames.h"

#define VORTELIN_REFERENCE_BENCHMARKS(name)                         \
    BENCHMARK_CAPTURE(name, defaults, TReferenceFrame::Defaults)    \
        ->Unit(benchmark::kMillisecond)                             \
        ->UseRealTime();                                            \
    BENCHMARK_CAPTURE(name, full_lists, TReferenceFrame::FullLists) \
        ->Unit(benchmark::kMillisecond)                             \
        ->UseRealTime()
