// The program's own C++ as the web page's core, bound to JavaScript with embind: the parameter
// texts, checks and messages of params/, the animation's frames (the frame producer's lines set
// into RGBA pixels in a palette's colours), the GIF and CSV of an export written by the
// outputs the renderer and the window use, the launch settings of the page's address with the
// shortest link back, and the description of everything the picture shows besides its lines
// (pictureDescription, below). The page and each of its workers hold an instance of their own
// and call it from their one thread; messages are returned in Italian, the page translates them.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/RunGeometry.h"
#include "engine/Tables.h"
#include "export/FrameCounts.h"
#include "export/RunOutputs.h"
#include "frames/AliasedPolyline.h"
#include "frames/FrameProducer.h"
#include "frames/Palette.h"
#include "frames/PictureDescription.h"
#include "frames/PictureOptions.h"
#include "frames/Probe.h"
#include "params/LaunchSettings.h"
#include "params/ParameterFile.h"
#include "params/ParameterInput.h"
#include "params/PictureSide.h"
#include "params/RunSetup.h"
#include "platform/ByteSink.h"
#include "platform/NumberFormat.h"

using emscripten::val;

namespace {


// The export's picture: the window's, whatever the screen's pixel ratio.
constexpr int ExportPictureSize = ClassicPictureSide;

TParameterTexts TextsOf(const val& texts) {
    return {texts[0].as<std::string>(), texts[1].as<std::string>(), texts[2].as<std::string>(),
            texts[3].as<std::string>(), texts[4].as<std::string>(), texts[5].as<std::string>()};
}

val ArrayOf(const TParameterTexts& texts) {
    val array = val::array();
    for (const std::string* text : {&texts.Omega, &texts.WaveNumber, &texts.Constants,
                                    &texts.TimeStep, &texts.RMax, &texts.GridStep}) {
        array.call<void>("push", *text);
    }
    return array;
}

// A failure to show: "check" (a field's check, marked under the parameters' context) or "error"
// (an error a handler caught, a float error: the page puts "Errore: " before it).
val Failure(const std::string& message, const char* kind) {
    val failure = val::object();
    failure.set("message", message);
    failure.set("kind", std::string(kind));
    return failure;
}

val HandlerFailure(const std::exception& error) {
    return Failure(error.what(), "error");
}

// The run of the start button's checks and geometry for a width x height picture, or the
// failure to show.
std::variant<TFrameRun, val> SetUp(const TParameterTexts& texts, int width, int height) {
    try {
        const std::variant<TFrameRun, TRunFailure> setup = SetUpRun(texts, width, height);
        if (const TRunFailure* failure = std::get_if<TRunFailure>(&setup)) {
            return Failure(failure->Message,
                           failure->Kind == TRunFailure::TKind::Check ? "check" : "error");
        }
        return std::get<TFrameRun>(setup);
    } catch (const std::exception& error) {
        return HandlerFailure(error);
    }
}

// The radii, in units of r, where the last frame's lines meet the horizontal axis right of the
// centre, from the traced points (the quadrant right of and below the centre, which the others
// mirror), nearest first: one per run of points on the axis's row.
val CrossingRadii(const TFrameProducer& producer) {
    const TRunGeometry& geometry = producer.Run().Geometry;
    std::vector<std::int32_t> columns;
    for (int slot = 0; slot < producer.Run().Constants.Count; ++slot) {
        const TPointList& list = producer.PointLists()[0][slot];
        bool onAxis = false;
        for (std::int32_t i = 0; i < list.KnownRepeatsFrom(); ++i) {
            const TPoint& point = list.Points[i];
            const bool here = point.Y == geometry.CenterY && point.X > geometry.CenterX;
            if (here && !onAxis) columns.push_back(point.X);
            onAxis = here;
        }
    }
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    val radii = val::array();
    for (const std::int32_t column : columns) {
        radii.call<void>("push", static_cast<float>(column - geometry.CenterX) / geometry.PixelsPerUnit);
    }
    return radii;
}

val BytesView(const std::uint8_t* bytes, std::size_t size) {
    return val(emscripten::typed_memory_view(size, bytes));
}

std::string CssColour(TRgb rgb) {
    static const char* const digits = "0123456789abcdef";
    std::string css = "#";
    for (const int channel : {rgb.R, rgb.G, rgb.B}) {
        css += digits[channel >> 4];
        css += digits[channel & 15];
    }
    return css;
}

// A palette's colour as an RGBA word of the page's pixels (bytes R, G, B, A in memory, read as
// a little-endian word).
std::uint32_t PixelWord(TRgb rgb) {
    return 0xFF000000u | std::uint32_t{rgb.B} << 16 | std::uint32_t{rgb.G} << 8 | rgb.R;
}

std::optional<TPalette> PaletteOf(const val& name) {
    return name.isString() ? PaletteNamed(name.as<std::string>()) : std::nullopt;
}

// The picture's options as the page gives them: {palette: "classic" | "projector", show:
// "wavelength,zones,time,pattern" (any subset, "" for none), probes: [[x, y], ...] (the
// picture's units, x right, y up)}; nothing when a name is unknown.
std::optional<TPictureOptions> PictureOptionsOf(const val& options) {
    const std::optional<TPalette> palette = PaletteOf(options["palette"]);
    const val show = options["show"];
    const std::optional<TOverlays> overlays =
        show.isString() ? OverlaysNamed(show.as<std::string>()) : std::nullopt;
    if (!palette || !overlays) return std::nullopt;
    TPictureOptions picture;
    picture.Palette = *palette;
    picture.Overlays = *overlays;
    const val probes = options["probes"];
    const int probeCount = probes.isUndefined() ? 0 : probes["length"].as<int>();
    for (int i = 0; i < probeCount; ++i)
        picture.Probes.push_back({probes[i][0].as<float>(), probes[i][1].as<float>()});
    return picture;
}

// The frames of one run, made by the frame producer and set into RGBA pixels: the palette's
// lines over its background.
class TWebRun {
  public:
    // The run's checks and producer for a width x height picture with lines `lineWidth` pixels
    // thick; {message, kind} on failure.
    val Start(const val& texts, int width, int height, int lineWidth) {
        std::variant<TFrameRun, val> setup = SetUp(TextsOf(texts), width, height);
        if (val* failure = std::get_if<val>(&setup)) return *failure;
        TFrameRun& run = std::get<TFrameRun>(setup);
        if (lineWidth < MinLineWidth || lineWidth > MaxLineWidth) {
            return HandlerFailure(std::invalid_argument("line width out of range"));
        }
        run.LineWidth = lineWidth;
        FProducer = std::make_unique<TFrameProducer>(run);
        FPixels.assign(static_cast<std::size_t>(width) * height, 0);
        FIndex = 0;
        val started = val::object();
        started.set("omega", run.Omega);
        started.set("rMax", run.Geometry.RMax);
        started.set("gridStep", run.Geometry.GridStep);
        return started;
    }

