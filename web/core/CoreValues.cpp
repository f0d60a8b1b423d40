/*
 * Converts between the page's JavaScript values and the core's types, so that the bindings share
 * one reading of texts, sources and picture options. SetUp joins most of it: it checks the texts,
 * reads the source if one is given, and returns either a run or a failure object ready for the
 * page. Unknown picture options come back as nullopt instead, leaving the message to the caller.
 */
#include "web/core/CoreValues.h"

#include <emscripten/bind.h>

#include "params/SourceSettings.h"

TParameterTexts TextsOf(const val& texts) {
    return {texts[0].as<std::string>(), texts[1].as<std::string>(), texts[2].as<std::string>(),
            texts[3].as<std::string>(), texts[4].as<std::string>(), texts[5].as<std::string>()};
}

val ArrayOf(const TParameterTexts& texts) {
    val array = val::array();
    // The page knows the texts by position alone: Omega goes to index 0 and GridStep to 5.
    for (const std::string* text : {&texts.Omega, &texts.WaveNumber, &texts.Constants,
                                    &texts.TimeStep, &texts.RMax, &texts.GridStep}) {
        array.call<void>("push", *text);
    }
    return array;
}

val Failure(const TFailure& failure) {
    val shown = val::object();
    shown.set("message", failure.Message);
    shown.set("kind", std::string(failure.Kind == TFailure::TKind::Check ? "check" : "error"));
    shown.set("context", std::string(failure.Context));
    return shown;
}

val HandlerFailure(const std::exception& error) {
    return Failure(CaughtError(error.what()));
}

std::variant<TFrameRun, val> SetUp(const TParameterTexts& texts, const val& source, bool exact,
                                   int width, int height) {
    std::variant<TFrameRun, TFailure> setup;
    try {
        setup = SetUpRun(texts, width, height);
    } catch (const std::exception& error) {
        return HandlerFailure(error);
    }
    if (const TFailure* failure = std::get_if<TFailure>(&setup)) return Failure(*failure);
    TFrameRun& run = std::get<TFrameRun>(setup);
    if (!source.isUndefined()) {
        // Declared outside the lambda because the lambda returns its address. Each lookup
        // overwrites it, so a returned pointer holds its text only until the next one.
        std::string value;
        const std::variant<TSource, TFailure> read =
            ReadSource([&source, &value](std::string_view name) -> const std::string* {
                const val given = source[std::string(name)];
                // Anything but a string, undefined included, counts as a name left out.
                if (!given.isString()) return nullptr;
                value = given.as<std::string>();
                return &value;
            });
        if (const TFailure* failure = std::get_if<TFailure>(&read)) return Failure(*failure);
        run.Source = std::get<TSource>(read);
    }
    run.ExactLines = exact;
    return run;
}

// The view refers to the core's memory without copying, so the page must copy it before the bytes
// are freed or the memory grows.
val BytesView(const std::uint8_t* bytes, std::size_t size) {
    return val(emscripten::typed_memory_view(size, bytes));
}

std::string CssColour(TRgb rgb) {
    static const char* const digits = "0123456789abcdef";
    std::string css = "#";
    for (const int channel : {rgb.R, rgb.G, rgb.B}) {
        // High four bits first, then the low four: 200 gives 12 and 8, written "c8".
        css += digits[channel >> 4];
        css += digits[channel & 15];
    }
    return css;
}

std::uint32_t PixelWord(TRgb rgb) {
    // Alpha is always 255. R 255, G 128, B 0 gives 0xFF0080FF, stored as the bytes FF 80 00 FF.
    return 0xFF000000u | std::uint32_t{rgb.B} << 16 | std::uint32_t{rgb.G} << 8 | rgb.R;
}

std::optional<TPalette> PaletteOf(const val& name) {
    return name.isString() ? PaletteNamed(name.as<std::string>()) : std::nullopt;
}

std::optional<TPictureOptions> PictureOptionsOf(const val& options) {
    const std::optional<TPalette> palette = PaletteOf(options["palette"]);
    const val show = options["show"];
    // A missing show fails the whole reading, unlike an empty string, which is passed on to
    // OverlaysNamed.
    const std::optional<TOverlays> overlays =
        show.isString() ? OverlaysNamed(show.as<std::string>()) : std::nullopt;
    if (!palette || !overlays) return std::nullopt;
    TPictureOptions picture;
    picture.Palette = *palette;
    picture.Overlays = *overlays;
    // Must follow the line above, which replaces the whole overlays. Only a real true counts;
    // undefined or 1 gives false.
    picture.Overlays.PatternDecibels = options["db"].isTrue();
    const val probes = options["probes"];
    const int probeCount = probes.isUndefined() ? 0 : probes["length"].as<int>();
    for (int i = 0; i < probeCount; ++i)
        picture.Probes.push_back({probes[i][0].as<float>(), probes[i][1].as<float>()});
    return picture;
}
