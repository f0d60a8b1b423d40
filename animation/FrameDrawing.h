#pragma once
// The animation's frame: its lines thinned for the picture, then drawn by the frame painter
// (qt/FramePainter.h) with the grid, the time stamp, the overlays and the probes.
//
// Owned by the animation thread. The thinning runs right after a frame is traced, while the
// lists are still in the cache: on the animation thread, or each slot's on the thread that
// traced it; Draw() runs on the window's thread inside the hand-over, while the animation thread
// waits, and reads only what the thinning kept.

#include "engine/ConstantList.h"
#include "engine/ExactLines.h"
#include "engine/PointLists.h"
#include "engine/RunGeometry.h"
#include "frames/PictureDescription.h"
#include "frames/ThinnedLines.h"
#include "qt/GridLayer.h"

class TImage;

class TFrameDrawing {
  public:
    // Thins and draws `lines` and `exact` (the animation's QuadrantLines and
    // AnimationExactLines, or lines of the caller's own), which outlive the drawing and are
    // traced: each slot's four lists mirror one another.
    TFrameDrawing(TImage& image, const TLineBanks& lines, const TExactLines& exact)
        : FImage(image), FLines(lines), FExact(exact) {}

    // Keeps the lines of slots 0 to slotCount - 1, thinned for the picture.
    void Thin(int slotCount);
    // The same in steps, for a frame traced on several threads: ThinSlot for each slot, on the
    // thread that traced it (distinct slots at once), then KeepThinnedSlots on the owner's.
    void ThinSlot(int slot);
    void KeepThinnedSlots(int slotCount) { FSlotCount = slotCount; }

    // The run's ω, k and Δt, for the overlays and probes, and how the picture is shown (at
    // first classic, without overlays). Set on the thread that draws, between two Draw calls.
    void SetWave(float omega, float waveNumber, float timeStep);
    // What radiates, drawn on the axis and shown by the overlays (at first the Hertzian dipole).
    void SetSource(const TSource& source) { FWave.Source = source; }
    void SetPictureOptions(const TPictureOptions& options) { FOptions = options; }

    // Draws the lines kept by the last Thin(), then the grid of `geometry` out to its RMax
    // every GridStep and the time stamp `time`, then the overlays and probes.
    void Draw(const TRunGeometry& geometry, float time) const;

  private:
    TImage& FImage;
    const TLineBanks& FLines;
    const TExactLines& FExact;
    int FSlotCount = 0;
    TWaveState FWave;
    TPictureOptions FOptions;
    TThinnedSlot FThinned[ConstantCapacity];
    // Drawn once per view, laid over every frame; written only by Draw.
    mutable TGridLayer FGrid;
};
