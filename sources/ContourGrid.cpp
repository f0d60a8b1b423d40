#include "sources/ContourGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sources/HarmonicFlux.h"

TContourGrid::TContourGrid(TSourceLayout layout, const TContourView& view, double cellPixels)
    : Layout_(std::move(layout)), View_(view), Step_(cellPixels / view.PixelsPerUnit) {
    const double widerHalf = std::max(view.CenterX, view.Width - view.CenterX) / view.PixelsPerUnit;
    const double highestZ = view.CenterY / view.PixelsPerUnit;
    LowestZ_ = (view.CenterY - view.Height) / view.PixelsPerUnit;
    Columns_ = static_cast<int>(std::ceil(widerHalf / Step_)) + 1;
    Rows_ = static_cast<int>(std::ceil((highestZ - LowestZ_) / Step_)) + 1;
    const std::size_t nodes = static_cast<std::size_t>(Columns_) * Rows_;
    A_.resize(nodes);
    B_.resize(nodes);
    Blocked_.assign(nodes, 0);
    std::vector<double> amplitudes;
    amplitudes.reserve(nodes);
    for (int j = 0; j < Rows_; ++j) {
        for (int i = 0; i < Columns_; ++i) {
            const THarmonicFlux flux = HarmonicFluxAt(Layout_, RhoAt(i), ZAt(j));
            A_[NodeIndex(i, j)] = flux.Cos.Value;
            B_[NodeIndex(i, j)] = flux.Sin.Value;
            if (!flux.OnSource) amplitudes.push_back(std::hypot(flux.Cos.Value, flux.Sin.Value));
        }
    }
    for (int j = 0; j < Rows_; ++j) {
        const THarmonicFlux flux = HarmonicFluxAt(Layout_, BesideAxis(), ZAt(j));
        BesideAxisA_.push_back(flux.Cos.Value);
        BesideAxisB_.push_back(flux.Sin.Value);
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
