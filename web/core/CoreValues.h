#pragma once
// What the web page's core shares between its bindings: the six texts and failures as the page
// takes them, the start button's checks for a picture, pixels and colours for the page, and the
// picture's options as the page gives them. Plain values: each binding owns what it makes.

#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <variant>

#include "frames/Palette.h"
#include "frames/PictureDescription.h"
#include "params/ParameterInput.h"
#include "params/PictureSide.h"
#include "params/RunSetup.h"

using emscripten::val;

// The export's picture: the window's, whatever the screen's pixel ratio.
constexpr int ExportPictureSize = ClassicPictureSide;

// The six texts of a JavaScript array, and back.
TParameterTexts TextsOf(const val& texts);
val ArrayOf(const TParameterTexts& texts);

// A failure as the page shows it: {message, kind, context}, kind "check" (a failed check's
// message, which the page translates under context) or "error" (an error's own message: the
// page puts "Errore: " before it).
val Failure(const TFailure& failure);
val HandlerFailure(const std::exception& error);

// The run of the start button's checks and geometry for a width x height picture, tracing the
// source of `source` ({source, length, elements, spacing, phase, element}: texts as links spell
// them, a name left out keeping its default; undefined for the Hertzian dipole), exactly when
// `exact` is true; or the failure to show: the checks' first, then the source's.
std::variant<TFrameRun, val> SetUp(const TParameterTexts& texts, const val& source, bool exact,
                                   int width, int height);

// Bytes of the core's memory as a typed view the page copies.
val BytesView(const std::uint8_t* bytes, std::size_t size);

// "#rrggbb".
std::string CssColour(TRgb rgb);

// A palette's colour as an RGBA word of the page's pixels (bytes R, G, B, A in memory, read as
// a little-endian word).
std::uint32_t PixelWord(TRgb rgb);

std::optional<TPalette> PaletteOf(const val& name);

// The picture's options as the page gives them: {palette: "classic" | "projector", show: a
// comma list of the overlays' names ("" for none), db: true for the pattern in decibels,
// probes: [[x, y], ...] (the picture's units, x right, y up)}; nothing when a name is unknown.
std::optional<TPictureOptions> PictureOptionsOf(const val& options);
