#pragma once
// The frames of one run for the page: the frame producer's lines set into RGBA pixels in a
// palette's colours, with what the page shows beside them. Owned by the binding that made it
// (the page's run, or an export's own), on the one thread of its instance.

#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

#include "frames/AliasedPolyline.h"
#include "frames/FrameProducer.h"
#include "platform/NumberFormat.h"
#include "web/core/CoreValues.h"

// The radii, in units of r, where the last frame's lines meet the horizontal axis right of the
// centre, nearest first: one per run of points on the axis's row, of the traced points (the
// quadrant right of and below the centre, which the others mirror) and of the exact lines.
val CrossingRadii(const TFrameProducer& producer);

// The frames of one run, made by the frame producer and set into RGBA pixels: the palette's
// lines over its background.
class TWebRun {
  public:
    // The run's checks and producer for a width x height picture with lines `lineWidth` pixels
    // thick, tracing `source` (exactly when `exact`) as SetUp reads them; {message, kind,
    // context} on failure.
    val Start(const val& texts, const val& source, bool exact, int width, int height,
              int lineWidth) {
        std::variant<TFrameRun, val> setup = SetUp(TextsOf(texts), source, exact, width, height);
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
