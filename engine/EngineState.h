#pragma once
// The values the engine shares with the drawing and the window: the window's animation's point
// lists, the geometry of its run and the time of its frame. All static, sized in full at start,
// never allocated while tracing. The records they are made of (point lists, constants, a run's
// geometry) are in headers of their own, for whatever holds a run of its own.

#include <cstdint>

#include "engine/ConstantList.h"
#include "engine/PointLists.h"
#include "engine/RunGeometry.h"

// The lists and the exact lines of the window's animation (and of whatever runs a TGraphThread).
extern TLineBanks QuadrantLines;
extern TExactLines AnimationExactLines;

// Who writes the values below, and when:
// - RMax, GridStep, RadialStep, CenterX, CenterY and PixelsPerUnit: SetRunGeometry alone, on the
//   window's thread, while no frame is traced or drawn (before a run starts; the window stops a
//   run before it restores the defaults). The tracer and the drawing only read them, unless
//   they are handed a TRunGeometry of their own.
// - AnimTime: the animation thread alone, between frames; the window's thread reads it only
//   inside the hand-over of a frame, while the animation thread waits.
// - QuadrantLines and AnimationExactLines: the tracer, on the animation thread and its helpers,
//   one slot per thread; read by the thinning, right after each slot is traced.
extern float RMax;           // largest radius shown, in units of r
extern float GridStep;       // spacing of the grid circles
extern float RadialStep;     // step of the tracer's radial sweep
extern float PixelsPerUnit;  // pixels per unit of r
extern float AnimTime;       // time of the frame being traced or drawn
extern std::int32_t CenterX;
extern std::int32_t CenterY;

// Sets up the geometry of a run: GridStep, RMax, the radial step (RMax / 4000) and the view of a
// width x height picture. An error of SetViewGeometry reaches the caller with RMax, GridStep and
// RadialStep already set and the old scale kept.
void SetRunGeometry(float rMax, float gridStep, int width, int height);

// Derives CenterX, CenterY and PixelsPerUnit from the drawing surface and RMax. RMax == 0 raises
// the division-by-zero error, a scale beyond the single range the overflow error; either way
// PixelsPerUnit keeps its previous value.
void SetViewGeometry(int width, int height);

// The shared values above, as one geometry.
TRunGeometry CurrentRunGeometry();
