/*
 * Reads, checks and writes the source's settings as short texts. ReadSource starts from a default
 * TSource, feeds each text it is given through ReadSourceSetting and passes the result to
 * CheckSource, stopping at the first failure. The way back goes through SourceSettingText, which
 * ForEachChangedSourceSetting uses to hand over just the texts that differ from the defaults. Both
 * ways walk SourceSettings and take the names from one table, so names and order agree.
 */
#include "params/SourceSettings.h"

#include <array>
#include <cmath>
#include <utility>

#include "params/LaunchSettings.h"
#include "platform/MarkedText.h"
#include "platform/NumberFormat.h"
#include "platform/NumberSyntax.h"

namespace {

constexpr const char* SourceMessage =
    MARKED_TEXT("Settings", "Sorgente sconosciuta: si accetta dipole, antenna o array.");
constexpr const char* ElementMessage =
    MARKED_TEXT("Settings", "Elemento sconosciuto: si accetta dipole o antenna.");
constexpr const char* LengthMessage = MARKED_TEXT(
    "Settings", "Lunghezza non valida: si accetta un numero da 0.05 a 3 (in lunghezze d'onda).");
constexpr const char* ElementsMessage = MARKED_TEXT(
    "Settings", "Numero di elementi non valido: si accetta un numero intero da 2 a 8.");
constexpr const char* SpacingMessage = MARKED_TEXT(
    "Settings", "Spaziatura non valida: si accetta un numero da 0.05 a 2 (in lunghezze d'onda).");
constexpr const char* PhaseMessage =
    MARKED_TEXT("Settings", "Fase non valida: si accetta un numero da -180 a 180 (in gradi).");
constexpr const char* OverlapMessage = MARKED_TEXT(
    "Settings",
    "Antenne sovrapposte: la spaziatura deve essere almeno la lunghezza delle antenne.");

// Indexed by the value of ESourceSetting, so the order here must match the enum's: "element"
// stands last, as Element does. A name out of place would send a text to the wrong setting.
constexpr std::array<std::string_view, 6> Names = {"source",  "length", "elements",
                                                   "spacing", "phase",  "element"};

TFailure SourceCheckFailure(const char* message) {
    return {TFailure::TKind::Check, SettingsMessageContext, message};
}

std::optional<double> ReadInRange(std::string_view text, TSourceRange range) {
    const auto number = ReadNumber(text);
    if (!number) return std::nullopt;
    const double value = ToDouble(*number);
    // Both ends are accepted. The test is a negated "inside" so that a NaN, for which both
    // comparisons are false, is refused too.
    if (!(value >= range.Low && value <= range.High)) return std::nullopt;
    return value;
}

// The fewest decimals that read back as `value`; 17 always do.
std::string ShortestText(double value) {
    // Tries no decimals, then one, and so on: 0.25 does not read back from none or one, and stops
    // at "0.25". The limit of 17 ends the loop even when no text reads back equal.
    for (int decimals = 0;; ++decimals) {
        std::string text = FormatFixed(value, decimals);
        const auto back = ReadNumber(text);
        if (decimals >= 17 || (back && ToDouble(*back) == value)) return text;
    }
}

}  // namespace

std::string_view NameOf(ESourceSetting setting) {
    return Names[static_cast<int>(setting)];
}

std::optional<ESourceSetting> SourceSettingNamed(std::string_view name) {
    for (const ESourceSetting setting : SourceSettings) {
        if (NameOf(setting) == name) return setting;
    }
    return std::nullopt;
}

