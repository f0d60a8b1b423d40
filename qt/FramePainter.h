#pragma once
// The Qt painter of a frame, for the window's animation and export and for the renderer alike:
// the picture cleared to the palette's background, each constant's thinned lines, the polar grid
// with the frame's time on top, and the overlays and probes.

#include "engine/RunGeometry.h"
#include "frames/Overlays.h"
#include "frames/ThinnedLines.h"
#include "params/DisplayOptions.h"
#include "qt/GridLayer.h"

class TImage;

// Draws the four polylines of a slot with the canvas's current pen, bank 0 to 3.
void DrawThinnedSlot(TImage& image, const TThinnedSlot& slot);

// Draws a frame in the palette of `options`: the picture cleared to the background, the lines
// of slots 0 .. slotCount - 1, the grid of `geometry` out to its RMax every GridStep laid over
// them with `grid` (which keeps the grid from one frame to the next), the time stamp of
// `wave`'s time, then the overlays and probes of `options` for `wave`.
void DrawFrame(TImage& image, TGridLayer& grid, const TRunGeometry& geometry,
               const TThinnedSlot* thinned, int slotCount, const TWaveState& wave,
               const TPictureOptions& options);
