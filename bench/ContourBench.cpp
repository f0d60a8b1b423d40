// The contour tracer on the default frame's view, wave number, phase and levels: every level of
// one frame traced, for the Hertzian dipole (to set beside BM_Frame/defaults, the table tracer's
// whole frame), a half-wave antenna and eight half-wave antennas half a wavelength apart; and the
// grid each run builds once, apart from the frames.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <numbers>

#include "sources/ContourTracer.h"
#include "yardstick/ReferenceFrames.h"

namespace {

enum class TContourSource { Dipole, Antenna, AntennaArray };

TSource SourceOf(TContourSource which) {
    switch (which) {
        case TContourSource::Dipole:
            break;
        case TContourSource::Antenna:
            return {.Kind = ESourceKind::Antenna, .Length = 0.5};
        case TContourSource::AntennaArray:
            return {.Kind = ESourceKind::Array, .Length = 0.5, .Elements = 8, .Spacing = 0.5,
                    .Element = EElementKind::Antenna};
    }
    return {};
}

// The default frame's view: the run geometry SetUpReferenceFrame sets.
TContourView DefaultView() {
    const TRunGeometry geometry = CurrentRunGeometry();
    return {static_cast<double>(geometry.CenterX), static_cast<double>(geometry.CenterY), geometry.PixelsPerUnit,
            400, 400};
}

void BM_ContourGrid(benchmark::State& state, TContourSource which) {
    const TFrameParameters p = SetUpReferenceFrame(TReferenceFrame::Defaults);
    const TSourceLayout layout = LayoutOf(SourceOf(which), p.WaveNumber);
    for (auto _ : state) benchmark::DoNotOptimize(TContourGrid(layout, DefaultView()));
}

void BM_TraceContour(benchmark::State& state, TContourSource which) {
    const TFrameParameters p = SetUpReferenceFrame(TReferenceFrame::Defaults);
    const TContourGrid grid(LayoutOf(SourceOf(which), p.WaveNumber), DefaultView());
    const double phase = static_cast<double>(p.Omega) * static_cast<double>(p.Time);
    // One tracer for the run, as the run's frames share it. It keeps Q at the nodes for the last
    // phase, so frames alternate between the phase and the same one a period on, a new one each.
    TContourTracer tracer(grid);
    const double phases[2] = {phase, phase + 2 * std::numbers::pi};
    std::size_t points = 0;
    std::size_t frame = 0;
    for (auto _ : state) {
        points = 0;
        const double framePhase = phases[frame++ % 2];
        for (int slot = 0; slot < p.Constants.Count; ++slot) {
            for (const TExactLine& line : tracer.Trace(framePhase, p.Constants.Values[slot]))
                points += line.Points.size();
        }
    }
    state.counters["points"] = static_cast<double>(points);
}

#define VORTELIN_CONTOUR_BENCHMARKS(name)                                                                   \
    BENCHMARK_CAPTURE(name, dipole, TContourSource::Dipole)->Unit(benchmark::kMillisecond)->UseRealTime();   \
    BENCHMARK_CAPTURE(name, antenna, TContourSource::Antenna)->Unit(benchmark::kMillisecond)->UseRealTime(); \
    BENCHMARK_CAPTURE(name, antenna_array, TContourSource::AntennaArray)                                    \
        ->Unit(benchmark::kMillisecond)                                                                     \
        ->UseRealTime()

VORTELIN_CONTOUR_BENCHMARKS(BM_ContourGrid);
VORTELIN_CONTOUR_BENCHMARKS(BM_TraceContour);

}  // namespace
