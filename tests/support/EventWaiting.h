#pragma once
// Waiting in tests for what matters, never for a fixed time: events are processed until a
// condition holds, under a limit generous enough for a loaded machine or a sanitizer build; a
// watchdog ends the process when a synchronous step hangs.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

constexpr int GenerousWaitMs = 30000;

// Processes events until `condition` holds; false when `timeoutMs` passes first.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = GenerousWaitMs);

// Processes events for `ms` milliseconds: pacing for randomised sequences, not a wait.
void ProcessEventsFor(int ms);

// Ends the process with the step's name when one armed step takes longer than a minute: a hang
// on the window's thread cannot be recovered from inside the test.
class TWatchdog {
  public:
    TWatchdog();
    ~TWatchdog();
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

    void Arm(std::string step);
    void Disarm();

  private:
    static constexpr std::chrono::seconds Limit{60};
    void Watch();

    std::mutex FMutex;
    std::condition_variable FChanged;
    std::string FStep;
    std::chrono::steady_clock::time_point FDeadline;
    bool FArmed = false;
    bool FQuit = false;
    std::thread FThread;  // last: starts once every field above exists
};

// Arms `watchdog` for `step` while it lives.
class TWatchedStep {
  public:
    TWatchedStep(TWatchdog& watchdog, std::string step) : FWatchdog(watchdog) {
        FWatchdog.Arm(std::move(step));
    }
    ~TWatchedStep() { FWatchdog.Disarm(); }
    TWatchedStep(const TWatchedStep&) = delete;
    TWatchedStep& operator=(const TWatchedStep&) = delete;

  private:
    TWatchdog& FWatchdog;
};
