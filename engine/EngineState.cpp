#include "engine/EngineState.h"

#include "platform/FloatMath.h"

TPointList QuadrantLines[BankCount][ConstantCapacity];

// Start values; the main window replaces RMax, GridStep and RadialStep before anything reads them.
float RMax = 0.2f;
float GridStep = 0.05f;
float RadialStep = 0.00001f;
float PixelsPerUnit = 0;
float AnimTime = 0;
std::int32_t CenterX = 0;
std::int32_t CenterY = 0;

void SetViewGeometry(int width, int height) {
    CenterX = width / 2;
    CenterY = height / 2;
    // Half the height shows RMax; the width only places the centre. The quotient is checked
    // before it is stored so that a failure leaves the old scale in place.
    PixelsPerUnit = StoreSingle(Divide(height * 0.5L, RMax));
}

namespace {

// Direction of the offsets per bank: 0 right/below, 1 left/below, 2 left/above, 3 right/above.
constexpr int MirrorX[BankCount] = {1, -1, -1, 1};
constexpr int MirrorY[BankCount] = {1, 1, -1, -1};

}  // namespace

void AddMirroredPoints(const TQuadrantSet& lists, float x, float y) {
    for (int bank = 0; bank < BankCount; ++bank) {
        TPointList& list = *lists.Bank[bank];
        if (list.Count >= PointListCapacity) return;
        const TPoint point{Round(CenterX + MirrorX[bank] * static_cast<long double>(x)),
                           Round(CenterY + MirrorY[bank] * static_cast<long double>(y))};
        list.Points[list.Count] = point;
        ++list.Count;
    }
}
