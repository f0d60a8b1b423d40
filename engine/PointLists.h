#pragma once
// The point lists the tracer fills: one per constant and quadrant, sized in full, never
// allocated while tracing, and the appending of a point mirrored into a slot's four lists.
// Plain records; the window's animation's own lists are among the engine's shared values
// (EngineState.h).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/ConstantList.h"
#include "engine/ExactLines.h"
#include "platform/FloatMath.h"
#include "platform/Point.h"

constexpr std::int32_t PointListCapacity = 200000;
constexpr int BankCount = 4;

// A list is written by appending at Count (AddMirroredPoints), by Clear and by
// FillWithLastPoint; whoever writes Count or Points another way calls Clear first.
struct TPointList {
    std::int32_t Count = 0;
    // Points[RepeatsFrom..Count) all equal Points[RepeatsFrom - 1]; 0: no such run is known. Set by
    // FillWithLastPoint alone, on a list it leaves full, so no append can follow and break it:
    // readers skip up to 200000 equal points instead of comparing them.
    std::int32_t RepeatsFrom = 0;
    TPoint Points[PointListCapacity];

    void Clear() {
        Count = 0;
        RepeatsFrom = 0;
    }

    // Fills the rest of a list that holds at least one point with copies of its last point.
    void FillWithLastPoint() {
        std::fill(Points + Count, Points + PointListCapacity, Points[Count - 1]);
        RepeatsFrom = Count;
        Count = PointListCapacity;
    }

    // Where the run of equal points that ends the list begins, as far as it is known without
    // looking at the points: from here to Count every point equals the one before.
    std::int32_t KnownRepeatsFrom() const {
        return RepeatsFrom > 0 && RepeatsFrom <= Count ? RepeatsFrom : Count;
    }
};

// Lines[bank][slot]: slot i holds the line of constant i; bank b its mirror image in one
// quadrant (0: right and below the centre, 1: left and below, 2: left and above,
// 3: right and above).
using TLineBanks = TPointList[BankCount][ConstantCapacity];

// Lists of a run of its own (an export, a worker of the renderer), to be made with
// std::make_unique_for_overwrite: 64 MB, left unwritten until traced, and the exact lines.
struct TOwnLines {
    TLineBanks Lines;
    TExactLines Exact;
};

// A frame's lines as its tracer left them, for reading: the point lists and the exact lines (each
// slot's in one of the two, the other empty), both owned by whoever traced.
struct TFrameLines {
    // A frame the table tracer traced, which leaves every slot's exact lines empty.
    TFrameLines(const TLineBanks& banks) : Banks(banks), Exact(NoExactLines) {}  // NOLINT: implicit
    TFrameLines(const TLineBanks& banks, const TExactLines& exact) : Banks(banks), Exact(exact) {}

    const TLineBanks& Banks;
    const TExactLines& Exact;

  private:
    static inline const TExactLines NoExactLines{};
};

// The four lists of one slot, one per bank, that a trace fills together.
struct TQuadrantSet {
    TPointList* Bank[BankCount];
};

// Round(centre + offset) for a centre and an offset both below 2^20 in magnitude, in double
// arithmetic, which is exact there: an offset of 1/16 or more has its last bit at 2^-27 or
// above, so the sum spans at most 48 bits; a smaller one cannot reach a tie (|offset| < 0.5),
// and the rounded double stays within 1/16 + 2^-32 of the centre, as the exact sum rounds. The
// conversion rounds to nearest, ties to even, as Round does.
inline std::int32_t RoundSmallSum(std::int32_t centre, double offset) {
    return static_cast<std::int32_t>(std::lrint(centre + offset));
}
constexpr float SmallSumLimit = 1048576.0f;  // 2^20

// The pixels of one point mirrored into the four quadrants: bank 0 gets (Right, Below), 1 (Left,
// Below), 2 (Left, Above) and 3 (Right, Above).
struct TMirroredPixels {
    std::int32_t Right;
    std::int32_t Left;
    std::int32_t Below;
    std::int32_t Above;
};

// The pixels of (x, y), offsets from the centre (centerX, centerY) in pixels: Round(centre +-
// offset), which raises for a pixel beyond the 32-bit range. Four banks need only four distinct
// coordinates, each rounded once.
[[gnu::always_inline]] inline TMirroredPixels MirroredPixels(std::int32_t centerX,
                                                             std::int32_t centerY, float x,
                                                             float y) {
    if (std::fabs(x) < SmallSumLimit && std::fabs(y) < SmallSumLimit &&
        std::abs(centerX) < SmallSumLimit && std::abs(centerY) < SmallSumLimit) {
        return {RoundSmallSum(centerX, x), RoundSmallSum(centerX, -static_cast<double>(x)),
                RoundSmallSum(centerY, y), RoundSmallSum(centerY, -static_cast<double>(y))};
    }
    return {Round(Extended(centerX) + Extended(x)), Round(Extended(centerX) - Extended(x)),
            Round(Extended(centerY) + Extended(y)), Round(Extended(centerY) - Extended(y))};
}

// The point each bank gets from one point's pixels, bank 0 to 3.
[[gnu::always_inline]] inline std::array<TPoint, BankCount> MirroredPoints(
    const TMirroredPixels& pixels) {
    return {{{pixels.Right, pixels.Below},
             {pixels.Left, pixels.Below},
             {pixels.Left, pixels.Above},
             {pixels.Right, pixels.Above}}};
}

// Appends the pixels of one point to the four lists. A full list ends the operation: it and the
// lists after it get nothing.
[[gnu::always_inline]] inline void AppendMirroredPoints(const TQuadrantSet& lists,
                                                        const TMirroredPixels& pixels) {
    const std::array<TPoint, BankCount> mirrored = MirroredPoints(pixels);
    for (int bank = 0; bank < BankCount; ++bank) {
        TPointList& list = *lists.Bank[bank];
        if (list.Count >= PointListCapacity) return;
        list.Points[list.Count++] = mirrored[bank];
    }
}

// Appends (x, y), offsets from the centre (centerX, centerY) in pixels, mirrored into the four
// quadrants. A full list ends the operation: it and the lists after it get nothing for this
// point, and a full first list also spares the rounding. Always inline: the tracer calls it for
// every point of every line, and GCC, left to itself, keeps it a call, which costs the default
// frame a sixth of its tracing time.
[[gnu::always_inline]] inline void AddMirroredPoints(const TQuadrantSet& lists,
                                                     std::int32_t centerX, std::int32_t centerY,
                                                     float x, float y) {
    if (lists.Bank[0]->Count >= PointListCapacity) return;
    AppendMirroredPoints(lists, MirroredPixels(centerX, centerY, x, y));
}