std::optional<TFailure> ReadSourceSetting(ESourceSetting setting, std::string_view text,
                                          TSource& source) {
    switch (setting) {
        case ESourceSetting::Source:
            if (text == "dipole") source.Kind = ESourceKind::Dipole;
            else if (text == "antenna") source.Kind = ESourceKind::Antenna;
            else if (text == "array") source.Kind = ESourceKind::Array;
            else return SourceCheckFailure(SourceMessage);
            return std::nullopt;
        case ESourceSetting::Element:
            if (text == "dipole") source.Element = EElementKind::Dipole;
            else if (text == "antenna") source.Element = EElementKind::Antenna;
            else return SourceCheckFailure(ElementMessage);
            return std::nullopt;
        case ESourceSetting::Elements: {
            const auto count = ReadInRange(text, ElementsRange);
            // The range alone would let 2.5 through; its floor is 2, so it is refused here, and
            // the cast below then loses nothing.
            if (!count || *count != std::floor(*count)) return SourceCheckFailure(ElementsMessage);
            source.Elements = static_cast<int>(*count);
            return std::nullopt;
        }
        case ESourceSetting::Length:
        case ESourceSetting::Spacing:
        case ESourceSetting::Phase: {
            struct TNumber {
                TSourceRange Range;
                double TSource::*Field;
                const char* Message;
            };
            // The three numeric settings differ only in range, field and message, so one row is
            // chosen here and the steps after it are shared. The pointer to member names the field
            // to fill without touching source yet.
            const TNumber number =
                setting == ESourceSetting::Length
                    ? TNumber{LengthRange, &TSource::Length, LengthMessage}
                    : setting == ESourceSetting::Spacing
                          ? TNumber{SpacingRange, &TSource::Spacing, SpacingMessage}
                          : TNumber{PhaseRange, &TSource::PhaseDegrees, PhaseMessage};
            const auto value = ReadInRange(text, number.Range);
            if (!value) return SourceCheckFailure(number.Message);
            source.*number.Field = *value;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<TFailure> CheckSource(const TSource& source) {
    // A bad field is reported with the same message ReadSourceSetting gives, so the wording does
    // not depend on where the fault is found. Overlap is the one fault that no single setting's
    // text can show.
    const auto fault = SourceFault(source);
    if (!fault) return std::nullopt;
    switch (*fault) {
        case ESourceFault::Length: return SourceCheckFailure(LengthMessage);
        case ESourceFault::Elements: return SourceCheckFailure(ElementsMessage);
        case ESourceFault::Spacing: return SourceCheckFailure(SpacingMessage);
        case ESourceFault::Phase: return SourceCheckFailure(PhaseMessage);
        case ESourceFault::Overlap: return SourceCheckFailure(OverlapMessage);
    }
    return std::nullopt;
}

std::variant<TSource, TFailure> ReadSource(
    const std::function<const std::string*(std::string_view name)>& valueOf) {
    TSource source;
    for (const ESourceSetting setting : SourceSettings) {
        const std::string* value = valueOf(NameOf(setting));
        // Only a null pointer counts as not given; an empty text is still passed on to be read.
        if (!value) continue;
        if (auto failed = ReadSourceSetting(setting, *value, source)) return std::move(*failed);
    }
    // Spacing and length arrive as separate settings, so whether antennas overlap can be judged
    // only once the loop is done.
    if (auto failed = CheckSource(source)) return std::move(*failed);
    return source;
}

std::string SourceSettingText(ESourceSetting setting, const TSource& source) {
    switch (setting) {
        case ESourceSetting::Source:
            return source.Kind == ESourceKind::Dipole    ? "dipole"
                   : source.Kind == ESourceKind::Antenna ? "antenna"
                                                         : "array";
        case ESourceSetting::Element:
            return source.Element == EElementKind::Dipole ? "dipole" : "antenna";
        case ESourceSetting::Elements: return std::to_string(source.Elements);
        case ESourceSetting::Length: return ShortestText(source.Length);
        case ESourceSetting::Spacing: return ShortestText(source.Spacing);
        case ESourceSetting::Phase: return ShortestText(source.PhaseDegrees);
    }
    return {};
}

void ForEachChangedSourceSetting(
    const TSource& source, const std::function<void(std::string_view name, std::string text)>& add) {
    const TSource defaults;
    for (const ESourceSetting setting : SourceSettings) {
        std::string text = SourceSettingText(setting, source);
        // Texts are compared, not values, so a setting is handed over exactly when its written
        // form differs from the default's.
        if (text != SourceSettingText(setting, defaults)) add(NameOf(setting), std::move(text));
    }
}
