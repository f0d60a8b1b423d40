#pragma once
// How many frames an export or a render writes at most, how many an export writes without
// asking, and how fast its GIF plays by default.

#include <optional>

#include "frames/FrameClock.h"

// About an hour of animation at 25 frames a second.
constexpr int MaxFrames = 100000;

// A longer period is not exported whole without asking how many frames to write.
constexpr int FramesWithoutAsking = 1000;

// The frames of one period, which an export writes without asking; nothing when a period has
// more than FramesWithoutAsking (or no finite count), and the person is to be asked.
inline std::optional<int> FramesExportedWithoutAsking(float omega, float timeStep) {
    return FramesOfOnePeriod(omega, timeStep, FramesWithoutAsking);
}

constexpr int DefaultFramesPerSecond = 25;
