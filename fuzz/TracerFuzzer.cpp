// One line of the tracer for arbitrary finite ω, k, t, constant and r max on a picture of up to
// 8192 x 8192 pixels, the engine state set up as the animation thread's constructor sets it.
// The line must end, its four lists stay within capacity, equally long and mirror images of
// each other. EFloatError (an r max of zero, a coordinate beyond the integer range) is the one
// failure allowed: the animation stops with its message. A frame is its lines traced one after
// another, each into its own slot from empty lists, so one line per input covers every frame at
// a tenth of the work; the slot comes from the input too.
//
// Input, little-endian: float ω, k, t, r max; uint16 width, height (taken modulo 8192, plus 1);
// uint8 slot (modulo 10); float constant. Missing bytes read as zero.

#include <cstddef>
#include <cstdint>

#include "engine/EngineState.h"
#include "engine/Tracer.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/FloatError.h"
#include "platform/FloatMath.h"

namespace {

constexpr int MaxSide = 8192;

void CheckSlot(int slot) {
    const TPointList& rightBelow = QuadrantLines[0][slot];
    const TPointList& leftBelow = QuadrantLines[1][slot];
    const TPointList& leftAbove = QuadrantLines[2][slot];
    const TPointList& rightAbove = QuadrantLines[3][slot];
    const std::int32_t count = rightBelow.Count;
    Require(count >= 0 && count <= PointListCapacity, "a list stays within capacity");
    Require(leftBelow.Count == count && leftAbove.Count == count && rightAbove.Count == count,
            "the four lists of a line are equally long");
    const std::int64_t twiceX = 2 * std::int64_t{CenterX};
    const std::int64_t twiceY = 2 * std::int64_t{CenterY};
    for (std::int32_t i = 0; i < count; ++i) {
        const TPoint& a = rightBelow.Points[i];
        const TPoint& b = leftBelow.Points[i];
        const TPoint& c = leftAbove.Points[i];
        const TPoint& d = rightAbove.Points[i];
        Require(a.X == d.X && b.X == c.X && a.Y == b.Y && c.Y == d.Y &&
                    std::int64_t{a.X} + b.X == twiceX && std::int64_t{a.Y} + c.Y == twiceY,
                "the four lists are mirror images about the centre");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TInput input(data, size);
    const float omega = input.TakeFloat();
    const float k = input.TakeFloat();
    const float t = input.TakeFloat();
    const float rMax = input.TakeFloat();
    const int width = 1 + input.Take<std::uint16_t>() % MaxSide;
    const int height = 1 + input.Take<std::uint16_t>() % MaxSide;
    const int slot = input.Take<std::uint8_t>() % ConstantCapacity;
    const float constant = input.TakeFloat();
    if (!input.AllFinite()) return 0;

    try {
        // As the animation thread's constructor prepares a run; the tracer never reads GridStep.
        SetRunGeometry(rMax, GridStep, width, height);
        TraceFieldLine(CurrentRunGeometry(), QuadrantLines[0][slot], QuadrantLines[1][slot], QuadrantLines[2][slot],
                       QuadrantLines[3][slot], omega, t, k, constant);
        CheckSlot(slot);
    } catch (const EFloatError&) {
    }
    return 0;
}
