#include "frames/Overlays.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Tables.h"
#include "frames/FrameClock.h"
#include "frames/GridDescription.h"
#include "frames/OverlayShapes.h"
#include "frames/ShortNumber.h"
#include "frames/SourceShape.h"
#include "frames/TextRoom.h"
#include "platform/ExtendedConstants.h"
#include "platform/FloatMath.h"
#include "platform/MarkedText.h"
#include "platform/NumberFormat.h"
#include "sources/FarFieldPattern.h"

namespace {

constexpr const char* NoWave = MARKED_TEXT("Picture", "k = 0: nessuna onda");
constexpr const char* BelowAPixel = MARKED_TEXT("Picture", "%1: meno di un pixel");
constexpr const char* BeyondThePicture = MARKED_TEXT("Picture", "%1: oltre il disegno");
constexpr const char* NearZone = MARKED_TEXT("Picture", "vicino");
constexpr const char* RadiationZone = MARKED_TEXT("Picture", "radiazione");

// A bar shown as λ/2^n stops halving here: its λ is beyond any picture.
constexpr int MostHalvings = 60;
// Beyond this many frames a period, the frame within it says nothing a reader could use.
constexpr int MostFramesShown = 1000000;

struct TItems {
    TPictureItems& Items;
    const TTextMetrics& Metrics;
    const TPictureTexts& Texts;
    // The texts placed so far and those the overlays keep clear of.
    TTextRoom Room;

    std::string Shown(const char* italian) const { return ShownText(Texts, italian); }
    // `italian` with its "%1" replaced by `value`.
    std::string Shown(const char* italian, const std::string& value) const {
        std::string text = Shown(italian);
        const std::size_t at = text.find("%1");
        if (at != std::string::npos) text.replace(at, 2, value);
        return text;
    }