    // Makes frame `index` (0 or more, in any order) in the colours of `palette`: {time,
    // colours: {background, lines} as "#rrggbb", ...} with its pixels ready, or {error} that
    // ends the run there.
    val Frame(int index, const val& palette) {
        val frame = val::object();
        const std::optional<TPalette> colours = PaletteOf(palette);
        if (!FProducer || !colours) {
            frame.set("error", std::string(!colours ? "unknown palette" : "no run has been started"));
            return frame;
        }
        if (index < 0) {
            frame.set("error", std::string("no frame before the first"));
            return frame;
        }
        FIndex = index;
        if (!FProducer->Produce(FIndex)) {
            frame.set("error", FProducer->Error());
            return frame;
        }
        const TRgb background = ColourOf(*colours, TColourRole::Background);
        const TRgb lines = ColourOf(*colours, TColourRole::Lines);
        std::fill(FPixels.begin(), FPixels.end(), PixelWord(background));
        const TFrameRun& run = FProducer->Run();
        FProducer->DrawLines(TPixels{FPixels.data(), run.Width, run.Height, run.Width},
                             PixelWord(lines));
        val drawn = val::object();
        drawn.set("background", CssColour(background));
        drawn.set("lines", CssColour(lines));
        frame.set("colours", drawn);
        frame.set("time", FProducer->Time());
        frame.set("timeText", FormatExponent(FProducer->Time(), 4));
        frame.set("lines", run.Constants.Count);
        frame.set("crossings", CrossingRadii(*FProducer));
        ++FIndex;
        return frame;
    }

