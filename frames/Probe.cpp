/*
 * Computes the field at a probe's point and turns it into text and drawing items. FieldAt samples
 * the source at one phase and narrows the result to single precision; the readouts format that
 * result, and DescribeProbe joins them to a cross and an arrow placed through PixelOf. A NaN in Er
 * marks a field without a value and switches the readouts to the note.
 */
#include "frames/Probe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frames/FieldHarmonics.h"
#include "frames/OverlayShapes.h"
#include "frames/GridDescription.h"
#include "platform/NumberFormat.h"

namespace {

// In single precision; a NaN without a sign, whatever arithmetic made it.
float Single(double value) {
    return std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(value);
}

}  // namespace

TProbeField FieldAt(TProbePoint point, float time, float omega, float waveNumber,
                    const TSource& source) {
    const double x = point.X;
    // Two floats multiply exactly in double, so the phase gains no rounding error here.
    const double phase = double(omega) * double(time);
    const TFieldSample field = TSourceHarmonics(source, waveNumber).SampleAt(x, point.Y, phase);
    const TFlow flow = PoyntingOf(field, x);
    return {Single(field.Er), Single(field.Etheta), Single(field.Ex), Single(field.Ey),
            Single(field.CB), Single(flow.X),       Single(flow.Y)};
}

// The picture's y runs down, hence the minus: with the centre at (200, 150) and 50 pixels per
// unit, the point (1, 2) lies at (250, 50).
TPixelPosition PixelOf(const TRunGeometry& view, TProbePoint point) {
    return {view.CenterX + double(point.X) * view.PixelsPerUnit,
            view.CenterY - double(point.Y) * view.PixelsPerUnit};
}

// Inverse of PixelOf but for the rounding to float; PixelsPerUnit must not be zero.
TProbePoint ProbePointAt(const TRunGeometry& view, double x, double y) {
    return {static_cast<float>((x - view.CenterX) / view.PixelsPerUnit),
            static_cast<float>((view.CenterY - y) / view.PixelsPerUnit)};
}

std::string ElectricReadout(const TProbeField& field) {
    const double magnitude = std::hypot(double(field.Er), double(field.Etheta));
    return "E = " + FormatExponent(Extended(magnitude), 3) + " (Er " +
           FormatExponent(Extended(field.Er), 3) + ", Eθ " +
           FormatExponent(Extended(field.Etheta), 3) + ")";
}

std::string MagneticReadout(const TProbeField& field) {
    return "cB = " + FormatExponent(Extended(field.CB), 3);
}

std::string ProbeReadout(const TProbeField& field) {
    return ElectricReadout(field) + ", " + MagneticReadout(field);
}

std::array<std::string, 2> ShownReadoutLines(const TProbeField& field, const TPictureTexts& texts) {
    // Er alone is tested and stands for the whole field.
    if (std::isnan(field.Er)) {
        return {ShownText(texts, UndefinedFieldNote[0]), ShownText(texts, UndefinedFieldNote[1])};
    }
    return {ElectricReadout(field), MagneticReadout(field)};
}

std::string ShownReadout(const TProbeField& field, const TPictureTexts& texts) {
    if (!std::isnan(field.Er)) return ProbeReadout(field);
    const std::array<std::string, 2> note = ShownReadoutLines(field, texts);
    return note[0] + " " + note[1];
}

TPictureItems DescribeProbe(const TRunGeometry& view, TProbePoint point, const TProbeField& field,
                            int arrowLength, const TTextMetrics& metrics,
                            const TPictureTexts& texts) {
    TPictureItems items;
    const TPixelPosition at = PixelOf(view, point);
    const int x = NearestPixel(at.X);
    const int y = NearestPixel(at.Y);
    // A small cross marks the point.
    items.push_back(OverlayLine(x - 3, y, x + 4, y));
    items.push_back(OverlayLine(x, y - 3, x, y + 4));
    const double length = std::hypot(double(field.Ex), double(field.Ey));
    // Rules out NaN and infinity, which have no direction, and zero, which would divide by zero
    // below.
    if (std::isfinite(length) && length > 0) {
        // Ey points up, the picture's y down.
        const double ux = field.Ex / length;
        const double uy = -field.Ey / length;
        // Reckoned from the unrounded position, so that rounding happens once: 10.4 + 0.6 * 32 =
        // 29.6 gives 30, where starting from the rounded 10 would give 29.
        const int tipX = NearestPixel(at.X + ux * arrowLength);
        const int tipY = NearestPixel(at.Y + uy * arrowLength);
        items.push_back(OverlayLine(x, y, tipX, tipY));
        // The head is a quarter of the arrow but never under 4 pixels: 8 for an arrow of 32, 4 for
        // one of 16 or less.
        AddArrowHead(items, tipX, tipY, ux, uy, std::max(4.0, arrowLength / 4.0));
    }
    // The readout, E on one line and c·B below it, goes to the left of, or above, the point
    // where it would leave the picture.
    const std::array<std::string, 2> lines = ShownReadoutLines(field, texts);
    // The wider line decides, since both share one left edge.
    const int width = std::max(EstimatedWidth(lines[0], metrics), EstimatedWidth(lines[1], metrics));
    int left = x + 6;
    int top = y + 4;
    // Twice the centre serves as the picture's width. With CenterX 200, x 350 and a width of 80,
    // the text would end at 436, past 400, so it starts at 264 instead.
    if (left + width > 2 * view.CenterX) left = std::max(0, x - 6 - width);
    if (top + 2 * metrics.LineHeight > 2 * view.CenterY) top = y - 4 - 2 * metrics.LineHeight;
    for (const std::string& line : lines) {
        items.push_back(DescribeText(left, top, line, TColourRole::Overlay));
        top += metrics.LineHeight;
    }
    return items;
}
