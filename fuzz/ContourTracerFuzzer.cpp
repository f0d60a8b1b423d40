// The exact tracer on a random source, picture, wave number, phase and level: every source the
// checks pass, from the shortest antenna to eight touching ones, a level anywhere from zero to
// far beyond the picture's values. It ends (a hang is a fuzzer timeout), and every point lies on
// its level, inside the grid's reach, at most a pixel from the one before it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "sources/ContourTracer.h"
#include "sources/FluxFunction.h"
#include "sources/SourceLayout.h"

namespace {

// A value in [low, high] from 16 bits, both ends reachable.
double InRange(TInput& input, double low, double high) {
    return low + (high - low) * input.Take<std::uint16_t>() / 65535.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TInput input(data, size);
    TSource source;
    source.Kind = static_cast<ESourceKind>(input.Take<std::uint8_t>() % 3);
    source.Element = static_cast<EElementKind>(input.Take<std::uint8_t>() % 2);
    source.Length = InRange(input, LengthRange.Low, LengthRange.High);
    source.Elements = static_cast<int>(ElementsRange.Low) + input.Take<std::uint8_t>() % 7;
    source.Spacing = InRange(input, SpacingRange.Low, SpacingRange.High);
    source.PhaseDegrees = InRange(input, PhaseRange.Low, PhaseRange.High);
    if (SourceFault(source)) return 0;

    const int width = 8 + input.Take<std::uint8_t>() % 121;
    const int height = 8 + input.Take<std::uint8_t>() % 121;
    const double rMax = InRange(input, 0.05, 3);
    const double k = InRange(input, 0.5, 60);
    const double phase = InRange(input, -20, 20);
    const TContourView view{width / 2.0, height / 2.0, height / 2.0 / rMax, width, height};
    const TSourceLayout layout = LayoutOf(source, k);
    const TContourGrid grid(layout, view);
    // From 0 to a hundred times the picture's typical value, either sign.
    const double level = InRange(input, -100, 100) * grid.TypicalAmplitude() *
                         (input.Take<std::uint8_t>() % 4 == 0 ? 0 : 1);

    const double tolerance = 1e-9 * LevelScale(grid, level);
    for (const TExactLine& line : TraceContour(grid, phase, level, {200000})) {
        for (std::size_t i = 0; i < line.Points.size(); ++i) {
            const TExactPoint& p = line.Points[i];
            Require(p.X >= -2 * grid.Step() * view.PixelsPerUnit &&
                        p.X <= width + 2 * grid.Step() * view.PixelsPerUnit &&
                        p.Y >= -2 * grid.Step() * view.PixelsPerUnit &&
                        p.Y <= height + 2 * grid.Step() * view.PixelsPerUnit,
                    "a point lies within the grid's reach");
            const double rho = std::fabs(p.X - view.CenterX) / view.PixelsPerUnit;
            const double z = (view.CenterY - p.Y) / view.PixelsPerUnit;
            Require(std::fabs(FluxAt(layout, rho, z, phase) - level) <= tolerance,
                    "a point lies on its level");
            if (i > 0) {
                const TExactPoint& before = line.Points[i - 1];
                Require(std::hypot(p.X - before.X, p.Y - before.Y) <= 1 + 1e-9,
                        "points lie at most a pixel apart");
            }
        }
    }
    return 0;
}
