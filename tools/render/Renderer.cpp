/*
 * Takes vortelin-render from its arguments to its exit status. RunRenderer is a chain of steps,
 * each returning early on failure: parse, read the settings, set up the run, open the outputs,
 * produce the frames, commit. The checks of the arguments, the settings and the probes come before
 * any output is opened, so a mistake found there touches no file. Messages, values and the
 * progress bar go to `err`; `out` gets only the result of a run that writes no files, the help or
 * the version.
 */
#include "tools/render/Renderer.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/Tables.h"
#include "languages/Language.h"
#include "params/LaunchSettings.h"
#include "params/ParameterFile.h"
#include "params/ParameterInput.h"
#include "params/RunSetup.h"
#include "platform/FloatError.h"
#include "platform/NumberFormat.h"
#include "platform/PhysicalMemory.h"
#include "tools/render/OutputPaths.h"
#include "tools/render/ParallelFrames.h"
#include "tools/render/RenderOptions.h"
#include "tools/render/RenderOutputs.h"

namespace {

std::string Usage() {
    return RenderUsage(ShownUtf8);
}

// The parameter file's texts, or nothing and a message when it cannot be read; no file given
// reads as nothing without a message.
std::optional<TParameterTexts> FileTexts(const TRenderOptions& options, std::string& error) {
    if (!options.ParamsFile) return std::nullopt;
    TParameterFileRead read = ReadParameterFile(*options.ParamsFile);
    if (auto problem = ParameterFileProblem(*options.ParamsFile, read.Status)) {
        error = std::move(*problem);
        return std::nullopt;
    }
    return std::move(read.Texts);
}

// Standard output carries the result of --help, --version and a run without outputs: a write
// to it that fails is an output that could not be written.
bool WriteOut(std::ostream& out, std::ostream& err, const std::string& text) {
    // The flush makes a failed write show in the stream's state now, while the exit status can
    // still tell of it.
    out << text << std::flush;
    if (out) return true;
    err << "vortelin-render: cannot write to standard output\n";
    return false;
}

// The frequency, the constants and the grid are shown as the settings' texts hold them; k and dt
// are taken from the run and formatted here.
void PrintValues(std::ostream& err, const TParameterTexts& texts, const TFrameRun& run) {
    err << "omega = " << texts.Omega << '\n'
        << "k     = " << FormatExponent(Extended(run.WaveNumber), 5) << '\n'
        << "C     = " << texts.Constants << '\n'
        << "dt    = " << FormatExponent(Extended(run.TimeStep), 5) << '\n'
        << "rmax  = " << texts.RMax << '\n'
        << "dr    = " << texts.GridStep << '\n';
}

// A bar redrawn on one line by a carriage return. It appears only when the process's standard
// error is a terminal, so a log gets no control characters.
class TProgress {
  public:
    TProgress(std::ostream& err, int total)
        : FErr(err), FTotal(total), FShown(isatty(STDERR_FILENO)) {}
    void Step(int done) {
        if (!FShown) return;
        constexpr int width = 30;
        // The division rounds down: with 16 frames, 5 done give 150 / 16 = 9 marks and 21 blanks,
        // and 15 done give 28. The bar is full only at the last frame.
        const int filled = done * width / FTotal;
        FErr << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ') << "] "
             << done << '/' << FTotal << std::flush;
        // The line ends only here, because until then the next carriage return must find the bar
        // on the same line.
        if (done == FTotal) FErr << '\n';
    }

  private:
    std::ostream& FErr;
    int FTotal;
    bool FShown;
};

}  // namespace

