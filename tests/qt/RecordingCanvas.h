#pragma once
// A canvas that notes every drawing call, with the settings in force, and then paints it as
// usual: tests check positions from the notes and colours from the picture.

#include <memory>
#include <string>
#include <vector>

#include "qt/Canvas.h"

struct TRecordedRect {
    int Left, Top, Right, Bottom;
    bool operator==(const TRecordedRect&) const = default;
};

struct TRecordedLine {
    TPoint From, To;
    TPenStyle Style;
};

struct TRecordedText {
    int X, Y;
    std::string Text;
};

struct TRecordedPolyline {
    std::vector<TPoint> Points;
    QColor Color;
};

class TRecordingCanvas : public TCanvas {
  public:
    std::vector<TRecordedRect> Fills;
    std::vector<TRecordedRect> Ellipses;
    std::vector<TRecordedLine> Lines;
    std::vector<TRecordedText> Texts;
    std::vector<TRecordedPolyline> Polylines;

    void FillRect(int left, int top, int right, int bottom) override {
        Fills.push_back({left, top, right, bottom});
        TCanvas::FillRect(left, top, right, bottom);
    }
    void Polyline(const TPoint* points, int count) override {
        Polylines.push_back({std::vector<TPoint>(points, points + count), PenColor()});
        TCanvas::Polyline(points, count);
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        Ellipses.push_back({left, top, right, bottom});
        TCanvas::Ellipse(left, top, right, bottom);
    }
    void LineTo(int x, int y) override {
        Lines.push_back({PenPosition(), {x, y}, PenStyle()});
        TCanvas::LineTo(x, y);
    }
    void TextOut(int x, int y, const std::string& text) override {
        Texts.push_back({x, y, text});
        TCanvas::TextOut(x, y, text);
    }
};

// A picture drawn through a recording canvas.
struct TRecordedImage {
    explicit TRecordedImage(int width, int height)
        : Image(width, height, std::make_unique<TRecordingCanvas>()),
          Calls(static_cast<TRecordingCanvas&>(Image.Canvas())) {}

    TImage Image;
    TRecordingCanvas& Calls;
};
