#include "animation/FrameDrawing.h"

#include <QColor>

#include "animation/PolarGrid.h"
#include "platform/qt/Canvas.h"

void TFrameDrawing::Thin(int slotCount) {
    for (int slot = 0; slot < slotCount; ++slot) ThinSlot(slot);
    KeepThinnedSlots(slotCount);
}

void TFrameDrawing::ThinSlot(int slot) {
    const TPointList* const lists[BankCount] = {&FLines[0][slot], &FLines[1][slot],
                                                &FLines[2][slot], &FLines[3][slot]};
    ThinLines(lists, FImage.Width(), FImage.Height(), FThinned[slot]);
}

void TFrameDrawing::Draw(float maxRadius, float gridStep, float time) const {
    TCanvas& canvas = FImage.Canvas();
    canvas.SetBrushColor(QColor(0, 0, 0));
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(0, 0, FImage.Width(), FImage.Height());
    const TRunGeometry geometry = FGeometry != nullptr ? *FGeometry : CurrentRunGeometry();
    FGrid.Prepare(FImage, geometry, maxRadius, gridStep, GridAngleStep);
    canvas.SetPenColor(QColor(255, 0, 0));
    canvas.SetPenStyle(TPenStyle::Solid);
    for (int slot = 0; slot < FSlotCount; ++slot) DrawThinnedSlot(FImage, FThinned[slot]);
    FGrid.Lay(FImage);
    DrawTimeStamp(FImage, time);
}

void DrawThinnedSlot(TImage& image, const TThinnedSlot& slot) {
    TCanvas& canvas = image.Canvas();
    for (const std::vector<TPoint>& line : slot.Banks) {
        if (!line.empty()) canvas.Polyline(line.data(), static_cast<int>(line.size()));
    }
}
