/*
 * Traces and thins the lines of one frame at a time and draws them on request. Produce first gets
 * the frame's time from FrameTime, then runs the tracer over each constant's slot and thins the
 * result into FThinned, which DrawLines reads. Exceptions from the clock or the tracing are turned
 * into messages, so callers see a false result instead of a throw.
 */
#include "frames/FrameProducer.h"

#include <exception>
#include <stdexcept>

#include "frames/AliasedPolyline.h"
#include "frames/FrameClock.h"
#include "frames/LineTracers.h"

std::string MessageOfError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

TFrameProducer::TFrameProducer(const TFrameRun& run)
    : FRun(run),
      FTracer(MakeLineTracer({run.Source, run.ExactLines, run.WaveNumber}, run.Geometry,
                             run.Width, run.Height)) {}

TFrameProducer::~TFrameProducer() = default;

bool TFrameProducer::FrameTime(int index, float& time, std::string& error) {
    // Each time is built from the one before, so reaching a frame computes all times up to it;
    // they are kept, which lets frames be asked for in any order. Once the clock has failed its
    // message stays, and later calls do not try again, while times already reached are still
    // served.
    while (static_cast<int>(FTimes.size()) <= index && FClockError.empty()) {
        try {
            FTimes.push_back(FTimes.empty() ? FirstFrameTime(FRun.TimeStep)
                                            : NextFrameTime(FTimes.back(), FRun.TimeStep));
        } catch (...) {
            FClockError = MessageOfError(std::current_exception());
        }
    }
    if (index < 0 || index >= static_cast<int>(FTimes.size())) {
        error = index < 0 ? "no frame before the first" : FClockError;
        return false;
    }
    time = FTimes[index];
    return true;
}

bool TFrameProducer::Produce(int index) {
    FIndex = index;
    FError.clear();
    if (!FrameTime(index, FTime, FError)) return false;
    try {
        // Made at the first frame, so that no memory for the lists ends the run there like any
        // error of that frame.
        if (!FStore) FStore = std::unique_ptr<TOwnLines>(new TOwnLines);  // left unwritten until traced
        TLineBanks& lines = FStore->Lines;
        // Zero until all slots are done, so that after an exception halfway DrawLines draws
        // nothing rather than a mix of two frames.
        FSlotCount = 0;
        for (int slot = 0; slot < FRun.Constants.Count; ++slot) {
            FTracer->TraceSlot(lines, FStore->Exact, slot, FRun.Omega, FTime, FRun.WaveNumber,
                               FRun.Constants.Values[slot]);
            // The store is indexed by bank first, so the same slot is gathered from each of the
            // four banks.
            const TPointList* const lists[BankCount] = {&lines[0][slot], &lines[1][slot],
                                                        &lines[2][slot], &lines[3][slot]};
            ThinMirroredLines(lists, FRun.Width, FRun.Height, FThinned[slot]);
            ThinExactLines(FStore->Exact[slot], FThinned[slot]);
        }
        FSlotCount = FRun.Constants.Count;
        return true;
    } catch (...) {
        FError = MessageOfError(std::current_exception());
        return false;
    }
}

void TFrameProducer::DrawLines(const TPixels& pixels, std::uint32_t colour) const {
    for (int slot = 0; slot < FSlotCount; ++slot) {
        ForEachThinnedLine(FThinned[slot], [&](const std::vector<TPoint>& line) {
            DrawAliasedPolyline(pixels, line.data(), static_cast<int>(line.size()), colour,
                                FRun.LineWidth);
        });
    }
}
