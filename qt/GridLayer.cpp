/*
 * Turns the still layer into runs of equal colour once and copies those runs over later frames,
 * which spares drawing its items again. ViewOf gathers the values the layer depends on, Holds
 * compares them with the kept view, Prepare paints and scans the picture, and Lay writes the runs
 * back and restores the drawing state. Prepare has to start from a picture with nothing on it but
 * the background.
 */
#include "qt/GridLayer.h"

#include <algorithm>

#include "frames/PictureDescription.h"
#include "qt/PicturePainter.h"
#include "qt/PolarGridPainter.h"

TGridLayer::TView TGridLayer::ViewOf(TImage& image, const TRunGeometry& geometry,
                                     TPalette palette, const TOverlays& overlays,
                                     float waveNumber, const TSource& source) {
    const TOverlays still = StillOverlays(overlays);
    // With no still overlays and a dipole source the wave number is stored as 0, so a change from
    // 1 to 2 gives an equal view and the kept pixels stay in use.
    return {image.Width(),
            image.Height(),
            geometry.CenterX,
            geometry.CenterY,
            geometry.PixelsPerUnit,
            geometry.RMax,
            geometry.GridStep,
            image.Canvas().FontScale(),
            palette,
            still,
            // k shapes the still layer only through its overlays and the source's drawing.
            still == TOverlays{} && source.Kind == ESourceKind::Dipole ? 0 : waveNumber,
            source};
}

void TGridLayer::Prepare(TImage& image, const TView& view, const TPictureItems& still) {
    // Cleared first, so that if painting throws, Holds finds no view and the next frame prepares
    // again.
    FView.reset();
    FRuns.clear();
    TCanvas& canvas = image.Canvas();
    UseGridPenAndFont(canvas, view.Palette);
    PaintPictureItems(canvas, still, view.Palette);
    // What the frame's own drawing goes on from is the layer's state, as when it is drawn.
    FLastPenStyle = canvas.PenStyle();
    FLastPenPosition = canvas.PenPosition();
    const QRgb background = PictureColour(view.Palette, TColourRole::Background).rgb();
    const QImage& picture = image.Picture();
    for (int y = 0; y < view.Height; ++y) {
        const QRgb* const row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < view.Width;) {
            const QRgb colour = row[x];
            if (colour == background) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < view.Width && row[x] == colour) ++x;
            // With background up to x = 4, one colour at 5, 6 and 7 and another at 8, the run is X
            // = 5, Length = 3, and the scan goes on at 8.
            FRuns.push_back({y, start, x - start, colour});
        }
    }
    FView = view;
}

void TGridLayer::Lay(TImage& image) const {
    QImage& picture = image.DrawingSurface();
    uchar* const bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    for (const TRun& run : FRuns) {
        QRgb* const row = reinterpret_cast<QRgb*>(bits + run.Y * bytesPerLine);
        std::fill_n(row + run.X, run.Length, run.Colour);
    }
    TCanvas& canvas = image.Canvas();
    UseGridPenAndFont(canvas, FView ? FView->Palette : TPalette::Classic);
    canvas.SetPenStyle(FLastPenStyle);
    canvas.MoveTo(FLastPenPosition.X, FLastPenPosition.Y);
}
