/*
 * Chooses between the table-based dipole tracer and the exact one; only the exact one is given the
 * source, the wave number and the picture's size.
 */
#include "frames/LineTracers.h"

#include "engine/DipoleLineTracer.h"
#include "frames/ExactLineTracer.h"

std::unique_ptr<TLineTracer> MakeLineTracer(const TTracerChoice& choice, const TRunGeometry& view,
                                            int width, int height) {
    if (choice.Source.Kind == ESourceKind::Dipole && !choice.ExactLines)
        return std::make_unique<TDipoleLineTracer>(view);
    return std::make_unique<TExactLineTracer>(choice.Source, choice.WaveNumber, view, width,
                                              height);
}
