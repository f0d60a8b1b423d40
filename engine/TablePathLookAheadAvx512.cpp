/*
 * Works out eight table-path radii per vector and records each result as one bit in the
 * look-ahead's masks plus entries in its arrays. Four steps each run over the whole batch in turn:
 * the phase gives a table index, the index gives m, C / m gives a direction, and the direction
 * gives four pixels. The indices pass between steps through TLookAheadLanes, and the rest through
 * TLookAhead, so a step may run only after the one before it has covered all radii. A radius that
 * fails a precision test stays in its lane with harmless values, and its mask bits send it to the
 * extended arithmetic.
 */
#include "engine/TablePathLookAhead.h"

#include "engine/LookAheadSteps.h"

// AVX-512, eight radii at a time: the AVX2 form's steps, each on twice the lanes.
#if VORTELIN_LOOK_AHEAD_VECTORS

#include <immintrin.h>

#include <cstdint>

#include "engine/FieldFactor.h"
#include "engine/LookAheadArithmetic.h"
#include "engine/Tables.h"

// Set per function, so that the instructions are used only in functions that carry it. avx512vl is
// needed beside avx512f for the mask forms on 256-bit vectors of singles and indices.
#define VORTELIN_AVX512 gnu::target("avx512f,avx512vl")

namespace {

// The loops handle whole groups, so the last one may read and write past count. LookAheadCapacity,
// 64, is a multiple of 8, which keeps that group inside the look-ahead's arrays.
constexpr int Lanes = 8;

[[VORTELIN_AVX512]] inline __m512d Abs(__m512d v) {
    return _mm512_abs_pd(v);
}

// Conversions and rounding in their zero-masked forms, all lanes kept: GCC 12's plain forms
// pass an undefined vector, which -Wmaybe-uninitialized reports.
constexpr __mmask8 AllLanes = 0xFF;

[[VORTELIN_AVX512]] inline __m512d Widen(__m256 v) {
    return _mm512_maskz_cvtps_pd(AllLanes, v);
}

[[VORTELIN_AVX512]] inline __m256 Narrow(__m512d v) {
    return _mm512_maskz_cvtpd_ps(AllLanes, v);
}

// To integers: truncated, or rounded to nearest, ties to even, as lrint does.
[[VORTELIN_AVX512]] inline __m256i Truncated(__m512d v) {
    return _mm512_maskz_cvttpd_epi32(AllLanes, v);
}

[[VORTELIN_AVX512]] inline __m256i Rounded(__m512d v) {
    return _mm512_maskz_cvtpd_epi32(AllLanes, v);
}

// Mode is a template parameter because the intrinsic takes its rounding mode as a compile-time
// constant.
template <int Mode>
[[VORTELIN_AVX512]] inline __m512d RoundedAs(__m512d v) {
    return _mm512_maskz_roundscale_pd(AllLanes, v, Mode | _MM_FROUND_NO_EXC);
}

// Eight table entries, read one by one, as the AVX2 form reads its four.
[[VORTELIN_AVX512]] inline __m256 Load(const float* table, const std::int32_t* index) {
    return _mm256_setr_ps(table[index[0]], table[index[1]], table[index[2]], table[index[3]],
                          table[index[4]], table[index[5]], table[index[6]], table[index[7]]);
}

// One member of eight directions.
[[VORTELIN_AVX512]] inline __m256 Entries(const TTableDirection* const* direction,
                                          float TTableDirection::*member) {
    return _mm256_setr_ps(direction[0]->*member, direction[1]->*member, direction[2]->*member,
                          direction[3]->*member, direction[4]->*member, direction[5]->*member,
                          direction[6]->*member, direction[7]->*member);
}

// Eight pixels, rounded to nearest, ties to even.
[[VORTELIN_AVX512]] inline void StorePixels(std::int32_t* pixels, __m512d value) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), Rounded(value));
}

