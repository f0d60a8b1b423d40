#pragma once
// sin x and cos x together in plain double arithmetic: a Cody–Waite reduction by π/2 and fdlibm's
// minimax polynomials, to within about an ulp, the same bits on every processor and compiler that
// round as IEEE 754 asks (the build allows no fused multiply-add); the standard library's beyond
// |x| = 2¹⁹·π/2, where the reduction would lose digits. Inline: a flux evaluation takes one for
// each of its waves, or one for each pair of them (TDoublePair), each lane as for a double.

#include <cmath>

#include "sources/DoublePair.h"

namespace sine_cosine {

inline constexpr double LargestReduced = 823549.6644;  // 2¹⁹·π/2
inline constexpr double TwoOverPi = 6.36619772367581382433e-01;
// Added and taken away again, rounds a double below 2⁵¹ to the nearest whole number.
inline constexpr double RoundingShift = 6755399441055744.0;  // 1.5·2⁵²
// π/2 in two parts: the first's 33 bits times a quadrant count below 2²⁰ are exact.
inline constexpr double HalfPiHigh = 1.57079632673412561417e+00;
inline constexpr double HalfPiLow = 6.07710050650619224932e-11;

// sin(x + tail) and cos(x + tail) for |x| ≤ π/4, tail below an ulp of x; T is double or
// TDoublePair.
template <typename T>
inline T KernelSine(T x, T tail) {
    constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03,
                     S3 = -1.98412698298579493134e-04, S4 = 2.75573137070700676789e-06,
                     S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
    const T z = x * x;
    const T v = z * x;
    const T r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
    return x - ((z * (0.5 * tail - v * r) - tail) - v * S1);
}

template <typename T>
inline T KernelCosine(T x, T tail) {
    constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03,
                     C3 = 2.48015872894767294178e-05, C4 = -2.75573143513906633035e-07,
                     C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;
    const T z = x * x;
    const T r = z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * C6)))));
    return 1.0 - (0.5 * z - (z * r - x * tail));
}

// The factors by which the quadrant, quadrants mod 4, swaps and signs the kernel's sine and cosine:
// sine = s·same + c·swapped, cosine = c·same − s·swapped. By multiplying with 0 and ±1 (exact), not
// by branching on it: it changes from one call to the next without a pattern.
inline void QuadrantFactors(double quadrants, double& same, double& swapped) {
    constexpr double Same[4] = {1, 0, -1, 0};
    constexpr double Swapped[4] = {0, 1, 0, -1};
    const int quadrant = static_cast<int>(static_cast<long>(quadrants) & 3);
    same = Same[quadrant];
    swapped = Swapped[quadrant];
}

// A lane's comparison is −1 where it holds, else 0.
inline void QuadrantFactors(TDoublePair quadrants, TDoublePair& same, TDoublePair& swapped) {
    const TIntPair quadrant = __builtin_convertvector(quadrants, TIntPair) & 3;
    same = __builtin_convertvector((quadrant == 2) - (quadrant == 0), TDoublePair);
    swapped = __builtin_convertvector((quadrant == 3) - (quadrant == 1), TDoublePair);
}

// For |x| ≤ LargestReduced.
template <typename T>
inline void ReducedSineCosine(T x, T& sine, T& cosine) {
    const T quadrants = (x * TwoOverPi + RoundingShift) - RoundingShift;
    const T high = x - quadrants * HalfPiHigh;  // exact
    const T low = quadrants * HalfPiLow;
    const T reduced = high - low;
    const T tail = (high - reduced) - low;
    const T s = KernelSine(reduced, tail);
    const T c = KernelCosine(reduced, tail);
    T same, swapped;
    QuadrantFactors(quadrants, same, swapped);
    sine = s * same + c * swapped;
    cosine = c * same - s * swapped;
}

}  // namespace sine_cosine

[[gnu::always_inline]] inline void SineCosine(double x, double& sine, double& cosine) {
    if (!(std::fabs(x) <= sine_cosine::LargestReduced)) {
        sine = std::sin(x);
        cosine = std::cos(x);
        return;
    }
    sine_cosine::ReducedSineCosine(x, sine, cosine);
}

// Each lane as SineCosine gives it.
[[gnu::always_inline]] inline void SineCosine(TDoublePair x, TDoublePair& sine, TDoublePair& cosine) {
    if (!(std::fabs(x[0]) <= sine_cosine::LargestReduced && std::fabs(x[1]) <= sine_cosine::LargestReduced)) {
        for (int lane = 0; lane < 2; ++lane) {
            double s = 0, c = 1;
            SineCosine(x[lane], s, c);
            sine[lane] = s;
            cosine[lane] = c;
        }
        return;
    }
    sine_cosine::ReducedSineCosine(x, sine, cosine);
}
