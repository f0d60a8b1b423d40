// Drawing one frame, and the whole frame (trace + draw), on the 400 x 400 picture: ours against
// the first version, which hands every point of every list to Polyline and traces one constant
// after another with the inner loop as first written.

#include <benchmark/benchmark.h>

#include "animation/FrameTracer.h"
#include "animation/GraphThd.h"
#include "bench/ReferenceBenchmarks.h"
#include "bench/baseline/Baseline.h"
#include "platform/qt/Canvas.h"

namespace {

// A thread object that is never started: its DrawFrame is the window's frame drawing.
struct TDrawing {
    explicit TDrawing(const TFrameParameters& p)
        : Image(400, 400),
          Thread(Image, p.Omega, 1e-8f, p.WaveNumber, RMax, GridStep, p.Constants) {}
    TImage Image;
    TGraphThread Thread;
};

void BM_Draw(benchmark::State& state, TReferenceFrame frame) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    TFrameTracer().TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants);
    TDrawing drawing(p);
    for (auto _ : state) drawing.Thread.DrawFrame();
}

void BM_DrawBaseline(benchmark::State& state, TReferenceFrame frame) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    baseline::TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants);
    TImage image(400, 400);
    for (auto _ : state) baseline::DrawFrame(image, p.Constants);
}

void BM_Frame(benchmark::State& state, TReferenceFrame frame) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    TDrawing drawing(p);
    TFrameTracer tracer;
    for (auto _ : state) {
        tracer.TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants);
        drawing.Thread.DrawFrame();
    }
}

void BM_FrameBaseline(benchmark::State& state, TReferenceFrame frame) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    TImage image(400, 400);
    for (auto _ : state) {
        baseline::TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants);
        baseline::DrawFrame(image, p.Constants);
    }
}

VORTELIN_REFERENCE_BENCHMARKS(BM_Draw);
VORTELIN_REFERENCE_BENCHMARKS(BM_DrawBaseline);
VORTELIN_REFERENCE_BENCHMARKS(BM_Frame);
VORTELIN_REFERENCE_BENCHMARKS(BM_FrameBaseline);

}  // namespace
