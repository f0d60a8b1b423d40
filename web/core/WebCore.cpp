// The program's own C++ as the web page's core, bound to JavaScript with embind: the parameter
// texts, checks and messages of params/, the animation's frames (traced, thinned and set into
// RGBA pixels with the desktop's line setting), the grid's geometry and texts, and the CSV of a
// period written by the renderer's own writer. One instance lives in the page's Web Worker,
// which alone calls it, one message at a time; messages are returned in Italian, the page
// translates them.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "engine/Tables.h"
#include "engine/Tracer.h"
#include "export/CsvWriter.h"
#include "export/FrameCounts.h"
#include "frames/AliasedPolyline.h"
#include "frames/FrameClock.h"
#include "frames/ThinnedLines.h"
#include "params/ParameterFile.h"
#include "params/ParameterInput.h"
#include "platform/ByteSink.h"
#include "platform/FloatError.h"
#include "platform/FloatMath.h"
#include "platform/NumberFormat.h"

using emscripten::val;

namespace {

// RGBA bytes in memory, read as little-endian words.
constexpr std::uint32_t Black = 0xFF000000u;
constexpr std::uint32_t Red = 0xFF0000FFu;

// A longer period is not exported whole without asking.
constexpr int FramesWithoutAsking = 1000;
// The export's picture: the window's, whatever the screen's pixel ratio.
constexpr int ExportPictureSize = 400;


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

// A failed check: its message as the window shows it in its check box.
val CheckFailure(const std::string& message) {
    val failure = val::object();
    failure.set("message", message);
    failure.set("kind", std::string("check"));
    return failure;
}

// An error a handler caught (a float error): the page puts "Errore: " before it.
val HandlerFailure(const std::exception& error) {
    val failure = val::object();
    failure.set("message", std::string(error.what()));
    failure.set("kind", std::string("error"));
    return failure;
}

// The checks of the start button and the run's geometry for a width x height picture; nothing
// or the failure to show.
std::optional<val> CheckRun(const TParameterTexts& texts, int width, int height,
                            TParameters& values, TRunGeometry& geometry) {
    try {
        if (const std::optional<std::string> message = CheckParameters(texts, values)) {
            return CheckFailure(*message);
        }
        geometry = MakeRunGeometry(values.RMax, values.GridStep, width, height);
    } catch (const std::exception& error) {
        return HandlerFailure(error);
    }
    return std::nullopt;
}

// The picture's time stamp, as the window draws it.
std::string TimeStamp(float time) {
    return "t=" + FormatExponent(time, 4);
}

// One frame of a run: its lists traced at Time, thinned and set into Pixels.
class TWebRun {
  public:
    val Start(const val& texts, int width, int height) {
        if (const std::optional<val> failure =
                CheckRun(TextsOf(texts), width, height, FValues, FGeometry)) {
            return *failure;
        }
        FWidth = width;
        FHeight = height;
        FPixels.assign(static_cast<std::size_t>(width) * height, Black);
        FTime = FirstFrameTime(FValues.TimeStep);
        val started = val::object();
        started.set("rMax", FValues.RMax);
        started.set("gridStep", FValues.GridStep);
        return started;
    }

    // Traces and draws the frame at the run's time and moves the clock on: the frame's stamp,
    // or the message of the error that ends the run.
    val TraceNextFrame() {
        val frame = val::object();
        try {
            const float time = FTime;
            for (int slot = 0; slot < FValues.Constants.Count; ++slot) {
                TraceFieldLine(FGeometry, QuadrantLines[0][slot], QuadrantLines[1][slot],
                               QuadrantLines[2][slot], QuadrantLines[3][slot], FValues.Omega, time,
                               FValues.WaveNumber, FValues.Constants.Values[slot]);
            }
            Draw();
            frame.set("stamp", TimeStamp(time));
            FTime = NextFrameTime(time, FValues.TimeStep);
        } catch (const std::exception& error) {
            frame.set("error", std::string(error.what()));
        }
        return frame;
    }

    val Pixels() const {
        return val(emscripten::typed_memory_view(FPixels.size() * 4,
                                                 reinterpret_cast<const std::uint8_t*>(
                                                     FPixels.data())));
    }

