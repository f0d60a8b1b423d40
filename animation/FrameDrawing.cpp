/*
 * Thins each slot's lines into that slot's own entry of FThinned, then paints from these entries,
 * up to the count kept by KeepThinnedSlots, with the stored wave and options.
 */
#include "animation/FrameDrawing.h"

#include "qt/Canvas.h"
#include "qt/FramePainter.h"

void TFrameDrawing::Thin(int slotCount) {
    for (int slot = 0; slot < slotCount; ++slot) ThinSlot(slot);
    KeepThinnedSlots(slotCount);
}

void TFrameDrawing::ThinSlot(int slot) {
    const TPointList* const lists[BankCount] = {&FLines[0][slot], &FLines[1][slot],
                                                &FLines[2][slot], &FLines[3][slot]};
    ThinMirroredLines(lists, FImage.Width(), FImage.Height(), FThinned[slot]);
    ThinExactLines(FExact[slot], FThinned[slot]);
}

void TFrameDrawing::SetWave(float omega, float waveNumber, float timeStep) {
    FWave.Omega = omega;
    FWave.WaveNumber = waveNumber;
    FWave.TimeStep = timeStep;
}

void TFrameDrawing::Draw(const TRunGeometry& geometry, float time) const {
    // Time goes into a copy, so Draw stays const and FWave holds only the run's settings.
    TWaveState wave = FWave;
    wave.Time = time;
    DrawFrame(FImage, FGrid, geometry, FThinned, FSlotCount, wave, FOptions);
}
