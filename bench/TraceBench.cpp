// Tracing one animation frame: every constant of the run, in slot order.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/EngineState.h"
#include "engine/Tables.h"
#include "engine/Tracer.h"
#include "platform/FloatMath.h"

namespace {

constexpr float DefaultOmega = 5654866777.0f;
constexpr float DefaultK = 18.84955592f;
constexpr long double DefaultDt = 6.9444e-11L;

// The view the animation thread sets up for a run with this RMax.
void SetUpRun(float rMax) {
    BuildTables();
    RMax = rMax;
    RadialStep = StoreSingle((5e-6L * RMax) * 50);
    SetViewGeometry(400, 400);
}

void TraceFrame(const std::vector<float>& constants, float omega, float t, float k) {
    for (int slot = 0; slot < static_cast<int>(constants.size()); ++slot) {
        TraceFieldLine(QuadrantLines[0][slot], QuadrantLines[1][slot], QuadrantLines[2][slot],
                       QuadrantLines[3][slot], omega, t, k, constants[slot]);
    }
}

// Points per frame and the fullest list, so that a run shows what it measured.
void ReportCounts(benchmark::State& state, int slots) {
    int total = 0;
    int fullest = 0;
    for (int slot = 0; slot < slots; ++slot) {
        total += QuadrantLines[0][slot].Count;
        fullest = std::max(fullest, QuadrantLines[0][slot].Count);
    }
    state.counters["points"] = total;
    state.counters["fullest"] = fullest;
}

// The default parameters at the frame given as the argument (t = frame * Dt).
void BM_TraceDefaultFrame(benchmark::State& state) {
    SetUpRun(0.5f);
    const std::vector<float> constants = {-10, -8, -3, -1, 1, 3, 8, 10};
    const float t = StoreSingle(DefaultDt * state.range(0));
    for (auto _ : state) {
        TraceFrame(constants, DefaultOmega, t, DefaultK);
        benchmark::ClobberMemory();
    }
    ReportCounts(state, static_cast<int>(constants.size()));
}
BENCHMARK(BM_TraceDefaultFrame)->Arg(1)->Arg(512)->Arg(519)->Unit(benchmark::kMicrosecond);

// Worst case: at a low frequency, a quarter period in, every line reaches the equatorial plane
// inside RMax, where its step shrinks until r stops moving, so all ten lists fill to capacity.
void BM_TraceFullListsFrame(benchmark::State& state) {
    SetUpRun(0.5f);
    const float omega = 1e6f;
    const std::vector<float> constants = {1.8f, 2, 2.2f, 2.4f, 2.6f, 2.8f, 3, 3.2f, 3.4f, 3.6f};
    for (auto _ : state) {
        TraceFrame(constants, omega, 1.5707963e-6f, omega / 3e8f);
        benchmark::ClobberMemory();
    }
    ReportCounts(state, ConstantCapacity);
    for (int slot = 0; slot < ConstantCapacity; ++slot) {
        if (QuadrantLines[0][slot].Count != PointListCapacity) {
            state.SkipWithError("a list did not fill");
        }
    }
}
BENCHMARK(BM_TraceFullListsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
