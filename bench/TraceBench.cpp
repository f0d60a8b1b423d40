// Tracing one frame: ours (all cores, optimised inner loop) against the straightforward version
// (one constant after another, the inner loop as first written with plain rounding).

#include <benchmark/benchmark.h>

#include "animation/FrameTracer.h"
#include "bench/ReferenceBenchmarks.h"
#include "frames/LineTracers.h"
#include "yardstick/Unoptimised.h"

namespace {

int TotalPoints(const TConstantList& constants) {
    int total = 0;
    for (int slot = 0; slot < constants.Count; ++slot) total += QuadrantLines[0][slot].Count;
    return total;
}

void BM_Trace(benchmark::State& state, TReferenceFrame frame) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    TFrameTracer tracer(QuadrantLines, AnimationExactLines, MakeLineTracer({}, CurrentRunGeometry(), 0, 0));
    for (auto _ : state) {
        tracer.TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants);
        benchmark::ClobberMemory();
    }
    state.counters["points"] = TotalPoints(p.Constants);
}

void BM_TraceStraightforward(benchmark::State& state, TReferenceFrame frame) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    for (auto _ : state) {
        unoptimised::TraceFrame<TRounding::Plain>(p.Omega, p.Time, p.WaveNumber, p.Constants);
        benchmark::ClobberMemory();
    }
    state.counters["points"] = TotalPoints(p.Constants);
}

VORTELIN_REFERENCE_BENCHMARKS(BM_Trace);
VORTELIN_REFERENCE_BENCHMARKS(BM_TraceStraightforward);

}  // namespace
