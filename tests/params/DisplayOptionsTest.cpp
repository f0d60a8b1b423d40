/*
 * Holds the palette and overlay names to their exact spelling, both ways: a name or list is read
 * into its value, written back in one fixed form, and refused with an empty optional when a piece
 * of it is unknown.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "params/DisplayOptions.h"

namespace {

TEST(PaletteNames, ReadAndWriteTheTwoNames) {
    for (const TPalette palette : {TPalette::Classic, TPalette::Projector})
        EXPECT_EQ(PaletteNamed(NameOf(palette)), palette);
    EXPECT_EQ(NameOf(TPalette::Classic), "classic");
    EXPECT_EQ(NameOf(TPalette::Projector), "projector");
    for (const char* bad : {"", "Classic", "projector ", "dark", "classic,projector"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(PaletteNamed(bad), std::nullopt);
    }
}

TEST(OverlayNames, ReadListsInAnyOrderAndWriteThemInOne) {
    struct Case {
        const char* list;
        TOverlays overlays;
        const char* canonical;
    };
    // The row with four plain true values relies on the order in which TOverlays declares its
    // members. A repeated name sets its flag once.
    const Case cases[] = {
        {"", {}, ""},
        {"time", {.Time = true}, "time"},
        {"pattern,wavelength", {.Wavelength = true, .Pattern = true}, "wavelength,pattern"},
        {"zones,zones", {.Zones = true}, "zones"},
        {"time,pattern,zones,wavelength", {true, true, true, true}, "wavelength,zones,time,pattern"},
        {"chart,energy,magnetic,time", {.Time = true, .Magnetic = true, .Energy = true, .Chart = true},
         "time,magnetic,energy,chart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // The empty list must give a value with nothing set, not an empty optional.
        EXPECT_EQ(OverlaysNamed(c.list), c.overlays);
        EXPECT_EQ(NamesOf(c.overlays), c.canonical);
        EXPECT_EQ(OverlaysNamed(NamesOf(c.overlays)), c.overlays);
    }
}

TEST(OverlayNames, RefuseAnyPieceThatIsNoOverlay) {
    // An empty piece is refused although the empty list is not: "time," has one after its comma.
    for (const char* bad : {",", "time,", ",time", "time,,zones", "Time", "time zones", "probe",
                            "wavelength,grid", " zones"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(OverlaysNamed(bad), std::nullopt);
    }
}

} // namespace