    void Line(int x0, int y0, int x1, int y1) { Items.push_back(OverlayLine(x0, y0, x1, y1)); }
    void Text(int left, int top, std::string text) {
        Room.Take(left, top, text);
        Items.push_back(DescribeText(left, top, std::move(text), TColourRole::Overlay));
    }
    // `text` at the first of `corners` where it fits in the room; nowhere when none does.
    void TextWhereItFits(std::initializer_list<TPoint> corners, std::string text) {
        for (const TPoint corner : corners) {
            if (Room.Fits(corner.X, corner.Y, text)) {
                Text(corner.X, corner.Y, std::move(text));
                return;
            }
        }
    }
};

std::string LambdaLabel(int halvings, double length) {
    const std::string name = halvings == 0 ? "λ" : "λ/" + std::to_string(1LL << halvings);
    return name + " = " + ShortNumber(Extended(length));
}

void AddWavelength(TItems& out, const TRunGeometry& view, int width, int height,
                   const TWaveState& wave) {
    const std::string stamp = DescribeTimeStamp(wave.Time, height, out.Metrics).Text;
    const int left = EstimatedWidth(stamp, out.Metrics) + out.Metrics.CharWidth;
    const int top = height - out.Metrics.LineHeight;
    if (wave.WaveNumber == 0) {
        out.Text(left, top, out.Shown(NoWave));
        return;
    }
    const double lambda = ToDouble(TwoPi) / std::fabs(double(wave.WaveNumber));
    if (lambda * view.PixelsPerUnit < 1) {
        out.Text(left, top, out.Shown(BelowAPixel, LambdaLabel(0, lambda)));
        return;
    }
    // Right of the stamp, its end mark on the picture's last column at most.
    const double room = std::min(0.8 * width, double(width - 1 - left));
    const std::optional<TWavelengthBar> bar = WavelengthBar(wave.WaveNumber, view, room);
    if (!bar) {
        out.Text(left, top, out.Shown(BeyondThePicture, LambdaLabel(0, lambda)));
        return;
    }
    const int y = height - (out.Metrics.LineHeight + 1) / 2;
    const int right = left + bar->Pixels;
    out.Line(left, y, right + 1, y);
    out.Line(left, y - 3, left, y + 4);
    out.Line(right, y - 3, right, y + 4);
    // Above the bar's middle, or as near to its right as clears the grid's angles, on the line
    // above the bar or the one above that.
    const int labelWidth = EstimatedWidth(bar->Label, out.Metrics);
    const int centred = std::max(left, left + (bar->Pixels - labelWidth) / 2);
    for (const int labelTop : {top - out.Metrics.LineHeight, top - 2 * out.Metrics.LineHeight}) {
        if (const std::optional<int> labelLeft =
                out.Room.FirstFitFrom(centred, labelTop, bar->Label)) {
            out.Text(*labelLeft, labelTop, bar->Label);
            return;
        }
    }
}

// A dotted circle of `pixels` about (cx, cy), its rectangle as the grid's circles take theirs.
TPictureItem DottedCircle(int cx, int cy, double pixels) {
    TPictureItem circle;
    circle.Kind = TItemKind::Ellipse;
    circle.Role = TColourRole::Overlay;
    circle.Dash = TDash::Dot;
    circle.Left = NearestPixel(cx - pixels);
    circle.Top = NearestPixel(cy - pixels);
    circle.Right = NearestPixel(cx + pixels);
    circle.Bottom = NearestPixel(cy + pixels);
    return circle;
}

// The same about the picture's centre.
TPictureItem DottedCircle(const TRunGeometry& view, double pixels) {
    return DottedCircle(view.CenterX, view.CenterY, pixels);
}

// A source of length D is in its far field beyond 2D²/λ: that circle, dotted, with its value at
// its lower left, where it lies inside the picture and spans a pixel or more.
void AddFarFieldDistance(TItems& out, const TRunGeometry& view, const TWaveState& wave) {
    const double extent = SourceExtent(wave.Source, wave.WaveNumber);
    if (extent == 0) return;
    const double radius = 2 * extent * extent * std::fabs(double(wave.WaveNumber)) / ToDouble(TwoPi);
    const double pixels = radius * view.PixelsPerUnit;
    if (radius > view.RMax || pixels < 1) return;
    out.Items.push_back(DottedCircle(view, pixels));
    const std::string value = "2D²/λ = " + ShortNumber(Extended(radius));
    const int diagonalX = NearestPixel(view.CenterX - pixels * 0.7071067811865476);
    const int diagonalY = NearestPixel(view.CenterY + pixels * 0.7071067811865476);
    const int width = EstimatedWidth(value, out.Metrics);
    out.TextWhereItFits({{diagonalX - 2 - width, diagonalY},
                         {diagonalX + 2, diagonalY - out.Metrics.LineHeight}},
                        value);
}

void AddZones(TItems& out, const TRunGeometry& view, const TWaveState& wave) {
    const int lineHeight = out.Metrics.LineHeight;
    if (wave.WaveNumber == 0) {
        out.Text(0, 0, out.Shown(NoWave));
        return;
    }
    const double radius = 1 / std::fabs(double(wave.WaveNumber));
    const std::string value = "λ/2π = " + ShortNumber(Extended(radius));
    if (radius > view.RMax) {
        out.Text(0, 0, value + " > ρ");
        return;
    }
    const double pixels = radius * view.PixelsPerUnit;
    if (pixels < 1) {
        out.Text(0, 0, out.Shown(BelowAPixel, value));
        return;
    }
    const int cx = view.CenterX;
    const int cy = view.CenterY;
    TPictureItem circle = DottedCircle(view, pixels);
    const int circleTop = circle.Top;
    out.Items.push_back(std::move(circle));
    // The zones' names either side of the circle's top, left of the vertical axis where the
    // grid has no labels (its radii stand right of the centre), else right of it; a name that
    // finds no room is left out.
    const std::string nearZone = out.Shown(NearZone);
    const std::string radiationZone = out.Shown(RadiationZone);
    const int nearTop = circleTop + 2;
    const int radiationTop = circleTop - lineHeight - 1;
    out.TextWhereItFits(
        {{cx - 3 - EstimatedWidth(nearZone, out.Metrics), nearTop}, {cx + 3, nearTop}}, nearZone);
    out.TextWhereItFits({{cx - 3 - EstimatedWidth(radiationZone, out.Metrics), radiationTop},
                         {cx + 3, radiationTop}},
                        radiationZone);
    // The value at the lower right of the circle, outside it or else inside it.
    const int diagonalX = NearestPixel(cx + pixels * 0.7071067811865476);
    const int diagonalY = NearestPixel(cy + pixels * 0.7071067811865476);
    out.TextWhereItFits(
        {{diagonalX + 2, diagonalY},
         {diagonalX - 2 - EstimatedWidth(value, out.Metrics), diagonalY - lineHeight}},
        value);
    AddFarFieldDistance(out, view, wave);
}

void AddTime(TItems& out, int height, const TWaveState& wave) {
    const int top = height - 2 * out.Metrics.LineHeight;
    if (wave.Omega == 0) {
        out.Text(0, top, out.Shown(NoPeriodNote));
        return;
    }
    const double periods = double(wave.Time) * double(wave.Omega) / ToDouble(TwoPi);
    std::string text =
        "t = " + FormatFixed(Extended(wave.Time) * Extended(wave.Omega) / TwoPi, 3) +
        " T";
    // The frame within the period, where Δt divides a period into a countable number of frames.
    const std::optional<int> perPeriod =
        FramesOfOnePeriod(wave.Omega, wave.TimeStep, MostFramesShown);
    // On a line of its own above, so that both stay clear of the grid's labels in the corner.
    if (perPeriod && std::isfinite(periods)) {
        const double within = periods - std::floor(periods);
        const long long frame = std::llround(within * *perPeriod) % *perPeriod;
        out.Text(0, top - out.Metrics.LineHeight,
                 std::to_string(frame) + "/" + std::to_string(*perPeriod));
    }
    out.Text(0, top, std::move(text));
}

// The caption of a source's pattern, a line or two: what it is of, in wavelengths and degrees.
std::vector<std::string> PatternCaption(const TSource& source) {
    const auto number = [](double value) { return ShortNumber(Extended(value)); };
    if (source.Kind == ESourceKind::Dipole) return {"sin²θ"};
    if (source.Kind == ESourceKind::Antenna) return {"L = " + number(source.Length) + "λ"};
    std::string first = "N = " + std::to_string(source.Elements);
    if (source.PhaseDegrees != 0) first += ", φ = " + number(source.PhaseDegrees) + "°";
    return {first, "d = " + number(source.Spacing) + "λ"};
}

void AddPattern(TItems& out, int width, int height, const TSource& source, bool decibels) {
    const int side = std::min(width, height) / 5;
    if (side < 8) return;
    const int left = width - side - 1;
    const int top = 1;
    const int cx = left + side / 2;
    const int cy = top + side / 2;
    out.Line(cx, top, cx, top + side);
    const Extended reach = Extended(side / 2 - 2);
    // In decibels, rings every 10 dB between the rim and the centre to read the levels by.
    if (decibels) {
        for (const double power : {0.1, 0.01}) {
            out.Items.push_back(DottedCircle(cx, cy, PatternRadius(power, true) * ToDouble(reach)));
        }
    }
    TPictureItem curve;
    curve.Kind = TItemKind::Polyline;
    curve.Role = TColourRole::Overlay;
    if (source.Kind == ESourceKind::Dipole) {
        // sin²θ about the vertical axis from the lookup tables, so every processor draws the
        // same pixels: every 3 degrees, closed at 360.
        for (int tenths = 0; tenths <= SinTableLast; tenths += 30) {
            const Extended s = Extended(SinTable[tenths]);
            const Extended c = Extended(CosTable[tenths]);
            const Extended r = decibels ? Extended(PatternRadius(ToDouble(s * s), true)) * reach
                                        : s * s * reach;
            curve.Points.push_back({cx + Round(r * s), cy - Round(r * c)});
        }
    } else {
        // Every degree: an array's lobes are narrower than the dipole's.
        const TFarFieldPattern pattern(source);
        const double pixels = ToDouble(reach);
        for (int degrees = 0; degrees <= 360; ++degrees) {
            const double theta = degrees * std::numbers::pi / 180;
            const double r = PatternRadius(pattern(theta), decibels) * pixels;
            curve.Points.push_back(
                {cx + NearestPixel(r * std::sin(theta)), cy - NearestPixel(r * std::cos(theta))});
        }
    }
    out.Items.push_back(std::move(curve));
    // Centred under the inset, moved left as far as the picture's edge needs.
    int captionTop = top + side + 1;
    const auto captionLeft = [&](const std::string& line) {
        const int lineWidth = EstimatedWidth(line, out.Metrics);
        return std::min(cx - lineWidth / 2, width - 1 - lineWidth);
    };
    for (const std::string& line : PatternCaption(source)) {
        out.Text(captionLeft(line), captionTop, line);
        captionTop += out.Metrics.LineHeight;
    }
    // The scale from the rim to the centre under the caption, else left of the inset's foot,
    // clear of the grid's angles; left out where neither has room.
    if (decibels) {
        const std::string scale = "0 … " + std::to_string(PatternFloorDecibels) + " dB";
        const int footTop = top + side - out.Metrics.LineHeight;
        out.TextWhereItFits({{captionLeft(scale), captionTop},
                             {left - 2 - EstimatedWidth(scale, out.Metrics), footTop}},
                            scale);
    }
}

}  // namespace

