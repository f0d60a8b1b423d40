/*
 * Builds the overlay's basic shapes, such as lines, curves, circles, discs, arrows and boxes, as
 * picture items or as point lists for their strokes. Coordinates computed in floating point pass
 * through NearestPixel, and both arrow functions take their head strokes from HeadEnds, so their
 * heads have the same form.
 */
#include "frames/OverlayShapes.h"

#include <algorithm>
#include <array>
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

// The ends of an arrow's two head strokes, `head` pixels back from the tip at 25 degrees either
// side of a shaft along (ux, uy).
std::array<TPoint, 2> HeadEnds(int tipX, int tipY, double ux, double uy, double head) {
    const double cosA = std::cos(0.436332313), sinA = std::sin(0.436332313);
    std::array<TPoint, 2> ends;
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? 1.0 : -1.0;
        // The reversed shaft direction turned by the head's angle, once to each side. A tip at
        // (100, 50) with direction (1, 0) and a head of 10 gives the ends (91, 46) and (91, 54).
        const double bx = -ux * cosA + side * uy * sinA;
        const double by = -uy * cosA - side * ux * sinA;
        ends[i] = {NearestPixel(tipX + bx * head), NearestPixel(tipY + by * head)};
    }
    return ends;
}
}  // namespace

TPictureItem OverlayLine(int x0, int y0, int x1, int y1, TDash dash) {
    TPictureItem line = Spanning(TItemKind::Line, TColourRole::Overlay, x0, y0, x1, y1);
    line.Dash = dash;
    return line;
}

TPictureItem OverlayStroke(std::vector<TPoint> points) {
    TPictureItem stroke;
    stroke.Kind = TItemKind::Polyline;
    stroke.Role = TColourRole::Overlay;
    stroke.Points = std::move(points);
    return stroke;
}

void AddCurve(TPictureItems& items, const std::vector<TPoint>& points, bool dotted) {
    if (!dotted) {
        items.push_back(OverlayStroke(points));
        return;
    }
    // Each dash takes three points and the next starts six further on: ten points give dashes over
    // 0 to 2 and 6 to 8. The condition drops a last dash of a single point, and adding to i
    // instead of subtracting from the size keeps an empty curve from wrapping round.
    for (std::size_t i = 0; i + 1 < points.size(); i += 6) {
        const auto end = points.begin() + static_cast<std::ptrdiff_t>(std::min(i + 3, points.size()));
        items.push_back(OverlayStroke({points.begin() + static_cast<std::ptrdiff_t>(i), end}));
    }
}

// Corners are computed once per radius and thread. The table is indexed by radius, which must not
// be negative, and a larger radius may move it, so a caller should copy the points before asking
// for another circle.
const std::vector<TPoint>& CircleCorners(int radius) {
    thread_local std::vector<std::vector<TPoint>> known;
    if (known.size() <= std::size_t(radius)) known.resize(radius + 1);
    std::vector<TPoint>& points = known[radius];
    if (!points.empty()) return points;
    // A multiple of four puts corners on both axes; radius 8 gives 24. The loop includes the last
    // index, which returns to the first point and closes the ring.
    const int corners = std::max(8, 4 * ((3 * radius + 3) / 4));  // about 3r: two pixels a step
    points.reserve(corners + 1);
    for (int i = 0; i <= corners; ++i) {
        const double angle = 6.283185307179586 * i / corners;
        const TPoint point{NearestPixel(radius * std::cos(angle)),
                           NearestPixel(radius * std::sin(angle))};
        // On small circles neighbouring corners can round to the same pixel; the repeat is left
        // out.
        if (points.empty() || points.back().X != point.X || points.back().Y != point.Y)
            points.push_back(point);
    }
    return points;
}

std::vector<TPoint> DiscStroke(int radius) {
    std::vector<TPoint> points;
    for (int dy = -radius; dy <= radius; ++dy) {
        // Half the chord of this row: radius 2 gives 0, 2, 2, 2, 0 from top to bottom. Alternating
        // directions let one unbroken stroke fill the disc.
        const int half = NearestPixel(std::sqrt(double(radius * radius - dy * dy)));
        // Left to right on one row, right to left on the next.
        const bool forward = (dy + radius) % 2 == 0;
        points.push_back({forward ? -half : half, dy});
        points.push_back({forward ? half : -half, dy});
    }
    return points;
}

TPictureItem OverlayArrow(double tailX, double tailY, double ux, double uy, int length,
                          double head) {
    const TPoint tip{NearestPixel(tailX + ux * length), NearestPixel(tailY + uy * length)};
    std::vector<TPoint> points{{NearestPixel(tailX), NearestPixel(tailY)}, tip};
    // The head starts from the rounded tip, so it meets the shaft on the same pixel. Returning to
    // the tip after each side keeps the arrow a single polyline.
    for (const TPoint end : HeadEnds(tip.X, tip.Y, ux, uy, head)) {
        points.push_back(end);
        points.push_back(tip);
    }
    return OverlayStroke(std::move(points));
}

void AddArrowHead(TPictureItems& items, int tipX, int tipY, double ux, double uy, double head) {
    for (const TPoint end : HeadEnds(tipX, tipY, ux, uy, head))
        items.push_back(OverlayLine(tipX, tipY, end.X, end.Y));
}

void AddBox(TPictureItems& items, int left, int top, int right, int bottom) {
    // The fill comes first so that the frame lies over it. The frame's far sides are at right - 1
    // and bottom - 1, the last pixels inside the box.
    items.push_back(Spanning(TItemKind::Fill, TColourRole::Background, left, top, right, bottom));
    TPictureItem frame;
    frame.Kind = TItemKind::Polyline;
    frame.Role = TColourRole::Overlay;
    frame.Points = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1},
                    {left, top}};
    items.push_back(std::move(frame));
}

int NearestPixel(double value) {
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3, which keeps shapes around a centre
    // symmetric.
    return static_cast<int>(std::lround(value));
}
