#pragma once
// What the picture shows besides the field lines, as items each front end draws with its own
// painter: the window and the renderer with their canvas, the web page with its own. Every
// position is in the picture's device pixels; every colour is a role that a palette maps to a
// colour. The items own their texts and points; whoever builds a list owns it.

#include <string>
#include <vector>

#include "platform/Point.h"

enum class TColourRole { Background, Lines, Grid, Text, Overlay };
enum class TDash { Solid, Dot };
enum class TItemKind { Ellipse, Line, Polyline, Text, Fill, Stamp };

struct TPictureItem {
    TItemKind Kind = TItemKind::Line;
    TColourRole Role = TColourRole::Grid;
    TDash Dash = TDash::Solid;
    // Ellipse: its rectangle, right and bottom edges excluded (an empty one draws nothing).
    // Line: from (Left, Top) to (Right, Bottom), the end pixel not drawn.
    // Text: its top-left corner at (Left, Top).
    // Fill: its rectangle, right and bottom edges excluded, filled with the role's colour.
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    // Polyline: every point, the last one drawn too. Stamp: where its shape is drawn.
    std::vector<TPoint> Points;
    // Stamp: the shape drawn at each of Points, as polylines about the origin, each drawn as a
    // Polyline item is (so that a painter may draw the shape once and copy its pixels).
    std::vector<std::vector<TPoint>> Strokes;
    std::string Text;            // Text: UTF-8
    int FontSize = 0;            // Text: in points, which the painter scales as it scales its font
};

using TPictureItems = std::vector<TPictureItem>;

// What a front end measured of its font at the picture's scale, for placing texts: the height of
// one line and the advance of one digit, in device pixels.
struct TTextMetrics {
    int LineHeight = 0;
    int CharWidth = 0;
};

// The width a front end's text takes, reckoned from its digit width: one advance per character.
inline int EstimatedWidth(const std::string& text, const TTextMetrics& metrics) {
    int characters = 0;
    for (const char byte : text) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return characters * metrics.CharWidth;
}

// The size, in points, of every text of the picture.
constexpr int PictureFontSize = 10;
