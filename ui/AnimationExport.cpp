/*
 * Runs an export from start to finish on its own thread. WriteFrames opens the files, then
 * produces, draws, encodes and writes one frame after another, and commits at the end; Execute
 * turns its result into the outcome. FDone is atomic because other threads read it meanwhile,
 * while the outcome and the error texts are plain fields to be read after the thread's end.
 */
#include "ui/AnimationExport.h"

#include <stdexcept>
#include <vector>

#include "export/RunOutputFiles.h"
#include "frames/FrameProducer.h"
#include "qt/Canvas.h"
#include "qt/FramePainter.h"
#include "qt/GridLayer.h"
#include "qt/ImagePixels.h"

void TAnimationExport::Execute(TThread& thread) {
    // A failed write leaves its text in FError, so it counts as Failed even if the thread was
    // asked to end as well. When WriteFrames throws, FOutcome keeps its initial Failed.
    FOutcome = WriteFrames(thread)                     ? TExportOutcome::Written
               : thread.Terminated() && FError.empty() ? TExportOutcome::Cancelled
                                                       : TExportOutcome::Failed;
}

bool TAnimationExport::WriteFrames(TThread& thread) {
    const TExportRequest& request = FRequest;
    TRunOutputFiles files;
    const auto failed = [&] {
        FFailedPath = files.FailedName();
        FFailureReason = files.FailureReason();
        FError = ExportFailureMessage;
        // The reason goes in before the path: a path such as "a%2.gif" put in first would have its
        // own "%2" replaced. A "%1" in the reason does no harm, as the message's own stands before
        // it.
        FError.replace(FError.find("%2"), 2, FFailureReason);
        FError.replace(FError.find("%1"), 2, FFailedPath);
        return false;
    };
    if (!files.Open({request.GifPath}, {request.CsvPath}, request.Run.Width, request.Run.Height,
                    request.FramesPerSecond, UsesDisplayColours(request.Run.Picture)))
        return failed();

    // On this thread alone: the window's animation keeps the other cores.
    const TFrameRun& run = request.Run;
    TFrameProducer producer(run);
    TImage image(run.Width, run.Height);
    TGridLayer grid;
    const std::vector<std::uint8_t> noGif;
    for (int frame = 0; frame < request.Frames; ++frame) {
        // Leaves FError empty, which Execute reads as cancelled, and skips Commit.
        if (thread.Terminated()) return false;
        // The error that ends the animation at this frame ends the export, as the thread reports
        // it.
        if (!producer.Produce(frame)) throw std::runtime_error(producer.Error());
        // Built after Produce, since producer.Time() must be that of this frame.
        const TWaveState wave{run.Omega, run.WaveNumber, run.TimeStep, producer.Time(), run.Source};
        DrawFrame(image, grid, run.Geometry, producer.ThinnedSlots(), run.Constants.Count, wave,
                  run.Picture);
        const std::vector<std::uint8_t> encoded =
            files.HasGif() ? files.EncodeGif(TImagePixels(image.Picture()).Pixels()) : noGif;
        if (!files.Write(frame, encoded, producer.Time(), run.Constants, producer.TracedLines()))
            return failed();
        // Counted only after the write, so FramesDone does not run ahead of the files.
        FDone.store(frame + 1);
    }
    return files.Commit() || failed();
}
