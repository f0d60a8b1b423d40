#pragma once
// The picture of a frame as its options (params/DisplayOptions.h) make it, besides its lines, in
// two layers: the still one, the same at every frame of a view, which a front end may draw once
// and lay over each frame, and the timed one, drawn on each frame. Which item belongs to which
// layer is decided here alone.

#include "frames/Overlays.h"
#include "frames/Probe.h"
#include "params/DisplayOptions.h"

// Whether the picture may hold colours beyond the classic black, red and white.
bool UsesDisplayColours(const TPictureOptions& options);

// The probe's arrow, in device pixels: two lines of the picture's text, so that it grows with
// the picture's scale.
int ProbeArrowLength(const TTextMetrics& metrics);

// The overlays of each layer: wavelength, zones and pattern (with its scale, only while it is
// shown) stay; the time, the magnetic field, the energy flow and the probe chart follow the
// frame.
TOverlays StillOverlays(const TOverlays& overlays);
TOverlays TimedOverlays(const TOverlays& overlays);

enum class TPictureLayer {
    // The grid of the view out to its RMax every GridStep, then the still overlays: the same
    // items whatever the frame's time.
    Still,
    // The time stamp, the timed overlays, the magnetic marks and the energy arrows, each probe
    // with the field at the frame's time, then the first probe's chart (last, so that its box
    // stands over whatever lies in the corner).
    Timed,
};

// The items of `layer` for a `width` x `height` picture of `view` at `wave`'s time, in the order
// drawn.
TPictureItems DescribePictureLayer(TPictureLayer layer, const TPictureOptions& options,
                                   const TRunGeometry& view, int width, int height,
                                   const TWaveState& wave, const TTextMetrics& metrics,
                                   const TPictureTexts& texts = {});

// Both layers, the still one first: everything the picture shows besides its lines.
TPictureItems DescribePicture(const TPictureOptions& options, const TRunGeometry& view, int width,
                              int height, const TWaveState& wave, const TTextMetrics& metrics,
                              const TPictureTexts& texts = {});
