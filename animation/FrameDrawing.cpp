#include "animation/FrameDrawing.h"

#include <QColor>
#include <algorithm>
#include <vector>

#include "animation/GraphThd.h"
#include "animation/PolarGrid.h"
#include "platform/qt/Canvas.h"

namespace {

constexpr float GridAngleStep = 30;

// The radial step is a small fraction of a pixel, so a list holds long runs of consecutive
// points on the same pixel. Drawing each list without most of them, from a buffer allocated
// once (drawing runs on the window's thread only), spares the painter up to 200000 points per
// list and leaves every pixel as it was:
// - a run inside the picture adds nothing to a one-pixel line, so one point of it is kept;
// - the painter draws the start pixel of the first segment and the end pixel of the last one
//   only, and a zero-length first or last segment uses that pixel up: a run that opens or
//   closes the line keeps two points;
// - clipping at the picture's edge depends on every segment, so a run outside is kept whole.
int CopyWithoutRepeats(const TPoint* points, int count, int width, int height, TPoint* out) {
    int kept = 0;
    for (int first = 0; first < count;) {
        const TPoint point = points[first];
        int last = first;
        while (last + 1 < count && points[last + 1] == point) ++last;
        const bool inside = point.X >= 0 && point.X < width && point.Y >= 0 && point.Y < height;
        int copies = last - first + 1;
        if (inside) copies = std::min(copies, first == 0 || last == count - 1 ? 2 : 1);
        std::fill_n(out + kept, copies, point);
        kept += copies;
        first = last + 1;
    }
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
        const int kept = CopyWithoutRepeats(list->Points, list->Count - 1, image.Width(),
                                            image.Height(), scratch.data());
        canvas.Polyline(scratch.data(), kept);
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