    // The frame after the last one made.
    val NextFrame(const val& palette) { return Frame(FIndex, palette); }

    val Pixels() const {
        return BytesView(reinterpret_cast<const std::uint8_t*>(FPixels.data()), FPixels.size() * 4);
    }

    const TFrameProducer& Producer() const { return *FProducer; }
    int Index() const { return FIndex; }

  private:
    std::unique_ptr<TFrameProducer> FProducer;
    std::vector<std::uint32_t> FPixels;
    int FIndex = 0;
};

// A sink the export empties after each frame, so that the page holds the file, not the core.
class TDrainedSink : public TByteSink {
  public:
    bool Put(const std::uint8_t* bytes, std::size_t size, std::string&) override {
        FBytes.insert(FBytes.end(), bytes, bytes + size);
        return true;
    }
    // The bytes put in since the last call, valid until the next.
    val Drain() {
        FDrained.swap(FBytes);
        FBytes.clear();
        return BytesView(FDrained.data(), FDrained.size());
    }

  private:
    std::vector<std::uint8_t> FBytes;
    std::vector<std::uint8_t> FDrained;
};

// An export of `frames` frames at the window's picture size, as a GIF or a CSV: the frames come
// from a run of their own; the page lays the grid and stamp over a GIF frame's pixels and hands
// the picture back to be encoded.
class TWebExport {
  public:
    // The frames in the colours of the picture's `options` (as PictureOptionsOf reads them), the
    // GIF's palette holding the colours those options draw.
    val Start(const val& texts, int frames, bool gif, const val& options) {
        const std::optional<TPictureOptions> picture = PictureOptionsOf(options);
        if (!picture) return HandlerFailure(std::invalid_argument("unknown palette or overlay"));
        const val started = FRun.Start(texts, ExportPictureSize, ExportPictureSize, MinLineWidth);
        if (!started["message"].isUndefined()) return started;
        FPalette = options["palette"];
        FFrames = frames;
        FOutputs = std::make_unique<TRunOutputs>();
        FSink = std::make_unique<TDrainedSink>();
        if (!FOutputs->Open(gif ? FSink.get() : nullptr, gif ? nullptr : FSink.get(),
                            ExportPictureSize, ExportPictureSize, DefaultFramesPerSecond,
                            UsesDisplayColours(*picture))) {
            return HandlerFailure(std::runtime_error(FOutputs->Error()));
        }
        return started;
    }

    val NextFrame() { return FRun.NextFrame(FPalette); }
    val Pixels() const { return FRun.Pixels(); }

    // Writes the frame last made, with the picture (RGBA bytes) the GIF shows: {bytes, done}, or
    // {error}.
    val Write(const val& rgba) {
        val result = val::object();
        std::vector<std::uint8_t> encoded;
        if (FOutputs->HasGif()) {
            const std::vector<std::uint8_t> bytes = emscripten::convertJSArrayToNumberVector<std::uint8_t>(rgba);
            std::vector<std::uint32_t> picture(bytes.size() / 4);
            // RGBA bytes to 0xAARRGGBB words.
            for (std::size_t i = 0; i < picture.size(); ++i) {
                picture[i] = std::uint32_t{bytes[4 * i + 3]} << 24 |
                             std::uint32_t{bytes[4 * i]} << 16 |
                             std::uint32_t{bytes[4 * i + 1]} << 8 | bytes[4 * i + 2];
            }
            encoded = FOutputs->EncodeGif(
                TConstPixels{picture.data(), ExportPictureSize, ExportPictureSize, ExportPictureSize});
        }
        const TFrameProducer& producer = FRun.Producer();
        const int frame = FRun.Index() - 1;
        const bool done = FRun.Index() == FFrames;
        if (!FOutputs->Write(frame, encoded, producer.Time(), producer.Run().Constants,
                             producer.PointLists()) ||
            (done && !FOutputs->Finish())) {
            result.set("error", FOutputs->Error());
            return result;
        }
        result.set("bytes", FSink->Drain());
        result.set("done", done);
        return result;
    }

