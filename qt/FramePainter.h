#pragma once
// The Qt painter of a frame, for the window's animation and export and for the renderer alike:
// the picture cleared to the palette's background, each constant's thinned lines, then the two
// layers of the picture's description on top.

#include "engine/RunGeometry.h"
#include "frames/Overlays.h"
#include "frames/ThinnedLines.h"
#include "params/DisplayOptions.h"
#include "qt/GridLayer.h"

class TImage;

// Draws the four polylines of a slot with the canvas's current pen, bank 0 to 3.
void DrawThinnedSlot(TImage& image, const TThinnedSlot& slot);

// Draws a frame in the palette of `options`: the picture cleared to the background, the lines
// of slots 0 .. slotCount - 1, the still layer of the picture of `geometry` (its grid out to its
// RMax every GridStep and the still overlays) laid over them with `grid` (which keeps it from
// one frame to the next), then the timed layer for `wave` (the time stamp, the timed overlays
// and the probes).
void DrawFrame(TImage& image, TGridLayer& grid, const TRunGeometry& geometry,
               const TThinnedSlot* thinned, int slotCount, const TWaveState& wave,
               const TPictureOptions& options);
