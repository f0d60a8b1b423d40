#pragma once
// The polylines that draw one slot's four lists: each list to its last-but-one point (its last
// point is not drawn), without the repeated points that change no pixel.
//
// The radial step is a small fraction of a pixel, so a list holds long runs of consecutive
// points on the same pixel; leaving them out spares the painter up to 200000 points per list
// and leaves every pixel as it was:
// - a run inside the picture adds nothing to a one-pixel line, so one point of it is kept;
// - the painter draws the start pixel of the first segment and the end pixel of the last one
//   only, and a zero-length first or last segment uses that pixel up: a run that opens or
//   closes the line keeps two points;
// - clipping at the picture's edge depends on every segment, so a run outside is kept whole.

#include <vector>

#include "engine/ExactLines.h"
#include "engine/PointLists.h"

struct TThinnedSlot {
    // One polyline per bank; empty when the list draws nothing (fewer than three points).
    std::vector<TPoint> Banks[BankCount];
    // One polyline per exact line, its points rounded to pixels, every point drawn.
    std::vector<std::vector<TPoint>> Exact;
};

// Calls `draw` with each polyline of the slot that draws something: the banks', then the exact
// lines'.
template <typename TDraw>
void ForEachThinnedLine(const TThinnedSlot& slot, TDraw&& draw) {
    for (const std::vector<TPoint>& line : slot.Banks) {
        if (!line.empty()) draw(line);
    }
    for (const std::vector<TPoint>& line : slot.Exact) {
        if (!line.empty()) draw(line);
    }
}

// Thins the four lists for a picture of the given size. The buffers keep their room from one
// frame to the next, so a run allocates only while its lines still grow.
void ThinLines(const TPointList* const lists[BankCount], int width, int height, TThinnedSlot& slot);

// The same for the four lists of one trace, which mirror one another: bank b's point i is bank
// 0's point i reflected about the centre's pixel, so all four change point at the same places
// and hold as many points. The runs are looked for in bank 0 alone, which spares reading the
// other three lists but for one point a run.
// The exact lines of one slot, each point rounded to its pixel and those on the pixel of the one
// before left out; a line left with one pixel is kept, as a dot.
void ThinExactLines(const TExactSlot& lines, TThinnedSlot& slot);

void ThinMirroredLines(const TPointList* const lists[BankCount], int width, int height,
                       TThinnedSlot& slot);
