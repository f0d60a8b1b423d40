#pragma once
// Any source's tracer behind the tracers' interface: the exact contours of its flux function, on
// a grid of its harmonic parts sampled once for the view and wave number it was made for.
// Tracing only reads the grid, each slot with a contour tracer of its own while it is traced, so
// distinct slots are traced on several threads at once.

#include <memory>
#include <mutex>
#include <vector>

#include "engine/LineTracer.h"
#include "engine/RunGeometry.h"
#include "sources/ContourGrid.h"
#include "sources/ContourTracer.h"
#include "sources/SourceDescription.h"

class TExactLineTracer final : public TLineTracer {
  public:
    // For a valid source (SourceFault empty), the run's wave number and its width x height view.
    TExactLineTracer(const TSource& source, float waveNumber, const TRunGeometry& view, int width,
                     int height);

    // Ignores `k`: the grid holds the wave number it was made for.
    void TraceSlot(TLineBanks& lines, TExactLines& exact, int slot, float omega, float t, float k,
                   float constant) const override;

  private:
    const TContourGrid FGrid;
    // The contour tracers not tracing just now, which this tracer owns: a slot takes one and puts
    // it back, so that each keeps Q at the nodes from slot to slot of a frame, and there are as
    // many as threads ever traced at once. Only TraceSlot takes and puts, under the mutex.
    mutable std::mutex FIdleMutex;
    mutable std::vector<std::unique_ptr<TContourTracer>> FIdle;
};
