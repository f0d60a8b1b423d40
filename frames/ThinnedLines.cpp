#include "frames/ThinnedLines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first of points[from..to) that differs from `point`, or `to`. Runs are long (the radial
// step is a small fraction of a pixel), so eight points are compared at a time where the
// processor has 16-byte compares, then four at a time as whole words.
int RunEnd(const TPoint* points, int from, int to, TPoint point) {
    const auto word = [](TPoint p) {
        std::uint64_t bits;
        std::memcpy(&bits, &p, sizeof bits);
        return bits;
    };
    const std::uint64_t same = word(point);
#if defined(__SSE2__)
    const __m128i sameTwice = _mm_set1_epi64x(static_cast<long long>(same));
    const auto equalPair = [&](int at) {
        return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(points + at)),
                               sameTwice);
    };
    for (; to - from >= 8; from += 8) {
        const __m128i equal =
            _mm_and_si128(_mm_and_si128(equalPair(from), equalPair(from + 2)),
                          _mm_and_si128(equalPair(from + 4), equalPair(from + 6)));
        if (_mm_movemask_epi8(equal) != 0xFFFF) break;
    }
#endif
    for (; to - from >= 4; from += 4) {
        const std::uint64_t differ = (word(points[from]) ^ same) | (word(points[from + 1]) ^ same) |
                                     (word(points[from + 2]) ^ same) |
                                     (word(points[from + 3]) ^ same);
        if (differ != 0) break;
    }
    while (from < to && word(points[from]) == same) ++from;
    return from;
}

void CopyWithoutRepeats(const TPointList& list, int width, int height, std::vector<TPoint>& out) {
    const int count = list.Count - 1;  // the last point is not drawn
    // A point equal to one of the known closing run is equal to all that follow it, so a run
    // that reaches into it is followed no further.
    const int repeatsFrom = list.KnownRepeatsFrom();
    const int searchEnd = std::min(count, repeatsFrom + 1);
    out.clear();
    out.reserve(searchEnd);
    for (int first = 0; first < count;) {
        const TPoint point = list.Points[first];
        int last = RunEnd(list.Points, first + 1, std::max(searchEnd, first + 1), point) - 1;
        if (last >= repeatsFrom) last = count - 1;
        const bool inside = point.X >= 0 && point.X < width && point.Y >= 0 && point.Y < height;
        int copies = last - first + 1;
        if (inside) copies = std::min(copies, first == 0 || last == count - 1 ? 2 : 1);
        if (copies == 1) {
            out.push_back(point);
        } else {
            out.insert(out.end(), copies, point);
        }
        first = last + 1;
    }
}

}  // namespace

void ThinLines(const TPointList* const lists[BankCount], int width, int height,
               TThinnedSlot& slot) {
    for (int bank = 0; bank < BankCount; ++bank) {
        // Fewer than two drawn points make no line.
        if (lists[bank]->Count < 3) {
            slot.Banks[bank].clear();
        } else {
            CopyWithoutRepeats(*lists[bank], width, height, slot.Banks[bank]);
        }
    }
}
