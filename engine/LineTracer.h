#pragma once
// Where a frame's lines come from: a source's tracer, behind one small interface, so that the
// frame producer, the window's animation and the web core trace any source alike. A tracer is
// made for one view (frames/LineTracers.h picks it for the run's source) and traces one level's
// lines at one time into one slot: the table tracer into its four banks of point lists, an exact
// tracer into its exact lines, each emptying the slot's other kind, so that a reader takes every
// line of both and needs not know which tracer ran. Distinct slots may be traced on several
// threads at once. Whoever traces owns the tracer.

#include "engine/ExactLines.h"
#include "engine/PointLists.h"

class TLineTracer {
  public:
    virtual ~TLineTracer() = default;

    // The lines of level `constant` at time `t` into slot `slot` of `lines` (bank 0 to 3) or of
    // `exact`.
    virtual void TraceSlot(TLineBanks& lines, TExactLines& exact, int slot, float omega, float t,
                           float k, float constant) const = 0;
};