  private:
    void Draw() {
        std::fill(FPixels.begin(), FPixels.end(), Black);
        const TPixels pixels{FPixels.data(), FWidth, FHeight, FWidth};
        for (int slot = 0; slot < FValues.Constants.Count; ++slot) {
            const TPointList* const lists[BankCount] = {
                &QuadrantLines[0][slot], &QuadrantLines[1][slot], &QuadrantLines[2][slot],
                &QuadrantLines[3][slot]};
            ThinLines(lists, FWidth, FHeight, FThinned);
            for (const std::vector<TPoint>& line : FThinned.Banks) {
                if (line.size() >= 2) {
                    DrawAliasedPolyline(pixels, line.data(), static_cast<int>(line.size()), Red);
                }
            }
        }
    }

    TParameters FValues;
    TRunGeometry FGeometry;
    int FWidth = 0;
    int FHeight = 0;
    float FTime = 0;
    std::vector<std::uint32_t> FPixels;
    TThinnedSlot FThinned;
};

// The CSV of an export, one frame at a time, written by the renderer's writer into the
// in-memory file system and handed over as bytes: the page joins them into one file.
class TCsvExport {
  public:
    val Start(const val& texts, int frames) {
        if (const std::optional<val> failure = CheckRun(TextsOf(texts), ExportPictureSize,
                                                        ExportPictureSize, FValues, FGeometry)) {
            return *failure;
        }
        // Left unwritten until traced, as make_unique_for_overwrite would (absent here).
        FLines.reset(new TOwnLines);
        FFrames = frames;
        FIndex = 0;
        FTime = FirstFrameTime(FValues.TimeStep);
        return val::object();
    }

    // The next frame's rows (the header before the first frame's), or the error that ends it.
    val NextFrame() {
        val result = val::object();
        try {
            for (int slot = 0; slot < FValues.Constants.Count; ++slot) {
                TraceFieldLine(FGeometry, FLines->Lines[0][slot], FLines->Lines[1][slot],
                               FLines->Lines[2][slot], FLines->Lines[3][slot], FValues.Omega,
                               FTime, FValues.WaveNumber, FValues.Constants.Values[slot]);
            }
        } catch (const std::exception& error) {
            FLines.reset();
            result.set("error", std::string(error.what()));
            return result;
        }
        std::string bytes;
        if (!WriteFrame(bytes)) {
            FLines.reset();
            result.set("error", std::string("CSV"));
            return result;
        }
        FBytes = std::move(bytes);
        result.set("bytes", val(emscripten::typed_memory_view(
                                FBytes.size(), reinterpret_cast<const std::uint8_t*>(
                                                   FBytes.data()))));
        ++FIndex;
        result.set("done", FIndex == FFrames);
        if (FIndex == FFrames) {
            FLines.reset();
        } else {
            FTime = NextFrameTime(FTime, FValues.TimeStep);
        }
        return result;
    }

  private:
    bool WriteFrame(std::string& bytes) {
        TMemorySink sink;
        TCsvWriter writer;
        if (!writer.Open(sink) ||
            !writer.AddFrame(FIndex, FTime, FValues.Constants, FLines->Lines) || !writer.Close()) {
            return false;
        }
        bytes.assign(sink.Bytes().begin(), sink.Bytes().end());
        // The header belongs only before the first frame.
        if (FIndex > 0) bytes.erase(0, bytes.find('\n') + 1);
        return true;
    }

