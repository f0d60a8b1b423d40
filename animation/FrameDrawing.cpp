#include "animation/FrameDrawing.h"

#include "animation/PolarGrid.h"
#include "qt/Canvas.h"
#include "qt/PicturePainter.h"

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
    ThinMirroredLines(lists, FImage.Width(), FImage.Height(), FThinned[slot]);
}

void DrawFrame(TImage& image, TGridOverlay& grid, const TRunGeometry& geometry,
               const TThinnedSlot* thinned, int slotCount, const TWaveState& wave,
               const TPictureOptions& options) {
    const TPalette palette = options.Palette;
    TCanvas& canvas = image.Canvas();
    canvas.SetBrushColor(PictureColour(palette, TColourRole::Background));
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(0, 0, image.Width(), image.Height());
    grid.Prepare(image, geometry, geometry.RMax, geometry.GridStep, GridAngleStep, palette,
                 options.Overlays, wave.WaveNumber);
    canvas.SetPenColor(PictureColour(palette, TColourRole::Lines));
    canvas.SetPenStyle(TPenStyle::Solid);
    for (int slot = 0; slot < slotCount; ++slot) DrawThinnedSlot(image, thinned[slot]);
    grid.Lay(image);
    DrawTimeStamp(image, wave.Time, palette);
    // The still overlays came with the grid; what follows the time is drawn on each frame.
    TPictureOptions timed = options;
    timed.Overlays = TimedOverlays(options.Overlays);
    if (timed.Overlays == TOverlays{} && timed.Probes.empty()) return;
    PaintPictureItems(canvas,
                      DescribeFrameExtras(timed, geometry, image.Width(), image.Height(), wave,
                                          PictureTextMetrics(canvas), TranslatedPictureText),
                      palette);
}

void TFrameDrawing::SetWave(float omega, float waveNumber, float timeStep) {
    FWave.Omega = omega;
    FWave.WaveNumber = waveNumber;
    FWave.TimeStep = timeStep;
}

void TFrameDrawing::Draw(const TRunGeometry& geometry, float time) const {
    TWaveState wave = FWave;
    wave.Time = time;
    DrawFrame(FImage, FGrid, geometry, FThinned, FSlotCount, wave, FOptions);
}
