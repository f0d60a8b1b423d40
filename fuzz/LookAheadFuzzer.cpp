// The tracer's look-ahead against its extended arithmetic, on arbitrary lines and radii: every
// radius that any of its ways (plain C++, and AVX2 where the processor has it) does not leave to
// extended precision must give exactly the extended m, outcome and pixels.
//
// Input, little-endian: float ω, t, k, constant, pixels per unit; int16 centre x, y; then up to
// 64 floats, the radii. Missing bytes read as zero; non-finite values end the input unused.

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/EngineState.h"
#include "engine/TablePathLookAhead.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

namespace {

void Check(const TTablePathLine& line, const TLookAhead& ahead) {
    for (int i = 0; i < ahead.Count; ++i) {
        const TRadiusOutcome outcome = ahead.Outcome(i);
        if (outcome == TRadiusOutcome::Exact) continue;
        const TExtendedRadius extended = LookAtRadiusInExtended(line, ahead.Radii[i]);
        Require(std::bit_cast<std::uint32_t>(ahead.M[i]) ==
                    std::bit_cast<std::uint32_t>(extended.M),
                "m is the extended m");
        Require(outcome == extended.Outcome, "the outcome is the extended one");
        if (outcome == TRadiusOutcome::NoPoint) continue;
        const TMirroredPixels pixels =
            MirroredPixels(line.CenterX, line.CenterY, extended.X, extended.Y);
        Require(ahead.Right[i] == pixels.Right && ahead.Left[i] == pixels.Left &&
                    ahead.Below[i] == pixels.Below && ahead.Above[i] == pixels.Above,
                "the pixels are the extended ones");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TInput input(data, size);
    const float omega = input.TakeFloat();
    const float t = input.TakeFloat();
    const float k = input.TakeFloat();
    const float constant = input.TakeFloat();
    const float pixelsPerUnit = input.TakeFloat();
    const std::int32_t centerX = input.Take<std::int16_t>();
    const std::int32_t centerY = input.Take<std::int16_t>();
    TLookAhead ahead;
    ahead.Count = 0;
    while (!input.Empty() && ahead.Count < LookAheadCapacity)
        ahead.Radii[ahead.Count++] = input.TakeFloat();
    if (!input.AllFinite() || ahead.Count == 0) return 0;
    const TTablePathLine line{Extended(omega) * Extended(t), k, constant, pixelsPerUnit,
                              centerX, centerY};
    LookAheadPortable(line, ahead);
    Check(line, ahead);
    if (HasAvx2LookAhead()) {
        LookAheadAvx2(line, ahead);
        Check(line, ahead);
    }
    if (HasAvx512LookAhead()) {
        LookAheadAvx512(line, ahead);
        Check(line, ahead);
    }
    return 0;
}
