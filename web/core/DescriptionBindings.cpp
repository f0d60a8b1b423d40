// The description of everything the picture shows besides its lines, for the page to draw; the
// picture's size and the presentation's line width.

#include <emscripten/bind.h>

#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "frames/PictureDescription.h"
#include "frames/Probe.h"
#include "web/core/CoreValues.h"

namespace {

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
//   options: as PictureOptionsOf reads them, source: what radiates, as SetUp reads it
//            (undefined for the Hertzian dipole), and part: "grid" (the still layer: the grid
//            and the overlays that stay the same from frame to frame, to be drawn once per
//            view), "frame" (the timed layer at `time`) or anything else for both in the order
//            drawn.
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
    const std::variant<TFrameRun, val> setup =
        SetUp(TextsOf(texts), options["source"], false, width, height);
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
        const TWaveState wave{run.Omega, run.WaveNumber, run.TimeStep, time, run.Source};
        TPictureItems described;
        if (part == "grid" || part == "frame") {
            described = DescribePictureLayer(
                part == "grid" ? TPictureLayer::Still : TPictureLayer::Timed, *picture, view,
                width, height, wave, textMetrics, translate);
        } else {
            described = DescribePicture(*picture, view, width, height, wave, textMetrics, translate);
        }
        for (const TPictureItem& item : described) items.call<void>("push", ItemOf(item));
        for (const TProbePoint& probe : picture->Probes) {
            readouts.call<void>("push",
                                ShownReadout(FieldAt(probe, time, run.Omega, run.WaveNumber, run.Source),
                                             translate));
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

int PictureSizeOf() {
    return ExportPictureSize;
}

int PresentationLineWidthOf(int side) {
    return PresentationLineWidth(side);
}

}  // namespace

EMSCRIPTEN_BINDINGS(description) {
    emscripten::function("pictureDescription", &PictureDescription);
    emscripten::function("pictureSize", &PictureSizeOf);
    emscripten::function("presentationLineWidth", &PresentationLineWidthOf);
}
