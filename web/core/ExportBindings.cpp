// An export of the page: how many frames it writes, and the GIF or CSV written a frame at a time
// by the outputs the renderer and the window use, drained into the page after each frame.

#include <emscripten/bind.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "export/FrameCounts.h"
#include "export/RunOutputs.h"
#include "frames/AliasedPolyline.h"
#include "platform/ByteSink.h"
#include "web/core/WebRun.h"

namespace {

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
    // The frames of `source` (exactly when `exact`, as SetUp reads them) in the colours of the
    // picture's `options` (as PictureOptionsOf reads them), the GIF's palette holding the
    // colours those options draw.
    val Start(const val& texts, const val& source, bool exact, int frames, bool gif,
              const val& options) {
        const std::optional<TPictureOptions> picture = PictureOptionsOf(options);
        if (!picture) return HandlerFailure(std::invalid_argument("unknown palette or overlay"));
        const val started =
            FRun.Start(texts, source, exact, ExportPictureSize, ExportPictureSize, MinLineWidth);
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
                             producer.TracedLines()) ||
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

// The frames of one period for an export: {frames}, {ask} when it has more than the page
// exports without asking, or the failure of the checks (the source's among them, as SetUp
// reads it).
val ExportFrames(const val& texts, const val& source) {
    std::variant<TFrameRun, val> setup =
        SetUp(TextsOf(texts), source, false, ExportPictureSize, ExportPictureSize);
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

TWebExport& Export() {
    static TWebExport exported;
    return exported;
}

val StartExport(const val& texts, const val& source, bool exact, int frames, bool gif,
                const val& options) {
    return Export().Start(texts, source, exact, frames, gif, options);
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

EMSCRIPTEN_BINDINGS(exports) {
    emscripten::function("exportFrames", &ExportFrames);
    emscripten::function("startExport", &StartExport);
    emscripten::function("nextExportFrame", &NextExportFrame);
    emscripten::function("exportPixels", &ExportPixels);
    emscripten::function("writeExportFrame", &WriteExportFrame);
}
