#include "frames/FrameClock.h"

#include <algorithm>

#include "platform/ExtendedConstants.h"
#include "platform/FloatMath.h"

float FirstFrameTime(float timeStep) {
    // 1 / 10^8 rounded once to extended: the value of the literal 1e-8L.
    const Extended smallest = Extended(1) / Extended(100000000);
    float time = timeStep;
    while (Abs(Extended(time)) < smallest && time != 0) time = StoreSingle(Extended(time) * Extended(8));
    return time;
}

float NextFrameTime(float time, float timeStep) {
    return StoreSingle(Extended(time) + Extended(timeStep));
}

std::optional<int> FramesOfOnePeriod(float omega, float timeStep, int limit) {
    const Extended turn = Abs(Extended(omega) * Extended(timeStep));
    if (turn == Extended(0)) return std::nullopt;
    const Extended frames = RoundToWhole(TwoPi / turn);
    // Also false for a period too long for any float to express (NaN never occurs: turn > 0).
    if (!(frames <= Extended(limit))) return std::nullopt;
    return std::max(1, static_cast<int>(RoundToInt64(frames)));
}
