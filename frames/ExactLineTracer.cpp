#include "frames/ExactLineTracer.h"

#include <atomic>
#include <cstdint>
#include <memory>

#include "sources/ContourTracer.h"
#include "sources/SourceLayout.h"

namespace {

TContourView ContourViewOf(const TRunGeometry& view, int width, int height) {
    return {static_cast<double>(view.CenterX), static_cast<double>(view.CenterY),
            static_cast<double>(view.PixelsPerUnit), width, height};
}

// Each thread traces with a contour tracer of its own, which keeps Q at the nodes from one level
// to the next of a frame; it belongs to the line tracer whose serial it holds (serials are never
// reused, so a tracer made for one that is gone is never taken for another).
std::atomic<std::uint64_t> NextSerial{1};
struct TThreadContourTracer {
    std::uint64_t Serial = 0;
    std::unique_ptr<TContourTracer> Tracer;
};
thread_local TThreadContourTracer ThreadTracer;

}  // namespace

TExactLineTracer::TExactLineTracer(const TSource& source, float waveNumber,
                                   const TRunGeometry& view, int width, int height)
    : FGrid(LayoutOf(source, waveNumber), ContourViewOf(view, width, height)),
      FSerial(NextSerial.fetch_add(1, std::memory_order_relaxed)) {}

void TExactLineTracer::TraceSlot(TLineBanks& lines, TExactLines& exact, int slot, float omega,
                                 float t, float /*k*/, float constant) const {
    for (int bank = 0; bank < BankCount; ++bank) lines[bank][slot].Clear();
    if (ThreadTracer.Serial != FSerial) {
        ThreadTracer.Tracer = std::make_unique<TContourTracer>(FGrid);
        ThreadTracer.Serial = FSerial;
    }
    exact[slot] =
        ThreadTracer.Tracer->Trace(static_cast<double>(omega) * static_cast<double>(t), constant);
}
