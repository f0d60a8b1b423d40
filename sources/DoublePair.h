#pragma once
// Two doubles worked on at once, by the processor's vector instructions where it has them (the
// vector extension of GCC and Clang), lane by lane the very IEEE operations a double gets: the
// flux function sums its waves two at a time with the same bits as one at a time would give each.

#include <cmath>

using TDoublePair = double __attribute__((vector_size(2 * sizeof(double))));
using TIntPair = int __attribute__((vector_size(2 * sizeof(int))));

inline TDoublePair SquareRoot(TDoublePair x) {
    return TDoublePair{std::sqrt(x[0]), std::sqrt(x[1])};
}

inline double LaneSum(TDoublePair x) {
    return x[0] + x[1];
}