// Returns ExitBadInput for wrong arguments or settings and for an error that ends the animation
// itself, and ExitOutputFailed when something could not be written.
int RunRenderer(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::string usageError;
    const auto options = ParseRenderOptions(arguments, usageError);
    if (!options) {
        err << "vortelin-render: " << usageError << "\n\n" << Usage();
        return ExitBadInput;
    }
    if (options->Help) return WriteOut(out, err, Usage()) ? ExitDone : ExitOutputFailed;
    if (options->Version) {
        return WriteOut(out, err, std::string("vortelin-render ") + VORTELIN_VERSION + "\n")
                   ? ExitDone
                   : ExitOutputFailed;
    }
    // Checked before anything is opened, so a clash between outputs leaves the disk as it was.
    if (const auto clash = FindOutputClash(*options)) {
        err << "vortelin-render: " << *clash << '\n';
        return ExitBadInput;
    }

    // Defaults or the parameter file, then the single options over them.
    std::string fileError;
    const std::optional<TParameterTexts> fileTexts = FileTexts(*options, fileError);
    // The message decides, not the missing texts: without a parameter file there are no texts
    // either, and that is no error.
    if (!fileError.empty()) {
        err << "vortelin-render: " << fileError << '\n';
        return ExitBadInput;
    }
    const TSettingsRead settings = ReadLaunchSettings(options->Settings, fileTexts);
    // Comes before the failure is looked at, so that the message below is already in the language
    // the settings ask for.
    if (!settings.Settings.Language.empty()) UseLanguage(LanguageNamed(settings.Settings.Language));
    if (settings.Failure) {
        err << FailureText(*settings.Failure, ShownUtf8) << '\n';
        return ExitBadInput;
    }

    BuildTables();
    const TParameterTexts& texts = settings.Settings.Texts;
    const auto setup = SetUpRun(texts, options->Width, options->Height);
    if (const auto* failure = std::get_if<TFailure>(&setup)) {
        err << FailureText(*failure, ShownUtf8) << '\n';
        return ExitBadInput;
    }
    // A copy, since `setup` is constant. SetUpRun got only the texts and the size; the line width,
    // picture options, source and exact lines are filled in here. This must be done before
    // outputs.Open, which reads the picture options for the GIF's palette and keeps them and the
    // source for the probes.
    TFrameRun run = std::get<TFrameRun>(setup);
    run.LineWidth = options->LineWidth;
    run.Picture = {settings.Settings.Palette, settings.Settings.Overlays, options->Probes};
    run.Source = settings.Settings.Source;
    run.ExactLines = settings.Settings.ExactLines;
    if (const auto outside = ProbeOutsidePicture(*options, run.Geometry)) {
        err << "vortelin-render: " << *outside << '\n';
        return ExitBadInput;
    }
    // Asked for, or as many as the machine holds; never more than there are frames.
    const unsigned workers =
        options->Jobs > 0 ? std::min(static_cast<unsigned>(options->Jobs),
                                     static_cast<unsigned>(options->Frames))
                          : FrameWorkers(options->Frames, options->Width, options->Height,
                                         PhysicalMemoryBytes());
    PrintValues(err, texts, run);
    err << "jobs  = " << workers << '\n';

    TRenderOutputs outputs;
    std::string outputError;
    if (!outputs.Open(*options, run, outputError)) {
        err << "vortelin-render: " << outputError << '\n';
        return ExitOutputFailed;
    }

    TProgress progress(err, options->Frames);
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    std::string fatal;
    // A run without any output takes the other branch: its frames are drawn and written nowhere,
    // for the timing printed at the end.
    if (outputs.Any() && !outputs.HasPicture()) {
        // The probes' CSV alone needs the frames' times, not their pictures.
        TFrameProducer clock(run);
        // Stops at the first error of either kind, a frame time that cannot be had or a row that
        // cannot be written.
        for (int frame = 0; frame < options->Frames && fatal.empty() && outputError.empty();
             ++frame) {
            float time = 0;
            if (clock.FrameTime(frame, time, fatal)) outputs.WriteProbes(frame, time, outputError);
            progress.Step(frames = frame + 1);
        }
    } else {
        // Each worker encodes the frame it drew; the frames are written in order.
        std::vector<TEncodedFrame> encoded(workers);
        // The first function encodes on the worker that drew the frame, the second writes in frame
        // order. Each worker has one slot in `encoded`, so the slot must stay untouched between a
        // frame's encoding and its writing, and Worker must be below `workers`.
        fatal = DrawFramesInParallel(
            run, options->Frames, workers,
            [&](const TDrawnFrame& frame) { outputs.Encode(frame.Picture, encoded[frame.Worker]); },
            [&](const TDrawnFrame& frame) {
                // After a failed write no later frame is written, and the first message is kept.
                // The result tells the drawing whether the frame got through.
                const bool written = outputError.empty() &&
                                     outputs.Write(frame.Index, encoded[frame.Worker], frame.Time,
                                                   run.Constants, frame.Lines, outputError);
                progress.Step(frames = frame.Index + 1);
                return written;
            });
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;

    // An error of the animation goes before one of the outputs. Returning here skips Commit, so
    // the GIF and the CSVs do not take their names.
    if (!fatal.empty()) {
        err << FailureText(CaughtError(std::move(fatal)), ShownUtf8) << '\n';
        return ExitBadInput;
    }
    // Commits only when every write succeeded; its own failure lands in the same string, so the
    // test below covers both.
    if (outputError.empty()) outputs.Commit(outputError);
    if (!outputError.empty()) {
        err << "vortelin-render: " << outputError << '\n';
        return ExitOutputFailed;
    }
    if (!outputs.Any()) {
        std::ostringstream timing;
        // Elapsed time over frames, not the cost of drawing one: 16 frames in 80 ms give 5 ms per
        // frame, however many workers shared them.
        timing << frames << " frames, " << elapsed.count() / frames << " ms per frame\n";
        if (!WriteOut(out, err, timing.str())) return ExitOutputFailed;
    }
    return ExitDone;
}
