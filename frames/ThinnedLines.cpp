#include "frames/ThinnedLines.h"

#include <algorithm>
#include <cmath>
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

// Copies lists[0..count) without their repeats, each into its own buffer in `out`. The runs are
// looked for in the first list alone: every list must change point where it does.
void CopyWithoutRepeats(const TPointList* const* lists, int count, int width, int height,
                        std::vector<TPoint>* out) {
    const TPointList& list = *lists[0];
    const int drawn = list.Count - 1;  // the last point is not drawn
    // A point equal to one of the known closing run is equal to all that follow it, so a run
    // that reaches into it is followed no further.
    const int repeatsFrom = list.KnownRepeatsFrom();
    const int searchEnd = std::min(drawn, repeatsFrom + 1);
    for (int which = 0; which < count; ++which) {
        out[which].clear();
        out[which].reserve(searchEnd);
    }
    for (int first = 0; first < drawn;) {
        int last =
            RunEnd(list.Points, first + 1, std::max(searchEnd, first + 1), list.Points[first]) - 1;
        if (last >= repeatsFrom) last = drawn - 1;
        const bool endsTheLine = first == 0 || last == drawn - 1;
        for (int which = 0; which < count; ++which) {
            const TPoint point = lists[which]->Points[first];
            const bool inside = point.X >= 0 && point.X < width && point.Y >= 0 && point.Y < height;
            int copies = last - first + 1;
            if (inside) copies = std::min(copies, endsTheLine ? 2 : 1);
            if (copies == 1) {
                out[which].push_back(point);
            } else {
                out[which].insert(out[which].end(), copies, point);
            }
        }
        first = last + 1;
    }
}

// Thins `count` lists whose runs the first one shows (count 1: any list).
void Thin(const TPointList* const* lists, int count, int width, int height,
          std::vector<TPoint>* out) {
    // Fewer than two drawn points make no line.
    if (lists[0]->Count < 3) {
        for (int which = 0; which < count; ++which) out[which].clear();
    } else {
        CopyWithoutRepeats(lists, count, width, height, out);
    }
}

}  // namespace

void ThinLines(const TPointList* const lists[BankCount], int width, int height,
               TThinnedSlot& slot) {
    for (int bank = 0; bank < BankCount; ++bank)
        Thin(lists + bank, 1, width, height, slot.Banks + bank);
}

void ThinMirroredLines(const TPointList* const lists[BankCount], int width, int height,
                       TThinnedSlot& slot) {
    Thin(lists, BankCount, width, height, slot.Banks);
}

void ThinExactLines(const TExactSlot& lines, TThinnedSlot& slot) {
    slot.Exact.resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<TPoint>& out = slot.Exact[i];
        out.clear();
        for (const TExactPoint& point : lines[i].Points) {
            const TPoint pixel{static_cast<std::int32_t>(std::lrint(point.X)),
                               static_cast<std::int32_t>(std::lrint(point.Y))};
            if (out.empty() || out.back().X != pixel.X || out.back().Y != pixel.Y)
                out.push_back(pixel);
        }
    }
}
