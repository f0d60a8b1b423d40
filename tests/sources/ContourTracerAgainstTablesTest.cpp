// The contour tracer against the table tracer on the Hertzian dipole, at the window's classic view
// and frequency. The table tracer's pixels themselves stray up to about 2.7 pixels from the exact
// contour (its lookup tables' saw-tooth), so each must lie as near the contour tracer's lines as
// the exact contour, to within half a pixel. Pixels within 8 of the dipole are left out: the
// contour tracer's lines stop a grid cell short of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/RunGeometry.h"
#include "engine/Tables.h"
#include "engine/Tracer.h"
#include "sources/ContourTracer.h"
#include "tests/sources/ClosedForms.h"

namespace {

// The lines' segments (none longer than a pixel) in buckets of 4 x 4 pixels by their midpoints,
// for the distance from a pixel to the nearest within about 3.5 pixels.
class TNearestSegment {
public:
    TNearestSegment(const std::vector<TExactLine>& lines, int width, int height)
        : Columns_(width / Bucket + 1), Buckets_(Columns_ * (height / Bucket + 1)) {
        for (const TExactLine& line : lines) {
            for (std::size_t i = 1; i < line.Points.size(); ++i) {
                const TExactPoint& a = line.Points[i - 1];
                const TExactPoint& b = line.Points[i];
                const int bucket = BucketAt((a.X + b.X) / 2, (a.Y + b.Y) / 2);
                if (bucket >= 0) Buckets_[bucket].push_back({a, b});
            }
        }
    }

    // Infinity where no segment is that near.
    double Distance(double x, double y) const {
        double nearest = std::numeric_limits<double>::infinity();
        for (int dx = -Bucket; dx <= Bucket; dx += Bucket) {
            for (int dy = -Bucket; dy <= Bucket; dy += Bucket) {
                const int bucket = BucketAt(x + dx, y + dy);
                if (bucket < 0) continue;
                for (const auto& [a, b] : Buckets_[bucket]) nearest = std::min(nearest, ToSegment(a, b, x, y));
            }
        }
        return nearest;
    }

private:
    static constexpr int Bucket = 4;
    using TSegment = std::pair<TExactPoint, TExactPoint>;

    static double ToSegment(const TExactPoint& a, const TExactPoint& b, double x, double y) {
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        const double length2 = dx * dx + dy * dy;
        const double t = length2 > 0 ? std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / length2, 0.0, 1.0) : 0;
        return std::hypot(a.X + t * dx - x, a.Y + t * dy - y);
    }
    // The bucket's index, -1 outside the picture.
    int BucketAt(double x, double y) const {
        const int column = static_cast<int>(std::floor(x / Bucket));
        const int row = static_cast<int>(std::floor(y / Bucket));
        const int index = row * Columns_ + column;
        if (column < 0 || column >= Columns_ || row < 0 || index >= static_cast<int>(Buckets_.size())) return -1;
        return index;
    }

    int Columns_;
    std::vector<std::vector<TSegment>> Buckets_;
};

TEST(ContourTracerAgainstTables, TheTableTracersPixelsLieAsNearTheContoursAsTheExactLevel) {
    BuildTables();
    const TRunGeometry geometry = MakeRunGeometry(0.5f, 0.1f, 400, 400);
    const double scale = geometry.PixelsPerUnit;
    const TContourView view{static_cast<double>(geometry.CenterX), static_cast<double>(geometry.CenterY), scale, 400,
                            400};
    const float omega = 5654866777.0f;
    const float k = 18.849556f;
    const TContourGrid grid(LayoutOf(TSource{}, k), view);
    std::vector<std::unique_ptr<TPointList>> banks;
    for (int bank = 0; bank < BankCount; ++bank) banks.push_back(std::make_unique<TPointList>());
    for (float t : {0.0f, 1.7e-10f, 5.6e-10f, 9.1e-10f}) {
        const double phase = static_cast<double>(omega) * t;
        auto q = [&](double x, double y) {
            return static_cast<double>(
                closed_forms::Dipole(k, std::fabs(x - view.CenterX) / scale, (view.CenterY - y) / scale, phase));
        };
        for (float c : {-10.0f, -3.0f, -1.0f, 1.0f, 3.0f, 8.0f}) {
            TraceFieldLine(geometry, *banks[0], *banks[1], *banks[2], *banks[3], omega, t, k, c);
            const TNearestSegment lines(TraceContour(grid, phase, c), 400, 400);
            for (const auto& bank : banks) {
                for (int i = 0; i < bank->Count; ++i) {
                    const double x = bank->Points[i].X, y = bank->Points[i].Y;
                    if (std::hypot(x - view.CenterX, y - view.CenterY) < 8) continue;
                    // The distance to the exact level, to first order: |Q − C| / |∇Q|.
                    const double h = 1e-4;
                    const double slope = std::hypot((q(x + h, y) - q(x - h, y)) / (2 * h), (q(x, y + h) - q(x, y - h)) / (2 * h));
                    const double toLevel = std::fabs(q(x, y) - c) / slope;
                    ASSERT_LE(lines.Distance(x, y), toLevel + 0.5)
                        << "t = " << t << ", C = " << c << " at (" << x << ", " << y << ")";
                }
            }
        }
    }
}

}  // namespace
