/*
 * Traces a source's contours for one slot at a time, drawing on a pool of contour tracers that
 * starts empty and grows when a slot finds none idle. The result goes to the exact lines alone.
 */
#include "frames/ExactLineTracer.h"

#include <utility>

#include "platform/VectorState.h"
#include "sources/SourceLayout.h"

namespace {

TContourView ContourViewOf(const TRunGeometry& view, int width, int height) {
    return {static_cast<double>(view.CenterX), static_cast<double>(view.CenterY),
            static_cast<double>(view.PixelsPerUnit), width, height};
}

}  // namespace

TExactLineTracer::TExactLineTracer(const TSource& source, float waveNumber,
                                   const TRunGeometry& view, int width, int height)
    : FGrid(LayoutOf(source, waveNumber), ContourViewOf(view, width, height)) {}

void TExactLineTracer::TraceSlot(TLineBanks& lines, TExactLines& exact, int slot, float omega,
                                 float t, float /*k*/, float constant) const {
    // The thread may come from drawing with AVX code, which would slow every step of the tracing.
    CleanUpperVectorState();
    // Empties the slot in each bank, so no lines of an earlier trace remain beside the exact ones.
    for (int bank = 0; bank < BankCount; ++bank) lines[bank][slot].Clear();
    std::unique_ptr<TContourTracer> tracer;
    {
        // The lock covers only the taking; held through Trace, it would make the threads trace one
        // after another.
        const std::lock_guard lock(FIdleMutex);
        if (!FIdle.empty()) {
            tracer = std::move(FIdle.back());
            FIdle.pop_back();
        }
    }
    if (!tracer) tracer = std::make_unique<TContourTracer>(FGrid);
    tracer->Trace(static_cast<double>(omega) * static_cast<double>(t), constant, exact[slot]);
    const std::lock_guard lock(FIdleMutex);
    FIdle.push_back(std::move(tracer));
}
