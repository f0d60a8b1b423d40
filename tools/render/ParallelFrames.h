#pragma once
// The renderer's batch driver: the frames of a run without a display, traced and drawn on several cores at once and handed
// to the caller in order. A frame's time follows from Dt as the animation thread computes it,
// so no frame waits for the one before: worker w draws frames w, w + n, w + 2n... into point
// lists, a geometry and a picture of its own, and the frames come out exactly as one thread
// drawing them one after another would leave them, with the same error ending the run at the
// same frame.
//
// Each worker makes its frames with a TFrameProducer of its own and draws them on a picture of
// its own.
//
// Ownership: each worker owns its producer, picture and drawing, and writes them only
// until it marks its frame drawn; from then until the caller's in-order step returns, the caller
// alone reads them. The workers are threads started and joined inside DrawFramesInParallel.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/PointLists.h"
#include "frames/FrameProducer.h"

class QImage;

// One drawn frame, as a worker left it.
struct TDrawnFrame {
    int Index;
    float Time;
    const QImage& Picture;
    TFrameLines Lines;
    unsigned Worker;  // 0 .. workers - 1: lets the caller keep per-worker results
};

// The memory one worker holds for a width x height picture, as far as it grows with the picture:
// the picture, what it is encoded into, and the point lists (64 MB).
std::uint64_t WorkerBytes(int width, int height);

// How many workers to use for `frames` frames of width x height on this machine: one per core,
// at most one per frame and at most 8, and no more than keep their WorkerBytes under a quarter
// of `physicalMemory` (0: unknown, no such limit); at least one.
unsigned FrameWorkers(int frames, int width, int height, std::uint64_t physicalMemory);

// Draws frames 0 .. frames - 1 of `run` on `workers` threads. `onWorker` runs on the worker right after
// it drew a frame (to encode it, say); `inOrder` runs on the calling thread for each frame in
// turn, and returning false ends the run with that frame. Returns the message of the error that
// ended the run (as TThread reports it), empty when none did; frames before it were handed over.
std::string DrawFramesInParallel(const TFrameRun& run, int frames, unsigned workers,
                                 const std::function<void(const TDrawnFrame&)>& onWorker,
                                 const std::function<bool(const TDrawnFrame&)>& inOrder);
