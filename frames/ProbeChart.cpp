/*
 * Builds the probe's strip chart as drawing items. DescribeProbeChart fixes the box first and
 * leaves early, with a note in it, when there is no probe, no period or no finite field. Otherwise
 * it takes the field's cosine and sine parts once and derives the legend, the lag, the mean flow
 * and both curves from them, so no pixel needs a new field sample. ChartReadout gives the same two
 * numbers without drawing, through the shared ReadoutOf.
 */
#include "frames/ProbeChart.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "frames/FieldHarmonics.h"
#include "frames/OverlayShapes.h"
#include "frames/Probe.h"
#include "frames/GridDescription.h"
#include "platform/MarkedText.h"
#include "platform/NumberFormat.h"

namespace {

constexpr const char* NoProbe = MARKED_TEXT("Picture", "nessuna sonda");

// The phase that two periods span, the chart's whole width.
constexpr double FourPi = 12.5663706143591729539;

// One component over the plot, scaled to its amplitude: a·cos + b·sin at each sample's phase,
// given by its cosine and sine.
std::vector<TPoint> Trace(double a, double b, const std::vector<std::pair<double, double>>& phases,
                          int left, int middle, int reach) {
    std::vector<TPoint> points;
    // Divides each value below, so the caller must ensure it is finite and above zero. With a = 3
    // and b = 4 it is 5; at phase 0 the value is 0.6, which a reach of 40 puts 24 pixels above the
    // middle.
    const double amplitude = std::hypot(a, b);
    points.reserve(phases.size());
    for (std::size_t i = 0; i < phases.size(); ++i) {
        const double value = (a * phases[i].first + b * phases[i].second) / amplitude;
        points.push_back({left + static_cast<int>(i), middle - NearestPixel(value * reach)});
    }
    return points;
}

// A level line from `left` to `right` inclusive, one point a pixel.
std::vector<TPoint> Level(int left, int right, int y) {
    std::vector<TPoint> points;
    for (int x = left; x <= right; ++x) points.push_back({x, y});
    return points;
}

}  // namespace

namespace {

TChartReadout ReadoutOf(const TFieldHarmonics& field) {
    const TFlow mean = AveragePoynting(field);
    const double r = std::hypot(field.X, field.Y);
    // Projects the mean flow on the unit vector from the origin to the point; at the origin itself
    // this is 0/0, a NaN.
    return {ElectricLagDegrees(field), (mean.X * field.X + mean.Y * field.Y) / r};
}

}  // namespace

TChartReadout ChartReadout(TProbePoint probe, float waveNumber, const TSource& source) {
    return ReadoutOf(TSourceHarmonics(source, waveNumber).At(probe.X, probe.Y));
}

std::string LagText(double lagDegrees) {
    // Must precede lround, whose result for a NaN or an infinity is unspecified.
    if (!std::isfinite(lagDegrees)) return "E–B: –";
    const long degrees = std::lround(lagDegrees);
    // Rounding can leave the range (−180, 180]: −179.6 becomes −180, which is written as 180.
    return "E–B: " + std::to_string(degrees == -180 ? 180 : degrees) + "°";
}

