/*
 * Samples a source's fields on a grid of pixels around the view's centre and turns amplitudes into
 * drawing sizes. FieldLattice looks up the calling thread's two kept lattices and calls
 * MakeLattice only on a miss; that places the points, evaluates the harmonics at each and derives
 * the two reference amplitudes through Percentile90. TwoDecadeScale then places a value relative
 * to such a reference.
 */
#include "frames/FieldLattice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "params/PictureSide.h"

int LatticeSpacing(int width, int height, int atClassicSide) {
    const double side = std::min(width, height);
    // With a classic side of 400, a spacing of 24 on an 800 x 600 picture becomes 24 * 600 / 400 =
    // 36.
    return std::max(8, static_cast<int>(std::lround(atClassicSide * side / ClassicPictureSide)));
}

namespace {

double Percentile90(std::vector<double> amplitudes) {
    std::erase_if(amplitudes, [](double a) { return !(std::isfinite(a) && a > 0); });
    if (amplitudes.empty()) return 0;
    // The index is rounded down, so ten amplitudes give floor(0.9 * 9) = 8, the second largest.
    // nth_element puts that one in place without sorting the rest.
    const auto at = amplitudes.begin() + static_cast<std::ptrdiff_t>(
                                              std::floor(0.9 * double(amplitudes.size() - 1)));
    std::nth_element(amplitudes.begin(), at, amplitudes.end());
    return *at;
}

TFieldLattice MakeLattice(const TRunGeometry& view, int width, int height, int spacing,
                          float waveNumber, const TSource& source) {
    TFieldLattice lattice;
    std::vector<TLatticePoint>& points = lattice.Points;
    // The negated comparison also turns away a NaN scale; a spacing of zero would keep the loops
    // below from ending.
    if (!(view.PixelsPerUnit > 0) || spacing <= 0) return lattice;
    const int half = spacing / 2;
    // Offsets from the centre: ±half, ±(half + spacing), ... while inside the margin.
    const auto offsets = [&](int centre, int extent) {
        std::vector<int> steps;
        // Inserting at the front keeps the offsets ascending. For an extent of 100, centre 50 and
        // spacing 24 they are -36, -12, 12, 36.
        for (int d = half; centre - d >= half; d += spacing) steps.insert(steps.begin(), -d);
        for (int d = half; centre + d <= extent - 1 - half; d += spacing) steps.push_back(d);
        return steps;
    };
    const std::vector<int> columns = offsets(view.CenterX, width);
    const std::vector<int> rows = offsets(view.CenterY, height);
    const TSourceHarmonics fields(source, waveNumber);
    points.reserve(columns.size() * rows.size());
    for (const int dy : rows) {
        for (const int dx : columns) {
            const double x = dx / double(view.PixelsPerUnit);
            // Pixel rows grow downward while y grows upward, hence the sign.
            const double y = -dy / double(view.PixelsPerUnit);
            points.push_back({view.CenterX + dx, view.CenterY + dy, fields.At(x, y)});
        }
    }
    std::vector<double> magnetic, flow;
    for (const TLatticePoint& point : points) {
        magnetic.push_back(MagneticAmplitude(point.Field));
        flow.push_back(ElectricAmplitude(point.Field) * magnetic.back());
    }
    lattice.MagneticReference = Percentile90(std::move(magnetic));
    lattice.FlowReference = Percentile90(std::move(flow));
    return lattice;
}

struct TLatticeKey {
    std::int32_t CenterX, CenterY;
    float PixelsPerUnit;
    int Width, Height, Spacing;
    float WaveNumber;
    TSource Source;
    bool operator==(const TLatticeKey&) const = default;
};

struct TKeptLattice {
    TLatticeKey Key;
    TFieldLattice Lattice;
};

}  // namespace

const TFieldLattice& FieldLattice(const TRunGeometry& view, int width, int height, int spacing,
                                  float waveNumber, const TSource& source) {
    // The marks' and the arrows' lattices alternate on a thread drawing both.
    thread_local std::optional<TKeptLattice> kept[2];
    thread_local int next = 0;
    // The key holds every input MakeLattice reads; a new input must join it, or a stale lattice
    // would be returned.
    const TLatticeKey key{view.CenterX, view.CenterY, view.PixelsPerUnit, width, height, spacing,
                          waveNumber, source};
    for (const std::optional<TKeptLattice>& lattice : kept)
        if (lattice && lattice->Key == key) return lattice->Lattice;
    // A miss replaces the slot filled longer ago, which ends the life of references to that
    // lattice; a hit leaves the turn unchanged.
    std::optional<TKeptLattice>& slot = kept[next];
    next = 1 - next;
    slot = TKeptLattice{key, MakeLattice(view, width, height, spacing, waveNumber, source)};
    return slot->Lattice;
}


double TwoDecadeScale(double value, double reference) {
    if (!(std::isfinite(value) && value > 0 && std::isfinite(reference) && reference > 0))
        return -1;
    // A tenth of the reference gives 1 - 1/2 = 0.5, a thousandth gives -0.5.
    return std::min(1.0, 1 + std::log10(value / reference) / 2);
}
