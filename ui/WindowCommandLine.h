#pragma once
// The window's command line, vortelin [OPTIONS] [FILE]: the launch settings, over a parameter
// file given as FILE or --params, and the texts of --help. Plain C++.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "params/LaunchSettings.h"

struct TWindowLaunch {
    enum class TAction {
        Open,      // open the window with Settings
        Help,      // print the usage
        Version,   // print the version
        BadUsage,  // print Message and the usage, exit 2
        BadFile,   // print Message, exit 2
    };
    TAction Action = TAction::Open;
    std::string Message;
    TSettingsRead Settings;
    // The palette, overlays, pattern's scale, source and exact lines the command line names;
    // what it leaves out stays as remembered. A source named by any of its settings is the whole
    // source they give.
    std::optional<TPalette> Palette;
    std::optional<TOverlays> Overlays;
    std::optional<bool> PatternDecibels;
    std::optional<TSource> Source;
    std::optional<bool> ExactLines;
};

// Reads the arguments (without the program's name, and without the options of the Qt toolkit,
// which the application takes), reading a parameter file if one is named.
TWindowLaunch ReadWindowCommandLine(const std::vector<std::string>& arguments);

// The --help text, each piece in the language `shown` gives it.
std::string WindowUsage(
    const std::function<std::string(const char* context, const char* text)>& shown);
