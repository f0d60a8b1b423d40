// Drawing one frame, and the whole frame (trace + draw), on the 400 x 400 picture: ours against
// the straightforward version, which hands every point of every list to Polyline and traces one
// constant after another with the inner loop as first written, rounding plainly; and ours with
// every overlay and a probe, or with the magnetic field, the energy flow and the probe's chart,
// against ours in the classic picture; and the default frame of the half-wave antenna, of eight of
// them and of the dipole traced exactly.

#include <benchmark/benchmark.h>

#include "animation/FrameDrawing.h"
#include "animation/FrameTracer.h"
#include "bench/ReferenceBenchmarks.h"
#include "frames/LineTracers.h"
#include "qt/Canvas.h"
#include "yardstick/Unoptimised.h"

namespace {

// The window's frame drawing on a 400 x 400 picture: thinning and drawing, as one frame needs.
struct TDrawing {
    TImage Image{400, 400};
    TFrameDrawing Drawing{Image, QuadrantLines, AnimationExactLines};

    // Every overlay and a probe, for the run of `p` at the defaults' sixteen frames a period.
    void ShowEverything(const TFrameParameters& p) { Show(p, {true, true, true, true}); }
    void ShowFields(const TFrameParameters& p) {
        Show(p, {.Magnetic = true, .Energy = true, .Chart = true});
    }
    void Show(const TFrameParameters& p, const TOverlays& overlays) {
        Drawing.SetWave(p.Omega, p.WaveNumber, float(2 * 3.14159265358979 / (16 * p.Omega)));
        Drawing.SetPictureOptions({TPalette::Classic, overlays, {{0.2f, 0.15f}}});
    }

    void Frame(const TFrameParameters& p) {
        Drawing.Thin(p.Constants.Count);
        Drawing.Draw(CurrentRunGeometry(), p.Time);
    }
};

void BM_Draw(benchmark::State& state, TReferenceFrame frame) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    TFrameTracer(QuadrantLines, AnimationExactLines, MakeLineTracer({}, CurrentRunGeometry(), 0, 0)).TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants);
    TDrawing drawing;
    for (auto _ : state) drawing.Frame(p);
}

// Draws the frame, already traced, with what `show` shows.
void DrawWith(benchmark::State& state, TReferenceFrame frame,
              void (TDrawing::*show)(const TFrameParameters&)) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    TFrameTracer(QuadrantLines, AnimationExactLines, MakeLineTracer({}, CurrentRunGeometry(), 0, 0)).TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants);
    TDrawing drawing;
    (drawing.*show)(p);
    for (auto _ : state) drawing.Frame(p);
}

void BM_DrawEverything(benchmark::State& state, TReferenceFrame frame) {
    DrawWith(state, frame, &TDrawing::ShowEverything);
}

void BM_DrawFields(benchmark::State& state, TReferenceFrame frame) {
    DrawWith(state, frame, &TDrawing::ShowFields);
}

void BM_DrawStraightforward(benchmark::State& state, TReferenceFrame frame) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    unoptimised::TraceFrame<TRounding::Plain>(p.Omega, p.Time, p.WaveNumber, p.Constants);
    TImage image(400, 400);
    for (auto _ : state) unoptimised::DrawFrame(image, p.Constants);
}

// Traces, thins and draws the frame, as the window does, classic or with what `show` shows.
void TraceAndDraw(benchmark::State& state, TReferenceFrame frame,
                  void (TDrawing::*show)(const TFrameParameters&) = nullptr) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    TDrawing drawing;
    if (show) (drawing.*show)(p);
    TFrameTracer tracer(QuadrantLines, AnimationExactLines, MakeLineTracer({}, CurrentRunGeometry(), 0, 0));
    // As the animation thread does: each slot thinned on the thread that traced it.
    const std::function<void(int)> thinSlot = [&](int slot) { drawing.Drawing.ThinSlot(slot); };
    for (auto _ : state) {
        tracer.TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants, {}, thinSlot);
        drawing.Drawing.KeepThinnedSlots(p.Constants.Count);
        drawing.Drawing.Draw(CurrentRunGeometry(), p.Time);
    }
}

void BM_Frame(benchmark::State& state, TReferenceFrame frame) {
    TraceAndDraw(state, frame);
}

void BM_FrameEverything(benchmark::State& state, TReferenceFrame frame) {
    TraceAndDraw(state, frame, &TDrawing::ShowEverything);
}

void BM_FrameFields(benchmark::State& state, TReferenceFrame frame) {
    TraceAndDraw(state, frame, &TDrawing::ShowFields);
}

void BM_FrameStraightforward(benchmark::State& state, TReferenceFrame frame) {
    const TFrameParameters p = SetUpReferenceFrame(frame);
    TImage image(400, 400);
    for (auto _ : state) {
        unoptimised::TraceFrame<TRounding::Plain>(p.Omega, p.Time, p.WaveNumber, p.Constants);
        unoptimised::DrawFrame(image, p.Constants);
    }
}

// The default frame of another source, or of the dipole traced exactly, traced, thinned and
// drawn as the window does.
void BM_SourceFrame(benchmark::State& state, TSource source, bool exact) {
    const TFrameParameters p = SetUpReferenceFrame(TReferenceFrame::Defaults);
    TDrawing drawing;
    drawing.Drawing.SetWave(p.Omega, p.WaveNumber, 0);
    drawing.Drawing.SetSource(source);
    TFrameTracer tracer(QuadrantLines, AnimationExactLines,
                        MakeLineTracer({source, exact, p.WaveNumber}, CurrentRunGeometry(), 400, 400));
    const std::function<void(int)> thinSlot = [&](int slot) { drawing.Drawing.ThinSlot(slot); };
    for (auto _ : state) {
        tracer.TraceFrame(p.Omega, p.Time, p.WaveNumber, p.Constants, {}, thinSlot);
        drawing.Drawing.KeepThinnedSlots(p.Constants.Count);
        drawing.Drawing.Draw(CurrentRunGeometry(), p.Time);
    }
}

BENCHMARK_CAPTURE(BM_SourceFrame, antenna, TSource{ESourceKind::Antenna, 0.5}, false)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SourceFrame, antenna_array,
                  TSource{ESourceKind::Array, 0.5, 8, 0.5, 0, EElementKind::Antenna}, false)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SourceFrame, exact_dipole, TSource{}, true)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

VORTELIN_REFERENCE_BENCHMARKS(BM_Draw);
VORTELIN_REFERENCE_BENCHMARKS(BM_DrawEverything);
VORTELIN_REFERENCE_BENCHMARKS(BM_DrawFields);
VORTELIN_REFERENCE_BENCHMARKS(BM_DrawStraightforward);
VORTELIN_REFERENCE_BENCHMARKS(BM_Frame);
VORTELIN_REFERENCE_BENCHMARKS(BM_FrameEverything);
VORTELIN_REFERENCE_BENCHMARKS(BM_FrameFields);
VORTELIN_REFERENCE_BENCHMARKS(BM_FrameStraightforward);

}  // namespace
