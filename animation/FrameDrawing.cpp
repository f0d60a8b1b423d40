#include "animation/FrameDrawing.h"

#include <QColor>
#include <vector>

#include "animation/GraphThd.h"
#include "animation/PolarGrid.h"
#include "platform/qt/Canvas.h"

namespace {

constexpr float GridAngleStep = 30;

// The radial step is a small fraction of a pixel, so a list holds long runs of consecutive
// points on the same pixel. They add nothing to a one-pixel polyline: each list is drawn
// without them, from a buffer allocated once (drawing runs on the window's thread only).
int CopyWithoutRepeats(const TPoint* points, int count, TPoint* out) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (kept == 0 || points[i].X != out[kept - 1].X || points[i].Y != out[kept - 1].Y) {
            out[kept++] = points[i];
        }
    }
    // A line whose points all fall on one pixel still draws that pixel.
    if (kept == 1) out[kept++] = out[0];
    return kept;
}

}  // namespace

void DrawLineSet(TImage& image, const TPointList& bank0, const TPointList& bank1,
                 const TPointList& bank2, const TPointList& bank3) {
    static std::vector<TPoint> scratch(PointListCapacity);
    TCanvas& canvas = image.Canvas();
    for (const TPointList* list : {&bank0, &bank1, &bank2, &bank3}) {
        // The last point of a list is not drawn; fewer than two drawn points make no line.
        if (list->Count < 3) continue;
        canvas.Polyline(scratch.data(),
                        CopyWithoutRepeats(list->Points, list->Count - 1, scratch.data()));
    }
}

void TGraphThread::DrawFrame() {
    TCanvas& canvas = FImage->Canvas();
    canvas.SetBrushColor(QColor(0, 0, 0));
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(0, 0, FImage->Width(), FImage->Height());
    canvas.SetPenColor(QColor(255, 0, 0));
    canvas.SetPenStyle(TPenStyle::Solid);
    for (int slot = 0; slot < FConstants.Count; ++slot) {
        DrawLineSet(*FImage, QuadrantLines[0][slot], QuadrantLines[1][slot], QuadrantLines[2][slot],
                    QuadrantLines[3][slot]);
    }
    DrawPolarGrid(*FImage, RMax, GridStep, GridAngleStep, AnimTime);
}
