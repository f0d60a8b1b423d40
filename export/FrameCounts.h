#pragma once
// How many frames an export or a render writes at most, and how fast its GIF plays by default.

// About an hour of animation at 25 frames a second.
constexpr int MaxFrames = 100000;

constexpr int DefaultFramesPerSecond = 25;
