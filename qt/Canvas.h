#pragma once
// The drawing surface the animation draws on: a picture and a canvas with the old class
// library's habits. The canvas keeps its brush, pen and font between calls, pens are one pixel
// wide (solid polylines as wide as the line width says) and never antialiased, text is never antialiased either, so a picture holds only the
// exact colours drawn, and rectangles and lines follow the old drawing interface: right and
// bottom edges excluded, a line's end pixel not drawn.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Point.h"
#include "qt/LetterPairLayout.h"

enum class TBrushStyle { Solid, Clear };
enum class TPenStyle { Solid, Dot };
// Opaque fills a text's box with the brush colour when the brush is solid; Transparent never does.
enum class TTextBackground { Opaque, Transparent };

// Starts with a solid white brush, a solid black pen, 8-point black "Ms Sans Serif" and an opaque
// text background. Text is always placed by its top-left corner: the only alignment drawn.
// The drawing operations are virtual so that tests can record them instead of painting.
class TCanvas {
  public:
    TCanvas();
    virtual ~TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    void SetBrushColor(QColor color) { FBrushColor = color; }
    void SetBrushStyle(TBrushStyle style) { FBrushStyle = style; }
    void SetPenColor(QColor color) { FPenColor = color; }
    void SetPenStyle(TPenStyle style) { FPenStyle = style; }
    // How many pixels thick polylines are drawn (MinLineWidth to MaxLineWidth of
    // frames/AliasedPolyline.h); 1 at first. Other lines and outlines stay one pixel wide.
    void SetLineWidth(int pixels) { FLineWidth = pixels; }
    void SetFontName(const std::string& name);
    void SetFontSize(int points);
    // Fonts are drawn this many times their size: a picture at a screen's device pixels has
    // its text as large as on the screen. 1 at first.
    void SetFontScale(double scale);
    void SetFontColor(QColor color) { FFontColor = color; }
    void SetTextBackground(TTextBackground background) { FTextBackground = background; }

    QColor BrushColor() const { return FBrushColor; }
    TBrushStyle BrushStyle() const { return FBrushStyle; }
    QColor PenColor() const { return FPenColor; }
    TPenStyle PenStyle() const { return FPenStyle; }
    int LineWidth() const { return FLineWidth; }
    const std::string& FontName() const { return FFontName; }
    int FontSize() const { return FFontSize; }
    QColor FontColor() const { return FFontColor; }
    TTextBackground TextBackground() const { return FTextBackground; }
    TPoint PenPosition() const { return FPenPosition; }
    double FontScale() const { return FFontScale; }

    // Fills from (left, top) up to but excluding (right, bottom) with the brush.
    virtual void FillRect(int left, int top, int right, int bottom);
    // One line through `count` points with the pen, the last one included, the line width
    // thick; fewer than two draw nothing.
    virtual void Polyline(const TPoint* points, int count);
    // The polylines `strokes`, moved to each of the `count` points of `at`, each drawn as
    // Polyline draws it. A solid opaque pen draws the shape once (and remembers its pixels for
    // the next frames) and copies its pixels to each point (those beyond the picture dropped),
    // which costs a few writes a point.
    virtual void Stamp(const std::vector<std::vector<TPoint>>& strokes, const TPoint* at,
                       int count);
    // The outline lies inside the rectangle, right and bottom edges excluded; the brush fills
    // the inside. An empty rectangle draws nothing.
    virtual void Ellipse(int left, int top, int right, int bottom);
    void MoveTo(int x, int y) { FPenPosition = {x, y}; }
    // From the pen position to (x, y), without the end pixel; the pen position moves there.
    virtual void LineTo(int x, int y);
    // `text` is UTF-8, placed by its top-left corner in the font colour.
    virtual void TextOut(int x, int y, const std::string& text);
    // The height of one line of `text` in the current font, in pixels.
    int TextHeight(const std::string& text) const;
    // The advance of `text` (UTF-8) in the current font, in pixels. The last text measured is
    // remembered with its width until the font changes: every frame measures the same one.
    int TextWidth(const std::string& text) const;

  private:
    friend class TImage;

    QImage& Surface() const { return *FSurface; }
    const QFontMetrics& Metrics() const;
    // Applies `change` to the font; forgets what was measured when the font is another.
    void UseFont(const std::function<void(QFont&)>& change);

    QImage* FSurface = nullptr;
    QColor FBrushColor;
    TBrushStyle FBrushStyle = TBrushStyle::Solid;
    QColor FPenColor;
    TPenStyle FPenStyle = TPenStyle::Solid;
    int FLineWidth = 1;
    std::string FFontName;
    int FFontSize = 0;
    double FFontScale = 1;
    QColor FFontColor;
    QFont FFont;
    // Measured in FFont, on the canvas's one thread; emptied whenever the font changes.
    mutable std::optional<QFontMetrics> FMetrics;
    mutable std::optional<std::pair<std::string, int>> FMeasuredWidth;
    // Places the glyphs of texts drawn in FFont, which repeat their letters from frame to frame.
    TLetterPairLayout FLetterPairs;
    TTextBackground FTextBackground = TTextBackground::Opaque;
    TPoint FPenPosition{0, 0};
    // The pixels of the shapes Stamp drew, by their strokes and line width: a frame's marks
    // take a few shapes, the same from frame to frame.
    struct TStampShape {
        std::vector<std::vector<TPoint>> Strokes;
        int LineWidth;
        std::vector<TPoint> Pixels;
        int Reach;  // the largest |x| or |y| of Pixels
    };
    std::vector<TStampShape> FStampShapes;
    const TStampShape& StampShape(const std::vector<std::vector<TPoint>>& strokes);
};

// A picture of a fixed pixel size (32-bit RGB, starting black) with the canvas that draws on it,
// and a hook that shows a finished picture: the window repaints its view, a command-line
// renderer saves the frame.
class TImage {
  public:
    TImage(int width, int height);
    // Draws through `canvas` instead of a plain one: tests record the operations this way.
    TImage(int width, int height, std::unique_ptr<TCanvas> canvas);
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;

    int Width() const { return FPicture.width(); }
    int Height() const { return FPicture.height(); }
    TCanvas& Canvas() { return *FCanvas; }
    const QImage& Picture() const { return FPicture; }
    // The picture to draw on without the canvas.
    QImage& DrawingSurface() { return FPicture; }
    // A new black picture of another size; the canvas keeps its settings.
    void Resize(int width, int height);

    void SetPresenter(std::function<void()> presenter) { FPresenter = std::move(presenter); }
    // Hands the picture to the presenter, if one is set.
    void Present();

  private:
    QImage FPicture;
    std::unique_ptr<TCanvas> FCanvas;
    std::function<void()> FPresenter;
};
