// The tracer's look-ahead against its extended arithmetic, on arbitrary lines and radii: every
// radius that any of its ways (plain C++, and AVX2 where the processor has it) does not leave to
// extended precision must give exactly the extended m, outcome and pixels.
//
// Input, little-endian: float ω, t, k, constant, pixels per unit; int16 centre x, y; then up to
// 64 floats, the radii. Missing bytes read as zero; non-finite values end the input unused.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/EngineState.h"
#include "engine/TablePathLookAhead.h"
#include "engine/Tables.h"
#include "fuzz/FuzzCheck.h"

namespace {

template <typename T>
T Take(const std::uint8_t*& data, std::size_t& size) {
    unsigned char bytes[sizeof(T)] = {};
    const std::size_t count = size < sizeof(T) ? size : sizeof(T);
    std::memcpy(bytes, data, count);
    data += count;
    size -= count;
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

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

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BuildTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const float omega = Take<float>(data, size);
    const float t = Take<float>(data, size);
    const float k = Take<float>(data, size);
    const float constant = Take<float>(data, size);
    const float pixelsPerUnit = Take<float>(data, size);
    const std::int32_t centerX = Take<std::int16_t>(data, size);
    const std::int32_t centerY = Take<std::int16_t>(data, size);
    for (const float value : {omega, t, k, constant, pixelsPerUnit})
        if (!std::isfinite(value)) return 0;
    const TTablePathLine line{static_cast<long double>(omega) * t, k, constant, pixelsPerUnit,
                              centerX, centerY};
    TLookAhead ahead;
    ahead.Count = 0;
    while (size > 0 && ahead.Count < LookAheadCapacity) {
        const float r = Take<float>(data, size);
        if (!std::isfinite(r)) return 0;
        ahead.Radii[ahead.Count++] = r;
    }
    if (ahead.Count == 0) return 0;
    LookAheadPortable(line, ahead);
    Check(line, ahead);
    if (HasAvx2LookAhead()) {
        LookAheadAvx2(line, ahead);
        Check(line, ahead);
    }
    return 0;
}
