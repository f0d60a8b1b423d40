#include "frames/AliasedPolyline.h"

#include <climits>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace {

// Coordinates in 1/64 of a pixel, the minor axis stepped in 1/65536.
constexpr int Sub = 64;
constexpr int HalfSub = Sub / 2;

enum TCaps : int { NoCaps = 0, CapBegin = 1, CapEnd = 2 };

// The direction a segment is stepped in; a turn back along the same axis flips its pair's bits.
enum TDirection : int {
    NoDirection = 0,
    TopToBottom = 1,
    BottomToTop = 2,
    LeftToRight = 4,
    RightToLeft = 8,
};

constexpr TPoint NoPixel{INT_MIN, INT_MIN};

int SwapCaps(int caps) {
    return ((caps & CapBegin) << 1) | ((caps & CapEnd) >> 1);
}

class TStroker {
  public:
    TStroker(const TPixels& pixels, std::uint32_t colour) : FPixels(pixels), FColour(colour) {}

    void Segment(TPoint from, TPoint to, int caps) {
        const int dx = std::abs(to.X - from.X);
        const int dy = std::abs(to.Y - from.Y);
        if (dx < dy) {
            Stroke<true>(from.Y * Sub, to.Y * Sub, from.X * Sub, to.X * Sub, caps);
        } else if (dx != 0) {
            Stroke<false>(from.X * Sub, to.X * Sub, from.Y * Sub, to.Y * Sub, caps);
        }
    }

    // A closed polyline's first segment joins its closing one: it starts with the pixel and
    // direction that segment would leave, without drawing it.
    void JoinClosingSegment(TPoint from, TPoint to) {
        FLastPixel = NoPixel;
        const int dx = std::abs(to.X - from.X);
        const int dy = std::abs(to.Y - from.Y);
        if (dx < dy) {
            EndOf<true>(from.Y * Sub, to.Y * Sub, from.X * Sub, to.X * Sub);
        } else if (dx != 0) {
            EndOf<false>(from.X * Sub, to.X * Sub, from.Y * Sub, to.Y * Sub);
        }
    }

  private:
    // Along the major axis (y when Vertical) from a1 to a2, the minor coordinate going from b1
    // to b2, all in 1/64 pixel.
    template <bool Vertical>
    struct TAxes {
        static constexpr int Forward = Vertical ? TopToBottom : LeftToRight;
        static constexpr int Backward = Vertical ? BottomToTop : RightToLeft;
        static constexpr int Pair = Forward | Backward;
        static TPoint Pixel(int along, std::int64_t across) {
            const int minor = static_cast<int>(across >> 16);
            return Vertical ? TPoint{minor, along} : TPoint{along, minor};
        }
        static int Along(TPoint p) { return Vertical ? p.Y : p.X; }
    };

    // The step across per pixel along, in 16.16, truncated toward zero.
    static std::int64_t Slope(int across, int along) {
        return std::int64_t{across} * 65536 / along;
    }
    // The minor coordinate at pixel `a`'s centre, rounded up where the line climbs.
    static std::int64_t AtCentre(std::int64_t b, int a, int a1, std::int64_t inc) {
        const int round = inc > 0 ? HalfSub : 0;
        return b + ((std::int64_t{a} * Sub + round - a1) * inc >> 6);
    }

