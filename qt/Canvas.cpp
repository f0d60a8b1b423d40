#include "qt/Canvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "frames/AliasedPolyline.h"
#include "platform/LargeBuffer.h"

// Polyline hands the point lists to the painter as they are stored, without a copy.
static_assert(sizeof(TPoint) == sizeof(QPoint) && alignof(TPoint) == alignof(QPoint));
static_assert(std::is_standard_layout_v<TPoint> && std::is_standard_layout_v<QPoint>);

namespace {

// Fonts are sized as on a 96-dpi screen, whatever the picture's or the screen's resolution.
constexpr int ScreenDpi = 96;
constexpr int PointsPerInch = 72;

int PixelSizeOf(int points) {
    return std::max(1, (points * ScreenDpi + PointsPerInch / 2) / PointsPerInch);
}

QPen PenOf(QColor color, TPenStyle style) {
    QPen pen(color, 1);
    // The old dotted pen: three pixels drawn, three left as they are.
    if (style == TPenStyle::Dot) pen.setDashPattern({3, 3});
    return pen;
}

}  // namespace

TCanvas::TCanvas() : FBrushColor(Qt::white), FPenColor(Qt::black), FFontColor(Qt::black) {
    // Where the named font is missing, a plain sans-serif one stands in; antialiased glyphs
    // would bring in colours that were never drawn.
    FFont.setStyleHint(QFont::SansSerif);
    FFont.setStyleStrategy(QFont::NoAntialias);
    SetFontName("Ms Sans Serif");
    SetFontSize(8);
}

void TCanvas::SetFontName(const std::string& name) {
    FFontName = name;
    UseFont([&](QFont& font) { font.setFamily(QString::fromStdString(name)); });
}

void TCanvas::SetFontSize(int points) {
    FFontSize = points;
    const int pixels = PixelSizeOf(points);
    UseFont([&](QFont& font) {
        font.setPixelSize(FFontScale == 1 ? pixels : std::max(1, qRound(pixels * FFontScale)));
    });
}

void TCanvas::UseFont(const std::function<void(QFont&)>& change) {
    QFont font = FFont;
    change(font);
    // The grid sets its font again for every frame: the same font keeps what was measured.
    if (font == FFont) return;
    FFont = font;
    FMetrics.reset();
    FMeasuredWidth.reset();
}

const QFontMetrics& TCanvas::Metrics() const {
    if (!FMetrics) FMetrics.emplace(FFont);
    return *FMetrics;
}

void TCanvas::SetFontScale(double scale) {
    FFontScale = scale;
    SetFontSize(FFontSize);
}

void TCanvas::FillRect(int left, int top, int right, int bottom) {
    QImage& surface = Surface();
    // Every frame clears the whole picture: without a painter to set up, where the colour is
    // opaque and so sets the pixels as the painter would.
    if (left <= 0 && top <= 0 && right >= surface.width() && bottom >= surface.height() &&
        FBrushColor.alpha() == 255) {
        surface.fill(FBrushColor);
        return;
    }
    // An opaque colour on the window's pixels sets each pixel of the rectangle, as the painter
    // would: set them directly.
    if (FBrushColor.alpha() == 255 && surface.format() == QImage::Format_RGB32) {
        const int x0 = std::max(left, 0), x1 = std::min(right, surface.width());
        const QRgb colour = FBrushColor.rgba();
        for (int y = std::max(top, 0); y < std::min(bottom, surface.height()); ++y) {
            QRgb* const row = reinterpret_cast<QRgb*>(surface.scanLine(y));
            std::fill(row + std::min(x0, x1), row + x1, colour);
        }
        return;
    }
    QPainter painter(&surface);
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), FBrushColor);
}

void TCanvas::Polyline(const TPoint* points, int count) {
    if (count < 2) return;
    QImage& surface = Surface();
    if (FPenStyle == TPenStyle::Solid && FPenColor.alpha() == 255 &&
        surface.format() == QImage::Format_RGB32) {
        const TPixels pixels{reinterpret_cast<std::uint32_t*>(surface.bits()), surface.width(),
                             surface.height(), static_cast<int>(surface.bytesPerLine() / 4)};
        DrawAliasedPolyline(pixels, points, count, FPenColor.rgba(), FLineWidth);
        return;
    }
    QPainter painter(&surface);
    QPen pen = PenOf(FPenColor, FPenStyle);
    pen.setWidth(FLineWidth);
    painter.setPen(pen);
    painter.drawPolyline(reinterpret_cast<const QPoint*>(points), count);
}

void TCanvas::Stamp(const std::vector<std::vector<TPoint>>& strokes, const TPoint* at,
                    int count) {
    QImage& surface = Surface();
    if (!(FPenStyle == TPenStyle::Solid && FPenColor.alpha() == 255 &&
          surface.format() == QImage::Format_RGB32)) {
        std::vector<TPoint> moved;
        for (int i = 0; i < count; ++i) {
            for (const std::vector<TPoint>& stroke : strokes) {
                moved.clear();
                for (const TPoint point : stroke) moved.push_back({point.X + at[i].X, point.Y + at[i].Y});
                Polyline(moved.data(), static_cast<int>(moved.size()));
            }
        }
        return;
    }
    const TStampShape& stamped = StampShape(strokes);
    const std::vector<TPoint>& shape = stamped.Pixels;
    const int reach = stamped.Reach;
    const QRgb colour = FPenColor.rgba();
    uchar* const bits = surface.bits();
    const qsizetype bytesPerLine = surface.bytesPerLine();
    const int width = surface.width(), height = surface.height();
    for (int i = 0; i < count; ++i) {
        const TPoint point = at[i];
        const bool inside = point.X >= reach && point.Y >= reach && point.X < width - reach &&
                            point.Y < height - reach;
        for (const TPoint offset : shape) {
            const int x = point.X + offset.X, y = point.Y + offset.Y;
            if (!inside && (x < 0 || y < 0 || x >= width || y >= height)) continue;
            reinterpret_cast<QRgb*>(bits + y * bytesPerLine)[x] = colour;
        }
    }
}

