#include "frames/PictureOptions.h"

#include <iterator>

#include "frames/PictureDescription.h"

bool UsesDisplayColours(const TPictureOptions& options) {
    return options.Palette != TPalette::Classic || options.Overlays != TOverlays{} ||
           !options.Probes.empty();
}

TOverlays StillOverlays(const TOverlays& overlays) {
    TOverlays still = overlays;
    still.Time = false;
    return still;
}

TOverlays TimedOverlays(const TOverlays& overlays) {
    return {.Time = overlays.Time};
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
    for (const TProbePoint& probe : options.Probes) {
        TPictureItems probeItems =
            DescribeProbe(view, probe, FieldAt(probe, wave.Time, wave.Omega, wave.WaveNumber),
                          ProbeArrowLength(metrics), metrics);
        items.insert(items.end(), std::make_move_iterator(probeItems.begin()),
                     std::make_move_iterator(probeItems.end()));
    }
    return items;
}
