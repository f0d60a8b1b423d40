/*
 * Checks how the view's centre and scale are derived from the surface size, and how one computed
 * point is mirrored into four pixel lists. The geometry tests set RMax, call SetViewGeometry and
 * read back CenterX, CenterY and PixelsPerUnit, state that outlives each test. The mirroring tests
 * share a fixture that resets the centre and the lists, then compare the appended pixels and
 * counts with expected ones. Expected faults are caught through FaultOf, after which the tests
 * check what the failed call did and did not change.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/EngineState.h"
#include "platform/FloatError.h"
#include "platform/FloatMath.h"
#include "tests/support/FloatFault.h"

namespace {

struct TGeometryCase {
    int Width;
    int Height;
    float RMaxValue;
    std::int32_t CenterX;
    std::int32_t CenterY;
    float PixelsPerUnit;
};

// The centre drops the half pixel but the scale keeps it: a height of 301 with RMax 0.5 gives
// centre 150 and scale 150.5 / 0.5 = 301.
TEST(SetViewGeometryTest, CentreFromBothSidesScaleFromHeightOnly) {
    const TGeometryCase cases[] = {
        {400, 400, 0.5f, 200, 200, 400.0f},   {400, 400, 0.2f, 200, 200, 1000.0f},
        {401, 301, 0.5f, 200, 150, 301.0f},   // odd sizes: the half pixel stays in the scale
        {300, 401, 0.25f, 150, 200, 802.0f},  // a wide or tall surface: the height decides
        {400, 400, -0.5f, 200, 200, -400.0f},
    };
    for (const TGeometryCase& c : cases) {
        // SetViewGeometry takes no radius argument, so RMax must be set before the call.
        RMax = c.RMaxValue;
        SetViewGeometry(c.Width, c.Height);
        EXPECT_EQ(CenterX, c.CenterX) << c.Width << "x" << c.Height;
        EXPECT_EQ(CenterY, c.CenterY) << c.Width << "x" << c.Height;
        EXPECT_EQ(PixelsPerUnit, c.PixelsPerUnit) << c.Width << "x" << c.Height;
    }
}

struct TGeometryFailure {
    float RMaxValue;
    TFloatFault Fault;
};

TEST(SetViewGeometryTest, FailureKeepsTheOldScaleButMovesTheCentre) {
    const TGeometryFailure cases[] = {
        {0.0f, TFloatFault::DivisionByZero},
        {-0.0f, TFloatFault::DivisionByZero},
        {1e-40f, TFloatFault::Overflow},  // 200 / 1e-40 is beyond the single range
    };
    for (const TGeometryFailure& c : cases) {
        // A good call first, in each round, leaves a known scale of 200 / 0.5 = 400 for the
        // failing call to preserve.
        RMax = 0.5f;
        SetViewGeometry(400, 400);
        RMax = c.RMaxValue;
        EXPECT_EQ(FaultOf([] { SetViewGeometry(301, 201); }), c.Fault) << c.RMaxValue;
        // 301 / 2 and 201 / 2 in whole pixels: the new centre is stored even though the scale's
        // division faults.
        EXPECT_EQ(CenterX, 150);
        EXPECT_EQ(CenterY, 100);
        EXPECT_EQ(PixelsPerUnit, 400.0f);
    }
}

using TPixel = std::pair<int, int>;

// The four lists of slot 0, emptied, with the centre at (200, 200).
class AddMirroredPointsTest : public ::testing::Test {
  protected:
    // The lists live in QuadrantLines and keep their points from test to test, so they are cleared
    // here.
    void SetUp() override {
        CenterX = 200;
        CenterY = 200;
        for (int bank = 0; bank < BankCount; ++bank) {
            Lists.Bank[bank] = &QuadrantLines[bank][0];
            Lists.Bank[bank]->Clear();
        }
    }

    // Every list must hold at least one point, since an empty one would be indexed at -1.
    std::vector<TPixel> LastPoints() const {
        std::vector<TPixel> points;
        for (const TPointList* list : Lists.Bank) {
            const TPoint& last = list->Points[list->Count - 1];
            points.emplace_back(last.X, last.Y);
        }
        return points;
    }

    TQuadrantSet Lists{};
};

struct TMirrorCase {
    float X;
    float Y;
    std::vector<TPixel> Expected;  // banks 0..3
};

TEST_F(AddMirroredPointsTest, MirrorsIntoTheFourQuadrantsRoundingTiesToEven) {
    const TMirrorCase cases[] = {
        {10, 20, {{210, 220}, {190, 220}, {190, 180}, {210, 180}}},
        {0.5f, 1.5f, {{200, 202}, {200, 202}, {200, 198}, {200, 198}}},
        {12.5f, 13.5f, {{212, 214}, {188, 214}, {188, 186}, {212, 186}}},
        {0.49999997f, 0.50000006f, {{200, 201}, {200, 201}, {200, 199}, {200, 199}}},
        {0, 0, {{200, 200}, {200, 200}, {200, 200}, {200, 200}}},
    };
    // The lists are not cleared between cases, so each must grow by exactly one point per call.
    int count = 0;
    for (const TMirrorCase& c : cases) {
        AddMirroredPoints(Lists, CenterX, CenterY, c.X, c.Y);
        ++count;
        EXPECT_EQ(LastPoints(), c.Expected) << c.X << ", " << c.Y;
        for (const TPointList* list : Lists.Bank) EXPECT_EQ(list->Count, count);
    }
}

// Small centres and offsets are rounded in double arithmetic; every pixel must still be the one
// that rounding the extended sum gives, at ties, next to ties and at the edges of that range.
TEST_F(AddMirroredPointsTest, EveryPixelIsTheRoundedExtendedSum) {
    const std::int32_t centres[] = {0, 1, 200, 201, 1048575, -1048575, 1048576, 2000000001};
    const float offsets[] = {0,          0.5f,       1.5f,        0.49999997f, 0.50000006f,
                             1e-30f,     0.0625f,    0.06249999f, 1048575.5f,  1048575.0f,
                             1048576.0f, 524287.75f, 2.5f,        3.4999998f,  1e6f};
    for (const std::int32_t centre : centres) {
        CenterX = centre;
        // Opposite signs put a positive and a negative centre through the same call.
        CenterY = -centre;
        for (const float offset : offsets) {
            // Emptying the lists makes Points[0] the pixel of this offset.
            for (TPointList* list : Lists.Bank) list->Clear();
            AddMirroredPoints(Lists, CenterX, CenterY, offset, offset);
            const Extended x = offset;
            const std::int32_t right = Round(CenterX + x), left = Round(CenterX - x);
            const std::int32_t below = Round(CenterY + x), above = Round(CenterY - x);
            const TPoint expected[BankCount] = {
                {right, below}, {left, below}, {left, above}, {right, above}};
            for (int bank = 0; bank < BankCount; ++bank) {
                EXPECT_EQ(Lists.Bank[bank]->Points[0], expected[bank])
                    << "centre " << centre << ", offset " << offset << ", bank " << bank;
            }
        }
    }
}

// Banks are appended in order: with bank 2 full, banks 0 and 1 go from 7 to 8, while bank 3 stays
// at 7.
TEST_F(AddMirroredPointsTest, AFullListEndsTheAppendForItAndTheListsAfterIt) {
    for (int full = 0; full < BankCount; ++full) {
        for (TPointList* list : Lists.Bank) list->Count = 7;
        Lists.Bank[full]->Count = PointListCapacity;
        AddMirroredPoints(Lists, CenterX, CenterY, 1, 1);
        for (int bank = 0; bank < BankCount; ++bank) {
            const std::int32_t expected = bank == full ? PointListCapacity : bank < full ? 8 : 7;
            EXPECT_EQ(Lists.Bank[bank]->Count, expected) << "full bank " << full;
        }
    }
}

// Only X is out of range, 3e9 + 200 against a limit of 2147483647, yet no list may receive a
// point.
TEST_F(AddMirroredPointsTest, CoordinateBeyondThe32BitRangeRaisesAndAppendsNothing) {
    EXPECT_EQ(FaultOf([&] { AddMirroredPoints(Lists, CenterX, CenterY, 3e9f, 0); }),
              TFloatFault::InvalidOperation);
    for (const TPointList* list : Lists.Bank) EXPECT_EQ(list->Count, 0);
}

}  // namespace
