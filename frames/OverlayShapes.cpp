#include "frames/OverlayShapes.h"

#include <cmath>
#include <utility>

namespace {

// An item placed by its two corners, or its two ends.
TPictureItem Spanning(TItemKind kind, TColourRole role, int left, int top, int right, int bottom) {
    TPictureItem item;
    item.Kind = kind;
    item.Role = role;
    item.Left = left;
    item.Top = top;
    item.Right = right;
    item.Bottom = bottom;
    return item;
}

}  // namespace

TPictureItem OverlayLine(int x0, int y0, int x1, int y1, TDash dash) {
    TPictureItem line = Spanning(TItemKind::Line, TColourRole::Overlay, x0, y0, x1, y1);
    line.Dash = dash;
    return line;
}

void AddArrowHead(TPictureItems& items, int tipX, int tipY, double ux, double uy, double head) {
    const double cosA = std::cos(0.436332313), sinA = std::sin(0.436332313);
    for (const double side : {1.0, -1.0}) {
        const double bx = -ux * cosA + side * uy * sinA;
        const double by = -uy * cosA - side * ux * sinA;
        items.push_back(OverlayLine(tipX, tipY, NearestPixel(tipX + bx * head),
                                    NearestPixel(tipY + by * head)));
    }
}

void AddBox(TPictureItems& items, int left, int top, int right, int bottom) {
    items.push_back(Spanning(TItemKind::Fill, TColourRole::Background, left, top, right, bottom));
    TPictureItem frame;
    frame.Kind = TItemKind::Polyline;
    frame.Role = TColourRole::Overlay;
    frame.Points = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1},
                    {left, top}};
    items.push_back(std::move(frame));
}

int NearestPixel(double value) {
    return static_cast<int>(std::lround(value));
}
