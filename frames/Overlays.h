#pragma once
// The overlays that explain the picture, as items in the overlay colour: the wavelength as a
// bar along the bottom edge, the boundary between the near zone and the radiation zone, the time
// in periods above the time stamp, and the far-field radiation pattern in the top-right corner
// (its power, or in decibels down to PatternFloorDecibels).
// Where a value cannot be drawn (k = 0, a length below a pixel or beyond the picture) a note
// says so instead.

#include <functional>
#include <optional>
#include <string>

#include "engine/RunGeometry.h"
#include "frames/PictureItems.h"
#include "params/DisplayOptions.h"
#include "platform/MarkedText.h"
#include "sources/SourceDescription.h"

// The context the overlays' texts are marked under for translation.
constexpr const char* PictureTextContext = "Picture";

// The note that stands where ω = 0 leaves no period to count in.
constexpr const char* NoPeriodNote = MARKED_TEXT("Picture", "ω = 0: nessun periodo");

// The shown text of an Italian text marked under PictureTextContext.
using TPictureTexts = std::function<std::string(const char* italian)>;
// What `texts` shows for `italian`: the Italian itself when no texts are given.
std::string ShownText(const TPictureTexts& texts, const char* italian);

// What the overlays show of a run: its ω, k and Δt, the frame's time, and what radiates (a
// valid description).
struct TWaveState {
    float Omega = 0;
    float WaveNumber = 0;
    float TimeStep = 0;
    float Time = 0;
    TSource Source{};
};

// The overlays switched on in `overlays`, for a `width` x `height` picture of `view`, with the
// Italian texts unless `texts` is given. Their texts lie inside the picture, clear of each other
// and of the texts of `keepClearOf` (the grid's labels), moved or left out where they must be.
TPictureItems DescribeOverlays(const TOverlays& overlays, const TRunGeometry& view, int width,
                               int height, const TWaveState& wave, const TTextMetrics& metrics,
                               const TPictureTexts& texts = {},
                               const TPictureItems& keepClearOf = {});

// The bar's length, in units of r, and its label: λ = 2π/|k|, or λ/2, λ/4, ... the first no
// longer than `room` pixels; nothing when no such bar exists.
struct TWavelengthBar {
    double Length = 0;  // in the picture's units
    int Pixels = 0;
    std::string Label;  // "λ = 0.333", "λ/4 = 2.50"
};
std::optional<TWavelengthBar> WavelengthBar(float waveNumber, const TRunGeometry& view,
                                            double room);

// The weakest level the pattern inset shows in decibels, at its centre.
constexpr int PatternFloorDecibels = -30;
// How far out the pattern inset draws a direction of `power` (the pattern, 1 at its peak), as a
// fraction of its reach: the power itself, or in decibels 1 at 0 dB falling evenly to 0 at
// PatternFloorDecibels, where every weaker direction lies too.
double PatternRadius(double power, bool decibels);
