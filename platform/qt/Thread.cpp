/*
 * Runs Execute on a worker thread and lets it borrow the thread that serves the Qt notifier.
 * Synchronize parks a call, writes to an eventfd and sleeps; the event loop then enters OnWake,
 * which runs the call and hands back its completion or exception. The end of Run takes the same
 * path to Finish. FMutex guards the state both sides share, and FWake serves pauses, sleeps and
 * calls alike, so each wait checks its own condition.
 */
#include "platform/qt/Thread.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

TThread::TThread() : FWakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (FWakeFd < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
    FWakeNotifier = new QSocketNotifier(FWakeFd, QSocketNotifier::Read, this);
    connect(FWakeNotifier, &QSocketNotifier::activated, this, &TThread::OnWake);
}

TThread::~TThread() {
    CancelAndJoin();
    // The notifier goes before its descriptor closes, so it never watches a closed or reused
    // number.
    delete FWakeNotifier;
    close(FWakeFd);
}

void TThread::CancelAndJoin() {
    {
        // Setting the flag under the mutex keeps a worker between its check and its sleep from
        // missing the wake.
        std::lock_guard lock(FMutex);
        FCancelled = true;
    }
    FTerminated.store(true, std::memory_order_release);
    FWake.notify_all();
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
    FWake.notify_all();
}

void TThread::Suspend() {
    std::lock_guard lock(FMutex);
    // Only a request: the worker stops at its next WaitWhilePaused or Synchronize.
    FPaused = true;
}

void TThread::Terminate() {
    FTerminated.store(true, std::memory_order_release);
}

std::string TThread::FatalMessage() const {
    std::lock_guard lock(FMutex);
    return FFatalMessage;
}

void TThread::WaitWhilePaused() {
    std::unique_lock lock(FMutex);
    FWake.wait(lock, [this] { return !FPaused || FCancelled; });
}

void TThread::SleepUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(FMutex);
    FWake.wait_until(lock, deadline, [this] { return FCancelled; });
}

void TThread::Synchronize(const std::function<void()>& method) {
    std::unique_lock lock(FMutex);
    FWake.wait(lock, [this] { return !FPaused || FCancelled; });
    if (FCancelled) return;
    FPendingCall = &method;
    // Left true from an earlier call, this would make OnWake skip the new one and end the wait
    // below at once.
    FCallDone = false;
    FCallError = nullptr;
    WakeWindowThread();
    FWake.wait(lock, [this] { return FCallDone || FCancelled; });
    FPendingCall = nullptr;
    if (FCallError) std::rethrow_exception(std::exchange(FCallError, nullptr));
}

void TThread::WakeWindowThread() {
    const std::uint64_t one = 1;
    // Cannot fail short of a counter overflow, which the window's reads rule out.
    [[maybe_unused]] const ssize_t written = write(FWakeFd, &one, sizeof one);
}

void TThread::OnWake() {
    std::uint64_t count;
    // One read empties the counter, so two writes may arrive as a single 2; hence both conditions
    // are checked below.
    [[maybe_unused]] const ssize_t read = ::read(FWakeFd, &count, sizeof count);
    const std::function<void()>* method;
    bool runEnded;
    {
        std::lock_guard lock(FMutex);
        method = FCallDone ? nullptr : FPendingCall;
        runEnded = FRunEnded;
    }
    // The call runs with the mutex free, so it may itself call Suspend or Resume.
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
        }
        FWake.notify_all();
    }
    if (runEnded) Finish();
}

void TThread::Run() {
    std::string fatal;
    try {
        Execute();
    } catch (const std::exception& error) {
        fatal = error.what();
    } catch (...) {
        fatal = "Unknown error";
    }
    std::lock_guard lock(FMutex);
    FFatalMessage = fatal;
    FRunEnded = true;
    WakeWindowThread();
}

void TThread::Finish() {
    FWakeNotifier->setEnabled(false);
    if (OnTerminate) OnTerminate(*this);
    // The worker has left Run; the destructor's join returns at once.
    if (FreeOnTerminate) deleteLater();
}
