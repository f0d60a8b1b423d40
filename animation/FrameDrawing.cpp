#include "animation/FrameDrawing.h"

#include <QColor>

#include "animation/PolarGrid.h"
#include "qt/Canvas.h"

void DrawThinnedSlot(TImage& image, const TThinnedSlot& slot) {
    TCanvas& canvas = image.Canvas();
    for (const std::vector<TPoint>& line : slot.Banks) {
        if (!line.empty()) canvas.Polyline(line.data(), static_cast<int>(line.size()));
    }
}

void TFrameDrawing::Thin(int slotCount) {
    for (int slot = 0; slot < slotCount; ++slot) ThinSlot(slot);
    KeepThinnedSlots(slotCount);
}

void TFrameDrawing::ThinSlot(int slot) {
    const TPointList* const lists[BankCount] = {&FLines[0][slot], &FLines[1][slot],
                                                &FLines[2][slot], &FLines[3][slot]};
    ThinLines(lists, FImage.Width(), FImage.Height(), FThinned[slot]);
}

void DrawFrame(TImage& image, TGridOverlay& grid, const TRunGeometry& geometry,
               const TThinnedSlot* thinned, int slotCount, float time) {
    TCanvas& canvas = image.Canvas();
    canvas.SetBrushColor(QColor(0, 0, 0));
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(0, 0, image.Width(), image.Height());
    grid.Prepare(image, geometry, geometry.RMax, geometry.GridStep, GridAngleStep);
    canvas.SetPenColor(QColor(255, 0, 0));
    canvas.SetPenStyle(TPenStyle::Solid);
    for (int slot = 0; slot < slotCount; ++slot) DrawThinnedSlot(image, thinned[slot]);
    grid.Lay(image);
    DrawTimeStamp(image, time);
}

void TFrameDrawing::Draw(float maxRadius, float gridStep, float time) const {
    TRunGeometry geometry = FGeometry != nullptr ? *FGeometry : CurrentRunGeometry();
    geometry.RMax = maxRadius;
    geometry.GridStep = gridStep;
    DrawFrame(FImage, FGrid, geometry, FThinned, FSlotCount, time);
}
