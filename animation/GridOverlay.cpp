/*
 * Records the white pixels of a drawn grid as horizontal runs, then writes just those runs into
 * later frames. Prepare must come before Lay, which replays the last recording. Both leave the
 * canvas with the pen state the grid drawing ended in.
 */
#include "animation/GridOverlay.h"

#include <algorithm>

#include "animation/PolarGrid.h"

namespace {

constexpr QRgb GridWhite = 0xFFFFFFFF;

}  // namespace

void TGridOverlay::Prepare(TImage& image, const TRunGeometry& geometry, float maxRadius,
                           float gridStep, float angleStep) {
    const TView view{image.Width(),         image.Height(), geometry.CenterX, geometry.CenterY,
                     geometry.PixelsPerUnit, maxRadius,      gridStep,         angleStep,
                     image.Canvas().FontScale()};
    if (view == FView) return;
    // Forgotten before drawing, so that an exception on the way leaves no view that a later call
    // could take for a finished recording.
    FView.reset();
    FRuns.clear();
    DrawCirclesAndRadialLines(image, geometry, maxRadius, gridStep, angleStep);
    const QImage& picture = image.Picture();
    for (int y = 0; y < view.Height; ++y) {
        const QRgb* const row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < view.Width;) {
            // Picks by colour alone: a white pixel already in the picture would be recorded as
            // grid too.
            if (row[x] != GridWhite) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < view.Width && row[x] == GridWhite) ++x;
            // White at x = 3, 4 and 5 gives X = 3, Length = 3.
            FRuns.push_back({y, start, x - start});
        }
    }
    FLastPenStyle = image.Canvas().PenStyle();
    FLastPenPosition = image.Canvas().PenPosition();
    FView = view;
}

void TGridOverlay::Lay(TImage& image) const {
    QImage& picture = image.DrawingSurface();
    uchar* const bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    for (const TRun& run : FRuns) {
        QRgb* const row = reinterpret_cast<QRgb*>(bits + run.Y * bytesPerLine);
        std::fill_n(row + run.X, run.Length, GridWhite);
    }
    TCanvas& canvas = image.Canvas();
    // Sets pen and font first; the recorded style and position then go on top.
    UseGridPenAndFont(canvas);
    canvas.SetPenStyle(FLastPenStyle);
    canvas.MoveTo(FLastPenPosition.X, FLastPenPosition.Y);
}
