#pragma once
// The command line of vortelin-render.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "export/FrameCounts.h"
#include "engine/RunGeometry.h"
#include "params/DisplayOptions.h"
#include "params/QueryText.h"

struct TRenderOptions {
    // The launch settings given (field texts, palette, overlays, language), for
    // ReadLaunchSettings over the parameter file's texts or the defaults.
    TNamedValues Settings;
    std::optional<std::string> ParamsFile;
    int Frames = 16;
    int Width = 400;
    int Height = 400;
    int LineWidth = 1;
    int FramesPerSecond = DefaultFramesPerSecond;
    int Jobs = 0;  // workers drawing frames at once; 0: as FrameWorkers chooses
    std::optional<std::string> PngDir, GifFile, CsvFile, ProbeCsvFile;
    // The probes, checked against the picture once its geometry is known (ProbeOutsidePicture).
    std::vector<TProbePoint> Probes;
    bool Help = false;
    bool Version = false;
};

// The most --jobs takes: the number of cores.
int MostJobs();

// Parses the arguments (without the program name). On a usage error returns nothing and sets
// `error`.
std::optional<TRenderOptions> ParseRenderOptions(const std::vector<std::string>& arguments,
                                                 std::string& error);

// A message when a probe of `options` lies outside the picture of `view`; nothing when all lie
// on it.
std::optional<std::string> ProbeOutsidePicture(const TRenderOptions& options,
                                               const TRunGeometry& view);

// The --help text, each piece in the language `shown` gives it.
std::string RenderUsage(const std::function<std::string(const char* context, const char* text)>& shown);
