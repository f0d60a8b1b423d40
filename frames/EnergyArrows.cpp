/*
 * Turns the momentary energy flow on a lattice of points into arrows, and those into picture
 * items. EnergyFlow evaluates each point's stored harmonics at one shared phase and maps the
 * flow's size to a length. DescribeEnergyFlow calls it, skips the arrows of length 0 and builds
 * the key from the same reference and end lengths, so key and arrows share one scale.
 */
#include "frames/EnergyArrows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frames/FieldLattice.h"
#include "frames/OverlayShapes.h"
#include "frames/GridDescription.h"
#include "platform/NumberFormat.h"

namespace {

double HeadOf(int length) {
    // A quarter of the length, but at least 3: length 38 gives 9.5, length 7 gives 3 instead of
    // 1.75.
    return std::max(3.0, length / 4.0);
}

}  // namespace

TEnergyFlow EnergyFlow(const TRunGeometry& view, int width, int height, const TWaveState& wave) {
    const int spacing = LatticeSpacing(width, height, EnergySpacingAtClassicSide);
    const TFieldLattice& lattice = FieldLattice(view, width, height, spacing, wave.WaveNumber, wave.Source);
    TEnergyFlow flow;
    flow.Reference = lattice.FlowReference;
    // Spacing 48 gives 38 and 7 pixels, so that a longest arrow still ends short of the next
    // lattice point; the floors of 4 and 3 keep the two ends apart on tiny pictures.
    flow.Longest = std::max(4, NearestPixel(0.8 * spacing));
    flow.Shortest = std::max(3, NearestPixel(0.15 * spacing));
    const double phase = double(wave.Omega) * double(wave.Time);
    const double cosine = std::cos(phase), sine = std::sin(phase);
    flow.Arrows.reserve(lattice.Points.size());
    for (const TLatticePoint& point : lattice.Points) {
        const TFlow s = PoyntingOf(FieldAtPhase(point.Field, cosine, sine), point.Field.X);
        const double size = std::hypot(s.X, s.Y);
        const double place = TwoDecadeScale(size, flow.Reference);
        // A point whose place is negative keeps this zero length and direction, but stays in the
        // list, which thus holds one arrow for each lattice point.
        TEnergyArrow arrow{point.X, point.Y, 0, 0, 0};
        if (place >= 0) {
            arrow.Dx = s.X / size;
            // Flow is measured upward, pixel rows count downward, hence the sign.
            arrow.Dy = -s.Y / size;
            // With ends 7 and 38, place 0 gives 7, place 0.2 gives 7 + 6 = 13 and place 1 gives
            // 38.
            arrow.Length = flow.Shortest + NearestPixel((flow.Longest - flow.Shortest) * place);
        }
        flow.Arrows.push_back(arrow);
    }
    return flow;
}

TPictureItems DescribeEnergyFlow(const TRunGeometry& view, int width, int height,
                                 const TWaveState& wave, const TTextMetrics& metrics) {
    const TEnergyFlow flow = EnergyFlow(view, width, height, wave);
    TPictureItems items;
    for (const TEnergyArrow& arrow : flow.Arrows) {
        if (arrow.Length == 0) continue;
        items.push_back(OverlayArrow(arrow.X - arrow.Dx * arrow.Length / 2,
                                     arrow.Y - arrow.Dy * arrow.Length / 2, arrow.Dx, arrow.Dy,
                                     arrow.Length, HeadOf(arrow.Length)));
    }
    // Written as a negation so that a NaN reference also leaves out the key.
    if (!(flow.Reference > 0)) return items;
    // The key, in a box of its own below the line the other overlays' notes take: the ends and
    // the middle of the scale, a decade apart.
    const struct {
        int Length;
        double Value;
        const char* Relation;
    } rows[] = {{flow.Longest, flow.Reference, "|S| ≥ "},
                {(flow.Longest + flow.Shortest) / 2, flow.Reference / 10, "|S| = "},
                {flow.Shortest, flow.Reference / 100, "|S| = "}};
    const int pad = 3;
    const int rowHeight = std::max(metrics.LineHeight, NearestPixel(flow.Longest / 4.0)) + 2;
    const int textLeft = 1 + pad + flow.Longest + metrics.CharWidth;
    int textWidth = 0;
    std::string texts[3];
    for (int i = 0; i < 3; ++i) {
        texts[i] = rows[i].Relation + FormatExponent(Extended(rows[i].Value), 3);
        textWidth = std::max(textWidth, EstimatedWidth(texts[i], metrics));
    }
    const int top = metrics.LineHeight + 2;
    AddBox(items, 1, top, textLeft + textWidth + pad, top + 3 * rowHeight + 2 * pad);
    for (int i = 0; i < 3; ++i) {
        const int rowTop = top + pad + i * rowHeight;
        items.push_back(OverlayArrow(1 + pad, rowTop + rowHeight / 2, 1, 0, rows[i].Length,
                                     HeadOf(rows[i].Length)));
        items.push_back(DescribeText(textLeft, rowTop + (rowHeight - metrics.LineHeight) / 2,
                                     texts[i], TColourRole::Overlay));
    }
    return items;
}
