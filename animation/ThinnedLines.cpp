#include "animation/ThinnedLines.h"

#include <algorithm>

#include "platform/qt/Canvas.h"

namespace {

void CopyWithoutRepeats(const TPointList& list, int width, int height, std::vector<TPoint>& out) {
    const int count = list.Count - 1;  // the last point is not drawn
    // A point equal to one of the known closing run is equal to all that follow it.
    const int repeatsFrom = list.KnownRepeatsFrom();
    out.clear();
    out.reserve(std::min(count, repeatsFrom + 1));
    for (int first = 0; first < count;) {
        const TPoint point = list.Points[first];
        int last = first;
        while (last + 1 < count && list.Points[last + 1] == point) {
            if (++last >= repeatsFrom) last = count - 1;
        }
        const bool inside = point.X >= 0 && point.X < width && point.Y >= 0 && point.Y < height;
        int copies = last - first + 1;
        if (inside) copies = std::min(copies, first == 0 || last == count - 1 ? 2 : 1);
        out.insert(out.end(), copies, point);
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

void DrawThinnedSlot(TImage& image, const TThinnedSlot& slot) {
    TCanvas& canvas = image.Canvas();
    for (const std::vector<TPoint>& line : slot.Banks) {
        if (!line.empty()) canvas.Polyline(line.data(), static_cast<int>(line.size()));
    }
}
