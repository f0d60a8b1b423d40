/*
 * Runs the Qt event loop until a condition holds or time runs out, and aborts the process from a
 * second thread when an armed step overruns its limit. The mutex guards the step, its deadline and
 * both flags.
 */
#include "tests/support/EventWaiting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <cstdlib>

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // The condition is tested before the clock, so one that already holds succeeds even with a
        // timeout of 0.
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qSleep(1);
    }
    return true;
}

void ProcessEventsFor(int ms) {
    WaitUntil([] { return false; }, ms);
}

TWatchdog::TWatchdog() : FThread([this] { Watch(); }) {}

TWatchdog::~TWatchdog() {
    {
        // The lock must be released before the join, because Watch needs the mutex to see FQuit
        // and return.
        std::lock_guard lock(FMutex);
        FQuit = true;
    }
    FChanged.notify_all();
    FThread.join();
}

void TWatchdog::Arm(std::string step) {
    std::lock_guard lock(FMutex);
    FStep = std::move(step);
    FDeadline = std::chrono::steady_clock::now() + Limit;
    FArmed = true;
    FChanged.notify_all();
}

void TWatchdog::Disarm() {
    std::lock_guard lock(FMutex);
    FArmed = false;
}

void TWatchdog::Watch() {
    std::unique_lock lock(FMutex);
    while (!FQuit) {
        if (!FArmed) {
            FChanged.wait(lock);
        } else if (FChanged.wait_until(lock, FDeadline) == std::cv_status::timeout && FArmed &&
                   std::chrono::steady_clock::now() >= FDeadline) {
            std::fprintf(stderr, "Step hung for %lld s: %s\n",
                         static_cast<long long>(Limit.count()), FStep.c_str());
            std::abort();
        }
    }
}
