/*
 * Reads named values into the settings a run starts with, and writes settings back as a short link
 * query. The reader settles the six field texts first, deriving those that depend on ω, and checks
 * them as a run's setup would; the display and source settings follow. A failure does not stop it:
 * the first one is kept and the rest is still read. The writer repeats the reader's derivation to
 * learn which texts a link may leave out, so the two must change together.
 */
#include "params/LaunchSettings.h"

#include <array>
#include <map>
#include <string_view>

#include "params/PictureSide.h"
#include "params/RunSetup.h"
#include "params/SourceSettings.h"
#include "platform/FloatError.h"
#include "platform/MarkedText.h"

namespace {

constexpr const char* PaletteMessage =
    MARKED_TEXT("Settings", "Tavolozza sconosciuta: si accetta classic o projector.");
constexpr const char* OverlaysMessage = MARKED_TEXT(
    "Settings",
    "Sovrapposizione sconosciuta: si accetta un elenco tra wavelength, zones, time, pattern, "
    "magnetic, energy e chart, separati da virgole.");
constexpr const char* LanguageMessage =
    MARKED_TEXT("Settings", "Lingua sconosciuta: si accetta it o en.");
constexpr const char* PlayMessage =
    MARKED_TEXT("Settings", "Valore di play non valido: si accetta 1, 0 o nessun valore.");
constexpr const char* DecibelsMessage =
    MARKED_TEXT("Settings", "Valore di db non valido: si accetta 1, 0 o nessun valore.");
constexpr const char* ExactMessage =
    MARKED_TEXT("Settings", "Valore di exact non valido: si accetta 1, 0 o nessun valore.");
constexpr const char* PresentationMessage =
    MARKED_TEXT("Settings", "Valore di presentation non valido: si accetta 1, 0 o nessun valore.");

using TTextField = std::string TParameterTexts::*;

// Pairs a name with a pointer to its member, so that one loop can read the six texts and another
// can write them.
struct TTextName {
    std::string_view Name;
    TTextField Field;
};

// In the order of the fields, which is also the order a link writes them.
constexpr std::array<TTextName, 6> TextNames = {{
    {"omega", &TParameterTexts::Omega},
    {"k", &TParameterTexts::WaveNumber},
    {"constants", &TParameterTexts::Constants},
    {"dt", &TParameterTexts::TimeStep},
    {"rmax", &TParameterTexts::RMax},
    {"dr", &TParameterTexts::GridStep},
}};

// Fills k and Dt from ω as the panel does when ω loses the focus: nothing when ω is no number;
// an ω beyond the single range changes neither, an ω of zero sets k but not Dt. The error's
// message is returned.
std::optional<std::string> DeriveFromOmega(TParameterTexts& texts) {
    try {
        const std::optional<float> omega = ReadOmega(texts.Omega);
        if (!omega) return std::nullopt;
        // Each text is assigned as soon as it is computed, so when the second call throws, the new
        // wave number stays.
        texts.WaveNumber = WaveNumberText(*omega);
        texts.TimeStep = TimeStepText(*omega);
    } catch (const EFloatError& error) {
        return error.what();
    }
    return std::nullopt;
}

// A flag's value: empty or "1" sets it, "0" clears it, anything else is no flag.
std::optional<bool> ReadFlag(std::string_view value) {
    if (value.empty() || value == "1") return true;
    if (value == "0") return false;
    return std::nullopt;
}

TFailure SettingsCheckFailure(const char* message) {
    return {TFailure::TKind::Check, SettingsMessageContext, message};
}

}  // namespace

// The display names are listed here by hand, so a setting added to ReadLaunchSettings must be
// added here as well.
bool IsLaunchSettingName(std::string_view name) {
    for (const TTextName& text : TextNames) {
        if (text.Name == name) return true;
    }
    for (const std::string_view other :
         {"palette", "show", "db", "exact", "lang", "play", "presentation"}) {
        if (other == name) return true;
    }
    return SourceSettingNamed(name).has_value();
}