// The phase's table index, where double arithmetic is sure of it (0 elsewhere).
[[VORTELIN_AVX512]] void PhaseIndices(const TTablePathLine& line, TLookAhead& ahead, int count,
                                      TLookAheadLanes& lanes) {
    const __m512d zero = _mm512_setzero_pd();
    const __m512d fullTurn = _mm512_set1_pd(look_ahead::FullTurn);
    const __m512d k = _mm512_set1_pd(line.K);
    const __m512d omegaT = _mm512_set1_pd(ToDouble(line.OmegaT));
    for (int i = 0; i < count; i += Lanes) {
        const __m512d radius = Widen(_mm256_loadu_ps(ahead.Radii + i));
        const __m512d tenths = _mm512_mul_pd(_mm512_sub_pd(omegaT, _mm512_mul_pd(k, radius)),
                                             _mm512_set1_pd(look_ahead::TenthsPerRadian));
        const __m512d whole = RoundedAs<_MM_FROUND_TO_NEAREST_INT>(tenths);
        // The margin bounds how far the double may lie from the extended value. If it were 0.01,
        // 12.3 would surely round to 12, but 12.495 would be left unsure, as the extended value
        // might lie beyond 12.5. The ordered comparisons also leave a NaN unsure.
        const __m512d margin = _mm512_add_pd(
            _mm512_mul_pd(Abs(tenths), _mm512_set1_pd(look_ahead::TenthsRelativeMargin)),
            _mm512_set1_pd(look_ahead::TenthsAbsoluteMargin));
        const __mmask8 sure =
            _mm512_cmp_pd_mask(Abs(_mm512_sub_pd(tenths, whole)),
                               _mm512_sub_pd(_mm512_set1_pd(0.5), margin), _CMP_LT_OQ) &
            _mm512_cmp_pd_mask(Abs(tenths), _mm512_set1_pd(look_ahead::LargestTenths),
                               _CMP_LT_OQ);
        // whole modulo 3600, exact, with the AVX2 form's one correction either way.
        const __m512d turns = RoundedAs<_MM_FROUND_TO_NEG_INF>(
            _mm512_mul_pd(whole, _mm512_set1_pd(1.0 / look_ahead::FullTurn)));
        // For example, -5 gives turns -1 and index 3595, and 7205 gives turns 2 and index 5. A
        // floor one too high leaves a negative index, and one too low leaves 3600 or more; the two
        // masked steps below bring these back into 0..3599.
        __m512d index = _mm512_sub_pd(whole, _mm512_mul_pd(turns, fullTurn));
        index = _mm512_mask_add_pd(index, _mm512_cmp_pd_mask(index, zero, _CMP_LT_OQ), index,
                                   fullTurn);
        index = _mm512_mask_sub_pd(index, _mm512_cmp_pd_mask(index, fullTurn, _CMP_GE_OQ), index,
                                   fullTurn);
        // Unsure lanes are zeroed before the conversion, since FieldFactors reads the tables for
        // every lane without looking at Sure.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.Phase + i),
                            Truncated(_mm512_maskz_mov_pd(sure, index)));
        // Bits are only ever added here, so Sure must be clear when the step starts.
        ahead.Sure |= static_cast<std::uint64_t>(sure) << i;
    }
}

// m, where the extended m rounds to the same single.
[[VORTELIN_AVX512]] void FieldFactors(const TTablePathLine& line, TLookAhead& ahead, int count,
                                      TLookAheadLanes& lanes) {
    const __m512d k = _mm512_set1_pd(line.K);
    std::uint64_t sure = 0;
    for (int i = 0; i < count; i += Lanes) {
        const std::int32_t* const phase = lanes.Phase + i;
        const __m512d radius = Widen(_mm256_loadu_ps(ahead.Radii + i));
        const __m512d quotient = _mm512_div_pd(Widen(Load(SinTable, phase)), radius);
        const __m512d sum =
            _mm512_add_pd(quotient, _mm512_mul_pd(k, Widen(Load(CosTable, phase))));
        // Rounding to single never reverses order, so when both ends of the interval round to the
        // same single, so does the extended sum between them. A radius of 0 makes the ends NaN,
        // which compare unequal, and is left unsure.
        const __m512d bound = _mm512_mul_pd(_mm512_add_pd(Abs(quotient), Abs(sum)),
                                            _mm512_set1_pd(look_ahead::FieldFactorRelativeMargin));
        const __m256 low = Narrow(_mm512_sub_pd(sum, bound));
        const __m256 high = Narrow(_mm512_add_pd(sum, bound));
        // A zero m, of either sign, is replaced before Directions divides by it. Sure is still
        // judged from low and high, so the replacement does not affect it.
        const __mmask8 zero = _mm256_cmp_ps_mask(low, _mm256_setzero_ps(), _CMP_EQ_OQ);
        _mm256_storeu_ps(ahead.M + i,
                         _mm256_mask_blend_ps(zero, low, _mm256_set1_ps(ZeroFieldReplacement)));
        sure |= static_cast<std::uint64_t>(_mm256_cmp_ps_mask(low, high, _CMP_EQ_OQ)) << i;
    }
    // A radius stays Sure only if both its phase index and its m are.
    ahead.Sure &= sure;
}

