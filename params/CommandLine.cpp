/*
 * Turns one static table of options into both parsed arguments and the --help text. Each row
 * carries a mask of the programs it belongs to, and reading and help filter by that same mask, so
 * an option that a program's help leaves out is also one its reader refuses. The reader looks each
 * option up, takes a value only where the row names one, and sorts the result by whether the row
 * has a setting name. Values leave here as plain text, their content unchecked.
 */
#include "params/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/MarkedText.h"

namespace {

using TKind = TOptionRow::TKind;

// Window is 1, Renderer 2 and Both 3, so a row's mask combined by & with a program's bit is
// non-zero exactly when the row is meant for that program: 3 & 2 gives 2 and keeps the row, 1 & 2
// gives 0 and drops it.
constexpr unsigned Window = ProgramBit(TProgram::Window);
constexpr unsigned Renderer = ProgramBit(TProgram::Renderer);
constexpr unsigned Both = Window | Renderer;

// The options of both programs; the order is that of --help and of the manual pages.
constexpr std::array Rows = {
    TOptionRow{TKind::Heading, Renderer, "", "", nullptr,
               MARKED_TEXT("Options",
                           "Parameters (the window's fields, same syntax, checks and messages):")},
    TOptionRow{TKind::Heading, Window, "", "", nullptr,
               MARKED_TEXT("Options",
                           "Parameters (the fields' texts, checked as the start button checks "
                           "them):")},
    TOptionRow{TKind::Option, Both, "--omega", "TEXT", "omega",
               MARKED_TEXT("Options", "angular frequency (default 5654866777)")},
    TOptionRow{TKind::Option, Both, "--k", "TEXT", "k",
               MARKED_TEXT("Options", "wave number (default: derived from omega)")},
    TOptionRow{TKind::Option, Both, "--constants", "TEXT", "constants",
               MARKED_TEXT("Options",
                           "level constants separated by '/' (default -10/-8/-3/-1/1/3/8/10)")},
    TOptionRow{TKind::Option, Both, "--dt", "TEXT", "dt",
               MARKED_TEXT("Options", "time step (default: derived from omega)")},
    TOptionRow{TKind::Option, Both, "--rmax", "TEXT", "rmax",
               MARKED_TEXT("Options", "largest radius (default 0.5)")},
    TOptionRow{TKind::Option, Both, "--dr", "TEXT", "dr",
               MARKED_TEXT("Options", "grid spacing (default 0.125)")},
    TOptionRow{TKind::Option, Both, "--params", "FILE", nullptr,
               MARKED_TEXT("Options",
                           "read the six texts from a parameter file (at most 4 MiB); options\n"
                           "above override it")},
    TOptionRow{TKind::Heading, Both, "", "", nullptr, MARKED_TEXT("Options", "Source:")},
    TOptionRow{TKind::Option, Both, "--source", "NAME", "source",
               MARKED_TEXT("Options",
                           "what radiates: dipole (the Hertzian dipole, default), antenna (a\n"
                           "centre-fed wire) or array (equal elements along the axis)")},
    TOptionRow{TKind::Option, Both, "--length", "L", "length",
               MARKED_TEXT("Options",
                           "the antenna's length in wavelengths, 0.05 to 3 (default 0.5)")},
    TOptionRow{TKind::Option, Both, "--elements", "N", "elements",
               MARKED_TEXT("Options", "the array's elements, 2 to 8 (default 2)")},
    TOptionRow{TKind::Option, Both, "--spacing", "D", "spacing",
               MARKED_TEXT("Options",
                           "the array's spacing in wavelengths, 0.05 to 2 (default 0.5); at\n"
                           "least the length for antennas")},
    TOptionRow{TKind::Option, Both, "--phase", "DEG", "phase",
               MARKED_TEXT("Options",
                           "the phase each element leads the one below by, in degrees,\n"
                           "-180 to 180 (default 0)")},
    TOptionRow{TKind::Option, Both, "--element", "NAME", "element",
               MARKED_TEXT("Options",
                           "the array's elements: dipole (default) or antenna (of --length)")},
    TOptionRow{TKind::Heading, Both, "", "", nullptr, MARKED_TEXT("Options", "Display:")},
    TOptionRow{TKind::Option, Both, "--palette", "NAME", "palette",
               MARKED_TEXT("Options", "the picture's colours: classic (default) or projector")},
    TOptionRow{TKind::Option, Both, "--show", "LIST", "show",
               MARKED_TEXT("Options",
                           "overlays, a comma list of wavelength, zones, time, pattern,\n"
                           "magnetic, energy and chart (default none)")},
    TOptionRow{TKind::Option, Both, "--pattern-db", "", "db",
               MARKED_TEXT("Options",
                           "draw the pattern overlay in decibels: 0 dB, its peak, at the rim\n"
                           "down to -30 dB and below at the centre (default: linear power)")},
    TOptionRow{TKind::Option, Both, "--exact-lines", "", "exact",
               MARKED_TEXT("Options",
                           "trace the Hertzian dipole's lines as exact contours, smooth at any\n"
                           "size (the other sources' lines always are)")},
    TOptionRow{TKind::Option, Renderer, "--probe", "X,Y", nullptr,
               MARKED_TEXT("Options",
                           "the field at the point X,Y (the picture's units, x right and y up\n"
                           "from the dipole), drawn as an arrow with its value; repeatable")},
    TOptionRow{TKind::Option, Both, "--lang", "LANG", "lang",
               MARKED_TEXT("Options", "language of the texts: it or en (default: the locale's)")},
    TOptionRow{TKind::Option, Window, "--play", "", "play",
               MARKED_TEXT("Options", "start the animation at once")},
    TOptionRow{TKind::Option, Window, "--presentation", "", "presentation",
               MARKED_TEXT("Options", "show the picture in the presentation view")},
    TOptionRow{TKind::Heading, Renderer, "", "", nullptr, MARKED_TEXT("Options", "Frames:")},
    TOptionRow{TKind::Option, Renderer, "--frames", "N", nullptr,
               MARKED_TEXT("Options",
                           "number of frames, at most 100000 (default 16, one period at the\n"
                           "defaults); a frame whose time lies beyond the single-precision\n"
                           "range ends the run with \"Errore: Floating point overflow\" (exit 2)")},
    TOptionRow{TKind::Option, Renderer, "--size", "WxH", nullptr,
               MARKED_TEXT("Options", "picture size in pixels (default 400x400)")},
    TOptionRow{TKind::Option, Renderer, "--jobs", "N", nullptr,
               MARKED_TEXT("Options",
                           "frames drawn at once, from 1 to the number of cores (default: one\n"
                           "per core, at most 8, and no more than keep the memory they hold\n"
                           "under a quarter of physical memory)")},
    TOptionRow{TKind::Option, Renderer, "--line-width", "N", nullptr,
               MARKED_TEXT("Options",
                           "the field lines' thickness in pixels, 1 to 16 (default 1)")},
    TOptionRow{TKind::Heading, Renderer, "", "", nullptr,
               MARKED_TEXT("Options",
                           "Outputs (any combination; with none, the time per frame is printed):")},
    TOptionRow{TKind::Option, Renderer, "--png", "DIR", nullptr,
               MARKED_TEXT("Options", "one PNG per frame, DIR/frame-0000.png ...")},
    TOptionRow{TKind::Option, Renderer, "--gif", "FILE", nullptr,
               MARKED_TEXT("Options", "an animated GIF that loops")},
    TOptionRow{TKind::Option, Renderer, "--fps", "N", nullptr,
               MARKED_TEXT("Options", "GIF frames per second (default 25)")},
    TOptionRow{TKind::Option, Renderer, "--csv", "FILE", nullptr,
               MARKED_TEXT("Options", "every point of every list: frame,t,slot,C,bank,index,x,y")},
    TOptionRow{TKind::Option, Renderer, "--probe-csv", "FILE", nullptr,
               MARKED_TEXT("Options",
                           "the field at each --probe: frame,t,x,y,Er,Etheta,Ex,Ey,cB,Sx,Sy\n"
                           "(cB the value of c·B_φ, S the Poynting vector; nan on a conductor,\n"
                           "inf beyond the single-precision range)")},
    TOptionRow{TKind::Note, Renderer, "", "", nullptr,
               MARKED_TEXT("Options",
                           "No two outputs may name the same file, however spelt, nor may the GIF "
                           "or the CSV be\n"
                           "one of the PNG frames the run writes (exit 2). A GIF or CSV name that "
                           "is a link\n"
                           "replaces the file the link leads to.\n"
                           "The GIF and the CSV are written to a hidden temporary file beside "
                           "them (.NAME.XXXXXX)\n"
                           "and take their names only when the whole run has succeeded; a failed "
                           "run, or one ended\n"
                           "by SIGINT or SIGTERM, removes them and leaves an older file of that "
                           "name untouched.\n"
                           "Each PNG frame appears only when complete; the frames written before a "
                           "failure or a\n"
                           "signal stay.")},
    TOptionRow{TKind::Heading, Both, "", "", nullptr, MARKED_TEXT("Options", "Information:")},
    TOptionRow{TKind::Option, Both, "--help", "", nullptr, MARKED_TEXT("Options", "this text")},
    TOptionRow{TKind::Option, Both, "--version", "", nullptr,
               MARKED_TEXT("Options", "the program's version")},
};

// Where descriptions start in --help.
constexpr std::size_t DescriptionColumn = 20;

// Searches the options of `program` alone, so "--png" is found for the renderer but not for the
// window. The whole spelling must match: "--omega=1e9" and a shortened "--om" both give nullptr.
// The list searched is a temporary, but its pointers lead into the static Rows, so the row
// returned outlives it.
const TOptionRow* FindOption(TProgram program, std::string_view name) {
    for (const TOptionRow* row : OptionsOf(program)) {
        if (row->Name == name) return row;
    }
    return nullptr;
}

// `text` with every line after the first indented by `indent` spaces.
std::string Indented(const std::string& text, std::size_t indent) {
    // The first line is left alone because the caller has already written what stands before it.
    // With an indent of 2, "a\nb" becomes "a\n  b"; a text ending in '\n' would end in the
    // indent's spaces.
    std::string lines;
    for (const char c : text) {
        lines += c;
        if (c == '\n') lines.append(indent, ' ');
    }
    return lines;
}

}  // namespace