const TCanvas::TStampShape& TCanvas::StampShape(const std::vector<std::vector<TPoint>>& strokes) {
    for (const TStampShape& known : FStampShapes)
        if (known.LineWidth == FLineWidth && known.Strokes == strokes) return known;
    // A bound on what is remembered: the shapes of many runs' marks.
    if (FStampShapes.size() >= 64) FStampShapes.clear();
    // The shape on a scratch picture with room for the line's width on every side.
    int reach = 0;
    for (const std::vector<TPoint>& stroke : strokes)
        for (const TPoint point : stroke) reach = std::max({reach, std::abs(point.X), std::abs(point.Y)});
    reach += FLineWidth + 1;
    const int side = 2 * reach + 1;
    std::vector<std::uint32_t> scratch(static_cast<std::size_t>(side) * side, 0);
    const TPixels pixels{scratch.data(), side, side, side};
    std::vector<TPoint> moved;
    for (const std::vector<TPoint>& stroke : strokes) {
        moved.clear();
        for (const TPoint point : stroke) moved.push_back({point.X + reach, point.Y + reach});
        DrawAliasedPolyline(pixels, moved.data(), static_cast<int>(moved.size()), 1, FLineWidth);
    }
    TStampShape shape{strokes, FLineWidth, {}, 0};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (scratch[static_cast<std::size_t>(y) * side + x] == 0) continue;
            shape.Pixels.push_back({x - reach, y - reach});
            shape.Reach = std::max({shape.Reach, std::abs(x - reach), std::abs(y - reach)});
        }
    }
    FStampShapes.push_back(std::move(shape));
    return FStampShapes.back();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    QPainter painter(&Surface());
    painter.setPen(PenOf(FPenColor, FPenStyle));
    if (FBrushStyle == TBrushStyle::Solid) painter.setBrush(FBrushColor);
    // A one-pixel outline of a w-wide rectangle covers w + 1 pixels; the old one covers w.
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void TCanvas::LineTo(int x, int y) {
    const TPoint from = FPenPosition;
    FPenPosition = {x, y};
    if (from.X == x && from.Y == y) return;
    QImage& surface = Surface();
    // The painter draws the end pixel and the old canvas does not: it is put back afterwards.
    // A straight line reaches that pixel only at its end, so nothing else is undone.
    const bool endInside = surface.valid(x, y);
    const QRgb endPixel = endInside ? surface.pixel(x, y) : 0;
    {
        QPainter painter(&surface);
        painter.setPen(PenOf(FPenColor, FPenStyle));
        painter.drawLine(from.X, from.Y, x, y);
    }
    if (endInside) surface.setPixel(x, y, endPixel);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QPainter painter(&Surface());
    painter.setFont(FFont);
    const QFontMetrics metrics = painter.fontMetrics();
    if (FTextBackground == TTextBackground::Opaque && FBrushStyle == TBrushStyle::Solid) {
        painter.fillRect(x, y, metrics.horizontalAdvance(shown), metrics.height(), FBrushColor);
    }
    painter.setPen(FFontColor);
    const QPointF baseline(x, y + metrics.ascent());
    if (const std::optional<QGlyphRun> glyphs = FLetterPairs.Lay(FFont, shown)) {
        painter.drawGlyphRun(baseline, *glyphs);
    } else {
        painter.drawText(baseline, shown);
    }
}

// Every line of a font is equally high, whatever it says.
int TCanvas::TextHeight(const std::string&) const {
    return Metrics().height();
}

int TCanvas::TextWidth(const std::string& text) const {
    if (!FMeasuredWidth || FMeasuredWidth->first != text) {
        FMeasuredWidth.emplace(text, Metrics().horizontalAdvance(QString::fromStdString(text)));
    }
    return FMeasuredWidth->second;
}

namespace {

// A black picture whose pixels lie in a large buffer, which a picture of several megabytes
// fills far sooner; an ordinary one where the buffer cannot be had.
QImage BlackPicture(int width, int height) {
    QImage picture;
    if (width > 0 && height > 0) {
        const qsizetype bytesPerLine = qsizetype{width} * 4;
        if (void* const pixels = AllocateLargeBuffer(bytesPerLine * height)) {
            picture = QImage(static_cast<uchar*>(pixels), width, height, bytesPerLine,
                             QImage::Format_RGB32, ReleaseLargeBuffer, pixels);
            if (picture.isNull()) ReleaseLargeBuffer(pixels);
        }
    }
    if (picture.isNull()) picture = QImage(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

}  // namespace

TImage::TImage(int width, int height) : TImage(width, height, std::make_unique<TCanvas>()) {}

TImage::TImage(int width, int height, std::unique_ptr<TCanvas> canvas)
    : FPicture(BlackPicture(width, height)), FCanvas(std::move(canvas)) {
    FCanvas->FSurface = &FPicture;
}

void TImage::Resize(int width, int height) {
    FPicture = BlackPicture(width, height);
}

void TImage::Present() {
    if (FPresenter) FPresenter();
}
