// The frames of every source traced exactly, as the renderer, the window's export and the page
// make them: each point on its level by the closed form evaluated apart from the library, the
// points a pixel apart, the point lists left empty and the lines drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Tables.h"
#include "frames/FrameProducer.h"
#include "frames/SourceProbeField.h"
#include "params/RunSetup.h"
#include "sources/ContourGrid.h"
#include "sources/ContourTracer.h"
#include "sources/SourceLayout.h"
#include "tests/sources/ClosedForms.h"

namespace {

namespace cf = closed_forms;

// Name only labels failures; Source and ExactLines replace the default run's values.
struct TCase {
    std::string Name;
    TSource Source;
    bool ExactLines;
};

// Q of one source from the closed forms alone, its antenna's F found once by sampling.
class TClosedFormQ {
  public:
    // H is worked out from the parameter k, so K·H reduces to π·Length whatever the wave number. F
    // is the largest 2·|cos(kh·u) − cos(kh)| for u from 0 to 1: at Length 0.5, kh is π/2 and
    // cos(kh) vanishes, so the peak is 2, at u = 0. It is sampled here once because the operator
    // runs for each traced point.
    TClosedFormQ(const TSource& source, long double k)
        : Source(source), K(k), H(cf::Pi * source.Length / k) {  // L/2, L = Length·2π/k
        const long double kh = K * H;
        F = cf::Largest(
            [kh](long double u) { return 2 * std::fabs(std::cos(kh * u) - std::cos(kh)); }, 0, 1);
    }

    // The lambdas bind K, H and F so that cf::Array can call either element with just a position
    // and a phase.
    long double operator()(long double rho, long double z, long double phase) const {
        const auto dipole = [this](long double r, long double zz, long double p) {
            return cf::Dipole(K, r, zz, p);
        };
        const auto antenna = [this](long double r, long double zz, long double p) {
            return cf::Antenna(K, H, F, r, zz, p);
        };
        switch (Source.Kind) {
            case ESourceKind::Dipole: return dipole(rho, z, phase);
            case ESourceKind::Antenna: return antenna(rho, z, phase);
            case ESourceKind::Array: {
                // Spacing counts wavelengths, so 0.5 gives d = π/K; the phase goes from degrees to
                // radians, 90 becoming π/2.
                const long double d = 2 * cf::Pi * Source.Spacing / K;
                const long double phi = Source.PhaseDegrees * cf::Pi / 180;
                return Source.Element == EElementKind::Dipole
                           ? cf::Array(Source.Elements, d, phi, rho, z, phase, dipole)
                           : cf::Array(Source.Elements, d, phi, rho, z, phase, antenna);
            }
        }
        // Reached only by a Kind outside the three enumerators.
        return 0;
    }

