#pragma once
// State the engine shares with the drawing and the window: the point lists, the constants of a
// run and the view geometry. All static, sized in full at start, never allocated while tracing.

#include <cstdint>

#include "platform/Point.h"

constexpr std::int32_t PointListCapacity = 200000;
constexpr int ConstantCapacity = 10;
constexpr int BankCount = 4;

struct TPointList {
    std::int32_t Count = 0;
    TPoint Points[PointListCapacity];
};

struct TConstantList {
    std::int32_t Count = 0;
    float Values[ConstantCapacity] = {};
};

// QuadrantLines[bank][slot]: slot i holds the line of constant i; bank b its mirror image in
// one quadrant (0: right and below the centre, 1: left and below, 2: left and above,
// 3: right and above).
extern TPointList QuadrantLines[BankCount][ConstantCapacity];

extern float RMax;           // largest radius shown, in units of r
extern float GridStep;       // spacing of the grid circles
extern float RadialStep;     // step of the tracer's radial sweep
extern float PixelsPerUnit;  // pixels per unit of r
extern float AnimTime;       // time of the frame being traced or drawn
extern std::int32_t CenterX;
extern std::int32_t CenterY;

// Derives CenterX, CenterY and PixelsPerUnit from the drawing surface and RMax. RMax == 0 raises
// the division-by-zero error, a scale beyond the single range the overflow error; either way
// PixelsPerUnit keeps its previous value.
void SetViewGeometry(int width, int height);

// The four lists of one slot, one per bank, that a trace fills together.
struct TQuadrantSet {
    TPointList* Bank[BankCount];
};

// Appends (x, y), offsets from the centre in pixels, mirrored into the four quadrants. A full
// list ends the operation: it and the lists after it get nothing for this point.
void AddMirroredPoints(const TQuadrantSet& lists, float x, float y);
