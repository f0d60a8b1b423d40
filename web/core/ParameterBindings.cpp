// The six texts for the page: the defaults, k and Δt from ω, the key filters, the parameter
// file, how messages read, the source's default settings, and the settings of the page's address
// with the shortest link back.

#include <emscripten/bind.h>

#include <algorithm>
#include <string>

#include "params/LaunchSettings.h"
#include "params/ParameterFile.h"
#include "params/SourceSettings.h"
#include "web/core/CoreValues.h"

namespace {

val DefaultTexts() {
    return ArrayOf(DefaultParameterTexts());
}

// k and Dt for the ω text: null when it is no number, {error} when deriving them raises.
val DerivedFromOmega(const std::string& omegaText) {
    val derived = val::object();
    try {
        const std::optional<float> omega = ReadOmega(omegaText);
        if (!omega) return val::null();
        derived.set("k", WaveNumberText(*omega));
        derived.set("dt", TimeStepText(*omega));
    } catch (const std::exception& error) {
        derived.set("error", std::string(error.what()));
    }
    return derived;
}

int FilterKey(int typed, bool constants) {
    if (typed < 0 || typed > 127) return 0;
    const char c = static_cast<char>(typed);
    return static_cast<unsigned char>(constants ? FilterConstantsKey(c) : FilterFieldKey(c));
}

// The six texts of a parameter file's bytes, or {tooLarge} past the desktop's bound.
val ParseParameters(const std::string& bytes) {
    if (bytes.size() > MaxParameterFileBytes) {
        val refused = val::object();
        refused.set("tooLarge", true);
        return refused;
    }
    return ArrayOf(ParseParameterFile(bytes));
}

std::string FormatParameters(const val& texts) {
    return FormatParameterFile(TextsOf(texts));
}

// The page's names of the six texts, in the order of TParameterTexts and of the file.
val ParameterFields() {
    val names = val::array();
    for (const char* name : {"omega", "k", "constants", "dt", "rmax", "dr"}) {
        names.call<void>("push", std::string(name));
    }
    return names;
}

// How the page shows a message of the core: the catalogue context of the checks' messages, what
// goes before an error a handler caught, and what after one no handler caught (as the window's
// message boxes do).
val MessageRules() {
    val rules = val::object();
    rules.set("context", std::string(ParameterMessageContext));
    rules.set("errorPrefixContext", std::string(ErrorPrefixContext));
    rules.set("errorPrefix", std::string(ErrorPrefix));
    rules.set("uncaughtEnd", std::string("."));
    return rules;
}

double MaxParameterFileBytesOf() {
    return static_cast<double>(MaxParameterFileBytes);
}

// The source's settings as texts, by their names in a link: {source, length, elements,
// spacing, phase, element}.
val SourceTexts(const TSource& source) {
    val texts = val::object();
    for (const ESourceSetting setting : SourceSettings) {
        texts.set(std::string(NameOf(setting)), SourceSettingText(setting, source));
    }
    return texts;
}

// The default source's settings, which the build writes into the page's source group.
val DefaultSource() {
    return SourceTexts(TSource{});
}

// The settings of the page's address: its query, then the same after '#' (which hosts that
// strip queries keep), a name there counting over the query's. {given, texts, palette,
// paletteGiven, show, showGiven, db, dbGiven, source, exact, exactGiven, lang, play,
// presentation, failure}: given is false when the address names no setting, paletteGiven,
// showGiven, dbGiven and exactGiven whether it names those; source as SourceTexts gives it
// (the default source when the address's fails); failure is null or {message, kind, context}
// in Italian, the page translates it.
val ReadAddress(const std::string& query, const std::string& fragment) {
    TNamedValues pairs = ParseQuery(query);
    for (TNamedValue& pair : ParseQuery(fragment)) pairs.push_back(std::move(pair));
    const TSettingsRead read = ReadLaunchSettings(pairs);
    const TLaunchSettings& settings = read.Settings;
    val result = val::object();
    const auto names = [&pairs](auto wanted) {
        return std::any_of(pairs.begin(), pairs.end(),
                           [&wanted](const TNamedValue& pair) { return wanted(pair.Name); });
    };
    result.set("given", names([](const std::string& name) { return IsLaunchSettingName(name); }));
    result.set("paletteGiven", names([](const std::string& name) { return name == "palette"; }));
    result.set("showGiven", names([](const std::string& name) { return name == "show"; }));
    result.set("texts", ArrayOf(settings.Texts));
    result.set("palette", std::string(NameOf(settings.Palette)));
    result.set("show", NamesOf(settings.Overlays));
    result.set("db", settings.Overlays.PatternDecibels);
    result.set("dbGiven", names([](const std::string& name) { return name == "db"; }));
    result.set("lang", settings.Language);
    result.set("play", settings.Play);
    result.set("presentation", settings.Presentation);
    result.set("source", SourceTexts(settings.Source));
    result.set("exact", settings.ExactLines);
    result.set("exactGiven", names([](const std::string& name) { return name == "exact"; }));
    if (const auto& failure = read.Failure) {
        result.set("failure", Failure(*failure));
    } else {
        result.set("failure", val::null());
    }
    return result;
}

// The shortest query (without '?') that ReadAddress reads back as these settings, given as
// ReadAddress returns them; a palette or overlay name the reader does not know is left out, and
// so is a source's setting whose text does not read, the link keeping the others.
std::string LinkQueryOf(const val& given) {
    TLaunchSettings settings;
    const val source = given["source"];
    for (const ESourceSetting setting : SourceSettings) {
        const val text = source[std::string(NameOf(setting))];
        if (text.isString()) ReadSourceSetting(setting, text.as<std::string>(), settings.Source);
    }
    settings.ExactLines = given["exact"].as<bool>();
    settings.Texts = TextsOf(given["texts"]);
    settings.Palette =
        PaletteNamed(given["palette"].as<std::string>()).value_or(TPalette::Classic);
    settings.Overlays = OverlaysNamed(given["show"].as<std::string>()).value_or(TOverlays{});
    settings.Overlays.PatternDecibels = given["db"].isTrue();
    settings.Language = given["lang"].as<std::string>();
    settings.Play = given["play"].as<bool>();
    settings.Presentation = given["presentation"].as<bool>();
    return LinkQuery(settings);
}

}  // namespace

EMSCRIPTEN_BINDINGS(parameters) {
    emscripten::function("defaultTexts", &DefaultTexts);
    emscripten::function("derivedFromOmega", &DerivedFromOmega);
    emscripten::function("filterKey", &FilterKey);
    emscripten::function("parseParameters", &ParseParameters);
    emscripten::function("formatParameterFile", &FormatParameters);
    emscripten::function("parameterFields", &ParameterFields);
    emscripten::function("messageRules", &MessageRules);
    emscripten::function("maxParameterFileBytes", &MaxParameterFileBytesOf);
    emscripten::function("defaultSource", &DefaultSource);
    emscripten::function("readAddress", &ReadAddress);
    emscripten::function("linkQuery", &LinkQueryOf);
}
