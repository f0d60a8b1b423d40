/*
 * Turns the renderer's arguments into TRenderOptions and builds its help text. ReadCommandLine
 * splits the arguments first; ParseRenderOptions then converts the renderer's own options one by
 * one and stops at the first bad value, returning nothing and leaving the message in error.
 * Whether a probe lies in the picture depends on the run's geometry, so ProbeOutsidePicture checks
 * that separately, once a view exists.
 */
#include "tools/render/RenderOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <thread>

#include "frames/AliasedPolyline.h"
#include "frames/Probe.h"
#include "frames/ShortNumber.h"
#include "params/CommandLine.h"
#include "platform/MarkedText.h"
#include "platform/NumberSyntax.h"

namespace {

// The context given here is the one RenderUsage passes to shown along with the text; the two have
// to stay equal.
constexpr const char* UsageIntro = MARKED_TEXT("Renderer",
                                               "Usage: vortelin-render [options]\n"
                                               "Renders the field-line animation without a window.\n");

constexpr const char* UsageOutro = MARKED_TEXT(
    "Renderer",
    "\n"
    "Exit status: 0 done, 1 an output could not be written (standard output included),\n"
    "2 bad input (also a parameter file that cannot be read or is over 4 MiB). Ended by\n"
    "SIGINT or SIGTERM, the program cleans up and then ends by that signal.\n");

// The whole text must be digits: "12a" stops early at ptr, and "+5" or " 5" fails at the first
// character. A number too large for int is an error too. On "0" or a negative number value is
// overwritten although the result is false, so callers must not use it after a failure.
bool ReadPositive(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value > 0;
}

// Large enough for any slide; small enough that the picture always fits in memory.
constexpr int MaxSide = 8192;

// Two numbers, "X,Y", each read as the fields read theirs and within the single range.
std::optional<TProbePoint> ReadProbe(const std::string& text) {
    // Splits at the first comma, so "0.1,-0.25" gives 0.1 and -0.25; any further comma stays in
    // the second part.
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<Extended> x = ReadNumber(std::string_view(text).substr(0, comma));
    const std::optional<Extended> y = ReadNumber(std::string_view(text).substr(comma + 1));
    if (!x || !y) return std::nullopt;
    const float fx = ToFloat(*x);
    const float fy = ToFloat(*y);
    // A number that is finite as Extended can still become infinite as a float, and no pixel could
    // be found for it.
    if (!std::isfinite(fx) || !std::isfinite(fy)) return std::nullopt;
    return TProbePoint{fx, fy};
}

bool ReadSize(const std::string& text, int& width, int& height) {
    // For "400x300" x is 3, giving 400 and 300. In "4x5x6" the second part is "5x6", which
    // ReadPositive refuses.
    const std::size_t x = text.find('x');
    return x != std::string::npos && ReadPositive(text.substr(0, x), width) &&
           ReadPositive(text.substr(x + 1), height) && width <= MaxSide && height <= MaxSide;
}

}  // namespace

int MostJobs() {
    // hardware_concurrency may return 0 when the count is unknown; one job is then still allowed.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::string RenderUsage(
    const std::function<std::string(const char* context, const char* text)>& shown) {
    return CommandLineHelp(TProgram::Renderer, shown("Renderer", UsageIntro),
                           shown("Renderer", UsageOutro),
                           [&shown](const char* text) { return shown(OptionsContext, text); });
}

std::optional<TRenderOptions> ParseRenderOptions(const std::vector<std::string>& arguments,
                                                 std::string& error) {
    const std::optional<TCommandLine> line =
        ReadCommandLine(TProgram::Renderer, arguments, 0, error);
    if (!line) return std::nullopt;
    TRenderOptions options;
    options.Settings = line->Settings;
    options.Help = line->Help;
    options.Version = line->Version;
    // The numeric options are read straight into options, range check second; a refused value does
    // no harm because options is dropped on error. Each --probe adds a point, where the other
    // options set a single value.
    for (const auto& [name, value] : line->Others) {
        if (name == "--params") {
            options.ParamsFile = value;
        } else if (name == "--png") {
            options.PngDir = value;
        } else if (name == "--gif") {
            options.GifFile = value;
        } else if (name == "--csv") {
            options.CsvFile = value;
        } else if (name == "--probe-csv") {
            options.ProbeCsvFile = value;
        } else if (name == "--probe") {
            if (const auto probe = ReadProbe(value))
                options.Probes.push_back(*probe);
            else
                error = "--probe needs two numbers X,Y, e.g. 0.1,-0.25";
        } else if (name == "--frames") {
            if (!ReadPositive(value, options.Frames) || options.Frames > MaxFrames)
                error = "--frames needs a whole number from 1 to " + std::to_string(MaxFrames);
        } else if (name == "--fps") {
            if (!ReadPositive(value, options.FramesPerSecond) || options.FramesPerSecond > 100)
                error = "--fps needs a whole number from 1 to 100";
        } else if (name == "--jobs") {
            if (!ReadPositive(value, options.Jobs) || options.Jobs > MostJobs())
                error = "--jobs needs a whole number from 1 to " + std::to_string(MostJobs()) +
                        " (the number of cores)";
        } else if (name == "--line-width") {
            if (!ReadPositive(value, options.LineWidth) || options.LineWidth > MaxLineWidth)
                error = "--line-width needs a whole number from 1 to " +
                        std::to_string(MaxLineWidth);
        } else if (name == "--size") {
            if (!ReadSize(value, options.Width, options.Height))
                error = "--size needs WxH, each from 1 to 8192, e.g. 400x400";
        }
        // Any text in error counts as a failure, so error must be empty when the loop begins.
        if (!error.empty()) return std::nullopt;
    }
    // Checked after the loop because --probe may come after --probe-csv. A request for help or the
    // version is let through without it.
    if (options.ProbeCsvFile && options.Probes.empty() && !options.Help && !options.Version) {
        error = "--probe-csv needs at least one --probe";
        return std::nullopt;
    }
    return options;
}

std::optional<std::string> ProbeOutsidePicture(const TRenderOptions& options,
                                               const TRunGeometry& view) {
    for (const TProbePoint& probe : options.Probes) {
        const TPixelPosition at = PixelOf(view, probe);
        // Pixels count from 0, so in a picture 400 wide 399 is the last column inside and 400 is
        // already outside.
        if (at.X >= 0 && at.X < options.Width && at.Y >= 0 && at.Y < options.Height) continue;
        // Turns the centre's pixel offset back into the units of the probes: a centre at 200 with
        // 100 pixels per unit gives 2, shown as x from -2 to 2. The cast keeps the fraction of the
        // quotient.
        const double halfWidth = double(view.CenterX) / view.PixelsPerUnit;
        const double halfHeight = double(view.CenterY) / view.PixelsPerUnit;
        const auto shown = [](double value) { return ShortNumber(Extended(value)); };
        // Only the first probe outside is reported; later ones are not looked at.
        return "--probe " + shown(probe.X) + "," + shown(probe.Y) +
               " lies outside the picture: x from " + shown(-halfWidth) + " to " +
               shown(halfWidth) + ", y from " + shown(-halfHeight) + " to " + shown(halfHeight);
    }
    return std::nullopt;
}
