/*
 * Computes a signed, sized mark for each lattice point at one moment and packs the visible ones
 * into stamp items. MagneticMarks combines the lattice's time-independent harmonics with the
 * wave's current phase; DescribeMagneticField groups its marks by radius and sign, so that each
 * shape is stored once with a list of positions.
 */
#include "frames/MagneticMarks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "frames/FieldLattice.h"
#include "frames/OverlayShapes.h"

std::vector<TMagneticMark> MagneticMarks(const TRunGeometry& view, int width, int height,
                                         const TWaveState& wave) {
    const int spacing = LatticeSpacing(width, height, MagneticSpacingAtClassicSide);
    const TFieldLattice& lattice = FieldLattice(view, width, height, spacing, wave.WaveNumber, wave.Source);
    const double reference = lattice.MagneticReference;
    // At a spacing of 24 the radii run from NearestPixel(2.88) = 3 to NearestPixel(8.16) = 8; a
    // place of 0.5 then gives 3 + NearestPixel(2.5) = 6.
    const int largest = std::max(2, NearestPixel(LargestMarkRadius * spacing));
    const int smallest = std::max(2, NearestPixel(0.12 * spacing));
    // The phase is the same for the whole picture, so its cosine and sine are taken once, outside
    // the loop.
    const double phase = double(wave.Omega) * double(wave.Time);
    const double cosine = std::cos(phase), sine = std::sin(phase);
    std::vector<TMagneticMark> marks;
    marks.reserve(lattice.Points.size());
    for (const TLatticePoint& point : lattice.Points) {
        const double out =
            MagneticOutOfPicture(FieldAtPhase(point.Field, cosine, sine), point.Field.X);
        const double place = TwoDecadeScale(std::fabs(out), reference);
        const int radius = place < 0 ? 0 : smallest + NearestPixel((largest - smallest) * place);
        marks.push_back({point.X, point.Y, out > 0, radius});
    }
    return marks;
}

TPictureItems DescribeMagneticField(const TRunGeometry& view, int width, int height,
                                    const TWaveState& wave) {
    // One stamp per size and sign: the marks share a few shapes.
    std::map<std::pair<int, bool>, TPictureItem> stamps;
    for (const TMagneticMark& mark : MagneticMarks(view, width, height, wave)) {
        // Skipped before the map is touched, since the lookup below would create an empty stamp.
        if (mark.Radius == 0) continue;
        TPictureItem& stamp = stamps[{mark.Radius, mark.Out}];
        // No strokes yet means the lookup has just created this entry.
        if (stamp.Strokes.empty()) {
            stamp.Kind = TItemKind::Stamp;
            stamp.Role = TColourRole::Overlay;
            stamp.Strokes.push_back(CircleCorners(mark.Radius));
            if (mark.Out) {
                stamp.Strokes.push_back(DiscStroke(std::max(1, mark.Radius / 4)));
            } else {
                // The cross's tips lie about 0.6 * 1.41 = 0.85 of the radius from the centre,
                // inside the circle: radius 8 gives an arm of 5.
                const int arm = std::max(1, NearestPixel(mark.Radius * 0.6));
                stamp.Strokes.push_back({{-arm, -arm}, {arm, arm}});
                stamp.Strokes.push_back({{-arm, arm}, {arm, -arm}});
            }
        }
        stamp.Points.push_back({mark.X, mark.Y});
    }
    TPictureItems items;
    items.reserve(stamps.size());
    for (auto& [shape, stamp] : stamps) items.push_back(std::move(stamp));
    return items;
}
