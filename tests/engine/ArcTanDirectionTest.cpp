// The arctangent path's direction against the computation it stands for. Where the x87 format is
// at hand, that computation is x86-64's own: sqrtl, atanl, rounding to single, the 0.5 band and
// the angle index. Every threshold with its neighbours and a million random singles run always;
// VORTELIN_EXHAUSTIVE=1 checks every single from 0 to +infinity and prints the figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/ArcTanDirection.h"
#include "engine/Tables.h"
#include "platform/BitCast.h"
#include "tests/support/X87LongDouble.h"

namespace {

constexpr std::uint32_t InfinityBits = 0x7f800000;

float SingleOfBits(std::uint32_t bits) {
    return BitCast<float>(bits);
}

TEST(ArcTanDirection, KnownDirections) {
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float V;
        int Direction;
    } cases[] = {
        {0, 0},        {1e-30f, 0}, {0.25f, 0},  // alpha below 0.5: on the plane
        {0.29f, 0},    {1, 450},    {3, 600},    // atan 1 = 45 degrees, atan sqrt 3 = 60
        {1e12f, 900},  {std::numeric_limits<float>::max(), 900}, {infinity, 900},
    };
    for (const auto& c : cases) EXPECT_EQ(ArcTanDirection(c.V), c.Direction) << c.V;
}

// The direction never falls as v grows and takes every index from the first off the plane to
// the last: what the threshold count relies on, checked on any processor.
TEST(ArcTanDirection, RisesByOneIndexAtATime) {
    int last = ArcTanDirection(0);
    std::vector<bool> seen(LastArcTanDirection + 1);
    for (std::uint32_t bits = 0; bits <= InfinityBits; bits += 997) {
        const int direction = ArcTanDirection(SingleOfBits(bits));
        ASSERT_GE(direction, last) << SingleOfBits(bits);
        seen[direction] = true;
        last = direction;
    }
    for (int d = FirstDirectionOffPlane; d <= LastArcTanDirection; ++d) EXPECT_TRUE(seen[d]) << d;
}

#if VORTELIN_X87_LONG_DOUBLE

// As the tracer first computed it, in x87 arithmetic with glibc.
int X87Direction(float v) {
    float alpha = static_cast<float>(std::atan(std::sqrt(static_cast<long double>(v))));
    if (alpha < 0.5f) alpha = 0;
    const long double tenths = alpha * (1.0L / std::numbers::pi_v<long double>) * 180 * 10;
    return static_cast<int>(std::llrint(tenths) % 3600);
}

// Mismatches among the singles of bits [first, last].
std::uint64_t MismatchesBetween(std::uint32_t first, std::uint32_t last) {
    std::uint64_t mismatches = 0;
    for (std::uint64_t bits = first; bits <= last; ++bits) {
        const float v = SingleOfBits(static_cast<std::uint32_t>(bits));
        mismatches += ArcTanDirection(v) != X87Direction(v);
    }
    return mismatches;
}

TEST(ArcTanDirection, SameAsX87AroundEveryChangeAndAtRandom) {
    std::vector<std::uint32_t> bits = {0, 1, 0x007fffff, 0x00800000, 0x7f7fffff, InfinityBits};
    // Where the x87 direction changes, found by halving over the bits (each neighbourhood
    // checked below shows the change is there).
    for (int d = FirstDirectionOffPlane; d <= LastArcTanDirection; ++d) {
        std::uint32_t low = 0;
        std::uint32_t high = InfinityBits;
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            if (X87Direction(SingleOfBits(middle)) >= d) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        for (std::uint32_t near = low - std::min(low, 3u); near <= low + 3; ++near) {
            bits.push_back(near);
        }
    }
    std::mt19937 random(20);
    for (int i = 0; i < 1000000; ++i) bits.push_back(random() % (InfinityBits + 1));
    for (const std::uint32_t b : bits) {
        const float v = SingleOfBits(b);
        ASSERT_EQ(ArcTanDirection(v), X87Direction(v)) << v << " (bits 0x" << std::hex << b << ")";
    }
}

// Every single from 0 to +infinity, on every core.
TEST(ArcTanDirection, SameAsX87ForEverySingle) {
    const char* exhaustive = std::getenv("VORTELIN_EXHAUSTIVE");
    if (exhaustive == nullptr || std::string_view(exhaustive) != "1") {
        GTEST_SKIP() << "VORTELIN_EXHAUSTIVE=1 runs it";
    }
    const auto start = std::chrono::steady_clock::now();
    const std::uint32_t threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> mismatches = 0;
    std::vector<std::thread> workers;
    const std::uint64_t values = std::uint64_t{InfinityBits} + 1;
    for (std::uint32_t t = 0; t < threads; ++t) {
        const auto first = static_cast<std::uint32_t>(values * t / threads);
        const auto last = static_cast<std::uint32_t>(values * (t + 1) / threads - 1);
        workers.emplace_back([&mismatches, first, last] {
            mismatches += MismatchesBetween(first, last);
        });
    }
    for (std::thread& worker : workers) worker.join();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("arctangent directions: %llu singles checked, %llu mismatches, %.1f s on %u "
                "threads\n",
                static_cast<unsigned long long>(values),
                static_cast<unsigned long long>(mismatches.load()), seconds.count(), threads);
    EXPECT_EQ(mismatches.load(), 0u);
}

#endif

}  // namespace
