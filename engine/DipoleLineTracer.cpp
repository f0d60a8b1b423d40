/*
 * Hands a slot's four banks to the table tracer.
 */
#include "engine/DipoleLineTracer.h"

#include "engine/Tracer.h"

void TDipoleLineTracer::TraceSlot(TLineBanks& lines, TExactLines& exact, int slot, float omega,
                                  float t, float k, float constant) const {
    // Readers take both kinds, so stale exact lines would show.
    exact[slot].clear();
    TraceFieldLine(FView, lines[0][slot], lines[1][slot], lines[2][slot], lines[3][slot], omega, t,
                   k, constant);
}
