#include "tools/render/ParallelFrames.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "qt/Canvas.h"
#include "qt/FramePainter.h"
#include "qt/GridLayer.h"

namespace {

constexpr unsigned MostWorkers = 8;
constexpr int NoFrame = -1;

class TParallelFrames {
  public:
    TParallelFrames(const TFrameRun& run, int frames, unsigned workers,
                    const std::function<void(const TDrawnFrame&)>& onWorker)
        : FRun(run), FFrames(frames), FOnWorker(onWorker), FSlots(workers) {}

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
    const int FFrames;
    const std::function<void(const TDrawnFrame&)>& FOnWorker;
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::vector<TSlot> FSlots;
    bool FOver = false;
};

// What a worker draws with, made at its first frame so that a failure to make it ends the run
// there like any error of that frame.
struct TWorkerTools {
    explicit TWorkerTools(const TFrameRun& run) : Producer(run), Image(run.Width, run.Height) {
        Image.Canvas().SetLineWidth(run.LineWidth);
    }

    TFrameProducer Producer;
    TImage Image;
    TGridLayer Grid;
};

void TParallelFrames::Work(unsigned worker) {
    const unsigned count = static_cast<unsigned>(FSlots.size());
    std::unique_ptr<TWorkerTools> tools;
    for (int index = static_cast<int>(worker); index < FFrames; index += static_cast<int>(count)) {
        std::optional<TDrawnFrame> frame;
        std::string error;
        try {
            if (!tools) tools = std::make_unique<TWorkerTools>(FRun);
            TFrameProducer& producer = tools->Producer;
            if (producer.Produce(index)) {
                const TWaveState wave{FRun.Omega, FRun.WaveNumber, FRun.TimeStep,
                                      producer.Time(), FRun.Source};
                DrawFrame(tools->Image, tools->Grid, FRun.Geometry, producer.ThinnedSlots(),
                          FRun.Constants.Count, wave, FRun.Picture);
                frame.emplace(TDrawnFrame{index, producer.Time(), tools->Image.Picture(),
                                          producer.TracedLines(), worker});
                if (FOnWorker) FOnWorker(*frame);
            } else {
                error = producer.Error();
            }
        } catch (...) {
            error = MessageOfError(std::current_exception());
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

        for (int index = 0; index < FFrames; ++index) {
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
    return {};
}

}  // namespace

std::uint64_t WorkerBytes(int width, int height) {
    // The ARGB picture, and as much again for its encodings (the GIF's indices and code stream,
    // the PNG) at their largest.
    constexpr std::uint64_t bytesPerPixel = 8;
    const std::uint64_t pixels = static_cast<std::uint64_t>(std::max(width, 0)) * std::max(height, 0);
    return sizeof(TOwnLines) + pixels * bytesPerPixel;
}

unsigned FrameWorkers(int frames, int width, int height, std::uint64_t physicalMemory) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    unsigned workers = std::min({cores, MostWorkers, static_cast<unsigned>(std::max(frames, 1))});
    if (physicalMemory > 0) {
        const std::uint64_t fitting = physicalMemory / 4 / WorkerBytes(width, height);
        workers = static_cast<unsigned>(std::min<std::uint64_t>(workers, fitting));
    }
    return std::max(workers, 1u);
}

std::string DrawFramesInParallel(const TFrameRun& run, int frames, unsigned workers,
                                 const std::function<void(const TDrawnFrame&)>& onWorker,
                                 const std::function<bool(const TDrawnFrame&)>& inOrder) {
    return TParallelFrames(run, std::max(frames, 0), std::max(workers, 1u), onWorker).Run(inOrder);
}