// Whether each radius has a point, and the index of its direction (0 without one).
[[VORTELIN_AVX512]] void Directions(const TTablePathLine& line, TLookAhead& ahead, int count,
                                    TLookAheadLanes& lanes) {
    const __m256 c = _mm256_set1_ps(line.C);
    for (int i = 0; i < count; i += Lanes) {
        const __m256 q = _mm256_div_ps(c, _mm256_loadu_ps(ahead.M + i));
        // Both comparisons are ordered, so a NaN quotient counts as no point.
        const __mmask8 hasPoint = _mm256_cmp_ps_mask(q, _mm256_setzero_ps(), _CMP_GE_OQ) &
                                  _mm256_cmp_ps_mask(q, _mm256_set1_ps(1.0f), _CMP_LE_OQ);
        // A single times 1000 is exact in double, so this agrees with TableDirectionIndex: 0.25
        // gives 250, and 1 gives 1000, the last entry.
        const __m256i direction = Truncated(_mm512_mul_pd(
            Widen(q), _mm512_set1_pd(static_cast<double>(SqrtTableLast))));
        // Without a point the index could lie outside the table, and Pixels looks up all eight
        // lanes as soon as one has a point.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.Direction + i),
                            _mm256_maskz_mov_epi32(hasPoint, direction));
        ahead.HasPoint |= static_cast<std::uint64_t>(hasPoint) << i;
    }
}

// The point's four pixels, formed as RoundSmallSum does, and whether its offsets are small
// enough for that. Eight radii without a point are passed over.
[[VORTELIN_AVX512]] void Pixels(const TTablePathLine& line, TLookAhead& ahead, int count,
                                TLookAheadLanes& lanes) {
    const __m256 pixelsPerUnit = _mm256_set1_ps(line.PixelsPerUnit);
    const __m256 limit = _mm256_set1_ps(SmallSumLimit);
    const __m512d centreX = _mm512_set1_pd(line.CenterX);
    const __m512d centreY = _mm512_set1_pd(line.CenterY);
    const __m256 noSign = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    for (int i = 0; i < count; i += Lanes) {
        // The skipped radii keep SmallOffset clear, which does no harm: ExactMask consults it only
        // for radii with a point.
        if ((ahead.HasPoint >> i & 0xFF) == 0) continue;
        const TTableDirection* direction[Lanes];
        std::uint64_t onEquator = 0;
        for (int lane = 0; lane < Lanes; ++lane) {
            direction[lane] = &TableDirections[lanes.Direction[i + lane]];
            // A lane without a point contributes the flag of entry 0, which Outcome never reaches
            // because it tests HasPoint first.
            onEquator |= static_cast<std::uint64_t>(direction[lane]->OnEquator) << lane;
        }
        ahead.OnEquator |= onEquator << i;
        const __m256 rho = _mm256_mul_ps(pixelsPerUnit, _mm256_loadu_ps(ahead.Radii + i));
        const __m256 x = _mm256_mul_ps(rho, Entries(direction, &TTableDirection::Sin));
        const __m256 y = _mm256_mul_ps(rho, Entries(direction, &TTableDirection::Cos));
        // A point with an offset at or over the limit still gets pixels stored below, but its
        // clear bit makes it Exact.
        const __mmask8 small =
            _mm256_cmp_ps_mask(_mm256_and_ps(x, noSign), limit, _CMP_LT_OQ) &
            _mm256_cmp_ps_mask(_mm256_and_ps(y, noSign), limit, _CMP_LT_OQ);
        const __m512d offsetX = Widen(x);
        const __m512d offsetY = Widen(y);
        // The sum is rounded, not the offset: with centre 401 and offset 12.5, Right is 413.5
        // rounded to 414 and Left is 388.5 rounded to 388. Rounding the offset first would give
        // 413 and 389.
        StorePixels(ahead.Right + i, _mm512_add_pd(centreX, offsetX));
        StorePixels(ahead.Left + i, _mm512_sub_pd(centreX, offsetX));
        StorePixels(ahead.Below + i, _mm512_add_pd(centreY, offsetY));
        StorePixels(ahead.Above + i, _mm512_sub_pd(centreY, offsetY));
        ahead.SmallOffset |= static_cast<std::uint64_t>(small) << i;
    }
}

}  // namespace

bool HasAvx512LookAhead() {
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
}

// Call only where HasAvx512LookAhead() is true; nothing here checks it. The steps are passed in
// the order in which they depend on each other.
void LookAheadAvx512(const TTablePathLine& line, TLookAhead& ahead) {
    LookAheadInSteps<Lanes>(line, ahead, PhaseIndices, FieldFactors, Directions, Pixels);
}

#endif