  private:
    TSource Source;
    long double K, H, F = 1;
};

TEST(ExactSourceFrames, EveryPointLiesOnItsLevelAPixelFromTheNext) {
    BuildTables();
    // Fields left out of a source keep TSource's defaults; only the last case sets ExactLines.
    const TCase cases[] = {
        {"half-wave antenna", {ESourceKind::Antenna, 0.5}, false},
        {"antenna 1.4", {ESourceKind::Antenna, 1.4}, false},
        {"four antennas at 90°",
         {ESourceKind::Array, 0.5, 4, 0.5, 90, EElementKind::Antenna}, false},
        {"three dipoles at 180°", {ESourceKind::Array, 0.5, 3, 0.25, 180}, false},
        {"exact dipole", {}, true},
    };
    for (const TCase& c : cases) {
        // std::get throws if the set-up yields anything but a run. Source and ExactLines must be
        // set before the producer is built from it.
        TFrameRun run = std::get<TFrameRun>(SetUpRun(DefaultParameterTexts(), 300, 240));
        run.Source = c.Source;
        run.ExactLines = c.ExactLines;
        // Serves only to scale the tolerance, so it has to match the run's source, geometry and
        // size.
        const TContourGrid grid(
            LayoutOf(c.Source, run.WaveNumber),
            {static_cast<double>(run.Geometry.CenterX), static_cast<double>(run.Geometry.CenterY),
             static_cast<double>(run.Geometry.PixelsPerUnit), run.Width, run.Height});
        const TClosedFormQ closedForm(c.Source, run.WaveNumber);
        TFrameProducer producer(run);
        const TSourceLayout layout = LayoutOf(c.Source, run.WaveNumber);
        for (const int frame : {0, 5}) {
            ASSERT_TRUE(producer.Produce(frame)) << c.Name << ": " << producer.Error();
            // Read after Produce, since the time is that of the frame just made. Both factors are
            // widened first: a single-precision product would be off by about 1e-7 of itself, too
            // coarse for the 1e-9 tolerance.
            const double phase =
                static_cast<double>(run.Omega) * static_cast<double>(producer.Time());
            std::size_t points = 0;
            for (int slot = 0; slot < run.Constants.Count; ++slot) {
                const double level = run.Constants.Values[slot];
                const double tolerance = 1e-9 * LevelScale(grid, level);
                for (int bank = 0; bank < BankCount; ++bank)
                    EXPECT_EQ(producer.PointLists()[bank][slot].Count, 0) << c.Name;
                for (const TExactLine& line : producer.TracedLines().Exact[slot]) {
                    for (std::size_t i = 0; i < line.Points.size(); ++i) {
                        const TExactPoint& p = line.Points[i];
                        // Back from pixels to the field's units. The distance from the axis has no
                        // sign, so both halves of the picture share one closed form; z is flipped
                        // because rows grow downward. With the centre at 150 and 400 pixels per
                        // unit, X = 110 gives rho = 0.1.
                        const long double rho =
                            std::fabs(p.X - run.Geometry.CenterX) / run.Geometry.PixelsPerUnit;
                        const long double z = (run.Geometry.CenterY - p.Y) / run.Geometry.PixelsPerUnit;
                        const double q = static_cast<double>(
                            closedForm(rho, z, phase));
                        // A NaN from the closed form fails here too, as it compares false.
                        ASSERT_LE(std::fabs(q - level), tolerance)
                            << c.Name << ", C = " << level << " at (" << p.X << ", " << p.Y << ")";
                        if (i > 0) {
                            const TExactPoint& before = line.Points[i - 1];
                            const double dx = p.X - before.X, dy = before.Y - p.Y;  // y up
                            const double step = std::hypot(dx, dy);
                            // Only an upper bound, with slack for rounding: shorter steps pass.
                            ASSERT_LE(step, 1 + 1e-9) << c.Name;
                            // The probe's E lies along the line where it is finite and the step
                            // long enough to give a direction.
                            const TFieldSample e = SourceFieldAt(
                                layout, (p.X + before.X) / 2 / run.Geometry.PixelsPerUnit -
                                            run.Geometry.CenterX / run.Geometry.PixelsPerUnit,
                                (run.Geometry.CenterY - (p.Y + before.Y) / 2) /
                                    run.Geometry.PixelsPerUnit,
                                phase);
                            const double size = std::hypot(e.Ex, e.Ey);
                            // A NaN size also fails the first comparison on it, so the division
                            // below never sees zero or NaN.
                            if (step > 0.5 && size > 0 && std::isfinite(size)) {
                                // The cross product over both lengths is the sine of the angle
                                // between E and the step, either way round. For a step (1, 0), E =
                                // (1, 0.01) gives 0.01 and passes, while (1, 0.05) fails; 0.02 is
                                // a little over one degree.
                                ASSERT_LE(std::fabs(e.Ex * dy - e.Ey * dx) / (size * step), 0.02)
                                    << c.Name << " at (" << p.X << ", " << p.Y << ")";
                            }
                        }
                    }
                    points += line.Points.size();
                }
            }
            // Without this, a frame with no traced lines would pass the loops above unchecked.
            EXPECT_GT(points, 500u) << c.Name;

            std::vector<std::uint32_t> pixels(run.Width * run.Height, 0);
            producer.DrawLines({pixels.data(), run.Width, run.Height, run.Width});
            EXPECT_GT(std::count(pixels.begin(), pixels.end(), LineColour), 500) << c.Name;
        }
    }
}

TEST(SourceProbeField, AnArrayOfOneDipoleHasTheDipolesFieldAndAWireHasNone) {
    const double k = 18.85;
    // Built as a valid array of two, then cut to one radiator with its values zeroed and weight 1,
    // so the sum has to equal a lone dipole at the origin.
    TSourceLayout dipole = LayoutOf(TSource{ESourceKind::Array, 0.5, 2, 0.5}, k);
    dipole.Radiators.resize(1);
    dipole.Radiators[0] = {0, 0};
    dipole.Weight = 1;
    // One point in each quadrant, so a wrong sign on either side of the axis or the equator shows.
    for (const auto& [x, y] : {std::pair{0.1, 0.2}, {-0.3, 0.05}, {0.02, -0.4}, {-0.2, -0.2}}) {
        const TFieldSample expected = DipoleFieldAt(x, y, 0.7, k);
        const TFieldSample field = SourceFieldAt(dipole, x, y, 0.7);
        // The relative part of the tolerance covers large components and the absolute part those
        // near zero: an expected 200 allows 2.01e-7, an expected 0 allows 1e-9.
        for (const auto& [a, b] : {std::pair{field.Er, expected.Er}, {field.Etheta, expected.Etheta},
                                  {field.Ex, expected.Ex}, {field.Ey, expected.Ey},
                                  {field.CB, expected.CB}})
            EXPECT_NEAR(a, b, 1e-9 * std::fabs(b) + 1e-9) << x << ", " << y;
    }
    const TSourceLayout antenna = LayoutOf(TSource{ESourceKind::Antenna, 0.5}, k);
    // The half-length is π·0.5/18.85, about 0.083, so z = 0.01 on the axis lies within the wire,
    // where the field is reported as NaN.
    EXPECT_TRUE(std::isnan(SourceFieldAt(antenna, 0, 0.01, 0.3).Ex));
}

}  // namespace
