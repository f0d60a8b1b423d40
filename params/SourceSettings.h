#pragma once
// The source's settings as links, command lines and the window's fields spell them: each one's
// name, how its text reads, the message naming its range when it does not, the check of a whole
// source (antennas that would overlap), and the texts a link writes back. Plain C++: every front
// end reads, writes and refuses them alike.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "params/Failure.h"
#include "sources/SourceDescription.h"

// The names, in the order a link writes them.
enum class ESourceSetting { Source, Length, Elements, Spacing, Phase, Element };
inline constexpr ESourceSetting SourceSettings[] = {
    ESourceSetting::Source,  ESourceSetting::Length, ESourceSetting::Elements,
    ESourceSetting::Spacing, ESourceSetting::Phase,  ESourceSetting::Element};

// "source", "length", "elements", "spacing", "phase", "element".
std::string_view NameOf(ESourceSetting setting);
std::optional<ESourceSetting> SourceSettingNamed(std::string_view name);

// Reads one setting's text into `source`: "dipole", "antenna" or "array" for the source and
// "dipole" or "antenna" for the element; a number in its range for the others (a whole one for
// the elements). A text that fails leaves `source` as it was and gives the message naming what
// is accepted, marked under SettingsMessageContext.
std::optional<TFailure> ReadSourceSetting(ESourceSetting setting, std::string_view text,
                                          TSource& source);

// The failure of a source whose settings passed one by one but not together: an array's
// antennas that would overlap.
std::optional<TFailure> CheckSource(const TSource& source);

// The source of the settings `valueOf` gives (null for one not given, which keeps its default),
// each read by ReadSourceSetting in the order above and then checked whole; or the first failure.
std::variant<TSource, TFailure> ReadSource(
    const std::function<const std::string*(std::string_view name)>& valueOf);

// The text of a setting that reads back as the same value: the shortest decimal that does.
std::string SourceSettingText(ESourceSetting setting, const TSource& source);

// Calls `add` with the name and text of each setting whose value is not the default, in the
// order above: what a link needs to read the source back, the values its kind leaves unused
// included, so that the fields show them again.
void ForEachChangedSourceSetting(
    const TSource& source, const std::function<void(std::string_view name, std::string text)>& add);
