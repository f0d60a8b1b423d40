#include "animation/FrameDrawing.h"

#include <QColor>

#include "animation/GraphThd.h"
#include "animation/PolarGrid.h"
#include "animation/ThinnedLines.h"
#include "platform/qt/Canvas.h"

namespace {

constexpr float GridAngleStep = 30;

}  // namespace

void DrawLineSet(TImage& image, const TPointList& bank0, const TPointList& bank1,
                 const TPointList& bank2, const TPointList& bank3) {
    // Drawing runs on the window's thread only: one set of buffers serves every call.
    static TThinnedSlot thinned;
    const TPointList* const lists[BankCount] = {&bank0, &bank1, &bank2, &bank3};
    ThinLines(lists, image.Width(), image.Height(), thinned);
    DrawThinnedSlot(image, thinned);
}

void TGraphThread::DrawFrame() {
    TCanvas& canvas = FImage->Canvas();
    canvas.SetBrushColor(QColor(0, 0, 0));
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(0, 0, FImage->Width(), FImage->Height());
    canvas.SetPenColor(QColor(255, 0, 0));
    canvas.SetPenStyle(TPenStyle::Solid);
    for (int slot = 0; slot < FConstants.Count; ++slot) {
        if (FThinnedFrame) {
            DrawThinnedSlot(*FImage, FThinned[slot]);
        } else {
            DrawLineSet(*FImage, QuadrantLines[0][slot], QuadrantLines[1][slot],
                        QuadrantLines[2][slot], QuadrantLines[3][slot]);
        }
    }
    DrawPolarGrid(*FImage, RMax, GridStep, GridAngleStep, AnimTime);
}
