// The renderer's command line, then the start button's checks, on an argument list cut from the
// input at NUL bytes. Nothing is rendered and no file is read: a --params file stands for the
// defaults. A usage error always names itself; options that parse keep the picture within
// 8192 x 8192 and probes are two finite numbers; settings that the reader passes (a float fault is one of its failures) are
// finite and usable.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "params/LaunchSettings.h"
#include "tools/render/RenderOptions.h"

namespace {

std::vector<std::string> SplitAtNul(std::string_view input) {
    std::vector<std::string> arguments;
    for (std::size_t start = 0;;) {
        const std::size_t end = input.find('\0', start);
        if (end == std::string_view::npos) {
            if (start < input.size()) arguments.emplace_back(input.substr(start));
            return arguments;
        }
        arguments.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
}

void CheckValues(const TParameters& values) {
    Require(std::isfinite(values.Omega) && std::isfinite(values.WaveNumber) &&
                std::isfinite(values.TimeStep) && std::isfinite(values.RMax) &&
                std::isfinite(values.GridStep),
            "checked values are finite");
    Require(values.TimeStep != 0, "a checked time step is not zero");
    Require(values.GridStep > 0, "a checked grid step is positive");
    Require(values.Constants.Count >= 0 && values.Constants.Count <= ConstantCapacity,
            "at most ten constants");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<TRenderOptions> options = ParseRenderOptions(SplitAtNul(input), error);
    if (!options) {
        Require(!error.empty(), "a usage error has a message");
        return 0;
    }
    Require(options->Width >= 1 && options->Width <= 8192 && options->Height >= 1 &&
                options->Height <= 8192,
            "the picture size stays within 1..8192");
    Require(options->Frames >= 1, "at least one frame");
    Require(options->FramesPerSecond >= 1 && options->FramesPerSecond <= 100, "fps within 1..100");
    Require(options->LineWidth >= 1 && options->LineWidth <= 16, "line width within 1..16");
    for (const TProbePoint& probe : options->Probes)
        Require(std::isfinite(probe.X) && std::isfinite(probe.Y), "a probe is two finite numbers");
    Require(!options->ProbeCsvFile || !options->Probes.empty() || options->Help ||
                options->Version,
            "the probes' CSV has a probe");
    const TSettingsRead read = ReadLaunchSettings(options->Settings);
    Require(OverlaysNamed(NamesOf(read.Settings.Overlays)) == read.Settings.Overlays,
            "the overlays read back as written");
    if (read.Failure) {
        Require(!read.Failure->Message.empty(), "a failed setting has a message");
        return 0;
    }
    TParameters values;
    Require(!CheckParameters(read.Settings.Texts, values), "settings read pass the checks");
    CheckValues(values);
    return 0;
}
