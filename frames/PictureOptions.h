#pragma once
// The picture of a frame as its options (params/DisplayOptions.h) make it: which colours it
// needs, and the items drawn besides its lines.

#include "frames/Overlays.h"
#include "frames/Probe.h"
#include "params/DisplayOptions.h"

// Whether the picture may hold colours beyond the classic black, red and white.
bool UsesDisplayColours(const TPictureOptions& options);

// The probe's arrow, in device pixels: two lines of the picture's text, so that it grows with
// the picture's scale.
int ProbeArrowLength(const TTextMetrics& metrics);

// The overlays that stay the same from one frame to the next (wavelength, zones, pattern), which
// a front end may draw once per view, and those that follow the frame's time (time, magnetic
// field, energy flow, probe chart).
TOverlays StillOverlays(const TOverlays& overlays);
TOverlays TimedOverlays(const TOverlays& overlays);

// Everything the picture of a frame shows besides its lines, in the order drawn: the grid of
// `view` out to its RMax every GridStep, the time stamp, the overlays and the probes.
TPictureItems DescribePicture(const TPictureOptions& options, const TRunGeometry& view, int width,
                              int height, const TWaveState& wave, const TTextMetrics& metrics,
                              const TPictureTexts& texts = {});

// What is drawn over a frame after its time stamp: the overlays, the magnetic marks and the
// energy arrows, each probe with the field at the frame's time, then the first probe's chart.
TPictureItems DescribeFrameExtras(const TPictureOptions& options, const TRunGeometry& view,
                                  int width, int height, const TWaveState& wave,
                                  const TTextMetrics& metrics, const TPictureTexts& texts = {});
