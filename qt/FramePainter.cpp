/*
 * Composes a frame from back to front: background fill, thinned lines, the still layer's pixels,
 * then the items that change with time. The still items are described and painted just when the
 * grid layer holds another view; otherwise the pixels kept from an earlier frame are copied over
 * the lines. The canvas carries its pen, brush and font from one step to the next, so the order
 * matters.
 */
#include "qt/FramePainter.h"

#include "frames/PictureDescription.h"
#include "qt/Canvas.h"
#include "qt/PicturePainter.h"

void DrawThinnedSlot(TImage& image, const TThinnedSlot& slot) {
    TCanvas& canvas = image.Canvas();
    ForEachThinnedLine(slot, [&canvas](const std::vector<TPoint>& line) {
        canvas.Polyline(line.data(), static_cast<int>(line.size()));
    });
}

void DrawFrame(TImage& image, TGridLayer& grid, const TRunGeometry& geometry,
               const TThinnedSlot* thinned, int slotCount, const TWaveState& wave,
               const TPictureOptions& options) {
    // The picture's description first, the still layer only when the grid layer lacks it; then
    // the painting.
    const TPalette palette = options.Palette;
    TCanvas& canvas = image.Canvas();
    const TTextMetrics metrics = PictureTextMetrics(canvas);
    const TGridLayer::TView view =
        TGridLayer::ViewOf(image, geometry, palette, options.Overlays, wave.WaveNumber, wave.Source);
    const bool stillDrawn = grid.Holds(view);
    TPictureItems still;
    if (!stillDrawn) {
        still = DescribePictureLayer(TPictureLayer::Still, options, geometry, image.Width(),
                                     image.Height(), wave, metrics, TranslatedPictureText);
    }
    const TPictureItems timed =
        DescribePictureLayer(TPictureLayer::Timed, options, geometry, image.Width(),
                             image.Height(), wave, metrics, TranslatedPictureText);

    canvas.SetBrushColor(PictureColour(palette, TColourRole::Background));
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(0, 0, image.Width(), image.Height());
    // Has to come between the fill and the lines: Prepare keeps whatever differs from the
    // background, so lines already drawn would be stored as part of the grid.
    if (!stillDrawn) grid.Prepare(image, view, still);
    canvas.SetPenColor(PictureColour(palette, TColourRole::Lines));
    canvas.SetPenStyle(TPenStyle::Solid);
    for (int slot = 0; slot < slotCount; ++slot) DrawThinnedSlot(image, thinned[slot]);
    // Needed even right after Prepare, since the lines have been drawn across the layer's pixels.
    grid.Lay(image);
    canvas.SetTextBackground(TTextBackground::Transparent);
    PaintPictureItems(canvas, timed, palette);
}
