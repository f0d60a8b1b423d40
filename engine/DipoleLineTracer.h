#pragma once
// The Hertzian dipole's tracer behind the tracers' interface: TraceFieldLine with its lookup
// tables, in the view it was made for.

#include "engine/LineTracer.h"
#include "engine/RunGeometry.h"

class TDipoleLineTracer final : public TLineTracer {
  public:
    explicit TDipoleLineTracer(const TRunGeometry& view) : FView(view) {}

    void TraceSlot(TLineBanks& lines, TExactLines& exact, int slot, float omega, float t, float k,
                   float constant) const override;

  private:
    const TRunGeometry FView;
};
