#include "frames/MagneticMarks.h"

#include <algorithm>
#include <cmath>

#include "frames/FieldLattice.h"
#include "frames/OverlayShapes.h"

namespace {

TPictureItem Circle(int x, int y, int radius) {
    TPictureItem circle;
    circle.Kind = TItemKind::Ellipse;
    circle.Role = TColourRole::Overlay;
    circle.Left = x - radius;
    circle.Top = y - radius;
    circle.Right = x + radius + 1;
    circle.Bottom = y + radius + 1;
    return circle;
}

}  // namespace

std::vector<TMagneticMark> MagneticMarks(const TRunGeometry& view, int width, int height,
                                         const TWaveState& wave) {
    const int spacing = LatticeSpacing(width, height, MagneticSpacingAtClassicSide);
    const std::vector<TLatticePoint> lattice =
        FieldLattice(view, width, height, spacing, wave.WaveNumber);
    std::vector<double> amplitudes;
    amplitudes.reserve(lattice.size());
    for (const TLatticePoint& point : lattice) amplitudes.push_back(MagneticAmplitude(point.Field));
    const double reference = ScaleReference(amplitudes);
    const int largest = std::max(2, NearestPixel(LargestMarkRadius * spacing));
    const int smallest = std::max(2, NearestPixel(0.12 * spacing));
    const double phase = double(wave.Omega) * double(wave.Time);
    std::vector<TMagneticMark> marks;
    marks.reserve(lattice.size());
    for (const TLatticePoint& point : lattice) {
        const double out =
            MagneticOutOfPicture(FieldAtPhase(point.Field, phase), point.Field.X);
        const double place = TwoDecadeScale(std::fabs(out), reference);
        const int radius = place < 0 ? 0 : smallest + NearestPixel((largest - smallest) * place);
        marks.push_back({point.X, point.Y, out > 0, radius});
    }
    return marks;
}

TPictureItems DescribeMagneticField(const TRunGeometry& view, int width, int height,
                                    const TWaveState& wave) {
    TPictureItems items;
    for (const TMagneticMark& mark : MagneticMarks(view, width, height, wave)) {
        if (mark.Radius == 0) continue;
        items.push_back(Circle(mark.X, mark.Y, mark.Radius));
        if (mark.Out) {
            items.push_back(Circle(mark.X, mark.Y, std::max(1, mark.Radius / 4)));
            continue;
        }
        const int arm = std::max(1, NearestPixel(mark.Radius * 0.6));
        items.push_back(OverlayLine(mark.X - arm, mark.Y - arm, mark.X + arm + 1, mark.Y + arm + 1));
        items.push_back(OverlayLine(mark.X - arm, mark.Y + arm, mark.X + arm + 1, mark.Y - arm - 1));
    }
    return items;
}
