#pragma once
// The circles and radial lines of the polar grid, with the overlays that do not change from
// frame to frame (wavelength, zones, pattern), drawn once for a view and then laid over each
// frame. The grid and its labels are unblended colours unlike the background, so the pixels
// they cover take their colour whatever lay below, and a line's end pixel, put back by the
// canvas, keeps what it had: a frame with the overlay laid on equals, pixel for pixel, one the
// grid was drawn on.
//
// Owned by whoever owns the picture it is laid on, and used on the thread that draws there.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/EngineState.h"
#include "params/DisplayOptions.h"
#include "qt/Canvas.h"

class TGridLayer {
  public:
    // To be called on a picture filled with the palette's background, before the frame's
    // lines. The first time, and whenever the picture's size, the view, the grid, the palette,
    // the overlays, the wave number or the canvas's font scale changed, draws the grid on the
    // picture through its canvas (DrawCirclesAndRadialLines), then the still overlays of
    // `overlays` (StillOverlays) for `waveNumber`, and keeps the pixels they changed; otherwise
    // draws nothing.
    void Prepare(TImage& image, const TRunGeometry& geometry, float maxRadius, float gridStep,
                 float angleStep, TPalette palette = TPalette::Classic,
                 const TOverlays& overlays = {}, float waveNumber = 0);
    // Gives the kept pixels their grid colours and leaves the canvas's pen, brush style and
    // font as drawing the grid leaves them.
    void Lay(TImage& image) const;

  private:
    struct TView {
        int Width, Height;
        std::int32_t CenterX, CenterY;
        float PixelsPerUnit, MaxRadius, GridStep, AngleStep;
        double FontScale;
        TPalette Palette;
        TOverlays Overlays;
        float WaveNumber;
        bool operator==(const TView&) const = default;
    };
    // Pixels [X, X + Length) of row Y, all of one colour.
    struct TRun {
        std::int32_t Y, X, Length;
        QRgb Colour;
    };

    std::optional<TView> FView;
    std::vector<TRun> FRuns;
    // What the drawing changes beyond UseGridPenAndFont: the last radial line's style and end.
    TPenStyle FLastPenStyle = TPenStyle::Dot;
    TPoint FLastPenPosition{0, 0};
};
