#pragma once
// Draws the items of a picture's description through the canvas, in the palette's colours: the
// one painter of the window and the renderer.

#include <QColor>
#include <string>

#include "frames/PictureItems.h"
#include "params/DisplayOptions.h"

class TCanvas;

// Sets the picture's font ("Ms Sans Serif", `points` large) where the canvas has another.
void UsePictureFont(TCanvas& canvas, int points = PictureFontSize);

// The line height and digit width of the picture's font at the canvas's font scale.
TTextMetrics PictureTextMetrics(TCanvas& canvas);

// Sets the clear brush and the picture's font, then draws `items` in order, each with the pen
// or font colour of its role and its dash. Leaves the pen in the last line's style and colour.
void PaintPictureItems(TCanvas& canvas, const TPictureItems& items, TPalette palette);

// The picture's texts in the language the program shows.
std::string TranslatedPictureText(const char* italian);

// The colour of `role` in `palette`, as the canvas takes it.
QColor PictureColour(TPalette palette, TColourRole role);
