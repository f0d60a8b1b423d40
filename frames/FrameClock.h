#pragma once
// The simulated clock of a run: the time of its first frame, of each next one, and how many
// frames one period of the wave takes.

#include <optional>

// Dt, moved out by factors of 8 until its magnitude reaches 1e-8 s; a zero step stays zero
// rather than spin for ever.
float FirstFrameTime(float timeStep);

// The time of the frame after one at `time`, accumulated in single precision.
float NextFrameTime(float time, float timeStep);

// 2π / (|ω|·Dt) rounded to the nearest whole number (ties to even), at least 1; nothing when the
// period has no finite count of frames (ω or Dt of zero) or more than `limit`.
std::optional<int> FramesOfOnePeriod(float omega, float timeStep, int limit);