  private:
    TWebRun FRun;
    val FPalette = val::undefined();
    int FFrames = 0;
    std::unique_ptr<TRunOutputs> FOutputs;
    std::unique_ptr<TDrainedSink> FSink;
};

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

// The frames of one period for an export: {frames}, {ask} when it has more than the page
// exports without asking, or the failure of the checks.
val ExportFrames(const val& texts) {
    std::variant<TFrameRun, val> setup = SetUp(TextsOf(texts), ExportPictureSize, ExportPictureSize);
    if (val* failure = std::get_if<val>(&setup)) return *failure;
    const TFrameRun& run = std::get<TFrameRun>(setup);
    val result = val::object();
    const std::optional<int> period = FramesExportedWithoutAsking(run.Omega, run.TimeStep);
    if (period) {
        result.set("frames", *period);
    } else {
        result.set("ask", FramesWithoutAsking);
        result.set("max", MaxFrames);
    }
    return result;
}

const char* RoleName(TColourRole role) {
    switch (role) {
        case TColourRole::Background: return "background";
        case TColourRole::Lines: return "lines";
        case TColourRole::Grid: return "grid";
        case TColourRole::Text: return "text";
        case TColourRole::Overlay: return "overlay";
    }
    return "";
}

const char* KindName(TItemKind kind) {
    switch (kind) {
        case TItemKind::Ellipse: return "ellipse";
        case TItemKind::Line: return "line";
        case TItemKind::Polyline: return "polyline";
        case TItemKind::Text: return "text";
        case TItemKind::Fill: return "fill";
        case TItemKind::Stamp: return "stamp";
    }
    return "";
}


val ItemOf(const TPictureItem& item) {
    val shape = val::object();
    shape.set("kind", std::string(KindName(item.Kind)));
    shape.set("role", std::string(RoleName(item.Role)));
    shape.set("dash", std::string(item.Dash == TDash::Dot ? "dot" : "solid"));
    const auto flat = [](const std::vector<TPoint>& points) {
        val coordinates = val::array();
        for (const TPoint& point : points) {
            coordinates.call<void>("push", point.X);
            coordinates.call<void>("push", point.Y);
        }
        return coordinates;
    };
    if (item.Kind == TItemKind::Polyline || item.Kind == TItemKind::Stamp) {
        shape.set("points", flat(item.Points));
        if (item.Kind == TItemKind::Stamp) {
            val strokes = val::array();
            for (const std::vector<TPoint>& stroke : item.Strokes) strokes.call<void>("push", flat(stroke));
            shape.set("strokes", strokes);
        }
    } else {
        shape.set("left", item.Left);
        shape.set("top", item.Top);
    }
    if (item.Kind == TItemKind::Ellipse || item.Kind == TItemKind::Line ||
        item.Kind == TItemKind::Fill) {
        shape.set("right", item.Right);
        shape.set("bottom", item.Bottom);
    }
    if (item.Kind == TItemKind::Text) {
        shape.set("text", item.Text);
        shape.set("fontSize", item.FontSize);
    }
    return shape;
}

// pictureDescription(texts, width, height, time, metrics, options, shown): everything the
// picture of the run of the six `texts` at `time` shows besides its lines, on a width x height
// picture, for the page to draw on its canvas in order.
//   metrics: {lineHeight, charWidth}, the page's font at the picture's scale, in pixels.
//   options: as PictureOptionsOf reads them, and part: "grid" (the grid and the overlays that
//            stay the same from frame to frame, to be drawn once per view), "frame" (the time
//            stamp, the time in periods and the probes at `time`) or anything else for all of
//            it in the order drawn.
//   shown:   the English of the texts marked under "Picture" ({italian: english}), or
//            undefined for the Italian.
// Returns {colours: {background, lines, grid, text, overlay} as "#rrggbb", items: [...], view:
// {centerX, centerY, pixelsPerUnit, gridStep} (where the picture's units lie, in its pixels),
// readouts: [the readout of each probe]} or, when the texts fail their checks or an option is
// unknown, the failure {message, kind} as startRun gives it. Each item: {kind: "ellipse" |
// "line" | "polyline" | "text" | "fill" | "stamp", role (a colour's name), dash: "solid" |
// "dot", and by kind: ellipse {left, top, right, bottom}, its rectangle with the right and bottom
// edges excluded; fill {left, top, right, bottom}, that rectangle filled with the role's colour;
// stamp {points: [x0, y0, ...], strokes: [[x0, y0, ...], ...]}, the polylines `strokes` drawn
// about each point;
// line {left, top, right, bottom}, from (left, top) to (right, bottom) without the end pixel;
// polyline {points: [x0, y0, x1, y1, ...]}, the last point drawn; text {left, top, text,
// fontSize}, placed by its top-left corner, the size in points}.
val PictureDescription(const val& texts, int width, int height, float time, const val& metrics,
                       const val& options, const val& shown) {
    const std::variant<TFrameRun, val> setup = SetUp(TextsOf(texts), width, height);
    if (const val* failure = std::get_if<val>(&setup)) return *failure;
    const TFrameRun& run = std::get<TFrameRun>(setup);
    const std::optional<TPictureOptions> picture = PictureOptionsOf(options);
    if (!picture) {
        val failure = val::object();
        failure.set("message", std::string("unknown palette or overlay"));
        failure.set("kind", std::string("options"));
        return failure;
    }
    const val partName = options["part"];
    const std::string part = partName.isString() ? partName.as<std::string>() : "";
    const TTextMetrics textMetrics{metrics["lineHeight"].as<int>(), metrics["charWidth"].as<int>()};
    const TPictureTexts translate = [&shown](const char* italian) {
        if (shown.isUndefined() || shown.isNull()) return std::string(italian);
        const val english = shown[std::string(italian)];
        return english.isString() ? english.as<std::string>() : std::string(italian);
    };
    const TRunGeometry& view = run.Geometry;
    val result = val::object();
    val items = val::array();
    val readouts = val::array();
    try {
        const TWaveState wave{run.Omega, run.WaveNumber, run.TimeStep, time};
        TPictureItems described;
        if (part == "grid") {
            described = DescribeGrid(MakeGridShape(view, view.RMax, view.GridStep, GridAngleStep),
                                     textMetrics);
            for (TPictureItem& item : DescribeOverlays(StillOverlays(picture->Overlays), view, width,
                                                       height, wave, textMetrics, translate))
                described.push_back(std::move(item));
        } else if (part == "frame") {
            TPictureOptions timed = *picture;
            timed.Overlays = TimedOverlays(picture->Overlays);
            described = DescribeFrameExtras(timed, view, width, height, wave, textMetrics, translate);
            described.insert(described.begin(), DescribeTimeStamp(time, height, textMetrics));
        } else {
            described = DescribePicture(*picture, view, width, height, wave, textMetrics, translate);
        }
        for (const TPictureItem& item : described) items.call<void>("push", ItemOf(item));
        for (const TProbePoint& probe : picture->Probes) {
            readouts.call<void>("push",
                                ProbeReadout(FieldAt(probe, time, run.Omega, run.WaveNumber)));
        }
    } catch (const std::exception& error) {
        return HandlerFailure(error);
    }
    val colours = val::object();
    for (const TColourRole role : {TColourRole::Background, TColourRole::Lines, TColourRole::Grid,
                                   TColourRole::Text, TColourRole::Overlay})
        colours.set(RoleName(role), CssColour(ColourOf(picture->Palette, role)));
    val where = val::object();
    where.set("centerX", view.CenterX);
    where.set("centerY", view.CenterY);
    where.set("pixelsPerUnit", view.PixelsPerUnit);
    where.set("gridStep", view.GridStep);
    result.set("colours", colours);
    result.set("items", items);
    result.set("view", where);
    result.set("readouts", readouts);
    return result;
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

int PictureSizeOf() {
    return ExportPictureSize;
}

int PresentationLineWidthOf(int side) {
    return PresentationLineWidth(side);
}

double MaxParameterFileBytesOf() {
    return static_cast<double>(MaxParameterFileBytes);
}

// The settings of the page's address: its query, then the same after '#' (which hosts that
// strip queries keep), a name there counting over the query's. {given, texts, palette,
// paletteGiven, show, showGiven, lang, play, presentation, failure}: given is false when the
// address names no setting, paletteGiven and showGiven whether it names those;
// failure is null or {message, kind, context} in Italian, the page translates it.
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
    result.set("lang", settings.Language);
    result.set("play", settings.Play);
    result.set("presentation", settings.Presentation);
    if (const auto& failure = read.Failure) {
        val shown = val::object();
        shown.set("message", failure->Message);
        shown.set("kind", std::string(failure->Kind == TSettingsFailure::TKind::Error ? "error"
                                                                                       : "check"));
        shown.set("context", std::string(failure->Context));
        result.set("failure", shown);
    } else {
        result.set("failure", val::null());
    }
    return result;
}

// The shortest query (without '?') that ReadAddress reads back as these settings, given as
// ReadAddress returns them; a palette or overlay name the reader does not know is left out.
std::string LinkQueryOf(const val& given) {
    TLaunchSettings settings;
    settings.Texts = TextsOf(given["texts"]);
    settings.Palette =
        PaletteNamed(given["palette"].as<std::string>()).value_or(TPalette::Classic);
    settings.Overlays = OverlaysNamed(given["show"].as<std::string>()).value_or(TOverlays{});
    settings.Language = given["lang"].as<std::string>();
    settings.Play = given["play"].as<bool>();
    settings.Presentation = given["presentation"].as<bool>();
    return LinkQuery(settings);
}

TWebRun& Run() {
    static TWebRun run;
    return run;
}

TWebExport& Export() {
    static TWebExport exported;
    return exported;
}

val StartRun(const val& texts, int width, int height, int lineWidth) {
    return Run().Start(texts, width, height, lineWidth);
}
val FrameAt(int index, const val& palette) {
    return Run().Frame(index, palette);
}
val FramePixels() {
    return Run().Pixels();
}
val StartExport(const val& texts, int frames, bool gif, const val& options) {
    return Export().Start(texts, frames, gif, options);
}
val NextExportFrame() {
    return Export().NextFrame();
}
val ExportPixels() {
    return Export().Pixels();
}
val WriteExportFrame(const val& rgba) {
    return Export().Write(rgba);
}

}  // namespace

