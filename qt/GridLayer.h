#pragma once
// The still layer of a frame's picture (the polar grid and the overlays that do not change from
// frame to frame, frames/PictureDescription.h), drawn once for a view and then laid over each
// frame. Its items are unblended colours unlike the background, so the pixels they cover take
// their colour whatever lay below, and a line's end pixel, put back by the canvas, keeps what it
// had: a frame with the layer laid on equals, pixel for pixel, one the layer was drawn on.
//
// Owned by whoever owns the picture it is laid on, and used on the thread that draws there.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/RunGeometry.h"
#include "frames/PictureItems.h"
#include "params/DisplayOptions.h"
#include "qt/Canvas.h"
#include "sources/SourceDescription.h"

class TGridLayer {
  public:
    // What the still layer's pixels depend on: the picture's size and font scale, the view, the
    // palette, the still overlays and, where they show any, the wave number.
    struct TView {
        int Width, Height;
        std::int32_t CenterX, CenterY;
        float PixelsPerUnit, MaxRadius, GridStep;
        double FontScale;
        TPalette Palette;
        TOverlays Overlays;
        float WaveNumber;
        TSource Source;
        bool operator==(const TView&) const = default;
    };
    static TView ViewOf(TImage& image, const TRunGeometry& geometry, TPalette palette,
                        const TOverlays& overlays, float waveNumber, const TSource& source = {});

    // Whether the kept pixels are those of `view`'s still layer: then Prepare is not needed.
    bool Holds(const TView& view) const { return FView == view; }
    // To be called on a picture filled with the palette's background, before the frame's lines:
    // draws `still`, the still layer of `view`, with the grid's pen and font, and keeps the
    // pixels it changed.
    void Prepare(TImage& image, const TView& view, const TPictureItems& still);
    // Gives the kept pixels their colours and leaves the canvas's pen, brush style and font as
    // drawing the layer leaves them.
    void Lay(TImage& image) const;

  private:
    // Pixels [X, X + Length) of row Y, all of one colour.
    struct TRun {
        std::int32_t Y, X, Length;
        QRgb Colour;
    };

    std::optional<TView> FView;
    std::vector<TRun> FRuns;
    // What the drawing changes beyond UseGridPenAndFont: the last line's style and end.
    TPenStyle FLastPenStyle = TPenStyle::Dot;
    TPoint FLastPenPosition{0, 0};
};
