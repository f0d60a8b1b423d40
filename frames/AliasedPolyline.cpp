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

// The steps the table of short steps holds: at most StepReach pixels along either axis, with the
// last pixel drawn at most LastReach from the step's start; and how many pixels one may set.
constexpr int StepReach = 2;
constexpr int LastReach = 2;
constexpr int MaxStepPixels = 4;

int SwapCaps(int caps) {
    return ((caps & CapBegin) << 1) | ((caps & CapEnd) >> 1);
}

class TStroker {
  public:
    TStroker(const TPixels& pixels, std::uint32_t colour, int width)
        : FPixels(pixels), FColour(colour), FWidth(width), FBehind((width - 1) / 2) {}

    void Segment(TPoint from, TPoint to, int caps) {
        if (caps == NoCaps && ShortStep(from, to)) return;
        SteppedSegment(from, to, caps);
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
    // The animation's lines are mostly steps of a pixel or two, each of which the general
    // stepping below treats as a segment of its own, with branches no processor foresees. A
    // short step without caps that needs no clipping, after a segment that left its last pixel
    // near, sets pixels and leaves a state that depend only on where that pixel lies, on the
    // direction and kind of the last segment and on the step, all relative to the step's start:
    // a table made once by the general stepping gives them. False, changing nothing, for every
    // other segment.
    bool ShortStep(TPoint from, TPoint to) {
        const int stepX = to.X - from.X;
        const int stepY = to.Y - from.Y;
        if (stepX < -StepReach || stepX > StepReach || stepY < -StepReach || stepY > StepReach)
            return false;
        // Unclipped, the stepping is the same wherever the step lies; the pixels outside the
        // picture are left out as ever.
        if (!WithinClip(from) || !WithinClip(to) || FLastPixel.X == INT_MIN) return false;
        const int lastX = FLastPixel.X - from.X;
        const int lastY = FLastPixel.Y - from.Y;
        if (lastX < -LastReach || lastX > LastReach || lastY < -LastReach || lastY > LastReach)
            return false;
        const TShortStep& step =
            ShortSteps()
                .Steps[ShortStepKey(lastX, lastY, FLastDir, FLastAxisAligned, stepX, stepY)];
        if (!step.Known) return false;
        for (int i = 0; i < step.Count; ++i)
            Plot({from.X + step.PixelX[i], from.Y + step.PixelY[i]});
        FLastPixel = {from.X + step.LastX, from.Y + step.LastY};
        FLastDir = step.Dir;
        FLastAxisAligned = step.AxisAligned;
        return true;
    }

    // Any segment, by the general stepping.
    void SteppedSegment(TPoint from, TPoint to, int caps) {
        if (WithinClip(from) && WithinClip(to)) {
            StrokeFixed(from.X * Sub, from.Y * Sub, to.X * Sub, to.Y * Sub, caps);
            return;
        }
        double x1 = from.X, y1 = from.Y, x2 = to.X, y2 = to.Y;
        if (Clip(x1, y1, x2, y2))
            StrokeFixed(ToFixed(x1), ToFixed(y1), ToFixed(x2), ToFixed(y2), caps);
    }

    // What a short step sets and leaves, relative to its start.
    struct TShortStep {
        bool Known = false;  // false: the general stepping draws this one
        std::uint8_t Count = 0;
        std::int8_t PixelX[MaxStepPixels] = {};
        std::int8_t PixelY[MaxStepPixels] = {};
        std::int8_t LastX = 0;
        std::int8_t LastY = 0;
        std::uint8_t Dir = NoDirection;
        bool AxisAligned = false;
    };

    static constexpr int LastSpan = 2 * LastReach + 1;
    static constexpr int StepSpan = 2 * StepReach + 1;
    static constexpr int DirectionCount = 5;
    static constexpr int ShortStepCount =
        LastSpan * LastSpan * DirectionCount * 2 * StepSpan * StepSpan;
    // NoDirection, TopToBottom, BottomToTop, LeftToRight, RightToLeft: 0 to 4.
    static constexpr int DirectionIndex[RightToLeft + 1] = {0, 1, 2, 0, 3, 0, 0, 0, 4};

    struct TShortSteps {
        TShortStep Steps[ShortStepCount];
    };

    static int ShortStepKey(int lastX, int lastY, int lastDir, bool axisAligned, int stepX,
                            int stepY) {
        const int last = (lastY + LastReach) * LastSpan + lastX + LastReach;
        const int before = (last * DirectionCount + DirectionIndex[lastDir]) * 2 + axisAligned;
        return (before * StepSpan + stepY + StepReach) * StepSpan + stepX + StepReach;
    }

    // Made once, by the general stepping on a small picture of its own (about a millisecond).
    static const TShortSteps& ShortSteps() {
        static const TShortSteps steps = MakeShortSteps();
        return steps;
    }

    static TShortSteps MakeShortSteps() {
        // Room around the start for every pixel a step may set: its own, one a turn adds and
        // one a cap adds, on either side.
        constexpr int Side = 2 * (StepReach + LastReach) + 5;
        constexpr TPoint From{Side / 2, Side / 2};
        constexpr int Directions[DirectionCount] = {NoDirection, TopToBottom, BottomToTop,
                                                    LeftToRight, RightToLeft};
        std::uint32_t bits[Side * Side];
        const TPixels pixels{bits, Side, Side, Side};
        TShortSteps made;
        for (int lastY = -LastReach; lastY <= LastReach; ++lastY) {
            for (int lastX = -LastReach; lastX <= LastReach; ++lastX) {
                for (const int lastDir : Directions) {
                    for (const bool axisAligned : {false, true}) {
                        for (int stepY = -StepReach; stepY <= StepReach; ++stepY) {
                            for (int stepX = -StepReach; stepX <= StepReach; ++stepX) {
                                if (stepX == 0 && stepY == 0) continue;
                                std::fill(bits, bits + Side * Side, 0u);
                                TStroker stroker(pixels, 1, MinLineWidth);
                                stroker.FLastPixel = {From.X + lastX, From.Y + lastY};
                                stroker.FLastDir = lastDir;
                                stroker.FLastAxisAligned = axisAligned;
                                stroker.SteppedSegment(From, {From.X + stepX, From.Y + stepY},
                                                       NoCaps);
                                made.Steps[ShortStepKey(lastX, lastY, lastDir, axisAligned, stepX,
                                                        stepY)] =
                                    Recorded(stroker, bits, Side, From);
                            }
                        }
                    }
                }
            }
        }
        return made;
    }

    // The pixels a step set in `bits` and the state it left, relative to `from`.
    static TShortStep Recorded(const TStroker& stroker, const std::uint32_t* bits, int side,
                               TPoint from) {
        TShortStep step;
        // A forgotten last pixel is left to the general stepping.
        if (stroker.FLastPixel.X == INT_MIN) return step;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (bits[y * side + x] == 0) continue;
                if (step.Count == MaxStepPixels) return TShortStep{};
                step.PixelX[step.Count] = static_cast<std::int8_t>(x - from.X);
                step.PixelY[step.Count] = static_cast<std::int8_t>(y - from.Y);
                ++step.Count;
            }
        }
        step.LastX = static_cast<std::int8_t>(stroker.FLastPixel.X - from.X);
        step.LastY = static_cast<std::int8_t>(stroker.FLastPixel.Y - from.Y);
        step.Dir = static_cast<std::uint8_t>(stroker.FLastDir);
        step.AxisAligned = stroker.FLastAxisAligned;
        step.Known = true;
        return step;
    }

    // The painter clips each segment in floating point to a frame one pixel outside the
    // picture on the left and top and two on the right and bottom, then steps what is left
    // like any other segment: where it leaves the picture the pixels depend on that frame.
    bool WithinClip(TPoint p) const {
        return p.X >= -1 && p.X <= FPixels.Width + 1 && p.Y >= -1 && p.Y <= FPixels.Height + 1;
    }

    // Cuts the segment to the frame; false when none of it is left. Cutting its end, or losing
    // all of it, forgets the last pixel drawn, so this segment's join is not corrected. The
    // operations and their order are the painter's: they decide the pixels.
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
            } else if (FLastDir != dir &&
                       ((axisAligned && FLastAxisAligned && gapX != 0 && gapY != 0) || gapX > 1 ||
                        gapY > 1)) {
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
