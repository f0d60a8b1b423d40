// Many moves at once must be exactly the moves one sum after another makes: across binades, for
// steps of many spacings and of a few, at ties (an odd multiple of half a spacing, which rounds
// to even and so alternates), and up to a limit.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/EvenMoves.h"

namespace {

TEST(EvenMovesTest, EqualOneSumAfterAnother) {
    std::mt19937_64 random(1215);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    int ties = 0;
    for (int n = 0; n < 200000; ++n) {
        const float r = std::ldexp(uniform(1, 2), static_cast<int>(random() % 60) - 30);
        const float spacing = std::ldexp(1.0f, std::ilogb(r) - 23);
        float step;
        switch (n % 4) {
            case 0:  // many spacings
                step = r * std::ldexp(uniform(1, 2), -static_cast<int>(random() % 16) - 2);
                break;
            case 1: {  // a few, in halves: every other one a tie
                const int halves = static_cast<int>(random() % 16);
                step = spacing * static_cast<float>(halves) / 2;
                ties += halves % 2;
                break;
            }
            case 2:  // below half a spacing: r stays
                step = spacing * uniform(0, 0.5f);
                break;
            default:  // a few, anywhere
                step = spacing * uniform(0, 8);
                break;
        }
        const float last = random() % 2 ? r * uniform(1, 4) : INFINITY;
        const int room = static_cast<int>(random() % 64) + 1;
        float radii[64];
        const int moves = EvenMoves(r, step, last, radii, room);
        ASSERT_LE(moves, room);
        float expected = r;
        for (int j = 0; j < moves; ++j) {
            expected += step;
            ASSERT_EQ(radii[j], expected) << "r " << r << ", step " << step << ", move " << j;
            ASSERT_LE(radii[j], last);
        }
        // Counted without being written, the moves reach the same radius.
        float reached;
        ASSERT_EQ(EvenMoveCount(r, step, last, room, reached), moves);
        ASSERT_EQ(reached, expected) << "r " << r << ", step " << step;
    }
    EXPECT_GT(ties, 0);
}

}  // namespace
