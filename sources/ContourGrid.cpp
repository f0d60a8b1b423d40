#include "sources/ContourGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sources/PhaseFlux.h"

namespace {

// Whether Q(ρ, −z) = Q(ρ, z): every element has its mirror image about the equator, fed alike.
bool SymmetricAboutEquator(const TSourceLayout& layout) {
    return std::all_of(layout.Radiators.begin(), layout.Radiators.end(), [&](const TRadiator& element) {
        return std::any_of(layout.Radiators.begin(), layout.Radiators.end(), [&](const TRadiator& mirror) {
            return mirror.Z == -element.Z && mirror.Phase == element.Phase;
        });
    });
}

// The middle value (0 for none); reorders them.
double Median(std::vector<double>& values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

TContourGrid::TContourGrid(TSourceLayout layout, const TContourView& view, double cellPixels)
    : Layout_(std::move(layout)), View_(view), Step_(cellPixels / view.PixelsPerUnit) {
    const double widerHalf = std::max(view.CenterX, view.Width - view.CenterX) / view.PixelsPerUnit;
    const double highestZ = view.CenterY / view.PixelsPerUnit;
    // Rows at whole steps from the equator, so that a row's mirror image is a row too.
    const double stepsBelow = -std::floor((view.CenterY - view.Height) / view.PixelsPerUnit / Step_);
    const double stepsAbove = std::ceil(highestZ / Step_);
    Columns_ = static_cast<int>(std::ceil(widerHalf / Step_)) + 1;
    if (SymmetricAboutEquator(Layout_) && stepsBelow > 0 && stepsAbove > 0) {
        MirrorRow_ = static_cast<int>(std::max(stepsBelow, stepsAbove));
        LowestZ_ = -MirrorRow_ * Step_;
        Rows_ = 2 * MirrorRow_ + 1;
    } else {
        LowestZ_ = -stepsBelow * Step_;
        Rows_ = static_cast<int>(std::ceil((highestZ - LowestZ_) / Step_)) + 1;
    }
    const std::size_t nodes = static_cast<std::size_t>(Columns_) * Rows_;
    A_.resize(nodes);
    B_.resize(nodes);
    Slopes_.resize(nodes);
    Blocked_.assign(nodes, 0);
    BesideAxisA_.resize(Rows_);
    BesideAxisB_.resize(Rows_);
    const TPhaseFlux partA(Layout_, 1, 0);
    const TPhaseFlux partB(Layout_, 0, 1);
    const int firstSampled = std::max(MirrorRow_, 0);
    for (int j = firstSampled; j < Rows_; ++j) {
        for (int i = 0; i < Columns_; ++i) {
            const int n = NodeIndex(i, j);
            const TFluxJet a = partA.At(RhoAt(i), ZAt(j), true);
            const TFluxJet b = partB.At(RhoAt(i), ZAt(j), true);
            A_[n] = a.Value;
            B_[n] = b.Value;
            Slopes_[n] = {{a.DRho, b.DRho}, {a.DZ, b.DZ}, {a.DRhoRho, b.DRhoRho}, {a.DZZ, b.DZZ}};
        }
        BesideAxisA_[j] = partA.At(BesideAxis(), ZAt(j)).Value;
        BesideAxisB_[j] = partB.At(BesideAxis(), ZAt(j)).Value;
    }
    // Below the equator, a row copies its mirror image above it, its slopes along z reversed.
    for (int j = 0; j < firstSampled; ++j) {
        const int mirror = 2 * MirrorRow_ - j;
        for (int i = 0; i < Columns_; ++i) {
            const int from = NodeIndex(i, mirror), to = NodeIndex(i, j);
            A_[to] = A_[from];
            B_[to] = B_[from];
            Slopes_[to] = Slopes_[from];
            for (double& dz : Slopes_[to].DZ) dz = -dz;
        }
        BesideAxisA_[j] = BesideAxisA_[mirror];
        BesideAxisB_[j] = BesideAxisB_[mirror];
    }
    std::vector<double> amplitudes, wavesSizes;
    amplitudes.reserve(nodes);
    wavesSizes.reserve(nodes);
    for (int j = 0; j < Rows_; ++j) {
        for (int i = 0; i < Columns_; ++i) {
            if (OnSource(Layout_, RhoAt(i), ZAt(j))) continue;
            // √(A² + B²) rather than the library's hypot, whose last bit differs between platforms.
            const double a = A_[NodeIndex(i, j)], b = B_[NodeIndex(i, j)];
            amplitudes.push_back(std::sqrt(a * a + b * b));
            // The waves' sizes do not depend on the phase.
            wavesSizes.push_back(partA.WavesSize(RhoAt(i), ZAt(j)));
        }
    }
    TypicalAmplitude_ = Median(amplitudes);
    TypicalWavesSize_ = Median(wavesSizes);
    // A Hertzian element is a singular point on the axis: the cells of the first column within a
    // cell of it are left out, so no node next to a traced edge is closer than a cell to it.
    if (Layout_.Element != EElementKind::Dipole) return;
    for (const TRadiator& element : Layout_.Radiators) {
        for (int j = 0; j + 1 < Rows_; ++j) {
            if (ZAt(j) <= element.Z + Step_ && ZAt(j + 1) >= element.Z - Step_) Blocked_[NodeIndex(0, j)] = 1;
        }
    }
}

void TContourGrid::LevelOffsets(double cosine, double sine, double level, std::vector<double>& offsets,
                                int firstRow) const {
    offsets.resize(A_.size());
    for (std::size_t n = static_cast<std::size_t>(NodeIndex(0, firstRow)); n < A_.size(); ++n)
        offsets[n] = cosine * A_[n] + sine * B_[n] - level;
}

TAlongNode TContourGrid::Along(int node, bool alongZ, double cosine, double sine) const {
    const TNodeSlopes& s = Slopes_[node];
    const double* first = alongZ ? s.DZ : s.DRho;
    const double* second = alongZ ? s.DZZ : s.DRhoRho;
    return {cosine * A_[node] + sine * B_[node], cosine * first[0] + sine * first[1],
            cosine * second[0] + sine * second[1]};
}
