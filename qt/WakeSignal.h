#pragma once
// Wakes the thread that made the object from any other thread: after Notify(), the callback runs
// once in the owner's event loop. Notifications that arrive before it runs merge into one call,
// so the callback must find its work elsewhere (under the caller's own lock); nothing is carried.
//
// The object belongs to the thread that made it, which alone deletes it, and only once no other
// thread can call Notify() any more. Two implementations share this header: a Linux eventfd
// (no allocation per wake-up) and a posted Qt event for every other system; the build option
// VORTELIN_PORTABLE_WAKE picks the second on Linux too, so that it is tested here.

#include <functional>
#include <memory>

class TWakeSignal {
  public:
    explicit TWakeSignal(std::function<void()> onWake);
    ~TWakeSignal();
    TWakeSignal(const TWakeSignal&) = delete;
    TWakeSignal& operator=(const TWakeSignal&) = delete;

    // Safe on any thread.
    void Notify();

  private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};
