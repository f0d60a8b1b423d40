#include "tools/render/RenderOptions.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <thread>

#include "platform/MarkedText.h"

const char* const RenderUsage = MARKED_TEXT(
    "Renderer",
    "Usage: vortelin-render [options]\n"
    "Renders the field-line animation without a window.\n"
    "\n"
    "Parameters (the window's fields, same syntax, checks and messages):\n"
    "  --omega TEXT      angular frequency (default 5654866777)\n"
    "  --k TEXT          wave number (default: derived from omega)\n"
    "  --constants TEXT  level constants separated by '/' (default -10/-8/-3/-1/1/3/8/10)\n"
    "  --dt TEXT         time step (default: derived from omega)\n"
    "  --rmax TEXT       largest radius (default 0.5)\n"
    "  --dr TEXT         grid spacing (default 0.125)\n"
    "  --params FILE     read the six texts from a parameter file (at most 4 MiB); options\n"
    "                    above override it\n"
    "\n"
    "Frames:\n"
    "  --frames N        number of frames, at most 100000 (default 16, one period at the\n"
    "                    defaults); a frame whose time lies beyond the single-precision\n"
    "                    range ends the run with \"Errore: Floating point overflow\" (exit 2)\n"
    "  --size WxH        picture size in pixels (default 400x400)\n"
    "  --jobs N          frames drawn at once, from 1 to the number of cores (default: one\n"
    "                    per core, at most 8, and no more than keep the memory they hold\n"
    "                    under a quarter of physical memory)\n"
    "\n"
    "Outputs (any combination; with none, the time per frame is printed):\n"
    "  --png DIR         one PNG per frame, DIR/frame-0000.png ...\n"
    "  --gif FILE        an animated GIF that loops\n"
    "  --fps N           GIF frames per second (default 25)\n"
    "  --csv FILE        every point of every list: frame,t,slot,C,bank,index,x,y\n"
    "  No two outputs may name the same file, however spelt, nor may the GIF or the CSV be\n"
    "  one of the PNG frames the run writes (exit 2). A GIF or CSV name that is a link\n"
    "  replaces the file the link leads to.\n"
    "  The GIF and the CSV are written to a hidden temporary file beside them (.NAME.XXXXXX)\n"
    "  and take their names only when the whole run has succeeded; a failed run, or one ended\n"
    "  by SIGINT or SIGTERM, removes them and leaves an older file of that name untouched.\n"
    "  Each PNG frame appears only when complete; the frames written before a failure or a\n"
    "  signal stay.\n"
    "\n"
    "  --help            this text\n"
    "  --version         the program's version\n"
    "\n"
    "Exit status: 0 done, 1 an output could not be written (standard output included),\n"
    "2 bad input (also a parameter file that cannot be read or is over 4 MiB). Ended by\n"
    "SIGINT or SIGTERM, the program cleans up and then ends by that signal.\n");

namespace {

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

std::optional<TRenderOptions> ParseRenderOptions(const std::vector<std::string>& arguments,
                                                 std::string& error) {
    TRenderOptions options;
    const std::map<std::string, std::optional<std::string>*> texts = {
        {"--omega", &options.Omega},         {"--k", &options.WaveNumber},
        {"--constants", &options.Constants}, {"--dt", &options.TimeStep},
        {"--rmax", &options.RMax},           {"--dr", &options.GridStep},
        {"--params", &options.ParamsFile},   {"--png", &options.PngDir},
        {"--gif", &options.GifFile},         {"--csv", &options.CsvFile},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help") {
            options.Help = true;
            continue;
        }
        if (name == "--version") {
            options.Version = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = name.rfind("--", 0) == 0 ? name + " needs a value" : "unknown argument " + name;
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (const auto text = texts.find(name); text != texts.end()) {
            *text->second = value;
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
        } else if (name == "--size") {
            if (!ReadSize(value, options.Width, options.Height))
                error = "--size needs WxH, each from 1 to 8192, e.g. 400x400";
        } else {
            error = "unknown option " + name;
        }
        if (!error.empty()) return std::nullopt;
    }
    return options;
}
