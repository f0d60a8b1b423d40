#pragma once
// The default view (RMax 0.5 on a 400 x 400 surface, step RMax/4000) and the four lists of one
// slot, for the tracer's tests.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineState.h"
#include "engine/Tables.h"
#include "engine/Tracer.h"
#include "platform/FloatMath.h"

class TraceFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildTables();
        SetRunGeometry(0.5f, GridStep, 400, 400);
    }

    void Trace(float omega, float t, float k, float c) {
        TraceFieldLine(CurrentRunGeometry(), *Lists[0], *Lists[1], *Lists[2], *Lists[3], omega, t, k, c);
    }

    int Count() const { return Lists[0]->Count; }
    const TPoint& Point(int bank, int i) const { return Lists[bank]->Points[i]; }

    // Distance of a point from the centre, in units of r.
    static double RadiusOf(const TPoint& point) {
        return std::hypot(point.X - CenterX, point.Y - CenterY) / PixelsPerUnit;
    }

    static constexpr int Slot = 3;
    TPointList* const Lists[BankCount] = {&QuadrantLines[0][Slot], &QuadrantLines[1][Slot],
                                          &QuadrantLines[2][Slot], &QuadrantLines[3][Slot]};
};
