/*
 * Takes query strings through ParseQuery and ReadLaunchSettings and compares the settings and the
 * failure that come out. The reader returns both together, so the tables also state what the
 * settings hold after a refusal. A field's text stays as typed even when it is refused, while a
 * refused display option or source falls back to its default. The link tests go the other way:
 * LinkQuery writes the settings as a query, and reading that query must give equal settings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "params/LaunchSettings.h"

namespace {

using TKind = TFailure::TKind;

// What a query should give: the six field texts and the failure, if there is one. The texts count
// in both cases, since a refused text stays in its field.
struct TExpected {
    TParameterTexts texts;
    std::optional<TFailure> failure;
};

TParameterTexts Defaults() {
    return DefaultParameterTexts();
}

// Returns a copy of the texts with one field replaced, by default starting from the defaults.
// Calls nest, the inner one first: With(&T::GridStep, "0", With(&T::RMax, "x")) changes both
// fields.
TParameterTexts With(std::string TParameterTexts::*field, std::string text,
                     TParameterTexts texts = Defaults()) {
    texts.*field = std::move(text);
    return texts;
}

// Kind and context are compared along with the message, so a right message under the wrong context
// fails too.
TFailure CheckFailure(const char* message) {
    return {TKind::Check, ParameterMessageContext, message};
}

TFailure SettingsFailure(const char* message) {
    return {TKind::Check, SettingsMessageContext, message};
}

// For errors raised by the arithmetic rather than by a check; their message is expected without
// the prefix that is shown before it.
TFailure ErrorFailure(const char* message) {
    return {TKind::Error, "Errors", message};
}

// The texts for ω = 1e9 with k and Dt derived from it.
TParameterTexts OmegaOneE9() {
    // The texts carry five significant digits: 1e9 / 3e8 gives 3.3333E+000, and a sixteenth of the
    // period 2π / 1e9 = 6.2832E-009 gives 3.9270E-010.
    return {"1e9", "3.3333E+000", "-10/-8/-3/-1/1/3/8/10", "3.9270E-010", "0.5", "0.125"};
}

TEST(ReadLaunchSettings, FieldTextsAsTheStartButtonChecksThem) {
    using T = TParameterTexts;
    struct Case {
        std::string query;
        TExpected expected;
    };
    // A number far beyond the range of a float must end as an overflow error, as the short 1E39
    // does, and not as a text that is no number.
    const std::string hugeNumber(100000, '9');
    // A new ω derives k and Dt only where the query does not name them, whatever the order of the
    // pairs: k=2&omega=1e9 keeps 2. An empty value still counts as named, so k= stays empty and is
    // refused. Of several bad fields the first in checking order is reported: with k= and dt= both
    // empty, it is k.
    const Case cases[] = {
        {"", {Defaults(), {}}},
        {"omega=1e9", {OmegaOneE9(), {}}},
        {"k=2&omega=1e9", {With(&T::WaveNumber, "2", OmegaOneE9()), {}}},
        {"omega=1e9&dt=1E-9", {With(&T::TimeStep, "1E-9", OmegaOneE9()), {}}},
        {"omega=1e9&k=&dt=", {With(&T::TimeStep, "", With(&T::WaveNumber, "", OmegaOneE9())),
                              CheckFailure("Errore nel parametro k!")}},
        // ω no number: k and Dt keep the defaults, as the panel leaves them.
        {"omega=abc", {With(&T::Omega, "abc"), CheckFailure("Errore nella frequenza inserita!")}},
        {"omega=", {With(&T::Omega, ""), CheckFailure("Errore nella frequenza inserita!")}},
        {"constants=1//2", {With(&T::Constants, "1//2"), CheckFailure("Errore nel parametro c!")}},
        {"constants=", {With(&T::Constants, ""), {}}},
        {"rmax=x&dr=0", {With(&T::GridStep, "0", With(&T::RMax, "x")),
                         CheckFailure("Errore nel raggio massimo inserito!")}},
        {"dr=0", {With(&T::GridStep, "0"), CheckFailure("Errore nel passo raggio inserito!")}},
        {"dt=0", {With(&T::TimeStep, "0"), CheckFailure("Errore nel passo temporale!")}},
        // ω of zero: k follows, Dt cannot (as the panel reports it).
        {"omega=0", {{"0", "0.0000E+000", "-10/-8/-3/-1/1/3/8/10", "6.9444E-011", "0.5", "0.125"},
                     ErrorFailure("Floating point division by zero")}},
        {"omega=1E39", {With(&T::Omega, "1E39"), ErrorFailure("Floating point overflow")}},
        {"omega=" + hugeNumber, {With(&T::Omega, hugeNumber), ErrorFailure("Floating point overflow")}},
        {"rmax=-1E39", {With(&T::RMax, "-1E39"), ErrorFailure("Floating point overflow")}},
        {"rmax=" + hugeNumber, {With(&T::RMax, hugeNumber), ErrorFailure("Floating point overflow")}},
        {"rmax=%0A0.5", {With(&T::RMax, "\n0.5"), CheckFailure("Errore nel raggio massimo inserito!")}},
        {"omega=%3Cscript%3Ealert(1)%3C/script%3E",
         {With(&T::Omega, "<script>alert(1)</script>"),
          CheckFailure("Errore nella frequenza inserita!")}},
        // The last of a repeated name counts; unknown names, and names in other cases, are
        // ignored.
        {"omega=abc&omega=1e9", {OmegaOneE9(), {}}},
        {"omega=1e9&omega=abc", {With(&T::Omega, "abc"), CheckFailure("Errore nella frequenza inserita!")}},
        {"OMEGA=abc&Omega=1&size=9&%00=1", {Defaults(), {}}},
        // The fields first, in the start button's order; then the display options.
        {"palette=bad&dr=x&k=y", {With(&T::GridStep, "x", With(&T::WaveNumber, "y")),
                                  CheckFailure("Errore nel parametro k!")}},
    };
    for (const Case& c : cases) {
        const TSettingsRead read = ReadLaunchSettings(ParseQuery(c.query));
        // Cut to 80 characters, or a failing row with the huge number would print 100000 digits.
        const std::string shown = c.query.substr(0, 80);
        EXPECT_EQ(read.Settings.Texts, c.expected.texts) << shown;
        EXPECT_EQ(read.Failure, c.expected.failure) << shown;
    }
}

// A refused option leaves its default and does not hold back the others: lang=de&palette=projector
// reports the language and still sets the palette. With two bad flags, as in
// play=yes&presentation=2, one failure is reported, that of play.
TEST(ReadLaunchSettings, DisplayOptionsAndFlags) {
    struct Case {
        std::string query;
        TPalette palette;
        std::string overlays;
        // Empty when the query names no language or one that is refused.
        std::string language;
        bool play, presentation;
        std::optional<TFailure> failure;
    };
    const auto bad = SettingsFailure;
    const Case cases[] = {
        {"", TPalette::Classic, "", "", false, false, {}},
        {"palette=projector&show=zones,wavelength&lang=en&play&presentation=1",
         TPalette::Projector, "wavelength,zones", "en", true, true, {}},
        {"palette=classic&show=&lang=it&play=0&presentation=0", TPalette::Classic, "", "it",
         false, false, {}},
        {"show=time,pattern,time", TPalette::Classic, "time,pattern", "", false, false, {}},
        {"play=&play=1", TPalette::Classic, "", "", true, false, {}},
        {"palette=Projector", TPalette::Classic, "", "", false, false,
         bad("Tavolozza sconosciuta: si accetta classic o projector.")},
        {"palette=", TPalette::Classic, "", "", false, false,
         bad("Tavolozza sconosciuta: si accetta classic o projector.")},
        {"show=zones,<b>", TPalette::Classic, "", "", false, false,
         bad("Sovrapposizione sconosciuta: si accetta un elenco tra wavelength, zones, time, "
             "pattern, magnetic, energy e chart, separati da virgole.")},
        {"lang=de&palette=projector", TPalette::Projector, "", "", false, false,
         bad("Lingua sconosciuta: si accetta it o en.")},
        {"play=yes&presentation=2", TPalette::Classic, "", "", false, false,
         bad("Valore di play non valido: si accetta 1, 0 o nessun valore.")},
        {"presentation=true", TPalette::Classic, "", "", false, false,
         bad("Valore di presentation non valido: si accetta 1, 0 o nessun valore.")},
    };
    for (const Case& c : cases) {
        const TSettingsRead read = ReadLaunchSettings(ParseQuery(c.query));
        // Display options must leave the field texts alone.
        EXPECT_EQ(read.Settings.Texts, Defaults()) << c.query;
        EXPECT_EQ(read.Settings.Palette, c.palette) << c.query;
        // Compared by name, so a row states the list in its written order and without repeats:
        // time,pattern,time reads as time,pattern.
        EXPECT_EQ(NamesOf(read.Settings.Overlays), c.overlays) << c.query;
        EXPECT_EQ(read.Settings.Language, c.language) << c.query;
        EXPECT_EQ(read.Settings.Play, c.play) << c.query;
        EXPECT_EQ(read.Settings.Presentation, c.presentation) << c.query;
        EXPECT_EQ(read.Failure, c.failure) << c.query;
    }
}

// The pattern's scale is a flag of its own beside the overlays' list: neither touches the
// other, and a link carries it whether or not the pattern is shown.
TEST(ReadLaunchSettings, ThePatternInDecibelsIsAFlagBesideTheOverlays) {
    struct Case {
        std::string query;
        std::string overlays;
        bool decibels;
        std::optional<TFailure> failure;
        // The link expected for the settings; left empty in the rows that fail, where it is not
        // looked at.
        std::string link;
    };
    // The scale is no overlay name, so show=pattern,db refuses the whole list and pattern is not
    // set either. When db is repeated the last one counts: db=1&db=0 leaves it off.
    const Case cases[] = {
        {"db", "", true, {}, "db"},
        {"show=pattern&db=1", "pattern", true, {}, "show=pattern&db"},
        {"db&show=zones,pattern", "zones,pattern", true, {}, "show=zones,pattern&db"},
        {"db=1&db=0&show=pattern", "pattern", false, {}, "show=pattern"},
        {"db=yes&show=pattern", "pattern", false,
         SettingsFailure("Valore di db non valido: si accetta 1, 0 o nessun valore."), ""},
        {"show=pattern,db", "", false,
         SettingsFailure("Sovrapposizione sconosciuta: si accetta un elenco tra wavelength, "
                         "zones, time, pattern, magnetic, energy e chart, separati da virgole."),
         ""},
    };
    for (const Case& c : cases) {
        const TSettingsRead read = ReadLaunchSettings(ParseQuery(c.query));
        EXPECT_EQ(NamesOf(read.Settings.Overlays), c.overlays) << c.query;
        // Needs its own check, because NamesOf does not show this flag: for the query db the names
        // are empty while the flag is set.
        EXPECT_EQ(read.Settings.Overlays.PatternDecibels, c.decibels) << c.query;
        EXPECT_EQ(read.Failure, c.failure) << c.query;
        if (c.failure) continue;
        EXPECT_EQ(LinkQuery(read.Settings), c.link) << c.query;
        EXPECT_EQ(ReadLaunchSettings(ParseQuery(c.link)).Settings, read.Settings) << c.query;
    }
    EXPECT_TRUE(IsLaunchSettingName("db"));
}

// The source is taken whole or not at all: source=antenna&length=3.01 gives the default source,
// not an antenna of default length.
TEST(ReadLaunchSettings, TheSourceKeepsItsDefaultWhenAnySettingFails) {
    struct Case {
        std::string query;
        TSource source;
        std::optional<const char*> failure;
    };
    const TSource antenna{ESourceKind::Antenna, 1.25, 3};
    // The values after the kind are length, elements, spacing, phase and element, in the order
    // TSource declares them.
    const TSource array{ESourceKind::Array, 0.5, 8, 1.5, -90, EElementKind::Antenna};
    // The third row sits on a limit: antennas 0.5 long and 0.5 apart just touch and are accepted,
    // while length 1 with spacing 0.99 overlaps and is refused. It names no elements and gets the
    // default of 2.
    const Case cases[] = {
        {"source=antenna&length=1.25&elements=3", antenna, {}},
        {"source=array&elements=8&spacing=1.5&phase=-90&element=antenna", array, {}},
        {"source=array&element=antenna&length=0.5&spacing=0.5&phase=180", {ESourceKind::Array,
             0.5, 2, 0.5, 180, EElementKind::Antenna}, {}},
        {"source=Antenna&play", {}, "Sorgente sconosciuta: si accetta dipole, antenna o array."},
        {"source=antenna&length=3.01",
         {}, "Lunghezza non valida: si accetta un numero da 0.05 a 3 (in lunghezze d'onda)."},
        {"source=antenna&length=nan", {},
         "Lunghezza non valida: si accetta un numero da 0.05 a 3 (in lunghezze d'onda)."},
        {"source=array&elements=2.5", {},
         "Numero di elementi non valido: si accetta un numero intero da 2 a 8."},
        {"source=array&elements=9", {},
         "Numero di elementi non valido: si accetta un numero intero da 2 a 8."},
        {"source=array&spacing=0.04", {},
         "Spaziatura non valida: si accetta un numero da 0.05 a 2 (in lunghezze d'onda)."},
        {"source=array&phase=-180.5", {},
         "Fase non valida: si accetta un numero da -180 a 180 (in gradi)."},
        {"source=array&element=wire", {}, "Elemento sconosciuto: si accetta dipole o antenna."},
        {"source=array&element=antenna&length=1&spacing=0.99", {},
         "Antenne sovrapposte: la spaziatura deve essere almeno la lunghezza delle antenne."},
    };
    for (const Case& c : cases) {
        // The palette added to each query shows that a refused source does not stop the settings
        // beside it from being read.
        const TSettingsRead read = ReadLaunchSettings(ParseQuery(c.query + "&palette=projector"));
        EXPECT_EQ(read.Settings.Source, c.source) << c.query;
        EXPECT_EQ(read.Settings.Palette, TPalette::Projector) << c.query;
        EXPECT_EQ(read.Failure, c.failure ? std::optional(SettingsFailure(*c.failure)) : std::nullopt)
            << c.query;
    }
    EXPECT_TRUE(ReadLaunchSettings(ParseQuery("exact")).Settings.ExactLines);
    EXPECT_EQ(ReadLaunchSettings(ParseQuery("exact=yes")).Failure,
              SettingsFailure("Valore di exact non valido: si accetta 1, 0 o nessun valore."));
}

TEST(ReadLaunchSettings, ThousandPairsTakeTheLastOfEach) {
    std::string query;
    // Unknown names stand between the repeats, and the last & leaves an empty piece at the end;
    // neither may cause a failure.
    for (int i = 0; i < 1000; ++i) query += "rmax=" + std::to_string(i) + "&x" + std::to_string(i) + "=1&";
    const TSettingsRead read = ReadLaunchSettings(ParseQuery(query));
    EXPECT_EQ(read.Settings.Texts.RMax, "999");
    EXPECT_EQ(read.Failure, std::nullopt);
}

TEST(ReadLaunchSettings, ABaseReplacesTheDefaultsAndNothingIsDerived) {
    // The k and dt texts are no numbers on purpose. With the default texts omega=2e9 would replace
    // both; here they must come through unchanged, and the failure for k shows that the base's
    // texts are checked like typed ones.
    const TParameterTexts file{"1e9", "k of the file", "1/2", "dt of the file", "2", "1"};
    const TSettingsRead read = ReadLaunchSettings(ParseQuery("omega=2e9&dr=0.5"), file);
    EXPECT_EQ(read.Settings.Texts,
              (TParameterTexts{"2e9", "k of the file", "1/2", "dt of the file", "2", "0.5"}));
    EXPECT_EQ(read.Failure, CheckFailure("Errore nel parametro k!"));
}

TEST(IsLaunchSettingName, KnowsTheReadersNamesOnly) {
    for (const char* name : {"omega", "k", "constants", "dt", "rmax", "dr", "palette", "show",
                             "source", "length", "elements", "spacing", "phase", "element",
                             "exact", "lang", "play", "presentation"}) {
        EXPECT_TRUE(IsLaunchSettingName(name)) << name;
    }
    // Names are matched in their exact case, and words that are no launch setting, such as size or
    // help, must not be claimed.
    for (const char* name : {"", "OMEGA", "size", "frames", "params", "help"}) {
        EXPECT_FALSE(IsLaunchSettingName(name)) << name;
    }
}

TEST(LinkQuery, LeavesOutWhatTheDefaultsGive) {
    struct Case {
        std::string query;
        std::string link;
    };
    // A value that follows from the others is left out too: k=3.3333E+000 is what omega=1e9 gives,
    // so only omega remains, while k=2 is kept. An empty text is written as the bare name, since
    // leaving it out would bring back the default. A plain + and %2B are different texts and must
    // come back as different ones. The pairs come in a fixed order whatever the query's, and the
    // long length is cut to digits that still read back as the same number.
    const Case cases[] = {
        {"", ""},
        {"omega=5654866777&k=1.8850E%2B001&rmax=0.5&palette=classic&show=&play=0", ""},
        {"omega=1e9", "omega=1e9"},
        {"k=3.3333E%2B000&omega=1e9&dt=3.9270E-010", "omega=1e9"},
        {"omega=1e9&k=2", "omega=1e9&k=2"},
        {"dr=0.25&constants=-3/1/8&rmax=1", "constants=-3/1/8&rmax=1&dr=0.25"},
        {"rmax=%2B1", "rmax=%2B1"},
        {"rmax=+1", "rmax=+1"},
        {"rmax=", "rmax"},
        {"omega=abc", "omega=abc"},
        {"omega=0", "omega=0"},
        {"presentation&play=1&lang=en&show=pattern,zones&palette=projector",
         "palette=projector&show=zones,pattern&lang=en&play&presentation"},
        {"omega=%3Cb%3E%26%23", "omega=%3Cb%3E%26%23"},
        {"source=dipole&length=2&exact=1", "length=2&exact"},
        {"length=2&source=antenna&phase=90", "source=antenna&length=2&phase=90"},
        {"source=array&elements=3&spacing=0.1&phase=-45.25&length=0.05",
         "source=array&length=0.05&elements=3&spacing=0.1&phase=-45.25"},
        {"source=array&element=antenna&spacing=0.5&length=0.333333333333333314829616256247",
         "source=array&length=0.3333333333333333&element=antenna"},
    };
    for (const Case& c : cases) {
        // The failure is not looked at: settings with a refused text, such as omega=abc, need a
        // link that reopens them as well.
        const TSettingsRead read = ReadLaunchSettings(ParseQuery(c.query));
        EXPECT_EQ(LinkQuery(read.Settings), c.link) << c.query;
        // The link opens exactly these settings again.
        EXPECT_EQ(ReadLaunchSettings(ParseQuery(c.link)).Settings, read.Settings) << c.query;
    }
}

}  // namespace
