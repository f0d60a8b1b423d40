/*
 * Builds the list of items that make up a picture, in drawing order, from the options, the view
 * and the wave state. DescribePicture joins two layers, each made by DescribePictureLayer, which
 * hands over to one of two local builders. StillOverlays and TimedOverlays split the overlay
 * switches between those builders, and UsesDisplayColours tests the same two halves. Nothing is
 * kept between calls: each builder returns its own list, which Append moves into the caller's.
 */
#include "frames/PictureDescription.h"

#include <iterator>

#include "frames/EnergyArrows.h"
#include "frames/GridDescription.h"
#include "frames/MagneticMarks.h"
#include "frames/ProbeChart.h"
#include "frames/SourceShape.h"

namespace {

// Taking `more` by value lets a returned list be moved in, so its texts and points change owner
// without being copied.
void Append(TPictureItems& items, TPictureItems more) {
    items.insert(items.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
}

// Reads only the wave number and source of `wave`. The grid has to be in `items` before the
// overlays are described, since they read its labels there; that call returns a separate list
// before Append inserts, so `items` does not change while it is being read.
TPictureItems DescribeStillLayer(const TOverlays& overlays, const TRunGeometry& view, int width,
                                 int height, const TWaveState& wave, const TTextMetrics& metrics,
                                 const TPictureTexts& texts) {
    TPictureItems items =
        DescribeGrid(MakeGridShape(view, view.RMax, view.GridStep, GridAngleStep), metrics);
    Append(items, DescribeSourceShape(wave.Source, wave.WaveNumber, view));
    // At time 0 whatever the frame: the stamp the wavelength stands beside keeps its width.
    const TWaveState timeless{0, wave.WaveNumber, 0, 0, wave.Source};
    // The overlays' texts keep clear of the grid's labels.
    Append(items, DescribeOverlays(StillOverlays(overlays), view, width, height, timeless, metrics,
                                   texts, items));
    return items;
}

TPictureItems DescribeTimedLayer(const TPictureOptions& options, const TRunGeometry& view,
                                 int width, int height, const TWaveState& wave,
                                 const TTextMetrics& metrics, const TPictureTexts& texts) {
    TPictureItems items{DescribeTimeStamp(wave.Time, height, metrics)};
    const TOverlays& overlays = options.Overlays;
    // No list to keep clear of is passed: the time, the one overlay text here, goes on fixed rows
    // whatever room there is.
    Append(items, DescribeOverlays(TimedOverlays(overlays), view, width, height, wave, metrics,
                                   texts));
    // DescribeOverlays does not act on Magnetic, Energy or Chart, so they are handled from here
    // on.
    if (overlays.Magnetic) Append(items, DescribeMagneticField(view, width, height, wave));
    if (overlays.Energy) Append(items, DescribeEnergyFlow(view, width, height, wave, metrics));
    for (const TProbePoint& probe : options.Probes) {
        Append(items, DescribeProbe(view, probe,
                                    FieldAt(probe, wave.Time, wave.Omega, wave.WaveNumber, wave.Source),
                                    ProbeArrowLength(metrics), metrics, texts));
    }
    // Without probes `first` stays empty and the chart is still described.
    if (overlays.Chart) {
        std::optional<TProbePoint> first;
        if (!options.Probes.empty()) first = options.Probes.front();
        Append(items, DescribeProbeChart(first, width, height, wave, metrics, texts));
    }
    return items;
}

}  // namespace

bool UsesDisplayColours(const TPictureOptions& options) {
    return options.Palette != TPalette::Classic ||
           StillOverlays(options.Overlays) != TOverlays{} ||
           TimedOverlays(options.Overlays) != TOverlays{} ||
           !options.Probes.empty();
}

// Switches not named here take their defaults, so a new overlay must be added here or in
// TimedOverlays to reach a layer and UsesDisplayColours. PatternDecibels comes out false while
// Pattern is off, so options differing only in that unseen scale compare equal.
TOverlays StillOverlays(const TOverlays& overlays) {
    return {.Wavelength = overlays.Wavelength,
            .Zones = overlays.Zones,
            .Pattern = overlays.Pattern,
            .PatternDecibels = overlays.Pattern && overlays.PatternDecibels};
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

TPictureItems DescribePictureLayer(TPictureLayer layer, const TPictureOptions& options,
                                   const TRunGeometry& view, int width, int height,
                                   const TWaveState& wave, const TTextMetrics& metrics,
                                   const TPictureTexts& texts) {
    if (layer == TPictureLayer::Still) {
        return DescribeStillLayer(options.Overlays, view, width, height, wave, metrics, texts);
    }
    return DescribeTimedLayer(options, view, width, height, wave, metrics, texts);
}

TPictureItems DescribePicture(const TPictureOptions& options, const TRunGeometry& view, int width,
                              int height, const TWaveState& wave, const TTextMetrics& metrics,
                              const TPictureTexts& texts) {
    TPictureItems items = DescribePictureLayer(TPictureLayer::Still, options, view, width, height,
                                               wave, metrics, texts);
    Append(items, DescribePictureLayer(TPictureLayer::Timed, options, view, width, height, wave,
                                       metrics, texts));
    return items;
}
