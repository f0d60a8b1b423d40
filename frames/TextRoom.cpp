/*
 * Finds free places for texts by comparing estimated boxes. FirstFitFrom searches one line
 * rightward, and Fits asks whether that search ends where it began. Take records a box without
 * testing it, so a caller looks for the place first and then takes it with the same text.
 */
#include "frames/TextRoom.h"

// Strict comparisons, as right and bottom edges are excluded: boxes spanning 0 to 10 and 10 to 20
// only touch.
bool Overlap(const TTextBox& a, const TTextBox& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TTextBox TextBox(int left, int top, const std::string& text, const TTextMetrics& metrics) {
    return {left, top, left + EstimatedWidth(text, metrics), top + metrics.LineHeight};
}

TTextRoom::TTextRoom(int width, int height, const TTextMetrics& metrics)
    : Width(width), Height(height), Metrics(metrics) {}

bool TTextRoom::Fits(int left, int top, const std::string& text) const {
    return FirstFitFrom(left, top, text) == left;
}

void TTextRoom::Take(int left, int top, const std::string& text) {
    Taken.push_back(TextBox(left, top, text, Metrics));
}

std::optional<int> TTextRoom::FirstFitFrom(int left, int top, const std::string& text) const {
    TTextBox box = TextBox(left, top, text, Metrics);
    if (box.Left < 0 || box.Top < 0 || box.Bottom > Height) return std::nullopt;
    // Each box in the way moves the text past its right edge, so the search ends.
    for (;;) {
        if (box.Right > Width) return std::nullopt;
        const TTextBox* inTheWay = nullptr;
        for (const TTextBox& taken : Taken) {
            if (Overlap(box, taken)) inTheWay = &taken;
        }
        if (!inTheWay) return box.Left;
        // Positive, since the boxes overlap: a text 30 wide at 0, blocked by a box from 20 to 50,
        // moves to 50 and is tested against all boxes again.
        const int shift = inTheWay->Right - box.Left;
        box.Left += shift;
        box.Right += shift;
    }
}
