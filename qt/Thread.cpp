/*
 * Runs a piece of work on a worker thread that can be paused, stepped and stopped, and lets it
 * hand calls to the window's thread. Synchronize publishes a pointer to the call and wakes the
 * window; OnWake runs it there, stores any exception and marks it done, and the worker goes on.
 * The end of Run travels the same way and leads to Finish. Pause, step and cancel flags are shared
 * under FMutex, and FWake tells the worker to look at them again.
 */
#include "qt/Thread.h"

#include <utility>

TThread::TThread(std::unique_ptr<TThreadWork> work)
    : FWork(std::move(work)), FWindowWake([this] { OnWake(); }) {}

// The work and the wake signal outlive the join, so the worker never touches a deleted one.
TThread::~TThread() {
    CancelAndJoin();
}

void TThread::CancelAndJoin() {
    {
        // Set under the lock so that a worker between testing the flag and going to sleep cannot
        // miss the notification.
        std::lock_guard lock(FMutex);
        FCancelled = true;
    }
    FTerminated.store(true, std::memory_order_release);
    FWake.notify_all();
    // Not joinable when Resume was never called.
    if (FWorker.joinable()) FWorker.join();
}

void TThread::Resume() {
    std::lock_guard lock(FMutex);
    if (!FStarted) {
        FStarted = true;
        FWorker = std::thread([this] { Run(); });
        return;
    }
    FPaused = false;
    FPauseAfterCall = false;
    FStepExtended = false;
    FWake.notify_all();
}

void TThread::Suspend() {
    std::lock_guard lock(FMutex);
    FPaused = true;
    FPauseAfterCall = false;
    FStepExtended = false;
}

void TThread::Step() {
    std::lock_guard lock(FMutex);
    if (!FStarted || !FPaused) return;
    FPaused = false;
    FPauseAfterCall = true;
    FWake.notify_all();
}

void TThread::ExtendStep() {
    std::lock_guard lock(FMutex);
    if (FPauseAfterCall) FStepExtended = true;
}

bool TThread::IsHalted() const {
    std::lock_guard lock(FMutex);
    return FHalted;
}

void TThread::WaitForPlay(std::unique_lock<std::mutex>& lock) {
    if (!FPaused || FCancelled) return;
    FHalted = true;
    FWake.wait(lock, [this] { return !FPaused || FCancelled; });
    FHalted = false;
}

void TThread::Terminate() {
    // No wait is woken: the work sees the request when it next asks Terminated().
    FTerminated.store(true, std::memory_order_release);
}

std::string TThread::FatalMessage() const {
    std::lock_guard lock(FMutex);
    return FFatalMessage;
}

void TThread::WaitWhilePaused() {
    std::unique_lock lock(FMutex);
    WaitForPlay(lock);
}

void TThread::SleepUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(FMutex);
    FWake.wait_until(lock, deadline, [this] { return FCancelled; });
}

void TThread::Synchronize(const std::function<void()>& method) {
    std::unique_lock lock(FMutex);
    WaitForPlay(lock);
    if (FCancelled) return;
    FPendingCall = &method;
    FCallDone = false;
    FCallError = nullptr;
    // Woken after the lock is let go: the window's thread, woken at once on another core, would
    // otherwise find the lock still held and sleep again until this thread waits.
    lock.unlock();
    FWindowWake.Notify();
    lock.lock();
    FWake.wait(lock, [this] { return FCallDone || FCancelled; });
    // The pointer refers to the caller's function, so it must not outlast this call.
    FPendingCall = nullptr;
    if (FCallError) std::rethrow_exception(std::exchange(FCallError, nullptr));
}

void TThread::OnWake() {
    if (FFinished) return;
    const std::function<void()>* method;
    bool runEnded;
    {
        std::lock_guard lock(FMutex);
        // A wake-up may come again before the worker has cleared the pointer; FCallDone keeps the
        // same call from running twice.
        method = FCallDone ? nullptr : FPendingCall;
        runEnded = FRunEnded;
    }
    // The call runs with FMutex free, since Suspend and ExtendStep, which it may use, lock it
    // themselves.
    if (method != nullptr) {
        std::exception_ptr error;
        try {
            (*method)();
        } catch (...) {
            error = std::current_exception();
        }
        {
            std::lock_guard lock(FMutex);
            FCallDone = true;
            FCallError = std::move(error);  // the worker alone releases it
            // If ExtendStep ran in hand-over 1, the exchange yields true and clears the mark, so
            // no pause follows; hand-over 2 finds it false and pauses.
            if (FPauseAfterCall && !std::exchange(FStepExtended, false)) {
                FPauseAfterCall = false;
                FPaused = true;
            }
        }
        FWake.notify_all();
    }
    if (runEnded) Finish();
}

void TThread::Run() {
    std::string fatal;
    try {
        FWork->Execute(*this);
    } catch (const std::exception& error) {
        fatal = error.what();
    } catch (...) {
        fatal = "Unknown error";
    }
    std::lock_guard lock(FMutex);
    FFatalMessage = fatal;
    FRunEnded = true;
    FWindowWake.Notify();
}

void TThread::Finish() {
    FFinished = true;
    if (OnTerminate) OnTerminate(*this);
}
