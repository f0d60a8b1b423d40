#pragma once
// The command lines of the window (vortelin) and the renderer (vortelin-render): one table of
// options, from which both read their arguments and print their --help, and against which a
// test holds both manual pages. Plain C++.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "params/QueryText.h"

enum class TProgram { Window, Renderer };

struct TOptionRow {
    enum class TKind { Heading, Option, Note };
    TKind Kind;
    // Which programs show the row: a mask of ProgramBit.
    unsigned Programs;
    // An option's spelling, such as "--omega"; empty for a heading or a note.
    const char* Name;
    // What the option takes, such as "TEXT"; empty for an option that takes nothing.
    const char* Value;
    // The launch setting's name (params/LaunchSettings.h) an option is read under, such as
    // "omega" for "--omega"; nullptr for an option that is none.
    const char* Setting;
    // The heading, the option's description or the note, in English, marked under
    // OptionsContext; a '\n' starts a line that --help indents under the description.
    const char* Text;
};

constexpr unsigned ProgramBit(TProgram program) {
    return program == TProgram::Window ? 1u : 2u;
}

// The context the table's texts are marked under for translation.
constexpr const char* OptionsContext = "Options";

std::span<const TOptionRow> OptionTable();

// The option rows of `program`, headings and notes left out.
std::vector<const TOptionRow*> OptionsOf(TProgram program);

struct TCommandLine {
    // The launch settings given, in order: "--omega 1e9" as {"omega", "1e9"}, "--play" as
    // {"play", ""}.
    TNamedValues Settings;
    // The program's other options with their values, in order: {"--frames", "16"}.
    TNamedValues Others;
    // Arguments that are no option (the window's parameter file).
    std::vector<std::string> Files;
    bool Help = false;
    bool Version = false;
};

// Reads the arguments (without the program's name) by the table: an option the program does
// not know, an option without its value, or more than `maxFiles` other arguments give nothing
// and the usage error in `error`.
std::optional<TCommandLine> ReadCommandLine(TProgram program,
                                            const std::vector<std::string>& arguments,
                                            std::size_t maxFiles, std::string& error);

// The --help text: the program's `intro` (its usage line and summary), the table's rows for
// it, and its `outro` (exit statuses); `shown` gives each marked text in the language chosen.
std::string CommandLineHelp(TProgram program, const std::string& intro, const std::string& outro,
                            const std::function<std::string(const char* text)>& shown);
