#pragma once
// Single-precision lookup tables that spare the tracer's inner loop every sine, cosine,
// square root and arcsine. The sine, cosine and arcsine entries are constants
// (TableEntries.cpp); the rest is filled once by BuildTables before any animation thread exists.
// All are read-only afterwards.

#include "platform/Extended.h"
#include "platform/ExtendedConstants.h"

constexpr int SinTableLast = 3600;    // entries 0..3600: tenths of a degree
constexpr int ArcSinTableLast = 100;  // entries -100..100: arcsin(i/100)
constexpr int SqrtTableLast = 1000;   // entries 0..1000: sqrt(i/1000)

extern float SinTable[SinTableLast + 1];
extern float CosTable[SinTableLast + 1];
extern float SqrtTable[SqrtTableLast + 1];

// ArcSinTable[i] for i in -100..100.
struct TArcSinTable {
    float Entries[2 * ArcSinTableLast + 1];
    float operator[](int i) const { return Entries[i + ArcSinTableLast]; }
    float& operator[](int i) { return Entries[i + ArcSinTableLast]; }
};
extern TArcSinTable ArcSinTable;

// Index into SinTable/CosTable of an angle in radians: tenths of a degree, ties to even,
// reduced into 0..3599. Exact for every finite angle, however large. Inline: the tracer takes
// the index of the wave's phase at every radius.
int AngleIndexOfLargeAngle(Extended tenths);
inline int AngleIndex(Extended radians) {
    constexpr long long FullTurn = 3600;  // tenths of a degree
    const Extended tenths = radians * OneOverPi * Extended(180) * Extended(10);
    if (!(Abs(tenths) < Extended(2147483648.0))) return AngleIndexOfLargeAngle(tenths);
    // Rounded to nearest, ties to even, like every rounding of the program; 64 bits, as tenths
    // just below 2^31 round to 2^31.
    const long long index = RoundToInt64(tenths) % FullTurn;
    return static_cast<int>(index < 0 ? index + FullTurn : index);
}

// The direction of a point of the tracer's table path for each SqrtTable index
// i = Trunc(q * 1000): theta = ArcSinTable[Trunc(SqrtTable[i] * 100)], put onto the equatorial
// plane (pi/2) when it lies within 0.4 of it, and the sine and cosine of its angle index.
// Derived once from the tables above, so a point costs one lookup instead of three lookups and
// an angle index.
struct TTableDirection {
    float Sin;
    float Cos;
    bool OnEquator;
};
extern TTableDirection TableDirections[SqrtTableLast + 1];

// The TableDirections index of q in 0..1: Trunc(q * 1000), the product exact in double.
inline int TableDirectionIndex(float q) {
    return static_cast<int>(q * static_cast<double>(SqrtTableLast));
}

void BuildTables();