// The span views the static table itself, so it stays valid for the whole run and nobody has to
// free it.
std::span<const TOptionRow> OptionTable() {
    return Rows;
}

// The pointers lead into the static table and keep its order; the caller owns the vector but not
// the rows.
std::vector<const TOptionRow*> OptionsOf(TProgram program) {
    std::vector<const TOptionRow*> options;
    for (const TOptionRow& row : Rows) {
        // Both tests are needed: headings and notes carry program masks too, but their empty names
        // spell no option.
        if (row.Kind == TKind::Option && (row.Programs & ProgramBit(program)) != 0) {
            options.push_back(&row);
        }
    }
    return options;
}

// Goes through the arguments once, left to right, and stops at the first usage error, so `error`
// names the earliest one. It is written only on failure; on success the caller's string is left as
// it was. Repeated options are all kept in the order given, which leaves it to the readers of the
// lists to decide which one counts.
std::optional<TCommandLine> ReadCommandLine(TProgram program,
                                            const std::vector<std::string>& arguments,
                                            std::size_t maxFiles, std::string& error) {
    TCommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the argument begins with "--". An argument with a single dash, such as "-h", therefore
        // counts as a file.
        if (argument.rfind("--", 0) != 0) {
            // Equality is enough because the size is tested before each push and grows by one.
            // With `maxFiles` 0 the first such argument is already an error.
            if (line.Files.size() == maxFiles) {
                error = "unknown argument " + argument;
                return std::nullopt;
            }
            line.Files.push_back(argument);
            continue;
        }
        const TOptionRow* option = FindOption(program, argument);
        // An option that only the other program has ends here too, as does a bare "--".
        if (option == nullptr) {
            error = "unknown option " + argument;
            return std::nullopt;
        }
        // Reading goes on after --help and --version, so an error in a later argument still gives
        // nothing. Both are handled before the general path because their rows have no setting
        // name and would otherwise end up in Others.
        if (argument == "--help") {
            line.Help = true;
            continue;
        }
        if (argument == "--version") {
            line.Version = true;
            continue;
        }
        // Stays empty for an option that takes no value, so "--play" becomes {"play", ""}, which
        // the settings' reader takes as a flag that is set.
        std::string value;
        // Rows without a value hold "" and not nullptr, so the first character can always be read.
        // A new row must keep to this.
        if (*option->Value != '\0') {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            // The increment consumes the value, so the loop does not meet it again as an argument
            // of its own. Its first characters are not looked at, which lets "--constants -10/-8"
            // and "--phase -90" through as written.
            value = arguments[++i];
        }
        // Settings are stored under the setting's name, which can differ from the spelling:
        // "--pattern-db" is stored as "db" and "--exact-lines" as "exact". The others keep their
        // dashes, as in {"--frames", "16"}.
        if (option->Setting) {
            line.Settings.push_back({option->Setting, std::move(value)});
        } else {
            line.Others.push_back({argument, std::move(value)});
        }
    }
    return line;
}

