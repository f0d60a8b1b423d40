#include "animation/ParallelFrames.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "animation/FrameClock.h"
#include "animation/FrameDrawing.h"
#include "animation/FrameTracer.h"
#include "platform/qt/Canvas.h"

namespace {

constexpr unsigned MostWorkers = 8;
constexpr int NoFrame = -1;

// The message TThread gives an error that ends a run.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

// The times of frames 0, 1, ... as the animation thread advances its clock, up to the first one
// that cannot be computed; `error` tells why the clock stopped there.
std::vector<float> FrameTimes(float timeStep, int frames, std::string& error) {
    std::vector<float> times;
    if (frames <= 0) return times;
    times.reserve(frames);
    try {
        float time = FirstFrameTime(timeStep);
        times.push_back(time);
        while (static_cast<int>(times.size()) < frames) {
            time = NextFrameTime(time, timeStep);
            times.push_back(time);
        }
    } catch (...) {
        error = MessageOf(std::current_exception());
    }
    return times;
}

class TParallelFrames {
  public:
    TParallelFrames(const TFrameRun& run, unsigned workers,
                    const std::function<void(const TDrawnFrame&)>& onWorker)
        : FRun(run), FOnWorker(onWorker), FSlots(workers) {}

    std::string Run(const std::function<bool(const TDrawnFrame&)>& inOrder);

  private:
    // What the caller and one worker share, under FMutex.
    struct TSlot {
        int Drawn = NoFrame;  // the frame the worker has finished, until the caller takes it
        std::string Error;    // why that frame could not be drawn
        const TDrawnFrame* Frame = nullptr;
    };

    void Work(unsigned worker);
    // Marks `frame` drawn (or failed) and waits until the caller took it; false once the run
    // is over.
    bool HandOver(unsigned worker, int index, const TDrawnFrame* frame, std::string error);

    const TFrameRun& FRun;
    const std::function<void(const TDrawnFrame&)>& FOnWorker;
    std::vector<float> FTimes;
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::vector<TSlot> FSlots;
    bool FOver = false;
};

// What a worker draws with, made at its first frame so that a failure to make it (no memory for
// the lists) ends the run there like any error of that frame.
struct TWorkerTools {
    TWorkerTools(const TFrameRun& run, unsigned workers)
        : Image(run.Width, run.Height),
          // A lone worker still shares a heavy frame's constants among the cores.
          Tracer(Store->Lines, run.Geometry, workers == 1 ? TFrameTracer::DefaultHelpers() : 0),
          Drawing(Image, Store->Lines, run.Geometry) {}

    const std::unique_ptr<TOwnLines> Store = std::make_unique_for_overwrite<TOwnLines>();
    TImage Image;
    TFrameTracer Tracer;
    TFrameDrawing Drawing;
};

void TParallelFrames::Work(unsigned worker) {
    const unsigned count = static_cast<unsigned>(FSlots.size());
    std::unique_ptr<TWorkerTools> tools;
    const int frames = static_cast<int>(FTimes.size());
    for (int index = static_cast<int>(worker); index < frames; index += static_cast<int>(count)) {
        const float time = FTimes[index];
        std::optional<TDrawnFrame> frame;
        std::string error;
        try {
            if (!tools) tools = std::make_unique<TWorkerTools>(FRun, count);
            TFrameDrawing& drawing = tools->Drawing;
            tools->Tracer.TraceFrame(FRun.Omega, time, FRun.WaveNumber, FRun.Constants, {},
                                     [&drawing](int slot) { drawing.ThinSlot(slot); });
            drawing.KeepThinnedSlots(FRun.Constants.Count);
            drawing.Draw(FRun.Geometry.RMax, FRun.Geometry.GridStep, time);
            frame.emplace(
                TDrawnFrame{index, time, tools->Image.Picture(), tools->Store->Lines, worker});
            if (FOnWorker) FOnWorker(*frame);
        } catch (...) {
            error = MessageOf(std::current_exception());
        }
        const bool failed = !error.empty();
        if (!HandOver(worker, index, frame ? &*frame : nullptr, std::move(error)) || failed) return;
    }
}

bool TParallelFrames::HandOver(unsigned worker, int index, const TDrawnFrame* frame,
                               std::string error) {
    std::unique_lock lock(FMutex);
    TSlot& slot = FSlots[worker];
    slot.Drawn = index;
    slot.Frame = frame;
    slot.Error = std::move(error);
    FChanged.notify_all();
    FChanged.wait(lock, [&] { return FOver || slot.Drawn == NoFrame; });
    return !FOver;
}

std::string TParallelFrames::Run(const std::function<bool(const TDrawnFrame&)>& inOrder) {
    std::string fatal;
    FTimes = FrameTimes(FRun.TimeStep, FRun.Frames, fatal);
    const int frames = static_cast<int>(FTimes.size());
    // Fonts and text shaping set themselves up at their first use, inside libraries whose own
    // locks and atomics ThreadSanitizer cannot follow: writing a label here has that happen once,
    // before any worker exists, instead of in several workers at once.
    TImage(8, 8).Canvas().TextOut(0, 0, "0.1");
    {
        std::vector<std::jthread> workers;
        workers.reserve(FSlots.size());
        // Ends the run and lets every worker leave, also when `inOrder` throws; the threads are
        // joined after that, at the end of this block.
        struct TEndRun {
            TParallelFrames& Run;
            ~TEndRun() {
                const std::lock_guard lock(Run.FMutex);
                Run.FOver = true;
                Run.FChanged.notify_all();
            }
        } endRun{*this};
        for (unsigned worker = 0; worker < FSlots.size(); ++worker)
            workers.emplace_back([this, worker] { Work(worker); });

        for (int index = 0; index < frames; ++index) {
            TSlot& slot = FSlots[index % FSlots.size()];
            const TDrawnFrame* frame;
            {
                std::unique_lock lock(FMutex);
                FChanged.wait(lock, [&] { return slot.Drawn == index; });
                if (!slot.Error.empty()) return slot.Error;
                frame = slot.Frame;
            }
            // The worker waits, so its picture and lists hold still while they are read.
            if (!inOrder(*frame)) return {};
            const std::lock_guard lock(FMutex);
            slot.Drawn = NoFrame;
            FChanged.notify_all();
        }
    }
    return fatal;
}

}  // namespace

unsigned FrameWorkers(int frames) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min({cores, MostWorkers, static_cast<unsigned>(std::max(frames, 1))});
}

std::string DrawFramesInParallel(const TFrameRun& run, unsigned workers,
                                 const std::function<void(const TDrawnFrame&)>& onWorker,
                                 const std::function<bool(const TDrawnFrame&)>& inOrder) {
    return TParallelFrames(run, std::max(workers, 1u), onWorker).Run(inOrder);
}