    TParameters FValues;
    TRunGeometry FGeometry;
    std::unique_ptr<TOwnLines> FLines;
    int FFrames = 0;
    int FIndex = 0;
    float FTime = 0;
    std::string FBytes;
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
    TParameters values;
    TRunGeometry geometry;
    if (const std::optional<val> failure =
            CheckRun(TextsOf(texts), ExportPictureSize, ExportPictureSize, values, geometry)) {
        return *failure;
    }
    val result = val::object();
    const std::optional<int> period =
        FramesOfOnePeriod(values.Omega, values.TimeStep, FramesWithoutAsking);
    if (period) {
        result.set("frames", *period);
    } else {
        result.set("ask", FramesWithoutAsking);
        result.set("max", MaxFrames);
    }
    return result;
}

// The circles and radial lines of the grid out to rMax every gridStep, in the picture's pixels,
// with their label texts; the page draws them and places the labels by its font.
val GridOf(float rMax, float gridStep, int width, int height, float angleStep) {
    val grid = val::object();
    val circles = val::array();
    val radials = val::array();
    try {
        const TRunGeometry view = MakeRunGeometry(rMax, gridStep, width, height);
        const auto pixelsOf = [&](float radius) {
            return StoreSingle(static_cast<long double>(view.PixelsPerUnit) * radius);
        };
        int lastRight = INT32_MIN;
        std::string lastLabel;
        float radius = 0;
        while (radius <= rMax) {
            const long double pixels = pixelsOf(radius);
            const int right = Round(view.CenterX + pixels);
            std::string label = FormatFixed(radius, 1);
            // Circles and labels drawn again over themselves change no pixel.
            if (right != lastRight || label != lastLabel) {
                val circle = val::object();
                circle.set("left", Round(view.CenterX - pixels));
                circle.set("top", Round(view.CenterY - pixels));
                circle.set("right", right);
                circle.set("bottom", Round(view.CenterY + pixels));
                circle.set("label", label);
                circles.call<void>("push", circle);
            }
            lastRight = right;
            lastLabel = std::move(label);
            const float next = StoreSingle(static_cast<long double>(radius) + gridStep);
            if (!(next > radius)) break;
            radius = next;
        }
        const long double length = pixelsOf(rMax);
        float angle = 0;
        for (int lines = 0; angle <= 360 && lines < 3601; ++lines) {
            const long double theta = angle * (1.0L / 180) * std::numbers::pi_v<long double>;
            val line = val::object();
            line.set("x", view.CenterX + Round(length * std::cos(theta)));
            line.set("y", view.CenterY + Round(length * std::sin(theta)));
            line.set("angle", angle);
            line.set("label", FormatDegrees((Trunc(angle) + 90) % 360));
            radials.call<void>("push", line);
            angle = StoreSingle(static_cast<long double>(angle) + angleStep);
        }
        grid.set("centerX", view.CenterX);
        grid.set("centerY", view.CenterY);
    } catch (const std::exception& error) {
        grid.set("error", std::string(error.what()));
    }
    grid.set("circles", circles);
    grid.set("radials", radials);
    return grid;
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

// The file's six lines, each ended by CR LF.
std::string FormatParameters(const val& texts) {
    const TParameterTexts parsed = TextsOf(texts);
    std::string bytes;
    for (const std::string* text : {&parsed.Omega, &parsed.WaveNumber, &parsed.Constants,
                                    &parsed.TimeStep, &parsed.RMax, &parsed.GridStep}) {
        bytes += *text + "\r\n";
    }
    return bytes;
}

TWebRun& Run() {
    static TWebRun run;
    return run;
}

TCsvExport& Csv() {
    static TCsvExport csv;
    return csv;
}

val StartRun(const val& texts, int width, int height) {
    return Run().Start(texts, width, height);
}
val TraceNextFrame() {
    return Run().TraceNextFrame();
}
val FramePixels() {
    return Run().Pixels();
}
val StartCsv(const val& texts, int frames) {
    return Csv().Start(texts, frames);
}
val NextCsvFrame() {
    return Csv().NextFrame();
}

}  // namespace

EMSCRIPTEN_BINDINGS(vortelin) {
    BuildTables();
    emscripten::function("defaultTexts", &DefaultTexts);
    emscripten::function("derivedFromOmega", &DerivedFromOmega);
    emscripten::function("filterKey", &FilterKey);
    emscripten::function("exportFrames", &ExportFrames);
    emscripten::function("gridOf", &GridOf);
    emscripten::function("timeStamp", &TimeStamp);
    emscripten::function("parseParameters", &ParseParameters);
    emscripten::function("formatParameters", &FormatParameters);
    emscripten::function("startRun", &StartRun);
    emscripten::function("traceNextFrame", &TraceNextFrame);
    emscripten::function("framePixels", &FramePixels);
    emscripten::function("startCsv", &StartCsv);
    emscripten::function("nextCsvFrame", &NextCsvFrame);
}
