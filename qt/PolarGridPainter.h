#pragma once
// The polar grid drawn over a picture: circles of constant radius with their radii, radial
// lines with their polar angles, and the picture's time in the lower-left corner, drawn from
// their description through the picture's painter.

#include "frames/GridShape.h"
#include "params/DisplayOptions.h"

class TCanvas;
class TImage;
struct TRunGeometry;

// Centred on (CenterX, CenterY) and scaled by PixelsPerUnit, which SetViewGeometry must have set
// for this image and `maxRadius`. Circles every `gridStep` up to `maxRadius` inclusive, radial
// lines every `angleStep` degrees from 0 to 360 inclusive (screen angles, clockwise from the
// right; labelled with the polar angle clockwise from the top); circles that fall on the same
// pixels are drawn once, and a step that no longer moves the radius outward ends the circles.
// Never clears the picture.
// Leaves the canvas with a clear brush, a pen of the grid's colour in the last radial line's
// style, the 10-point grid font in the text's colour and a transparent text background.
// Around the centre and at the scale of `geometry` (CurrentRunGeometry() for the window's run),
// in `palette`.
void DrawPolarGrid(TImage& image, const TRunGeometry& geometry, float maxRadius, float gridStep,
                   float angleStep, float time, TPalette palette = TPalette::Classic);

// Sets the clear brush, dotted pen and 10-point font the grid is drawn with, in `palette`.
void UseGridPenAndFont(TCanvas& canvas, TPalette palette = TPalette::Classic);

// DrawPolarGrid in two parts: circles, radial lines and their labels, which depend on the view
// alone, then the time stamp, which leaves the text background transparent.
void DrawCirclesAndRadialLines(TImage& image, const TRunGeometry& geometry, float maxRadius,
                               float gridStep, float angleStep,
                               TPalette palette = TPalette::Classic);
void DrawTimeStamp(TImage& image, float time, TPalette palette = TPalette::Classic);
