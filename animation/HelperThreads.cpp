/*
 * Runs each job once on every thread: StartJob raises the job number, and the last thread to
 * finish wakes WaitForJob. The two must alternate, as there is one job pointer and one count.
 */
#include "animation/HelperThreads.h"

THelperThreads::THelperThreads(unsigned count) {
    FThreads.reserve(count);
    try {
        for (unsigned i = 0; i < count; ++i) FThreads.emplace_back([this] { Serve(); });
    } catch (...) {
        // A thread the system refused: those started must not wait for a job for ever.
        Stop();
        // The destructor does not run for a constructor that throws, hence the Stop above.
        throw;
    }
}

THelperThreads::~THelperThreads() {
    Stop();
}

void THelperThreads::Stop() {
    {
        const std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FJobStarted.notify_all();
    // Joins the threads, with the mutex already released because they need it to leave.
    FThreads.clear();
}

void THelperThreads::StartJob(const std::function<void()>& job) {
    {
        const std::lock_guard lock(FMutex);
        FJob = &job;
        FStillRunning = static_cast<unsigned>(FThreads.size());
        ++FJobNumber;
    }
    FJobStarted.notify_all();
}

void THelperThreads::WaitForJob() {
    std::unique_lock lock(FMutex);
    FJobDone.wait(lock, [this] { return FStillRunning == 0; });
    FJob = nullptr;
}

void THelperThreads::Serve() {
    std::uint64_t done = 0;
    std::unique_lock lock(FMutex);
    for (;;) {
        // Comparing numbers lets a thread that missed the notification still find its job, and
        // keeps it from running one twice.
        FJobStarted.wait(lock, [&] { return FStopping || FJobNumber != done; });
        if (FStopping) return;
        done = FJobNumber;
        const std::function<void()>& job = *FJob;
        lock.unlock();
        job();
        lock.lock();
        if (--FStillRunning == 0) FJobDone.notify_one();
    }
}
