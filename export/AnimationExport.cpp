/*
 * Runs an export on the calling thread: each frame is traced, drawn and handed to the GIF writer,
 * the CSV writer or both before the next begins. The tracer, the drawing and the CSV rows all use
 * one store of lines, so tracing comes first in every frame. Output goes to temporary files,
 * committed after the last frame once their writer has closed, so a stop or failure during the
 * frames commits neither.
 */
#include "export/AnimationExport.h"

#include <memory>

#include "animation/FrameClock.h"
#include "animation/FrameDrawing.h"
#include "animation/FrameTracer.h"
#include "export/CsvWriter.h"
#include "export/GifWriter.h"
#include "export/TemporaryFile.h"
#include "platform/qt/Canvas.h"

void TAnimationExport::Execute(TThread& thread) {
    // A stop request counts as Cancelled only while FError is empty; if a write failed as well,
    // the outcome is Failed.
    FOutcome = WriteFrames(thread)                     ? TExportOutcome::Written
               : thread.Terminated() && FError.empty() ? TExportOutcome::Cancelled
                                                       : TExportOutcome::Failed;
}

bool TAnimationExport::WriteFrames(TThread& thread) {
    const TExportRequest& request = FRequest;
    // Declared before their writers: a writer closes its descriptor before its file goes.
    TTemporaryFile gifFile, csvFile;
    TGifWriter gif;
    TCsvWriter csv;
    const bool withGif = !request.GifPath.empty();
    const bool withCsv = !request.CsvPath.empty();
    std::string reason;
    if (withGif) {
        const int handle = gifFile.Create(request.GifPath, reason);
        if (handle < 0 ||
            !gif.Open(handle, request.Width, request.Height, request.FramesPerSecond)) {
            FError = "impossibile scrivere " + request.GifPath + ": " +
                     (handle < 0 ? reason : gif.Error());
            return false;
        }
    }
    if (withCsv) {
        const int handle = csvFile.Create(request.CsvPath, reason);
        if (handle < 0 || !csv.Open(handle)) {
            FError = "impossibile scrivere " + request.CsvPath + (handle < 0 ? ": " + reason : "");
            return false;
        }
    }

    const TParameters& values = request.Values;
    const auto store = std::make_unique_for_overwrite<TOwnLines>();
    TImage image(request.Width, request.Height);
    // On this thread alone: the window's animation keeps the other cores.
    TFrameTracer tracer(store->Lines, request.Geometry, 0);
    TFrameDrawing drawing(image, store->Lines, request.Geometry);
    float time = FirstFrameTime(values.TimeStep);
    for (int frame = 0; frame < request.Frames; ++frame) {
        // Checked once a frame, so a stop takes effect between frames. FError stays empty, which
        // is how Execute recognises it.
        if (thread.Terminated()) return false;
        tracer.TraceFrame(values.Omega, time, values.WaveNumber, values.Constants);
        drawing.Thin(values.Constants.Count);
        drawing.Draw(values.RMax, values.GridStep, time);
        if (withGif && !gif.AddFrame(image.Picture())) {
            FError = "impossibile scrivere " + request.GifPath + ": " + gif.Error();
            return false;
        }
        if (withCsv && !csv.AddFrame(frame, time, values.Constants, store->Lines)) {
            FError = "impossibile scrivere " + request.CsvPath;
            return false;
        }
        // Counted once the writers have taken the frame: frame 0 stores 1, the last stores
        // request.Frames.
        FDone.store(frame + 1);
        time = NextFrameTime(time, values.TimeStep);
    }
    // Commit runs only if Close succeeded; `reason` is used when the writer itself has no error.
    if (withGif && (!gif.Close() || !gifFile.Commit(reason))) {
        FError = "impossibile scrivere " + request.GifPath + ": " +
                 (gif.Error().empty() ? reason : gif.Error());
        return false;
    }
    if (withCsv && (!csv.Close() || !csvFile.Commit(reason))) {
        FError = "impossibile scrivere " + request.CsvPath + (reason.empty() ? "" : ": " + reason);
        return false;
    }
    return true;
}
