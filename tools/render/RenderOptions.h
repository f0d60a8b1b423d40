#pragma once
// The command line of vortelin-render.

#include <optional>
#include <string>
#include <vector>

#include "export/FrameCounts.h"

struct TRenderOptions {
    // Field texts as given; an empty optional takes the window's default (k and Dt: derived
    // from ω as the panel derives them).
    std::optional<std::string> Omega, WaveNumber, Constants, TimeStep, RMax, GridStep;
    std::optional<std::string> ParamsFile;
    int Frames = 16;
    int Width = 400;
    int Height = 400;
    int FramesPerSecond = DefaultFramesPerSecond;
    int Jobs = 0;  // workers drawing frames at once; 0: as FrameWorkers chooses
    std::optional<std::string> PngDir, GifFile, CsvFile;
    bool Help = false;
    bool Version = false;
};

// The most --jobs takes: the number of cores.
int MostJobs();

// Parses the arguments (without the program name). On a usage error returns nothing and sets
// `error`.
std::optional<TRenderOptions> ParseRenderOptions(const std::vector<std::string>& arguments,
                                                 std::string& error);

// The --help text, marked for translation under "Renderer".
extern const char* const RenderUsage;
