#pragma once
// When the animation hands its next frame to the window: on a grid one display refresh apart,
// so that a thread woken late from its sleep (a busy machine wakes sleepers milliseconds late)
// does not push every later frame back and slow the animation's pace. Plain C++.

#include <chrono>

// The hand-over after the one that was due at `due` and happened at `now` (no earlier): one
// `interval` after `due`; once that has passed too (a stall, or frames slower than the
// interval), one `interval` after `now`, so that no frames are hurried out to catch up.
std::chrono::steady_clock::time_point NextHandOver(std::chrono::steady_clock::time_point due,
                                                   std::chrono::steady_clock::time_point now,
                                                   std::chrono::nanoseconds interval);
