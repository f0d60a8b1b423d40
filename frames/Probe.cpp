#include "frames/Probe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/NumberFormat.h"

namespace {

TPictureItem OverlayLine(int x0, int y0, int x1, int y1) {
    TPictureItem line;
    line.Kind = TItemKind::Line;
    line.Role = TColourRole::Overlay;
    line.Left = x0;
    line.Top = y0;
    line.Right = x1;
    line.Bottom = y1;
    return line;
}

int Nearest(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

TProbeField FieldAt(TProbePoint point, float time, float omega, float waveNumber) {
    const double x = point.X;
    const double y = point.Y;
    const double r = std::hypot(x, y);
    if (r == 0) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan, nan};
    }
    const double k = waveNumber;
    const double sinTheta = x / r;
    const double cosTheta = y / r;
    const double phase = double(omega) * double(time) - k * r;
    const double s = std::sin(phase);
    const double c = std::cos(phase);
    const double m = s / r + k * c;
    const double dm = -s / (r * r) - k * c / r + k * k * s;
    const double er = 2 * cosTheta * m / (r * r);
    const double etheta = -sinTheta * dm / r;
    return {static_cast<float>(er), static_cast<float>(etheta),
            static_cast<float>(er * sinTheta + etheta * cosTheta),
            static_cast<float>(er * cosTheta - etheta * sinTheta)};
}

TPixelPosition PixelOf(const TRunGeometry& view, TProbePoint point) {
    return {view.CenterX + double(point.X) * view.PixelsPerUnit,
            view.CenterY - double(point.Y) * view.PixelsPerUnit};
}

TProbePoint ProbePointAt(const TRunGeometry& view, double x, double y) {
    return {static_cast<float>((x - view.CenterX) / view.PixelsPerUnit),
            static_cast<float>((view.CenterY - y) / view.PixelsPerUnit)};
}

std::string ProbeReadout(const TProbeField& field) {
    const double magnitude = std::hypot(double(field.Er), double(field.Etheta));
    return "E = " + FormatExponent(Extended(magnitude), 3) + " (Er " +
           FormatExponent(Extended(field.Er), 3) + ", Eθ " +
           FormatExponent(Extended(field.Etheta), 3) + ")";
}

TPictureItems DescribeProbe(const TRunGeometry& view, TProbePoint point, const TProbeField& field,
                            int arrowLength, const TTextMetrics& metrics) {
    TPictureItems items;
    const TPixelPosition at = PixelOf(view, point);
    const int x = Nearest(at.X);
    const int y = Nearest(at.Y);
    // A small cross marks the point.
    items.push_back(OverlayLine(x - 3, y, x + 4, y));
    items.push_back(OverlayLine(x, y - 3, x, y + 4));
    const double length = std::hypot(double(field.Ex), double(field.Ey));
    if (std::isfinite(length) && length > 0) {
        // Ey points up, the picture's y down.
        const double ux = field.Ex / length;
        const double uy = -field.Ey / length;
        const int tipX = Nearest(at.X + ux * arrowLength);
        const int tipY = Nearest(at.Y + uy * arrowLength);
        items.push_back(OverlayLine(x, y, tipX, tipY));
        // The head: two strokes back from the tip at 25 degrees either side.
        const double head = std::max(4.0, arrowLength / 4.0);
        const double cosA = std::cos(0.436332313), sinA = std::sin(0.436332313);
        for (const double side : {1.0, -1.0}) {
            const double bx = -ux * cosA + side * uy * sinA;
            const double by = -uy * cosA - side * ux * sinA;
            items.push_back(
                OverlayLine(tipX, tipY, Nearest(tipX + bx * head), Nearest(tipY + by * head)));
        }
    }
    TPictureItem readout;
    readout.Kind = TItemKind::Text;
    readout.Role = TColourRole::Overlay;
    readout.Left = x + 6;
    readout.Top = y + 4;
    readout.Text = ProbeReadout(field);
    readout.FontSize = PictureFontSize;
    // The readout goes to the left of, or above, the point where it would leave the picture.
    const int width = EstimatedWidth(readout.Text, metrics);
    if (readout.Left + width > 2 * view.CenterX) readout.Left = std::max(0, x - 6 - width);
    if (readout.Top + metrics.LineHeight > 2 * view.CenterY)
        readout.Top = y - 4 - metrics.LineHeight;
    items.push_back(std::move(readout));
    return items;
}
