#include <gtest/gtest.h>

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <random>
#include <vector>

#include "qt/Canvas.h"

namespace {

constexpr int Width = 61;
constexpr int Height = 47;

// Every pixel one of three colours at random, so that a pixel set or left wrongly shows.
void PaintNoise(QImage& picture, std::mt19937& random) {
    const QRgb colours[] = {0xff000000, 0xff00ff00, 0xff0000ff};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, colours[random() % 3]);
    }
}

// Polylines as the animation's lines are, and worse: walks of neighbouring pixels with repeats,
// jumps of any length and direction, turns back along an axis, closed ones, two-point ones,
// points on the picture's edges, and some with points outside it.
// Steps within `stepReach` pixels along each axis, but for the jumps.
std::vector<TPoint> RandomWalk(std::mt19937& random, int stepReach = 1) {
    const int count = 2 + static_cast<int>(random() % (random() % 4 == 0 ? 3 : 60));
    const bool mayLeave = random() % 8 == 0;
    const auto clampX = [&](int x) { return mayLeave ? x : std::clamp(x, 0, Width - 1); };
    const auto clampY = [&](int y) { return mayLeave ? y : std::clamp(y, 0, Height - 1); };
    std::vector<TPoint> points{
        {static_cast<int>(random() % Width), static_cast<int>(random() % Height)}};
    while (static_cast<int>(points.size()) < count) {
        const int reach = random() % 6 == 0 ? 40 : stepReach;
        const int dx = static_cast<int>(random() % (2 * reach + 1)) - reach;
        const int dy = static_cast<int>(random() % (2 * reach + 1)) - reach;
        points.push_back({clampX(points.back().X + dx), clampY(points.back().Y + dy)});
    }
    if (random() % 10 == 0) points.push_back(points.front());
    return points;
}

// A coordinate of a polyline that crosses the picture's edges: mostly within a few pixels of
// an edge, where the clipping decides which pixels are set, sometimes anywhere near the
// picture, and now and then far away.
int EdgeCoordinate(std::mt19937& random, int size) {
    switch (random() % 10) {
        case 0:
            return static_cast<int>(random() % 2000001) - 1000000;
        case 1:
            return static_cast<int>(random() % (3 * size)) - size;
        default:
            return (random() % 2 == 0 ? 0 : size) + static_cast<int>(random() % 9) - 4;
    }
}

std::vector<TPoint> RandomEdgeCrossing(std::mt19937& random) {
    std::vector<TPoint> points(2 + random() % 12);
    for (TPoint& p : points) p = {EdgeCoordinate(random, Width), EdgeCoordinate(random, Height)};
    // Repeats and closed ones, whose joins the clipping may hide.
    if (random() % 4 == 0) points.insert(points.begin() + 1, points.front());
    if (random() % 8 == 0) points.push_back(points.front());
    return points;
}

// Draws `count` polylines that `make` gives, each on the canvas and with Qt's painter over the
// same noise, and fails for each that differs (five at most).
template <typename TMake>
void ExpectThePaintersPixels(std::mt19937& random, int count, TMake make) {
    TImage image(Width, Height);
    QImage expected(Width, Height, QImage::Format_RGB32);
    int differing = 0;
    for (int i = 0; i < count && differing < 5; ++i) {
        const std::vector<TPoint> points = make();
        const unsigned seed = random();
        std::mt19937 noise(seed);
        PaintNoise(image.DrawingSurface(), noise);
        noise.seed(seed);
        PaintNoise(expected, noise);

        image.Canvas().SetPenColor(Qt::red);
        image.Canvas().Polyline(points.data(), static_cast<int>(points.size()));
        {
            QPainter painter(&expected);
            painter.setPen(QPen(Qt::red, 1));
            painter.drawPolyline(reinterpret_cast<const QPoint*>(points.data()),
                                 static_cast<int>(points.size()));
        }
        if (image.Picture() != expected) {
            ++differing;
            std::string shown;
            for (const TPoint& p : points)
                shown += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ") ";
            ADD_FAILURE() << "polyline " << i << ": " << shown;
        }
    }
}

TEST(CanvasPolyline, SetsThePixelsThePainterSets) {
    std::mt19937 random(7);
    ExpectThePaintersPixels(random, 30000, [&] {
        return random() % 3 == 0 ? RandomEdgeCrossing(random) : RandomWalk(random);
    });
}

// Steps of two and three pixels, which the canvas takes partly from a table of short steps.
TEST(CanvasPolyline, SetsThePixelsThePainterSetsForStepsOfAFewPixels) {
    std::mt19937 random(8);
    for (const int stepReach : {2, 3})
        ExpectThePaintersPixels(random, 10000, [&] { return RandomWalk(random, stepReach); });
}

}  // namespace
