#include "tools/render/RenderOptions.h"

#include <algorithm>
#include <charconv>
#include <thread>

#include "frames/AliasedPolyline.h"
#include "params/CommandLine.h"
#include "platform/MarkedText.h"

namespace {

constexpr const char* UsageIntro = MARKED_TEXT("Renderer",
                                               "Usage: vortelin-render [options]\n"
                                               "Renders the field-line animation without a window.\n");

constexpr const char* UsageOutro = MARKED_TEXT(
    "Renderer",
    "\n"
    "Exit status: 0 done, 1 an output could not be written (standard output included),\n"
    "2 bad input (also a parameter file that cannot be read or is over 4 MiB). Ended by\n"
    "SIGINT or SIGTERM, the program cleans up and then ends by that signal.\n");

bool ReadPositive(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value > 0;
}

// Large enough for any slide; small enough that the picture always fits in memory.
constexpr int MaxSide = 8192;

bool ReadSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    return x != std::string::npos && ReadPositive(text.substr(0, x), width) &&
           ReadPositive(text.substr(x + 1), height) && width <= MaxSide && height <= MaxSide;
}

}  // namespace

int MostJobs() {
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
    for (const auto& [name, value] : line->Others) {
        if (name == "--params") {
            options.ParamsFile = value;
        } else if (name == "--png") {
            options.PngDir = value;
        } else if (name == "--gif") {
            options.GifFile = value;
        } else if (name == "--csv") {
            options.CsvFile = value;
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
        } else if (name == "--line-width") {
            if (!ReadPositive(value, options.LineWidth) || options.LineWidth > MaxLineWidth)
                error = "--line-width needs a whole number from 1 to " +
                        std::to_string(MaxLineWidth);
        } else if (name == "--size") {
            if (!ReadSize(value, options.Width, options.Height))
                error = "--size needs WxH, each from 1 to 8192, e.g. 400x400";
        }
        if (!error.empty()) return std::nullopt;
    }
    return options;
}