// Appends the rows in table order between `intro` and `outro`, which are copied unchanged and so
// must bring their own line breaks. Each text passes through `shown` before it is indented, so the
// line breaks that count are those of the translated text.
std::string CommandLineHelp(TProgram program, const std::string& intro, const std::string& outro,
                            const std::function<std::string(const char* text)>& shown) {
    std::string help = intro;
    for (const TOptionRow& row : Rows) {
        if ((row.Programs & ProgramBit(program)) == 0) continue;
        switch (row.Kind) {
            case TKind::Heading:
                // The leading '\n' leaves an empty line above each heading, provided the text
                // before it ended its own line.
                help += "\n" + shown(row.Text) + "\n";
                break;
            case TKind::Note:
                // The two spaces in front and the indent of 2 put every line of a note in the same
                // column as the option names.
                help += "  " + Indented(shown(row.Text), 2) + "\n";
                break;
            case TKind::Option: {
                // The first operand has to be a std::string, since two C strings cannot be joined
                // with +.
                std::string spelling = std::string("  ") + row.Name;
                if (*row.Value != '\0') spelling += std::string(" ") + row.Value;
                // Pads with spaces up to the description column but always leaves at least two
                // after the spelling. "  --omega TEXT" has 14 characters and is padded to 20; "
                // --constants TEXT" has 18 and just fits. A spelling of 19 would grow to 21,
                // pushing its first description line one column past the lines below it.
                spelling.resize(std::max(spelling.size() + 2, DescriptionColumn), ' ');
                // The continuation lines are indented by the column itself, not by the spelling's
                // length, so they line up across options.
                help += spelling + Indented(shown(row.Text), DescriptionColumn) + "\n";
                break;
            }
        }
    }
    return help + outro;
}
