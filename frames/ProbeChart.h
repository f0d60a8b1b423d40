#pragma once
// A strip chart of the first probe's fields over the last two periods, in the bottom-right
// corner above the wavelength bar's two lines: E along θ̂ (solid) and c·B_φ (dotted), each
// scaled to its own amplitude, later times to the right; how far E lags behind B ("E–B: 89°",
// near 90° close to the source, near 0° in the radiation zone) and the period's average of the
// Poynting vector along r̂ ("⟨Sr⟩ = ..."). Without a probe, or without a period (ω = 0), a note
// stands in the chart's box.

#include <optional>
#include <string>

#include "engine/RunGeometry.h"
#include "frames/Overlays.h"
#include "frames/PictureItems.h"
#include "params/DisplayOptions.h"

// What the chart reads out at a probe for a wave number and a source.
struct TChartReadout {
    double LagDegrees = 0;     // E_θ behind c·B_φ, in (−180, 180]; NaN without a phase
    double MeanRadialFlow = 0;  // ⟨S⟩·r̂
};
TChartReadout ChartReadout(TProbePoint probe, float waveNumber, const TSource& source = {});

// "E–B: 89°", or "E–B: –" without a phase: the start of the chart's bottom line.
std::string LagText(double lagDegrees);

TPictureItems DescribeProbeChart(const std::optional<TProbePoint>& probe, int width, int height,
                                 const TWaveState& wave, const TTextMetrics& metrics,
                                 const TPictureTexts& texts = {});
