#pragma once
// What a link, the window's command line and the renderer's command line start the program
// with: the six field texts and how the picture is shown. One reader for all three, so that a
// setting means the same wherever it is written, and its inverse, the shortest link query.

#include <optional>
#include <string>
#include <string_view>

#include "params/DisplayOptions.h"
#include "params/Failure.h"
#include "params/ParameterInput.h"
#include "params/QueryText.h"
#include "sources/SourceDescription.h"

struct TLaunchSettings {
    TParameterTexts Texts = DefaultParameterTexts();
    TPalette Palette = TPalette::Classic;
    TOverlays Overlays;
    // What radiates, and whether the Hertzian dipole's lines are traced as exact contours too.
    TSource Source;
    bool ExactLines = false;
    // "it" or "en"; empty: the language the system or the browser asks for.
    std::string Language;
    // Start the animation at once.
    bool Play = false;
    // Show the picture in the presentation view.
    bool Presentation = false;

    bool operator==(const TLaunchSettings&) const = default;
};

// The context the reader's own messages are marked under for translation.
constexpr const char* SettingsMessageContext = "Settings";

struct TSettingsRead {
    // Everything that came in, a bad value included where it is a field text (the fields show
    // it, so that it can be mended); a bad display option leaves its default.
    TLaunchSettings Settings;
    // The first value that fails, if any: the field texts by the start button's checks in
    // their order, then palette, show, db, the source's settings (params/SourceSettings.h),
    // exact, lang, play, presentation (a check's message marked under ParameterMessageContext
    // or SettingsMessageContext). Nothing may start when set. A source that fails, one setting or
    // all together, is the default source.
    std::optional<TFailure> Failure;
};

// The names: omega, k, constants, dt, rmax, dr (field texts as typed), palette (classic,
// projector), show (a comma list of overlays), source, length, elements, spacing, phase and
// element (params/SourceSettings.h), lang (it, en), db (the pattern inset in decibels), exact,
// play and presentation (flags: an empty value or 1 sets, 0 clears). Unknown names are
// ignored; of a repeated name the last counts. Texts not given are those of `base` (a parameter
// file's), or without one the defaults, with k and Dt derived from ω as the window's panel
// derives them.
TSettingsRead ReadLaunchSettings(const TNamedValues& pairs,
                                 const std::optional<TParameterTexts>& base = std::nullopt);

// True for a name ReadLaunchSettings reads.
bool IsLaunchSettingName(std::string_view name);

// The query (without '?') that ReadLaunchSettings reads back as `settings`, leaving out what
// the defaults give: texts equal to the defaults (k and Dt: equal to those derived from ω),
// the classic palette, no overlays, the source's settings at their defaults or unused by its
// kind, no language, flags not set. Empty for the defaults.
std::string LinkQuery(const TLaunchSettings& settings);
