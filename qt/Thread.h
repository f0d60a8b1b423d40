#pragma once
// A worker thread with the life of the old class library's thread class, on std::thread.
//
// Locking rules:
// - Every field below FMutex is guarded by it; the worker and the window's thread meet only
//   through it and FWake.
// - The worker wakes the window's thread through a TWakeSignal, which carries nothing: the
//   window's thread then takes FMutex and finds the pending call or the end of the run there.
//   Everything the worker wrote before the hand-over is visible to the call, and everything the
//   call wrote is visible to the worker when Synchronize returns.
// - The object lives on the window's thread, and only that thread calls Resume, Suspend,
//   Terminate and deletes it. Deleting it cancels the worker: every wait wakes up, Synchronize
//   returns without running its call, Terminated() turns true, and OnTerminate never runs. The
//   destructor then joins, and only after that destroys the work: the worker never runs on a
//   destroyed object, whatever class holds the thread.
// - The object never deletes itself. Its owner deletes it, but not from inside OnTerminate, which
//   runs within the object's own wake-up.
// - Pause takes effect at safe points (WaitWhilePaused and the start of Synchronize), never in
//   the middle of a hand-over; Terminate does not end a pause, only Resume or deletion do.
//   Step lets a paused worker run through its next hand-over and pauses it again right after;
//   a hand-over that shows nothing can extend the step to the one after it.

#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "qt/WakeSignal.h"

class TThread;

// What a thread runs: an object of its own, which the thread owns and destroys after the join.
class TThreadWork {
  public:
    virtual ~TThreadWork() = default;
    // Runs on the worker; `thread` gives it the safe points, the hand-over and the stop request.
    virtual void Execute(TThread& thread) = 0;
};

class TThread : public QObject {
    Q_OBJECT

  public:
    // Created suspended: nothing runs until the first Resume.
    explicit TThread(std::unique_ptr<TThreadWork> work);
    ~TThread() override;
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    void Resume();
    void Suspend();
    void Terminate();
    // While paused: the worker goes on until its next hand-over has run on the window's thread,
    // then pauses again at its next safe point. Does nothing unless paused.
    void Step();
    // True while paused with the worker waiting at a safe point and no hand-over pending.
    bool IsHalted() const;
    // Inside a hand-over, on the window's thread: a step that was to pause after this hand-over
    // pauses after the next one instead. Does nothing when no step runs.
    void ExtendStep();

    // Runs on the window's thread after Execute has returned, unless the object is being deleted.
    std::function<void(TThread&)> OnTerminate;

    // The message of the error that ended Execute; empty when it ended normally.
    std::string FatalMessage() const;

    // For the work, on the worker thread:
    bool Terminated() const { return FTerminated.load(std::memory_order_acquire); }

    // Runs `method` on the window's thread and waits until it has run. An exception that it
    // throws is thrown again here. Returns without running it when the object is being deleted.
    void Synchronize(const std::function<void()>& method);

    // A safe point: waits here while the thread is paused.
    void WaitWhilePaused();

    // Waits until `deadline`; cut short only when the object is being deleted.
    void SleepUntil(std::chrono::steady_clock::time_point deadline);

  protected:
    TThreadWork& Work() const { return *FWork; }

  private:
    // Wakes and stops the worker and waits for it to leave.
    void CancelAndJoin();
    // Waits, FMutex held through `lock`, until the thread is not paused or is being deleted.
    void WaitForPlay(std::unique_lock<std::mutex>& lock);
    void Run();
    void OnWake();
    void Finish();

    const std::unique_ptr<TThreadWork> FWork;  // destroyed after the join
    TWakeSignal FWindowWake;
    bool FFinished = false;  // the window's thread alone
    std::thread FWorker;
    std::atomic<bool> FTerminated{false};

    mutable std::mutex FMutex;
    std::condition_variable FWake;
    bool FStarted = false;
    bool FPaused = false;
    bool FPauseAfterCall = false;  // a step: pause again once the pending hand-over has run
    bool FStepExtended = false;    // that step goes on through one more hand-over
    bool FHalted = false;          // the worker waits at a pause
    bool FCancelled = false;
    const std::function<void()>* FPendingCall = nullptr;
    bool FCallDone = false;
    bool FRunEnded = false;
    std::exception_ptr FCallError;
    std::string FFatalMessage;
};
