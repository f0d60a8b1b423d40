#pragma once
// An animation written to a GIF and a CSV file on a thread of its own, beside whatever the
// window animates: the export traces into point lists and a geometry of its own and never
// touches the engine's shared ones, so the two never race. The frames and points are those
// vortelin-render writes for the same values and picture size. Each file is written under a
// temporary name beside its own and takes that name only when every frame is in: a cancelled or
// failed export leaves nothing behind and keeps what was there before.
//
// Ownership: the TThread that runs the export owns it; whoever starts the export owns that
// thread, deletes it to cancel and reads the outcome once its OnTerminate has run.

#include <atomic>
#include <string>

#include "export/FrameCounts.h"
#include "params/RunSetup.h"
#include "platform/MarkedText.h"
#include "qt/Thread.h"

struct TExportRequest {
    TFrameRun Run;  // as SetUpRun gave it
    int Frames = 0;
    int FramesPerSecond = DefaultFramesPerSecond;
    std::string GifPath;  // empty: no GIF
    std::string CsvPath;  // empty: no CSV
};

enum class TExportOutcome { Written, Cancelled, Failed };

// A failed export's message: %1 the file, %2 what went wrong.
constexpr const char* ExportFailureContext = "TAnimationExport";
constexpr const char* ExportFailureMessage =
    MARKED_TEXT("TAnimationExport", "impossibile scrivere %1: %2");

class TAnimationExport : public TThreadWork {
  public:
    explicit TAnimationExport(TExportRequest request) : FRequest(std::move(request)) {}

    // Traces and writes the frames; stops between two frames once the thread is asked to end.
    void Execute(TThread& thread) override;

    // Frames written so far; from any thread.
    int FramesDone() const { return FDone.load(); }
    // Once the thread's end has been reported.
    TExportOutcome Outcome() const { return FOutcome; }
    // Why the export failed: which file and what went wrong, as ExportFailureMessage in Italian;
    // the two parts alone for the message in the language shown.
    const std::string& Error() const { return FError; }
    const std::string& FailedPath() const { return FFailedPath; }
    const std::string& FailureReason() const { return FFailureReason; }

  private:
    bool WriteFrames(TThread& thread);

    const TExportRequest FRequest;
    std::atomic<int> FDone{0};
    TExportOutcome FOutcome = TExportOutcome::Failed;
    std::string FError, FFailedPath, FFailureReason;
};
