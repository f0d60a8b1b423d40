#include "platform/ThreadClock.h"

#include <time.h>

std::chrono::nanoseconds ThreadProcessorTime() {
    timespec now{};
    // Where the system keeps no thread's time, the time that passed is the nearest measure.
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0)
        return std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
