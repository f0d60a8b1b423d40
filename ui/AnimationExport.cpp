#include "ui/AnimationExport.h"

#include <stdexcept>
#include <vector>

#include "export/RunOutputs.h"
#include "frames/FrameProducer.h"
#include "platform/AtomicFile.h"
#include "qt/Canvas.h"
#include "qt/FramePainter.h"
#include "qt/GridLayer.h"
#include "qt/ImagePixels.h"

void TAnimationExport::Execute(TThread& thread) {
    FOutcome = WriteFrames(thread)                     ? TExportOutcome::Written
               : thread.Terminated() && FError.empty() ? TExportOutcome::Cancelled
                                                       : TExportOutcome::Failed;
}

bool TAnimationExport::WriteFrames(TThread& thread) {
    const TExportRequest& request = FRequest;
    // Declared before the outputs, which put their bytes into them.
    TAtomicFile gifFile, csvFile;
    TRunOutputs outputs;
    const bool withGif = !request.GifPath.empty();
    const bool withCsv = !request.CsvPath.empty();
    const auto failed = [&](const std::string& path, const std::string& reason) {
        FFailedPath = path;
        FFailureReason = reason;
        FError = ExportFailureMessage;
        FError.replace(FError.find("%2"), 2, reason);
        FError.replace(FError.find("%1"), 2, path);
        return false;
    };
    const auto outputFailed = [&] {
        return failed(outputs.Failed() == TRunOutput::Gif ? request.GifPath : request.CsvPath,
                      outputs.Error());
    };
    std::string reason;
    if (withGif && !gifFile.Create(request.GifPath, reason)) return failed(request.GifPath, reason);
    if (withCsv && !csvFile.Create(request.CsvPath, reason)) return failed(request.CsvPath, reason);
    if (!outputs.Open(withGif ? &gifFile : nullptr, withCsv ? &csvFile : nullptr, request.Run.Width,
                      request.Run.Height, request.FramesPerSecond,
                      UsesDisplayColours(request.Run.Picture)))
        return outputFailed();

    // On this thread alone: the window's animation keeps the other cores.
    const TFrameRun& run = request.Run;
    TFrameProducer producer(run);
    TImage image(run.Width, run.Height);
    TGridLayer grid;
    const std::vector<std::uint8_t> noGif;
    for (int frame = 0; frame < request.Frames; ++frame) {
        if (thread.Terminated()) return false;
        // The error that ends the animation at this frame ends the export, as the thread reports
        // it.
        if (!producer.Produce(frame)) throw std::runtime_error(producer.Error());
        const TWaveState wave{run.Omega, run.WaveNumber, run.TimeStep, producer.Time()};
        DrawFrame(image, grid, run.Geometry, producer.ThinnedSlots(), run.Constants.Count, wave,
                  run.Picture);
        const std::vector<std::uint8_t> encoded =
            withGif ? outputs.EncodeGif(TImagePixels(image.Picture()).Pixels()) : noGif;
        if (!outputs.Write(frame, encoded, producer.Time(), run.Constants,
                           producer.PointLists()))
            return outputFailed();
        FDone.store(frame + 1);
    }
    if (!outputs.Finish()) return outputFailed();
    if (withGif && !gifFile.Commit(reason)) return failed(request.GifPath, reason);
    if (withCsv && !csvFile.Commit(reason)) return failed(request.CsvPath, reason);
    return true;
}
