/*
 * Traces the constants one by one into the shared QuadrantLines banks and paints a picture from
 * those banks. DrawFrame does no tracing itself, so TraceFrame has to fill the banks first, with
 * the same constants.
 */
#include <QColor>

#include "qt/Canvas.h"
#include "qt/PolarGridPainter.h"
#include "yardstick/Unoptimised.h"

namespace unoptimised {

template <TRounding Rounding>
void TraceFrame(float omega, float t, float k, const TConstantList& constants) {
    for (int slot = 0; slot < constants.Count; ++slot) {
        // A constant's index is its slot in all four banks, where DrawFrame finds its lines again.
        TraceFieldLine<Rounding>(QuadrantLines[0][slot], QuadrantLines[1][slot],
                                 QuadrantLines[2][slot], QuadrantLines[3][slot], omega, t, k,
                                 constants.Values[slot]);
    }
}

// The template's body is visible only here, so other files link to these two instantiations.
template void TraceFrame<TRounding::AsFirstWritten>(float, float, float, const TConstantList&);
template void TraceFrame<TRounding::Plain>(float, float, float, const TConstantList&);

void DrawLineSet(TImage& image, const TPointList& bank0, const TPointList& bank1,
                 const TPointList& bank2, const TPointList& bank3) {
    TCanvas& canvas = image.Canvas();
    for (const TPointList* list : {&bank0, &bank1, &bank2, &bank3}) {
        // Lists of one or two points draw nothing, and an empty one never passes -1 on.
        if (list->Count >= 3) canvas.Polyline(list->Points, list->Count - 1);
    }
}

void DrawFrame(TImage& image, const TConstantList& constants) {
    TCanvas& canvas = image.Canvas();
    canvas.SetBrushColor(QColor(0, 0, 0));
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(0, 0, image.Width(), image.Height());
    canvas.SetPenColor(QColor(255, 0, 0));
    canvas.SetPenStyle(TPenStyle::Solid);
    for (int slot = 0; slot < constants.Count; ++slot) {
        DrawLineSet(image, QuadrantLines[0][slot], QuadrantLines[1][slot], QuadrantLines[2][slot],
                    QuadrantLines[3][slot]);
    }
    DrawPolarGrid(image, CurrentRunGeometry(), RMax, GridStep, 30, AnimTime);
}

}  // namespace unoptimised
