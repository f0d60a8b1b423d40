#include "frames/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/FloatMath.h"

float FirstFrameTime(float timeStep) {
    float time = timeStep;
    while (std::fabs(static_cast<long double>(time)) < 1e-8L && time != 0) {
        time = StoreSingle(time * 8.0L);
    }
    return time;
}

float NextFrameTime(float time, float timeStep) {
    return StoreSingle(static_cast<long double>(time) + timeStep);
}

std::optional<int> FramesOfOnePeriod(float omega, float timeStep, int limit) {
    const long double turn = std::fabs(static_cast<long double>(omega) * timeStep);
    if (turn == 0) return std::nullopt;
    const long double frames = std::nearbyint(2 * std::numbers::pi_v<long double> / turn);
    // Also false for a period too long for any float to express (NaN never occurs: turn > 0).
    if (!(frames <= limit)) return std::nullopt;
    return std::max(1, static_cast<int>(frames));
}
