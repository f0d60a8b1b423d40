/*
 * Turns display options and a wave state into one list of drawing items. DescribePicture starts
 * with the grid and the time stamp, then appends what DescribeFrameExtras gathers from the
 * overlays, the probes and the chart. The order of the list is the order of drawing, so a moved
 * step changes what covers what. No state is kept here: each call builds its list anew from its
 * arguments.
 */
#include "frames/PictureOptions.h"

#include <iterator>

#include "frames/EnergyArrows.h"
#include "frames/MagneticMarks.h"
#include "frames/PictureDescription.h"
#include "frames/ProbeChart.h"

bool UsesDisplayColours(const TPictureOptions& options) {
    return options.Palette != TPalette::Classic || options.Overlays != TOverlays{} ||
           !options.Probes.empty();
}

// Flags not named keep their defaults, so an overlay named neither here nor in TimedOverlays is
// missing from both layers.
TOverlays StillOverlays(const TOverlays& overlays) {
    return {.Wavelength = overlays.Wavelength, .Zones = overlays.Zones, .Pattern = overlays.Pattern};
}

TOverlays TimedOverlays(const TOverlays& overlays) {
    return {.Time = overlays.Time,
            .Magnetic = overlays.Magnetic,
            .Energy = overlays.Energy,
            .Chart = overlays.Chart};
}

int ProbeArrowLength(const TTextMetrics& metrics) {
    return 2 * metrics.LineHeight;
}

TPictureItems DescribePicture(const TPictureOptions& options, const TRunGeometry& view, int width,
                              int height, const TWaveState& wave, const TTextMetrics& metrics,
                              const TPictureTexts& texts) {
    TPictureItems items =
        DescribeGrid(MakeGridShape(view, view.RMax, view.GridStep, GridAngleStep), metrics);
    items.push_back(DescribeTimeStamp(wave.Time, height, metrics));
    TPictureItems extras = DescribeFrameExtras(options, view, width, height, wave, metrics, texts);
    items.insert(items.end(), std::make_move_iterator(extras.begin()),
                 std::make_move_iterator(extras.end()));
    return items;
}

TPictureItems DescribeFrameExtras(const TPictureOptions& options, const TRunGeometry& view,
                                  int width, int height, const TWaveState& wave,
                                  const TTextMetrics& metrics, const TPictureTexts& texts) {
    TPictureItems items =
        DescribeOverlays(options.Overlays, view, width, height, wave, metrics, texts);
    // Takes its list by value, so a temporary is moved in and its items then move on to the end of
    // `items`.
    const auto append = [&items](TPictureItems more) {
        items.insert(items.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    };
    if (options.Overlays.Magnetic) append(DescribeMagneticField(view, width, height, wave));
    if (options.Overlays.Energy) append(DescribeEnergyFlow(view, width, height, wave, metrics));
    for (const TProbePoint& probe : options.Probes) {
        append(DescribeProbe(view, probe, FieldAt(probe, wave.Time, wave.Omega, wave.WaveNumber),
                             ProbeArrowLength(metrics), metrics));
    }
    // Last, so that its box stands over whatever lies in the corner.
    if (options.Overlays.Chart) {
        std::optional<TProbePoint> first;
        // The test comes first because front() on an empty vector is undefined. An empty optional
        // still goes to the chart, which then shows its note.
        if (!options.Probes.empty()) first = options.Probes.front();
        append(DescribeProbeChart(first, width, height, wave, metrics, texts));
    }
    return items;
}
