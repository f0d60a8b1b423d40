#pragma once
// Threads kept to run one job together, frame after frame: none is started per job, and each
// keeps what its thread has built from one job to the next.
//
// Ownership: one owner holds the object and alone calls StartJob and WaitForJob, in turns; the
// destructor stops and joins the threads, which run nothing outside a job.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class THelperThreads {
  public:
    explicit THelperThreads(unsigned count);
    ~THelperThreads();
    THelperThreads(const THelperThreads&) = delete;
    THelperThreads& operator=(const THelperThreads&) = delete;

    // Has every thread call `job` (which must not throw, and outlives the job) once.
    void StartJob(const std::function<void()>& job);
    // Returns once every thread has returned from the job started last: what they wrote is
    // visible to the owner from then on.
    void WaitForJob();

  private:
    void Serve();
    // Ends every thread once it is between jobs, and joins it.
    void Stop();

    std::mutex FMutex;
    std::condition_variable FJobStarted;
    std::condition_variable FJobDone;
    const std::function<void()>* FJob = nullptr;
    std::uint64_t FJobNumber = 0;  // written by StartJob only
    unsigned FStillRunning = 0;
    bool FStopping = false;
    // Last, so that the threads start after, and are joined before, what they use goes.
    std::vector<std::jthread> FThreads;
};
