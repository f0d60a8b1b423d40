#pragma once
// Single-precision lookup tables that spare the tracer's inner loop every sine, cosine,
// square root and arcsine. Filled once by BuildTables before any animation thread exists,
// read-only afterwards.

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

void BuildTables();