TSettingsRead ReadLaunchSettings(const TNamedValues& pairs,
                                 const std::optional<TParameterTexts>& base) {
    // The last value of each known name.
    std::map<std::string_view, const std::string*> given;
    // Later pairs overwrite earlier ones. Keys and values point into `pairs`, which must stay
    // unchanged while the map is in use.
    for (const TNamedValue& pair : pairs) given[pair.Name] = &pair.Value;
    const auto valueOf = [&given](std::string_view name) -> const std::string* {
        const auto found = given.find(name);
        return found == given.end() ? nullptr : found->second;
    };

    TSettingsRead read;
    TLaunchSettings& settings = read.Settings;
    std::optional<TFailure> failure;
    // Keeps only the first failure, so the order of the blocks below decides which one is
    // reported.
    const auto fail = [&failure](TFailure first) {
        if (!failure) failure = std::move(first);
    };

    TParameterTexts& texts = settings.Texts;
    texts = base.value_or(DefaultParameterTexts());
    for (const TTextName& name : TextNames) {
        if (const std::string* value = valueOf(name.Name)) texts.*name.Field = *value;
    }
    // With a base, k and dt stay as the base has them even when omega is overridden. Without one,
    // the derivation runs as soon as either is missing.
    if (!base && (!valueOf("k") || !valueOf("dt"))) {
        // Derived in a copy, so that a k or dt the user gave is not overwritten: with omega and k
        // given, only the time step is taken from it.
        TParameterTexts derived = texts;
        if (auto error = DeriveFromOmega(derived)) {
            fail(CaughtError(std::move(*error)));
        }
        if (!valueOf("k")) texts.WaveNumber = derived.WaveNumber;
        if (!valueOf("dt")) texts.TimeStep = derived.TimeStep;
    }
    // The start button's checks and the geometry of the window's picture, as Procedi sets up a
    // run.
    auto setup = SetUpRun(texts, ClassicPictureSide, ClassicPictureSide);
    // Only the failure is of interest here; a setup that succeeds is dropped. The texts stay as
    // they were typed either way.
    if (auto* run = std::get_if<TFailure>(&setup)) fail(std::move(*run));

    if (const std::string* value = valueOf("palette")) {
        if (const auto palette = PaletteNamed(*value)) {
            settings.Palette = *palette;
        } else {
            fail(SettingsCheckFailure(PaletteMessage));
        }
    }
    if (const std::string* value = valueOf("show")) {
        if (const auto overlays = OverlaysNamed(*value)) {
            settings.Overlays = *overlays;
        } else {
            fail(SettingsCheckFailure(OverlaysMessage));
        }
    }
    // Has to come after show, which replaces all the overlays at once and would switch the
    // decibels off again.
    if (const std::string* value = valueOf("db")) {
        if (const auto set = ReadFlag(*value)) {
            settings.Overlays.PatternDecibels = *set;
        } else {
            fail(SettingsCheckFailure(DecibelsMessage));
        }
    }
    // The source's reader fetches its values through the same lookup, so the last of a repeated
    // name counts there too. On failure settings.Source keeps its default.
    std::variant<TSource, TFailure> source = ReadSource(valueOf);
    if (auto* failed = std::get_if<TFailure>(&source)) {
        fail(std::move(*failed));
    } else {
        settings.Source = std::get<TSource>(source);
    }
    if (const std::string* value = valueOf("exact")) {
        if (const auto set = ReadFlag(*value)) {
            settings.ExactLines = *set;
        } else {
            fail(SettingsCheckFailure(ExactMessage));
        }
    }
    if (const std::string* value = valueOf("lang")) {
        // An empty value fails here, although an empty Language in the settings is valid and means
        // that none was chosen.
        if (*value == "it" || *value == "en") {
            settings.Language = *value;
        } else {
            fail(SettingsCheckFailure(LanguageMessage));
        }
    }
    struct TFlagName {
        const char* Name;
        bool TLaunchSettings::*Field;
        const char* Message;
    };
    const TFlagName flags[] = {{"play", &TLaunchSettings::Play, PlayMessage},
                               {"presentation", &TLaunchSettings::Presentation,
                                PresentationMessage}};
    for (const TFlagName& flag : flags) {
        const std::string* value = valueOf(flag.Name);
        if (!value) continue;
        if (const auto set = ReadFlag(*value)) {
            settings.*flag.Field = *set;
        } else {
            fail(SettingsCheckFailure(flag.Message));
        }
    }
    read.Failure = std::move(failure);
    return read;
}

// Compares the settings with what the reader would arrive at unaided and writes only the
// differences. If omega is changed and k and dt are the texts derived from it, omega is the only
// field text written.
std::string LinkQuery(const TLaunchSettings& settings) {
    // The texts the reader gives a link without them: k and Dt derived from the link's ω.
    TParameterTexts implied = DefaultParameterTexts();
    const std::string defaultOmega = implied.Omega;
    implied.Omega = settings.Texts.Omega;
    // The link's ω is put in just for this call. An error is ignored: texts that could not be
    // derived keep their defaults, as they do in the reader.
    DeriveFromOmega(implied);
    // With the default back in place, the loop below compares omega with the default and not with
    // itself, which would leave it out of every link.
    implied.Omega = defaultOmega;

    std::string query;
    const auto add = [&query](std::string_view name, std::string_view value) {
        if (!query.empty()) query += '&';
        query += name;
        // An empty value writes the bare name, which is how the flags are written; ReadFlag takes
        // an empty value as set.
        if (!value.empty()) {
            query += '=';
            query += EncodeQueryText(value);
        }
    };
    for (const TTextName& name : TextNames) {
        const std::string& text = settings.Texts.*name.Field;
        if (text != implied.*name.Field) add(name.Name, text);
    }
    if (settings.Palette != TPalette::Classic) add("palette", NameOf(settings.Palette));
    if (const std::string shown = NamesOf(settings.Overlays); !shown.empty()) add("show", shown);
    // NamesOf leaves the decibels out, so they need a name of their own, even while the pattern is
    // off.
    if (settings.Overlays.PatternDecibels) add("db", {});
    ForEachChangedSourceSetting(settings.Source, add);
    if (settings.ExactLines) add("exact", {});
    if (!settings.Language.empty()) add("lang", settings.Language);
    if (settings.Play) add("play", {});
    if (settings.Presentation) add("presentation", {});
    return query;
}
