#include "qt/GridLayer.h"

#include <algorithm>

#include "frames/PictureOptions.h"
#include "qt/PicturePainter.h"
#include "qt/PolarGridPainter.h"

void TGridLayer::Prepare(TImage& image, const TRunGeometry& geometry, float maxRadius,
                         float gridStep, float angleStep, TPalette palette,
                         const TOverlays& overlays, float waveNumber) {
    const TOverlays still = StillOverlays(overlays);
    const TView view{image.Width(),
                     image.Height(),
                     geometry.CenterX,
                     geometry.CenterY,
                     geometry.PixelsPerUnit,
                     maxRadius,
                     gridStep,
                     angleStep,
                     image.Canvas().FontScale(),
                     palette,
                     still,
                     still == TOverlays{} ? 0 : waveNumber};
    if (view == FView) return;
    FView.reset();
    FRuns.clear();
    TCanvas& canvas = image.Canvas();
    DrawCirclesAndRadialLines(image, geometry, maxRadius, gridStep, angleStep, palette);
    // What the frame's own drawing goes on from is the grid's state, as when nothing more is
    // drawn here.
    FLastPenStyle = canvas.PenStyle();
    FLastPenPosition = canvas.PenPosition();
    if (still != TOverlays{}) {
        TRunGeometry shown = geometry;
        shown.RMax = maxRadius;
        shown.GridStep = gridStep;
        // Their items do not depend on the time (the stamp they stand beside keeps its width).
        const TWaveState wave{0, waveNumber, 0, 0};
        PaintPictureItems(canvas,
                          DescribeOverlays(still, shown, view.Width, view.Height, wave,
                                           PictureTextMetrics(canvas), TranslatedPictureText),
                          palette);
    }
    const QRgb background = PictureColour(palette, TColourRole::Background).rgb();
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
