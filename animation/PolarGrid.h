#pragma once
// The white polar grid drawn over a picture: circles of constant radius with their radii, radial
// lines with their polar angles, and the picture's time in the lower-left corner.

class TCanvas;
class TImage;
struct TRunGeometry;

// The spacing of the radial lines, in degrees.
constexpr float GridAngleStep = 30;

// Centred on (CenterX, CenterY) and scaled by PixelsPerUnit, which SetViewGeometry must have set
// for this image and `maxRadius`. Circles every `gridStep` up to `maxRadius` inclusive, radial
// lines every `angleStep` degrees from 0 to 360 inclusive (screen angles, clockwise from the
// right; labelled with the polar angle clockwise from the top); circles that fall on the same
// pixels are drawn once, and a step that no longer moves the radius outward ends the circles.
// Never clears the picture.
// Leaves the canvas with a clear brush, a white pen in the last radial line's style, the white
// 10-point grid font and a transparent text background.
// Around the centre and at the scale of `geometry` (CurrentRunGeometry() for the window's run).
void DrawPolarGrid(TImage& image, const TRunGeometry& geometry, float maxRadius, float gridStep,
                   float angleStep, float time);

// Sets the clear brush, white dotted pen and white 10-point font the grid is drawn with.
void UseGridPenAndFont(TCanvas& canvas);

// DrawPolarGrid in two parts: circles, radial lines and their labels, which depend on the view
// alone, then the time stamp, which leaves the text background transparent.
void DrawCirclesAndRadialLines(TImage& image, const TRunGeometry& geometry, float maxRadius,
                               float gridStep, float angleStep);
void DrawTimeStamp(TImage& image, float time);