TPictureItems DescribeProbeChart(const std::optional<TProbePoint>& probe, int width, int height,
                                 const TWaveState& wave, const TTextMetrics& metrics,
                                 const TPictureTexts& texts) {
    TPictureItems items;
    // The shorter side scales both dimensions, so the chart keeps its shape in a long picture: a
    // side of 500 gives 210 by 130 pixels.
    const int side = std::min(width, height);
    const int lineHeight = metrics.LineHeight;
    const int pad = 3;
    // Above the wavelength bar's two lines; right and bottom edges excluded, as a box's.
    const int bottom = height - 2 - 2 * lineHeight;
    const struct {
        int Left, Top, Right, Bottom;
    } chart{width - 2 - NearestPixel(0.42 * side), bottom - NearestPixel(0.26 * side), width - 2,
            bottom};
    // Too small a picture gets no chart, not even the box. The least height, 52 pixels for lines
    // of 16, leaves 7 between plotTop and plotBottom and so a reach of 3.
    if (chart.Left < 0 || chart.Bottom - chart.Top < 2 * lineHeight + 4 * pad + 8) return items;
    AddBox(items, chart.Left, chart.Top, chart.Right, chart.Bottom);
    // Adds to the shared `items` and returns a copy of the list, so that a caller can leave in one
    // statement.
    const auto note = [&](const char* italian) {
        items.push_back(DescribeText(chart.Left + pad, chart.Top + pad, ShownText(texts, italian),
                                     TColourRole::Overlay));
        return items;
    };
    if (!probe) return note(NoProbe);
    // With ω = 0 the phase never changes, so there are no two periods to plot.
    if (wave.Omega == 0) return note(NoPeriodNote);

    const TFieldHarmonics field =
        TSourceHarmonics(wave.Source, wave.WaveNumber).At(probe->X, probe->Y);
    if (!std::isfinite(field.Cos.Ex)) {
        // The returned copy is dropped; the first line is already in `items`, and the second goes
        // below it.
        note(UndefinedFieldNote[0]);
        items.push_back(DescribeText(chart.Left + pad, chart.Top + pad + lineHeight,
                                     ShownText(texts, UndefinedFieldNote[1]),
                                     TColourRole::Overlay));
        return items;
    }
    const TChartReadout readout = ReadoutOf(field);
    // The legend on the top line, the lag and the mean flow on the bottom one.
    const int textTop = chart.Top + pad;
    const int sample = 2 * metrics.CharWidth;
    int x = chart.Left + pad;
    for (const auto& [dotted, name] : {std::pair{false, "Eθ"}, std::pair{true, "cB"}}) {
        AddCurve(items, Level(x, x + sample, textTop + lineHeight / 2), dotted);
        x += sample + metrics.CharWidth / 2;
        items.push_back(DescribeText(x, textTop, name, TColourRole::Overlay));
        x += EstimatedWidth(name, metrics) + metrics.CharWidth;
    }
    items.push_back(DescribeText(chart.Left + pad, chart.Bottom - pad - lineHeight,
                                 LagText(readout.LagDegrees) + "   ⟨Sr⟩ = " +
                                     FormatExponent(Extended(readout.MeanRadialFlow), 3),
                                 TColourRole::Overlay));

    const int plotLeft = chart.Left + pad;
    const int plotRight = chart.Right - 1 - pad;
    const int plotTop = textTop + lineHeight + pad;
    const int plotBottom = chart.Bottom - 1 - 2 * pad - lineHeight;
    const int middle = (plotTop + plotBottom) / 2;
    const int reach = (plotBottom - plotTop) / 2;
    AddCurve(items, Level(plotLeft, plotRight, middle), true);
    const int samples = plotRight - plotLeft + 1;
    const double now = double(wave.Omega) * double(wave.Time);
    std::vector<std::pair<double, double>> phases(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        // The last sample is the present and the first lies 4π before it: with 201 samples, i =
        // 200 gives now, i = 100 gives now − 2π and i = 0 gives now − 4π. The size test above
        // keeps `samples` well over one, so the divisor is not zero.
        const double phase = now - FourPi * (samples - 1 - i) / (samples - 1);
        phases[i] = {std::cos(phase), std::sin(phase)};
    }
    const auto draw = [&](double a, double b, bool dotted) {
        const double amplitude = std::hypot(a, b);
        // Guards the division in Trace. A component that is zero throughout leaves only the dotted
        // middle line.
        if (std::isfinite(amplitude) && amplitude > 0)
            AddCurve(items, Trace(a, b, phases, plotLeft, middle, reach), dotted);
    };
    const TCoefficients electric = PolarElectric(field);
    draw(electric.A, electric.B, false);
    draw(field.Cos.CB, field.Sin.CB, true);
    return items;
}
