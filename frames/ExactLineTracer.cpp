#include "frames/ExactLineTracer.h"

#include "sources/ContourTracer.h"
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
    for (int bank = 0; bank < BankCount; ++bank) lines[bank][slot].Clear();
    const double phase = static_cast<double>(omega) * static_cast<double>(t);
    const std::vector<TContourLine> contours = TraceContour(FGrid, phase, constant);
    TExactSlot& out = exact[slot];
    out.resize(contours.size());
    for (std::size_t i = 0; i < contours.size(); ++i) {
        out[i].Closed = contours[i].Closed;
        out[i].Points.resize(contours[i].Points.size());
        for (std::size_t p = 0; p < contours[i].Points.size(); ++p)
            out[i].Points[p] = {contours[i].Points[p].X, contours[i].Points[p].Y};
    }
}
