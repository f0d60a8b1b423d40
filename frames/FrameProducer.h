#pragma once
// The frames of one run, made one at a time on the calling thread, in plain C++ without threads
// (the web edition runs it in a worker of its own; the renderer runs one per core). Frame i has
// the time the animation thread's clock gives its i-th frame, the lines the tracer draws at that
// time, thinned for the picture, and either the pixels of those lines or the error that ends the
// run there, with the message the animation thread would show.
//
// Ownership: a producer owns its point lists (64 MB, left unwritten until traced) and exact lines, its geometry,
// its source's tracer and its thinned lines; it never touches the engine's shared values, so producers run side by
// side, one per thread. Between two Produce calls its lines and lists hold still for readers on
// the producer's thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/LineTracer.h"
#include "engine/PointLists.h"
#include "frames/Pixels.h"
#include "frames/PictureDescription.h"
#include "frames/ThinnedLines.h"
#include "params/RunSetup.h"

// The red the lines are drawn in, as a 0xAARRGGBB pixel.
constexpr std::uint32_t LineColour = 0xFFFF0000u;

class TFrameProducer {
  public:
    explicit TFrameProducer(const TFrameRun& run);
    ~TFrameProducer();
    TFrameProducer(const TFrameProducer&) = delete;
    TFrameProducer& operator=(const TFrameProducer&) = delete;

    const TFrameRun& Run() const { return FRun; }

    // Traces frame `index` (0 or more, in any order) and thins its lines. False when the frame
    // cannot be made: Error() then holds the message that ends the run there, and no lines are
    // kept.
    bool Produce(int index);

    // Of the last Produce call: the frame's index, its time and why it failed (empty if it did
    // not).
    int Index() const { return FIndex; }
    float Time() const { return FTime; }
    const std::string& Error() const { return FError; }

    // The polylines of slot 0 .. Run().Constants.Count - 1 of the last frame made, one per bank.
    const TThinnedSlot& Lines(int slot) const { return FThinned[slot]; }
    const TThinnedSlot* ThinnedSlots() const { return FThinned; }
    // The lines as the tracer left them (what the CSV holds), and their point lists alone; slots
    // beyond the run's constants are not traced.
    TFrameLines TracedLines() const { return {FStore->Lines, FStore->Exact}; }
    const TLineBanks& PointLists() const { return FStore->Lines; }

    // Sets the pixels of the last frame's lines in `pixels` (Run().Width x Height) to
    // `colour`, Run().LineWidth thick, as the window's canvas sets them over the black
    // picture, and touches no other.
    void DrawLines(const TPixels& pixels, std::uint32_t colour = LineColour) const;

    // The time of frame `index` as the animation thread's clock reaches it; false, with `error`
    // telling why, when the clock stops before it (a time beyond the single range).
    bool FrameTime(int index, float& time, std::string& error);

  private:
    TFrameRun FRun;
    const std::unique_ptr<TLineTracer> FTracer;
    std::unique_ptr<TOwnLines> FStore;
    TThinnedSlot FThinned[ConstantCapacity];
    int FSlotCount = 0;  // slots whose thinned lines are those of the last frame made
    // The clock's times so far, and why it could not go further (empty: it can).
    std::vector<float> FTimes;
    std::string FClockError;
    int FIndex = -1;
    float FTime = 0;
    std::string FError;
};

// The message the animation thread shows for an error that ends a run.
std::string MessageOfError(const std::exception_ptr& error);
