#include "sources/ContourGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sources/HarmonicFlux.h"

namespace {

// Whether Q(ρ, −z) = Q(ρ, z): every element has its mirror image about the equator, fed alike.
bool SymmetricAboutEquator(const TSourceLayout& layout) {
    return std::all_of(layout.Radiators.begin(), layout.Radiators.end(), [&](const TRadiator& element) {
        return std::any_of(layout.Radiators.begin(), layout.Radiators.end(), [&](const TRadiator& mirror) {
            return mirror.Z == -element.Z && mirror.Phase == element.Phase;
        });
    });
}

}  // namespace

TContourGrid::TContourGrid(TSourceLayout layout, const TContourView& view, double cellPixels)
    : Layout_(std::move(layout)), View_(view), Step_(cellPixels / view.PixelsPerUnit) {
    const double widerHalf = std::max(view.CenterX, view.Width - view.CenterX) / view.PixelsPerUnit;
    const double highestZ = view.CenterY / view.PixelsPerUnit;
    // Rows at whole steps from the equator, so that a row's mirror image is a row too.
    LowestZ_ = std::floor((view.CenterY - view.Height) / view.PixelsPerUnit / Step_) * Step_;
    const int equator = static_cast<int>(std::lround(-LowestZ_ / Step_));
    Columns_ = static_cast<int>(std::ceil(widerHalf / Step_)) + 1;
    Rows_ = static_cast<int>(std::ceil((highestZ - LowestZ_) / Step_)) + 1;
    const std::size_t nodes = static_cast<std::size_t>(Columns_) * Rows_;
    A_.resize(nodes);
    B_.resize(nodes);
    Blocked_.assign(nodes, 0);
    BesideAxisA_.resize(Rows_);
    BesideAxisB_.resize(Rows_);
    // A row below the equator whose mirror image above it is sampled copies it where Q is even in z.
    const bool even = SymmetricAboutEquator(Layout_);
    auto mirrorOf = [&](int j) { return even && j < equator && 2 * equator - j < Rows_ ? 2 * equator - j : -1; };
    for (int j = 0; j < Rows_; ++j) {
        if (mirrorOf(j) >= 0) continue;
        for (int i = 0; i < Columns_; ++i) {
            const THarmonicFlux flux = HarmonicFluxAt(Layout_, RhoAt(i), ZAt(j));
            A_[NodeIndex(i, j)] = flux.Cos.Value;
            B_[NodeIndex(i, j)] = flux.Sin.Value;
        }
        const THarmonicFlux beside = HarmonicFluxAt(Layout_, BesideAxis(), ZAt(j));
        BesideAxisA_[j] = beside.Cos.Value;
        BesideAxisB_[j] = beside.Sin.Value;
    }
    for (int j = 0; j < Rows_; ++j) {
        const int mirror = mirrorOf(j);
        if (mirror < 0) continue;
        std::copy_n(A_.begin() + NodeIndex(0, mirror), Columns_, A_.begin() + NodeIndex(0, j));
        std::copy_n(B_.begin() + NodeIndex(0, mirror), Columns_, B_.begin() + NodeIndex(0, j));
        BesideAxisA_[j] = BesideAxisA_[mirror];
        BesideAxisB_[j] = BesideAxisB_[mirror];
    }
    std::vector<double> amplitudes;
    amplitudes.reserve(nodes);
    for (int j = 0; j < Rows_; ++j) {
        for (int i = 0; i < Columns_; ++i) {
            if (!OnSource(Layout_, RhoAt(i), ZAt(j)))
                amplitudes.push_back(std::hypot(A_[NodeIndex(i, j)], B_[NodeIndex(i, j)]));
        }
    }
    if (!amplitudes.empty()) {
        auto middle = amplitudes.begin() + amplitudes.size() / 2;
        std::nth_element(amplitudes.begin(), middle, amplitudes.end());
        TypicalAmplitude_ = *middle;
    }
    // A Hertzian element is a singular point on the axis: the cells of the first column within a
    // cell of it are left out, so no node next to a traced edge is closer than a cell to it.
    if (Layout_.Element != EElementKind::Dipole) return;
    for (const TRadiator& element : Layout_.Radiators) {
        for (int j = 0; j + 1 < Rows_; ++j) {
            if (ZAt(j) <= element.Z + Step_ && ZAt(j + 1) >= element.Z - Step_) Blocked_[NodeIndex(0, j)] = 1;
        }
    }
}

void TContourGrid::LevelOffsets(double cosine, double sine, double level, std::vector<double>& offsets) const {
    offsets.resize(A_.size());
    for (std::size_t n = 0; n < A_.size(); ++n) offsets[n] = cosine * A_[n] + sine * B_[n] - level;
}
