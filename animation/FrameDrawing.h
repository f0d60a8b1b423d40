#pragma once
// The drawing of one frame: the picture cleared to black, each constant's four lines in red, and
// the polar grid with the frame's time on top.
//
// Owned by the animation thread. The thinning runs right after a frame is traced, while the
// lists are still in the cache: on the animation thread, or each slot's on the thread that
// traced it; Draw() runs on the window's thread inside the hand-over, while the animation thread
// waits, and reads only what the thinning kept.

#include "animation/GridOverlay.h"
#include "frames/ThinnedLines.h"
#include "engine/EngineState.h"

class TImage;

// Draws the four polylines of a slot with the canvas's current pen, bank 0 to 3.
void DrawThinnedSlot(TImage& image, const TThinnedSlot& slot);

// Draws a frame: the picture cleared to black, the lines of slots 0 .. slotCount - 1 in red,
// the grid of `geometry` out to its RMax every GridStep laid over them with `grid` (which keeps
// the grid from one frame to the next), and the time stamp `time`.
void DrawFrame(TImage& image, TGridOverlay& grid, const TRunGeometry& geometry,
               const TThinnedSlot* thinned, int slotCount, float time);

class TFrameDrawing {
  public:
    explicit TFrameDrawing(TImage& image) : FImage(image), FLines(QuadrantLines) {}
    // Draws `lines` with the grid of `geometry` (both outliving the drawing) instead of
    // QuadrantLines and the shared geometry.
    TFrameDrawing(TImage& image, const TLineBanks& lines, const TRunGeometry& geometry)
        : FImage(image), FLines(lines), FGeometry(&geometry) {}

    // Keeps the lines of slots 0 to slotCount - 1, thinned for the picture.
    void Thin(int slotCount);
    // The same in steps, for a frame traced on several threads: ThinSlot for each slot, on the
    // thread that traced it (distinct slots at once), then KeepThinnedSlots on the owner's.
    void ThinSlot(int slot);
    void KeepThinnedSlots(int slotCount) { FSlotCount = slotCount; }

    // Draws the lines kept by the last Thin(), then the grid out to `maxRadius` every `gridStep`
    // and the time stamp `time`.
    void Draw(float maxRadius, float gridStep, float time) const;

  private:
    TImage& FImage;
    const TLineBanks& FLines;
    const TRunGeometry* const FGeometry = nullptr;  // none: the shared geometry
    int FSlotCount = 0;
    TThinnedSlot FThinned[ConstantCapacity];
    // Drawn once per view, laid over every frame; written only by Draw.
    mutable TGridOverlay FGrid;
};
