/*
 * Turns the arguments into a TWindowLaunch that tells main what to do. Each early return sets an
 * Action other than Open: bad usage first, then help or version, then a file that cannot be used.
 * Only after these are the settings read, from the command line and the file together, and those
 * named on the command line are also copied into the optional fields.
 */
#include "ui/WindowCommandLine.h"

#include "params/CommandLine.h"
#include "params/ParameterFile.h"
#include "params/SourceSettings.h"
#include "platform/MarkedText.h"

namespace {

constexpr const char* UsageIntro = MARKED_TEXT(
    "WindowCommandLine",
    "Usage: vortelin [options] [FILE]\n"
    "Opens the window that animates the field lines. FILE is a parameter file to load, as\n"
    "with --params. A value that fails its check is shown as the start button shows it, with\n"
    "the fields holding what was given, and nothing starts.\n");

constexpr const char* UsageOutro = MARKED_TEXT(
    "WindowCommandLine",
    "\n"
    "The options of the Qt toolkit, such as -platform NAME, are accepted too.\n"
    "\n"
    "Exit status: 0 the window was closed, 2 an unknown option, an option without its value, or\n"
    "a parameter file that cannot be read or is over 4 MiB.\n");

}  // namespace

TWindowLaunch ReadWindowCommandLine(const std::vector<std::string>& arguments) {
    TWindowLaunch launch;
    std::string error;
    const std::optional<TCommandLine> line =
        ReadCommandLine(TProgram::Window, arguments, 1, error);
    if (!line) {
        launch.Action = TWindowLaunch::TAction::BadUsage;
        launch.Message = error;
        return launch;
    }
    if (line->Help || line->Version) {
        launch.Action = line->Help ? TWindowLaunch::TAction::Help : TWindowLaunch::TAction::Version;
        return launch;
    }
    // --params is the only option the table gives the window besides the settings.
    std::vector<std::string> files = line->Files;
    // FILE and --params end up in one list, so "a.txt --params b.txt" makes two entries and is
    // refused below, as is the same file given both ways.
    for (const TNamedValue& option : line->Others) files.push_back(option.Value);
    if (files.size() > 1) {
        launch.Action = TWindowLaunch::TAction::BadUsage;
        launch.Message = "more than one parameter file given";
        return launch;
    }
    // Stays empty when no file is named.
    std::optional<TParameterTexts> fileTexts;
    if (!files.empty()) {
        TParameterFileRead read = ReadParameterFile(files.front());
        if (auto problem = ParameterFileProblem(files.front(), read.Status)) {
            launch.Action = TWindowLaunch::TAction::BadFile;
            launch.Message = std::move(*problem);
            return launch;
        }
        fileTexts = std::move(read.Texts);
    }
    // A value that fails its check does not return here: Action stays Open and the result travels
    // in Settings for the window to show.
    launch.Settings = ReadLaunchSettings(line->Settings, fileTexts);
    const TLaunchSettings& given = launch.Settings.Settings;
    // Only the names matter in this loop; the values come from the settings already read. A
    // palette set only in the file thus leaves Palette empty, and db without show sets
    // PatternDecibels but not Overlays.
    for (const TNamedValue& setting : line->Settings) {
        if (setting.Name == "palette") launch.Palette = given.Palette;
        if (setting.Name == "show") launch.Overlays = given.Overlays;
        if (setting.Name == "db") launch.PatternDecibels = given.Overlays.PatternDecibels;
        if (SourceSettingNamed(setting.Name)) launch.Source = given.Source;
        if (setting.Name == "exact") launch.ExactLines = given.ExactLines;
    }
    return launch;
}

std::string WindowUsage(
    const std::function<std::string(const char* context, const char* text)>& shown) {
    // The context passed for the intro and outro must equal the one they are marked with above;
    // the options' texts have their own.
    return CommandLineHelp(TProgram::Window, shown("WindowCommandLine", UsageIntro),
                           shown("WindowCommandLine", UsageOutro),
                           [&shown](const char* text) { return shown(OptionsContext, text); });
}
