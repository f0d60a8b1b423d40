#pragma once
// The items of the grid and of the time stamp, placed as the picture has always shown them:
// each circle's radius standing on the horizontal axis right of where the circle crosses it,
// each radial line's angle at its outer end (the right-hand axis's moved left by a line, the
// downward axis's up by one), and the time in the lower-left corner.

#include "frames/GridShape.h"
#include "frames/PictureItems.h"

// A text of the picture's font placed by its top-left corner, in the colour of `role`.
TPictureItem DescribeText(int left, int top, std::string text, TColourRole role);

// Circles (dotted), their labels, then each radial line (solid on the axes, dotted between)
// followed by its label: the order in which they have always been drawn.
TPictureItems DescribeGrid(const TGridShape& shape, const TTextMetrics& metrics);

// "t=" and the time with four significant digits, its bottom on the bottom edge of a picture
// `height` pixels high.
TPictureItem DescribeTimeStamp(float time, int height, const TTextMetrics& metrics);
