#pragma once
// The circles and radial lines of the polar grid, drawn once for a view and then laid over each
// frame. The grid and its labels are unblended white, so the pixels they cover turn white
// whatever lay below, and a line's end pixel, put back by the canvas, keeps what it had: a frame
// with the overlay laid on equals, pixel for pixel, one the grid was drawn on.
//
// Owned by whoever owns the picture it is laid on, and used on the thread that draws there.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/EngineState.h"
#include "platform/qt/Canvas.h"

class TGridOverlay {
  public:
    // Does what DrawCirclesAndRadialLines does to `image` and its canvas. The first time, and
    // whenever the picture's size, the view, the grid or the canvas's font scale changed, the
    // grid is drawn aside through the image's canvas; otherwise only its pixels are set and the
    // canvas left as that drawing left it.
    void Draw(TImage& image, const TRunGeometry& geometry, float maxRadius, float gridStep,
              float angleStep);

  private:
    struct TView {
        int Width, Height;
        std::int32_t CenterX, CenterY;
        float PixelsPerUnit, MaxRadius, GridStep, AngleStep;
        double FontScale;
        bool operator==(const TView&) const = default;
    };
    // Pixels [X, X + Length) of row Y.
    struct TRun {
        std::int32_t Y, X, Length;
    };

    void Record(TImage& image, const TRunGeometry& geometry, const TView& view);

    std::optional<TView> FView;
    std::vector<TRun> FRuns;
    TCanvasSettings FSettingsAfter;
};
