#include "engine/EvenMoves.h"

#include <algorithm>
#include <cstdint>

#include "platform/BitCast.h"

namespace {

// The number of moves and, through `d`, the amount each adds.
int CountEvenMoves(float r, float step, float last, int room, float& d) {
    d = (r + step) - r;  // exact wherever r + d stays in the binade, all that is used
    const float bottom = BitCast<float>(BitCast<std::uint32_t>(r) & 0x7F800000u);
    if (!(d > 0) || !(bottom > 0)) return 0;
    const float spacing = bottom * 0x1p-23f;
    const double spacings = static_cast<double>(step) / spacing;  // exact: a power of two
    const bool tie = spacings < 0x1p53 &&
                     spacings - static_cast<double>(static_cast<long long>(spacings)) == 0.5;
    if (tie) return 0;
    const float end = std::min(last, 2 * bottom - spacing);
    if (!(r + d <= end)) return 0;
    // r + j d is exact for every j counted: it is a single of the binade.
    int moves = static_cast<int>(std::min<float>(static_cast<float>(room), (end - r) / d));
    while (moves > 0 && r + static_cast<float>(moves) * d > end) --moves;
    while (moves < room && r + static_cast<float>(moves + 1) * d <= end) ++moves;
    return moves;
}

}  // namespace

int EvenMoves(float r, float step, float last, float* radii, int room) {
    float d;
    const int moves = CountEvenMoves(r, step, last, room, d);
    // Four sums side by side, which the compiler makes one vector operation: the counts are
    // exact singles, so each sum is the one the plain loop forms.
    int j = 0;
    for (; j + 4 <= moves; j += 4) {
        const float count = static_cast<float>(j);
        radii[j] = r + (count + 1) * d;
        radii[j + 1] = r + (count + 2) * d;
        radii[j + 2] = r + (count + 3) * d;
        radii[j + 3] = r + (count + 4) * d;
    }
    for (; j < moves; ++j) radii[j] = r + static_cast<float>(j + 1) * d;
    return moves;
}

int EvenMoveCount(float r, float step, float last, int room, float& reached) {
    float d;
    const int moves = CountEvenMoves(r, step, last, room, d);
    reached = moves > 0 ? r + static_cast<float>(moves) * d : r;
    return moves;
}
