#include "qt/FramePainter.h"

#include "frames/PictureOptions.h"
#include "qt/Canvas.h"
#include "qt/PicturePainter.h"
#include "qt/PolarGridPainter.h"

void DrawThinnedSlot(TImage& image, const TThinnedSlot& slot) {
    TCanvas& canvas = image.Canvas();
    for (const std::vector<TPoint>& line : slot.Banks) {
        if (!line.empty()) canvas.Polyline(line.data(), static_cast<int>(line.size()));
    }
}

void DrawFrame(TImage& image, TGridLayer& grid, const TRunGeometry& geometry,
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
