#include "animation/GridOverlay.h"

#include <algorithm>

#include "animation/PolarGrid.h"

namespace {

constexpr QRgb GridWhite = 0xFFFFFFFF;

}  // namespace

void TGridOverlay::Draw(TImage& image, const TRunGeometry& geometry, float maxRadius,
                        float gridStep, float angleStep) {
    TCanvas& canvas = image.Canvas();
    const TView view{image.Width(),         image.Height(), geometry.CenterX, geometry.CenterY,
                     geometry.PixelsPerUnit, maxRadius,      gridStep,         angleStep,
                     canvas.FontScale()};
    if (view != FView) Record(image, geometry, view);
    QImage& picture = image.DrawingSurface();
    for (const TRun& run : FRuns) {
        QRgb* const row = reinterpret_cast<QRgb*>(picture.scanLine(run.Y));
        std::fill_n(row + run.X, run.Length, GridWhite);
    }
    canvas.Restore(FSettingsAfter);
}

// Draws the grid on black and keeps its white pixels as runs along the rows.
void TGridOverlay::Record(TImage& image, const TRunGeometry& geometry, const TView& view) {
    FView.reset();
    FRuns.clear();
    QImage aside(view.Width, view.Height, QImage::Format_RGB32);
    aside.fill(Qt::black);
    image.DrawAside(aside, [&] {
        DrawCirclesAndRadialLines(image, geometry, view.MaxRadius, view.GridStep, view.AngleStep);
    });
    for (int y = 0; y < view.Height; ++y) {
        const QRgb* const row = reinterpret_cast<const QRgb*>(aside.constScanLine(y));
        for (int x = 0; x < view.Width;) {
            if (row[x] != GridWhite) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < view.Width && row[x] == GridWhite) ++x;
            FRuns.push_back({y, start, x - start});
        }
    }
    FSettingsAfter = image.Canvas().Settings();
    FView = view;
}