    template <bool Vertical>
    void Stroke(int a1, int a2, int b1, int b2, int caps) {
        using Axes = TAxes<Vertical>;
        int dir = Axes::Forward;
        bool swapped = false;
        if (a1 > a2) {
            swapped = true;
            std::swap(a1, a2);
            std::swap(b1, b2);
            caps = SwapCaps(caps);
            dir = Axes::Backward;
        }
        const std::int64_t inc = Slope(b2 - b1, a2 - a1);
        std::int64_t b = std::int64_t{b1} * 1024;
        // Turning back along the same axis caps the end the turn starts from.
        if ((FLastDir ^ Axes::Pair) == dir) caps |= swapped ? CapEnd : CapBegin;
        // A cap reaches half a pixel further.
        if (caps & CapBegin) {
            a1 -= HalfSub;
            b -= inc >> 1;
        }
        if (caps & CapEnd) a2 += HalfSub;

        int a = (a1 + HalfSub) >> 6;
        int as = (a2 + HalfSub) >> 6;
        // A cap that rounded onto the pixel before the last one drawn starts on that one.
        if ((caps & CapBegin) && Axes::Along(FLastPixel) == a + 1) ++a;
        if (a == as) return;

        b = AtCentre(b, a, a1, inc);
        TPoint first = Axes::Pixel(a, b);
        TPoint last = Axes::Pixel(as - 1, b + (as - a - 1) * inc);
        if (swapped) std::swap(first, last);
        const bool axisAligned = std::abs(inc) < (1 << 14);
        if (FLastPixel.X > INT_MIN) {
            const int gapX = std::abs(FLastPixel.X - first.X);
            const int gapY = std::abs(FLastPixel.Y - first.Y);
            if (first == FLastPixel) {
                // The join's pixel is drawn already.
                if (swapped) {
                    --as;
                } else {
                    ++a;
                    b += inc;
                }
            } else if (FLastDir != dir && ((axisAligned && FLastAxisAligned && gapX != 0 &&
                                            gapY != 0) ||
                                           gapX > 1 || gapY > 1)) {
                // The turn would leave a gap: one more pixel closes it.
                if (swapped) {
                    ++as;
                } else {
                    --a;
                    b -= inc;
                }
            }
            // The painter also nudges a segment that goes on in the same direction but starts
            // over a pixel away along y. With whole pixels inside the picture that never
            // happens: a segment starts next to where the last one ended.
        }
        FLastDir = dir;
        FLastAxisAligned = axisAligned;
        // At least one pixel, even where leaving out the join's emptied the range.
        do {
            Plot(Axes::Pixel(a, b));
            b += inc;
        } while (++a < as);
        FLastPixel = last;
    }

    template <bool Vertical>
    void EndOf(int a1, int a2, int b1, int b2) {
        using Axes = TAxes<Vertical>;
        const bool swapped = a1 > a2;
        if (swapped) {
            std::swap(a1, a2);
            std::swap(b1, b2);
        }
        const std::int64_t inc = Slope(b2 - b1, a2 - a1);
        const int a = (a1 + HalfSub) >> 6;
        const int as = (a2 + HalfSub) >> 6;
        if (a == as) return;
        const std::int64_t b = AtCentre(std::int64_t{b1} * 1024, a, a1, inc);
        if (swapped) {
            FLastPixel = Axes::Pixel(a, b);
            FLastDir = Axes::Backward;
        } else {
            FLastPixel = Axes::Pixel(as - 1, b + (as - a - 1) * inc);
            FLastDir = Axes::Forward;
        }
        FLastAxisAligned = std::abs(inc) < (1 << 14);
    }

    void Plot(TPoint p) {
        if (p.X < 0 || p.X >= FPixels.Width || p.Y < 0 || p.Y >= FPixels.Height) return;
        FPixels.Bits[static_cast<std::ptrdiff_t>(p.Y) * FPixels.PixelsPerLine + p.X] = FColour;
    }

    const TPixels& FPixels;
    const std::uint32_t FColour;
    TPoint FLastPixel = NoPixel;
    int FLastDir = NoDirection;
    bool FLastAxisAligned = false;
};

}  // namespace

bool InsidePicture(const TPixels& pixels, const TPoint* points, int count) {
    for (int i = 0; i < count; ++i) {
        const TPoint p = points[i];
        if (p.X < 0 || p.X >= pixels.Width || p.Y < 0 || p.Y >= pixels.Height) return false;
    }
    return true;
}

void DrawAliasedPolyline(const TPixels& pixels, const TPoint* points, int count,
                         std::uint32_t colour) {
    TStroker stroker(pixels, colour);
    // A polyline that ends where it began is closed: no caps, and its first join is with the
    // closing segment.
    const bool closed = points[0] == points[count - 1];
    if (closed) stroker.JoinClosingSegment(points[count > 2 ? count - 2 : count - 1], points[0]);
    for (int i = 1; i < count; ++i) {
        int caps = NoCaps;
        if (!closed && i == 1) caps |= CapBegin;
        if (!closed && i == count - 1) caps |= CapEnd;
        stroker.Segment(points[i - 1], points[i], caps);
    }
}

void DrawLinePixels(const TPixels& pixels, const TPoint* points, int count, std::uint32_t colour) {
    if (count < 2) return;
    if (InsidePicture(pixels, points, count)) {
        DrawAliasedPolyline(pixels, points, count, colour);
        return;
    }
    constexpr int Reach = 1 << 24;
    const auto near = [](TPoint p) { return std::abs(p.X) < Reach && std::abs(p.Y) < Reach; };
    // Each run of points within reach is drawn as a polyline of its own.
    for (int first = 0; first < count;) {
        if (!near(points[first])) {
            ++first;
            continue;
        }
        int end = first + 1;
        while (end < count && near(points[end])) ++end;
        if (end - first >= 2) DrawAliasedPolyline(pixels, points + first, end - first, colour);
        first = end;
    }
}
