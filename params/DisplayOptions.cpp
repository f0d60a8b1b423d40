/*
 * Converts palettes and overlays between their values and the names users write. Both overlay
 * directions go through one table, so a list that is written out reads back as the same flags, in
 * canonical order.
 */
#include "params/DisplayOptions.h"

#include <array>

namespace {

struct TOverlayName {
    std::string_view Name;
    bool TOverlays::*Flag;
};

// The canonical order of NamesOf.
constexpr std::array<TOverlayName, 7> OverlayNames{{
    {"wavelength", &TOverlays::Wavelength},
    {"zones", &TOverlays::Zones},
    {"time", &TOverlays::Time},
    {"pattern", &TOverlays::Pattern},
    {"magnetic", &TOverlays::Magnetic},
    {"energy", &TOverlays::Energy},
    {"chart", &TOverlays::Chart},
}};

} // namespace

// The match is exact, so "Classic" gives nothing.
std::optional<TPalette> PaletteNamed(std::string_view name) {
    if (name == "classic") return TPalette::Classic;
    if (name == "projector") return TPalette::Projector;
    return std::nullopt;
}

std::string_view NameOf(TPalette palette) {
    return palette == TPalette::Projector ? "projector" : "classic";
}

std::optional<TOverlays> OverlaysNamed(std::string_view list) {
    TOverlays overlays;
    // Handled before the loop, where an empty piece matches no name; "zones," and "zones,,time"
    // therefore give nothing.
    if (list.empty()) return overlays;
    for (;;) {
        const std::size_t comma = list.find(',');
        // Without a comma the count is npos, which takes the whole rest. Repeated names merely set
        // their flag again.
        const std::string_view piece = list.substr(0, comma);
        bool known = false;
        for (const TOverlayName& overlay : OverlayNames) {
            if (piece == overlay.Name) {
                overlays.*overlay.Flag = true;
                known = true;
            }
        }
        if (!known) return std::nullopt;
        if (comma == std::string_view::npos) return overlays;
        list.remove_prefix(comma + 1);
    }
}

std::string NamesOf(const TOverlays& overlays) {
    std::string names;
    for (const TOverlayName& overlay : OverlayNames) {
        // Skipped overlays add no comma either: Time and Zones give "zones,time".
        if (!(overlays.*overlay.Flag)) continue;
        if (!names.empty()) names += ',';
        names += overlay.Name;
    }
    return names;
}
