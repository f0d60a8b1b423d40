#pragma once
// sin x and cos x together in plain double arithmetic: a Cody–Waite reduction by π/2 and fdlibm's
// minimax polynomials, to within about an ulp, the same bits on every processor and compiler that
// round as IEEE 754 asks (the build allows no fused multiply-add); the standard library's beyond
// |x| = 2¹⁹·π/2, where the reduction would lose digits. Inline: a flux evaluation takes one for
// each of its waves.

#include <cmath>

namespace sine_cosine {

inline constexpr double LargestReduced = 823549.6644;  // 2¹⁹·π/2
inline constexpr double TwoOverPi = 6.36619772367581382433e-01;
// Added and taken away again, rounds a double below 2⁵¹ to the nearest whole number.
inline constexpr double RoundingShift = 6755399441055744.0;  // 1.5·2⁵²
// π/2 in two parts: the first's 33 bits times a quadrant count below 2²⁰ are exact.
inline constexpr double HalfPiHigh = 1.57079632673412561417e+00;
inline constexpr double HalfPiLow = 6.07710050650619224932e-11;

// sin(x + tail) and cos(x + tail) for |x| ≤ π/4, tail below an ulp of x.
inline double KernelSine(double x, double tail) {
    constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03,
                     S3 = -1.98412698298579493134e-04, S4 = 2.75573137070700676789e-06,
                     S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
    const double z = x * x;
    const double v = z * x;
    const double r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
    return x - ((z * (0.5 * tail - v * r) - tail) - v * S1);
}

inline double KernelCosine(double x, double tail) {
    constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03,
                     C3 = 2.48015872894767294178e-05, C4 = -2.75573143513906633035e-07,
                     C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;
    const double z = x * x;
    const double r = z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * C6)))));
    return 1 - (0.5 * z - (z * r - x * tail));
}

}  // namespace sine_cosine

[[gnu::always_inline]] inline void SineCosine(double x, double& sine, double& cosine) {
    if (!(std::fabs(x) <= sine_cosine::LargestReduced)) {
        sine = std::sin(x);
        cosine = std::cos(x);
        return;
    }
    const double quadrants = (x * sine_cosine::TwoOverPi + sine_cosine::RoundingShift) - sine_cosine::RoundingShift;
    const double high = x - quadrants * sine_cosine::HalfPiHigh;  // exact
    const double low = quadrants * sine_cosine::HalfPiLow;
    const double reduced = high - low;
    const double tail = (high - reduced) - low;
    const double s = sine_cosine::KernelSine(reduced, tail);
    const double c = sine_cosine::KernelCosine(reduced, tail);
    // The quadrant's swap and signs by multiplying with 0 and ±1 (exact), not by branching on it:
    // it changes from one call to the next without a pattern.
    constexpr double Same[4] = {1, 0, -1, 0};
    constexpr double Swapped[4] = {0, 1, 0, -1};
    const int quadrant = static_cast<int>(static_cast<long>(quadrants) & 3);
    sine = s * Same[quadrant] + c * Swapped[quadrant];
    cosine = c * Same[quadrant] - s * Swapped[quadrant];
}
