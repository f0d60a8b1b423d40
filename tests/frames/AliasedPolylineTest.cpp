// A thick line is the one-pixel line stamped with a square: plain C++, so it runs on every
// target the core is built for. The one-pixel line itself is held to Qt's painter in
// tests/animation/PolylineTest.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "frames/AliasedPolyline.h"

namespace {

constexpr std::uint32_t Black = 0xFF000000u;
constexpr std::uint32_t Red = 0xFFFF0000u;

struct TPicture {
    int Width, Height;
    std::vector<std::uint32_t> Bits;

    TPicture(int width, int height)
        : Width(width), Height(height), Bits(static_cast<std::size_t>(width) * height, Black) {}
    TPixels Pixels() { return {Bits.data(), Width, Height, Width}; }
    std::uint32_t At(int x, int y) const { return Bits[static_cast<std::size_t>(y) * Width + x]; }
};

TPicture Drawn(int width, int height, const std::vector<TPoint>& points, int lineWidth) {
    TPicture picture(width, height);
    DrawAliasedPolyline(picture.Pixels(), points.data(), static_cast<int>(points.size()), Red,
                        lineWidth);
    return picture;
}

// Every pixel within the square of `lineWidth` around a set pixel of `thin`.
TPicture Stamped(const TPicture& thin, int lineWidth) {
    TPicture stamped(thin.Width, thin.Height);
    const int behind = (lineWidth - 1) / 2;
    for (int y = 0; y < thin.Height; ++y) {
        for (int x = 0; x < thin.Width; ++x) {
            if (thin.At(x, y) != Red) continue;
            for (int sy = std::max(0, y - behind); sy < std::min(thin.Height, y - behind + lineWidth); ++sy) {
                for (int sx = std::max(0, x - behind); sx < std::min(thin.Width, x - behind + lineWidth); ++sx)
                    stamped.Bits[static_cast<std::size_t>(sy) * thin.Width + sx] = Red;
            }
        }
    }
    return stamped;
}

// Walks of neighbouring pixels and jumps, turns back, closed ones, all within the picture, where
// the one-pixel line sets no pixel outside it.
TEST(ThickAliasedPolyline, IsTheOnePixelLineStampedWithASquare) {
    constexpr int Width = 53, Height = 41;
    std::mt19937 random(11);
    for (const int lineWidth : {2, 3, 4, 7, MaxLineWidth}) {
        for (int i = 0; i < 300; ++i) {
            std::vector<TPoint> points{{static_cast<int>(random() % Width),
                                        static_cast<int>(random() % Height)}};
            const int count = 2 + static_cast<int>(random() % 30);
            while (static_cast<int>(points.size()) < count) {
                const int reach = random() % 5 == 0 ? 30 : 1;
                const auto step = [&] { return static_cast<int>(random() % (2 * reach + 1)) - reach; };
                points.push_back({std::clamp(points.back().X + step(), 0, Width - 1),
                                  std::clamp(points.back().Y + step(), 0, Height - 1)});
            }
            if (random() % 8 == 0) points.push_back(points.front());
            const TPicture thin = Drawn(Width, Height, points, 1);
            ASSERT_TRUE(Drawn(Width, Height, points, lineWidth).Bits ==
                        Stamped(thin, lineWidth).Bits)
                << "width " << lineWidth << ", polyline " << i;
        }
    }
}

// A capped segment's pixels grow by the square, an even width reaching one pixel further right
// and down; the one-pixel line's pixels just outside the picture stamp theirs into it.
TEST(ThickAliasedPolyline, SetsTheSquaresAroundItsPixels) {
    struct TCase {
        std::vector<TPoint> Points;
        int LineWidth;
        int Left, Top, Right, Bottom;  // the red rectangle, edges included
    };
    const TCase cases[] = {
        {{{2, 5}, {6, 5}}, 1, 2, 5, 6, 5},
        {{{2, 5}, {6, 5}}, 3, 1, 4, 7, 6},
        {{{2, 5}, {6, 5}}, 2, 2, 5, 7, 6},
        {{{5, 2}, {5, 6}}, 4, 4, 1, 7, 8},
        {{{3, -1}, {9, -1}}, 3, 2, 0, 10, 0},
        {{{3, -1}, {9, -1}}, 1, 0, 0, -1, -1},  // nothing
    };
    for (const TCase& c : cases) {
        const TPicture picture = Drawn(20, 12, c.Points, c.LineWidth);
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                const bool inside = x >= c.Left && x <= c.Right && y >= c.Top && y <= c.Bottom;
                ASSERT_EQ(picture.At(x, y), inside ? Red : Black)
                    << "width " << c.LineWidth << " at (" << x << ", " << y << ")";
            }
        }
    }
}

}  // namespace