EMSCRIPTEN_BINDINGS(vortelin) {
    BuildTables();
    emscripten::function("defaultTexts", &DefaultTexts);
    emscripten::function("derivedFromOmega", &DerivedFromOmega);
    emscripten::function("filterKey", &FilterKey);
    emscripten::function("exportFrames", &ExportFrames);
    emscripten::function("pictureDescription", &PictureDescription);
    emscripten::function("parseParameters", &ParseParameters);
    emscripten::function("formatParameterFile", &FormatParameters);
    emscripten::function("parameterFields", &ParameterFields);
    emscripten::function("messageRules", &MessageRules);
    emscripten::function("pictureSize", &PictureSizeOf);
    emscripten::function("presentationLineWidth", &PresentationLineWidthOf);
    emscripten::function("maxParameterFileBytes", &MaxParameterFileBytesOf);
    emscripten::function("startRun", &StartRun);
    emscripten::function("frame", &FrameAt);
    emscripten::function("framePixels", &FramePixels);
    emscripten::function("startExport", &StartExport);
    emscripten::function("nextExportFrame", &NextExportFrame);
    emscripten::function("exportPixels", &ExportPixels);
    emscripten::function("writeExportFrame", &WriteExportFrame);
    emscripten::function("readAddress", &ReadAddress);
    emscripten::function("linkQuery", &LinkQueryOf);
}
