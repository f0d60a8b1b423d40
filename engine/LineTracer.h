#pragma once
// Where a frame's lines come from: a source's tracer, behind one small interface, so that the
// frame producer, the window's animation and the web core trace any source alike. A tracer is
// made for one view (frames/LineTracers.h picks it for the run's source) and traces one level's
// lines at one time into one slot's four banks; distinct slots may be traced on several threads
// at once. Whoever traces owns the tracer.

#include "engine/PointLists.h"

class TLineTracer {
  public:
    virtual ~TLineTracer() = default;

    // The lines of level `constant` at time `t` into slot `slot` of `lines`, bank 0 to 3.
    virtual void TraceSlot(TLineBanks& lines, int slot, float omega, float t, float k,
                           float constant) const = 0;
};
