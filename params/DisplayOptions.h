#pragma once
// The names of the picture's palettes and overlays, as the renderer's options, the window's
// settings and the page's storage spell them. Plain C++: every front end reads and writes the
// same names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The colours the picture is drawn in: Classic is the program's own black picture, Projector a
// white one that a projector does not wash out.
enum class TPalette { Classic, Projector };

// The overlays drawn over the picture besides the grid; all off by default. Magnetic marks B
// on a lattice, Energy arrows of the Poynting vector, Chart a strip chart of the first probe's
// fields. PatternDecibels is how the pattern is drawn, not an overlay: its radius in decibels
// from 0 dB at the rim to -30 dB at the centre instead of the linear power; it has a name of its
// own ("db") beside the comma list, and changes nothing while Pattern is off.
struct TOverlays {
    bool Wavelength = false, Zones = false, Time = false, Pattern = false;
    bool Magnetic = false, Energy = false, Chart = false;
    bool PatternDecibels = false;
    bool operator==(const TOverlays&) const = default;
};

// "classic" or "projector"; nothing for any other text.
std::optional<TPalette> PaletteNamed(std::string_view name);
std::string_view NameOf(TPalette palette);

// A comma list of "wavelength", "zones", "time", "pattern", "magnetic", "energy" and "chart",
// in any order and any subset
// ("" is none); nothing when a piece is no overlay's name. PatternDecibels is left off.
std::optional<TOverlays> OverlaysNamed(std::string_view list);
// The overlays switched on, as a comma list in the order above ("" when none), without
// PatternDecibels.
std::string NamesOf(const TOverlays& overlays);

// A point of the picture in its units: x to the right of the dipole, y up.
struct TProbePoint {
    float X = 0, Y = 0;
    bool operator==(const TProbePoint&) const = default;
};

// How a run's picture is shown beyond its lines and grid: the palette, the overlays and the
// probes. Set by the window's menu, the renderer's options or the page; copied into whatever
// draws.
struct TPictureOptions {
    TPalette Palette = TPalette::Classic;
    TOverlays Overlays;
    std::vector<TProbePoint> Probes;
    bool operator==(const TPictureOptions&) const = default;
};
