/*
 * Counts from the due time, not the wake-up, unless that moment has passed.
 */
#include "animation/HandOverSchedule.h"

std::chrono::steady_clock::time_point NextHandOver(std::chrono::steady_clock::time_point due,
                                                   std::chrono::steady_clock::time_point now,
                                                   std::chrono::nanoseconds interval) {
    const std::chrono::steady_clock::time_point onGrid = due + interval;
    // Due 100, interval 16: now 105 gives 116, now 120 gives 136.
    return onGrid > now ? onGrid : now + interval;
}
