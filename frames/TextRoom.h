#pragma once
// Room for the picture's texts, reckoned by their estimated widths: a text's box, and the places
// that texts already placed leave free, so that a text set down through the room lies inside the
// picture and covers no other. Whoever places the texts of one picture owns its room, which
// holds copies of the boxes taken.

#include <optional>
#include <string>
#include <vector>

#include "frames/PictureItems.h"

// A rectangle of pixels, its right and bottom edges excluded.
struct TTextBox {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

bool Overlap(const TTextBox& a, const TTextBox& b);

// The box of `text` with its top-left corner at (left, top).
TTextBox TextBox(int left, int top, const std::string& text, const TTextMetrics& metrics);

class TTextRoom {
  public:
    TTextRoom(int width, int height, const TTextMetrics& metrics);

    // Whether `text` at (left, top) lies inside the picture, clear of every box taken.
    bool Fits(int left, int top, const std::string& text) const;
    // The box of `text` at (left, top) is taken.
    void Take(int left, int top, const std::string& text);
    // The first left edge from `left` rightward where `text` on the line at `top` fits; none
    // when the picture's right edge comes first.
    std::optional<int> FirstFitFrom(int left, int top, const std::string& text) const;

  private:
    int Width;
    int Height;
    TTextMetrics Metrics;
    std::vector<TTextBox> Taken;
};
