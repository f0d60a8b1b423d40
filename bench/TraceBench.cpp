// Tracing one frame: ours (all cores, optimised inner loop) against the first version
// (one constant after another, the inner loop as first written).

#include <benchmark/benchmark.h>

#include "animation/FrameTracer.h"
#include "bench/ReferenceBenchmarks.h"
#include "bench/baseline/Baseline.h"

namespace {

int TotalPoints(const TConstantList& constants) {
    int total = 0;
    for (int slot = 0; slot < constants.Count; ++slot) total += QuadrantLines[0][slot].Count;
    return total;
}

void BM_Trace(benchmark::State& state, TReferenceFrame frame) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    TFrameTracer tracer;
    for (auto _ : state) {
        tracer.TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants);
        benchmark::ClobberMemory();
    }
    state.counters["points"] = TotalPoints(p.Constants);
}

void BM_TraceBaseline(benchmark::State& state, TReferenceFrame frame) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    for (auto _ : state) {
        baseline::TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants);
        benchmark::ClobberMemory();
    }
    state.counters["points"] = TotalPoints(p.Constants);
}

VORTELIN_REFERENCE_BENCHMARKS(BM_Trace);
VORTELIN_REFERENCE_BENCHMARKS(BM_TraceBaseline);

}  // namespace
