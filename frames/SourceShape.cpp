/*
 * Draws the source's radiators as bars on the vertical axis and reckons the length they span. Both
 * public functions return early for the single dipole and for k = 0, where no wavelength exists to
 * scale lengths by. The drawing takes its places from LayoutOf, while SourceExtent works from the
 * description alone, so the two must agree on what a source's lengths mean.
 */
#include "frames/SourceShape.h"

#include <cmath>
#include <numbers>

#include "frames/OverlayShapes.h"
#include "sources/SourceLayout.h"

namespace {

// A bar from height `top` to `bottom` (units, z up) on the axis, three pixels wide, at least one
// pixel long.
TPictureItem Bar(const TRunGeometry& view, double top, double bottom) {
    TPictureItem bar;
    bar.Kind = TItemKind::Fill;
    bar.Role = TColourRole::Text;
    bar.Left = view.CenterX - 1;
    bar.Right = view.CenterX + 2;
    bar.Top = NearestPixel(view.CenterY - top * view.PixelsPerUnit);
    bar.Bottom = std::max(bar.Top + 1, NearestPixel(view.CenterY - bottom * view.PixelsPerUnit));
    return bar;
}

}  // namespace

TPictureItems DescribeSourceShape(const TSource& source, float waveNumber, const TRunGeometry& view) {
    TPictureItems items;
    if (source.Kind == ESourceKind::Dipole || waveNumber == 0) return items;
    const TSourceLayout layout = LayoutOf(source, std::fabs(double(waveNumber)));
    const double squareHalf = 2 / double(view.PixelsPerUnit);  // a 5-pixel square
    for (const TRadiator& radiator : layout.Radiators) {
        const double half = layout.HalfLength > 0 ? layout.HalfLength : squareHalf;
        TPictureItem item = Bar(view, radiator.Z + half, radiator.Z - half);
        if (layout.HalfLength == 0) {
            item.Left = view.CenterX - 2;
            item.Right = view.CenterX + 3;
        }
        items.push_back(std::move(item));
    }
    return items;
}

double SourceExtent(const TSource& source, float waveNumber) {
    if (source.Kind == ESourceKind::Dipole || waveNumber == 0) return 0;
    const double lambda = 2 * std::numbers::pi / std::fabs(double(waveNumber));
    const bool antennas =
        source.Kind == ESourceKind::Antenna || source.Element == EElementKind::Antenna;
    // N elements have N − 1 gaps: four at a spacing of 0.5 span 1.5 wavelengths. Antennas of
    // length 0.5 add half of one at each end, 2 in all.
    const double span =
        source.Kind == ESourceKind::Array ? (source.Elements - 1) * source.Spacing : 0;
    return (span + (antennas ? source.Length : 0)) * lambda;
}