std::string ShownText(const TPictureTexts& texts, const char* italian) {
    return texts ? texts(italian) : italian;
}

double PatternRadius(double power, bool decibels) {
    if (!decibels) return power;
    if (!(power > 0)) return 0;
    return std::max(0.0, 1 - 10 * std::log10(power) / PatternFloorDecibels);
}

std::optional<TWavelengthBar> WavelengthBar(float waveNumber, const TRunGeometry& view,
                                            double room) {
    if (waveNumber == 0 || !(view.PixelsPerUnit > 0)) return std::nullopt;
    const double lambda = ToDouble(TwoPi) / std::fabs(double(waveNumber));
    for (int halvings = 0; halvings <= MostHalvings; ++halvings) {
        const double length = std::ldexp(lambda, -halvings);
        const double pixels = length * view.PixelsPerUnit;
        if (pixels <= room) {
            if (pixels < 1) return std::nullopt;
            return TWavelengthBar{length, NearestPixel(pixels), LambdaLabel(halvings, length)};
        }
    }
    return std::nullopt;
}

TPictureItems DescribeOverlays(const TOverlays& overlays, const TRunGeometry& view, int width,
                               int height, const TWaveState& wave, const TTextMetrics& metrics,
                               const TPictureTexts& texts, const TPictureItems& keepClearOf) {
    TPictureItems items;
    TItems out{items, metrics, texts, TTextRoom(width, height, metrics)};
    for (const TPictureItem& item : keepClearOf) {
        if (item.Kind == TItemKind::Text) out.Room.Take(item.Left, item.Top, item.Text);
    }
    if (overlays.Zones) AddZones(out, view, wave);
    if (overlays.Pattern) AddPattern(out, width, height, wave.Source, overlays.PatternDecibels);
    if (overlays.Wavelength) AddWavelength(out, view, width, height, wave);
    if (overlays.Time) AddTime(out, height, wave);
    return items;
}
