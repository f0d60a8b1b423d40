#include "frames/AliasedPolyline.h"

#include <algorithm>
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
    TStroker(const TPixels& pixels, std::uint32_t colour, int width)
        : FPixels(pixels), FColour(colour), FWidth(width), FBehind((width - 1) / 2) {}

    void Segment(TPoint from, TPoint to, int caps) {
        if (WithinClip(from) && WithinClip(to)) {
            StrokeFixed(from.X * Sub, from.Y * Sub, to.X * Sub, to.Y * Sub, caps);
            return;
        }
        double x1 = from.X, y1 = from.Y, x2 = to.X, y2 = to.Y;
        if (Clip(x1, y1, x2, y2))
            StrokeFixed(ToFixed(x1), ToFixed(y1), ToFixed(x2), ToFixed(y2), caps);
    }

    // A closed polyline's first segment joins its closing one: it starts with the pixel and
    // direction that segment would leave, without drawing it.
    void JoinClosingSegment(TPoint from, TPoint to) {
        FLastPixel = NoPixel;
        double x1 = from.X, y1 = from.Y, x2 = to.X, y2 = to.Y;
        if (!Clip(x1, y1, x2, y2)) return;
        const int fx1 = ToFixed(x1), fy1 = ToFixed(y1), fx2 = ToFixed(x2), fy2 = ToFixed(y2);
        if (std::abs(fx2 - fx1) < std::abs(fy2 - fy1)) {
            EndOf<true>(fy1, fy2, fx1, fx2);
        } else if (fx2 != fx1) {
            EndOf<false>(fx1, fx2, fy1, fy2);
        }
    }

  private:
    // The painter clips each segment in floating point to a frame one pixel outside the
    // picture on the left and top and two on the right and bottom, then steps what is left
    // like any other segment: where it leaves the picture the pixels depend on that frame.
    bool WithinClip(TPoint p) const {
        return p.X >= -1 && p.X <= FPixels.Width + 1 && p.Y >= -1 && p.Y <= FPixels.Height + 1;
    }

    // Cuts the segment to the frame; false when none of it is left. Cutting its end, or losing
    // all of it, forgets the last pixel drawn, so this segment's join is not corrected. The operations and their order are the painter's:
    // they decide the pixels.
    bool Clip(double& x1, double& y1, double& x2, double& y2) {
        return ClipAlong(x1, y1, x2, y2, -1, FPixels.Width + 1) &&
               ClipAlong(y1, x1, y2, x2, -1, FPixels.Height + 1);
    }

    // Cuts the segment to lo <= a <= hi, moving b along with a.
    bool ClipAlong(double& a1, double& b1, double& a2, double& b2, double lo, double hi) {
        if (a1 < lo) {
            if (a2 <= lo) {
                ForgetLastPixel();
                return false;
            }
            b1 += (b2 - b1) / (a2 - a1) * (lo - a1);
            a1 = lo;
        } else if (a1 > hi) {
            if (a2 >= hi) {
                ForgetLastPixel();
                return false;
            }
            b1 += (b2 - b1) / (a2 - a1) * (hi - a1);
            a1 = hi;
        }
        if (a2 < lo) {
            ForgetLastPixel();
            b2 += (b2 - b1) / (a2 - a1) * (lo - a2);
            a2 = lo;
        } else if (a2 > hi) {
            ForgetLastPixel();
            b2 += (b2 - b1) / (a2 - a1) * (hi - a2);
            a2 = hi;
        }
        return true;
    }

    // Only its column: the painter keeps the row, which a cap's rounding still looks at.
    void ForgetLastPixel() { FLastPixel.X = INT_MIN; }

    // A clipped coordinate in 1/64 pixel, truncated toward zero.
    static int ToFixed(double v) { return static_cast<int>(v * Sub); }

    // Coordinates in 1/64 pixel.
    void StrokeFixed(int x1, int y1, int x2, int y2, int caps) {
        if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
            Stroke<true>(y1, y2, x1, x2, caps);
        } else if (x2 != x1) {
            Stroke<false>(x1, x2, y1, y2, caps);
        }
    }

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
            } else if (FLastDir == dir && gapX <= 1 && gapY > 1) {
                // Going on in the same direction from over a pixel away along y, which a
                // segment clipped at its end can leave: the painter moves the line half a
                // step across.
                b += inc >> 1;
                const std::int64_t across = swapped ? b : b + (as - a - 1) * inc;
                last = Axes::Pixel(Axes::Along(last), across);
            }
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
        if (FWidth > 1) {
            Stamp(p);
            return;
        }
        if (p.X < 0 || p.X >= FPixels.Width || p.Y < 0 || p.Y >= FPixels.Height) return;
        FPixels.Bits[static_cast<std::ptrdiff_t>(p.Y) * FPixels.PixelsPerLine + p.X] = FColour;
    }

    // The width's square around `p`, as far as it lies in the picture.
    void Stamp(TPoint p) {
        const int left = std::max(p.X - FBehind, 0);
        const int right = std::min(p.X - FBehind + FWidth, FPixels.Width);
        const int top = std::max(p.Y - FBehind, 0);
        const int bottom = std::min(p.Y - FBehind + FWidth, FPixels.Height);
        for (int y = top; y < bottom; ++y) {
            std::uint32_t* const row =
                FPixels.Bits + static_cast<std::ptrdiff_t>(y) * FPixels.PixelsPerLine;
            std::fill(row + left, row + std::max(left, right), FColour);
        }
    }

    const TPixels& FPixels;
    const std::uint32_t FColour;
    const int FWidth;
    const int FBehind;  // how far the square reaches left of and above its pixel
    TPoint FLastPixel = NoPixel;
    int FLastDir = NoDirection;
    bool FLastAxisAligned = false;
};

}  // namespace

void DrawAliasedPolyline(const TPixels& pixels, const TPoint* points, int count,
                         std::uint32_t colour, int width) {
    if (count < 2) return;
    TStroker stroker(pixels, colour, width);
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
