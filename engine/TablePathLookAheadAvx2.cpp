#include "engine/TablePathLookAhead.h"

#include "engine/LookAheadSteps.h"

// AVX2, four radii at a time.
#if VORTELIN_LOOK_AHEAD_VECTORS

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "engine/FieldFactor.h"
#include "engine/LookAheadArithmetic.h"
#include "engine/Tables.h"

namespace {

constexpr int Lanes = 4;

[[gnu::target("avx2")]] inline __m256d Abs(__m256d v) {
    return _mm256_andnot_pd(_mm256_set1_pd(-0.0), v);
}

[[gnu::target("avx2")]] inline __m128 Abs(__m128 v) {
    return _mm_andnot_ps(_mm_set1_ps(-0.0f), v);
}

// Four table entries, read one by one: on the processors measured, faster than a gather.
[[gnu::target("avx2")]] inline __m128 Load(const float* table, const std::int32_t* index) {
    return _mm_setr_ps(table[index[0]], table[index[1]], table[index[2]], table[index[3]]);
}

// The steps of LookAheadPortable, in the same order, taken over all radii one step at a time:
// each step's loop is short and its groups of four independent, so that the processor overlaps
// them instead of waiting out the long chain of one radius (divisions above all).

// The phase's table index, where double arithmetic is sure of it (0 elsewhere).
[[gnu::target("avx2")]] void PhaseIndices(const TTablePathLine& line, TLookAhead& ahead, int count,
                                          TLookAheadLanes& lanes) {
    const __m256d zero = _mm256_setzero_pd();
    const __m256d fullTurn = _mm256_set1_pd(look_ahead::FullTurn);
    const __m256d k = _mm256_set1_pd(line.K);
    const __m256d omegaT = _mm256_set1_pd(ToDouble(line.OmegaT));
    for (int i = 0; i < count; i += Lanes) {
        const __m256d radius = _mm256_cvtps_pd(_mm_loadu_ps(ahead.Radii + i));
        const __m256d tenths = _mm256_mul_pd(_mm256_sub_pd(omegaT, _mm256_mul_pd(k, radius)),
                                             _mm256_set1_pd(look_ahead::TenthsPerRadian));
        const __m256d whole =
            _mm256_round_pd(tenths, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        const __m256d margin = _mm256_add_pd(
            _mm256_mul_pd(Abs(tenths), _mm256_set1_pd(look_ahead::TenthsRelativeMargin)),
            _mm256_set1_pd(look_ahead::TenthsAbsoluteMargin));
        const __m256d sure = _mm256_and_pd(
            _mm256_cmp_pd(Abs(_mm256_sub_pd(tenths, whole)),
                          _mm256_sub_pd(_mm256_set1_pd(0.5), margin), _CMP_LT_OQ),
            _mm256_cmp_pd(Abs(tenths), _mm256_set1_pd(look_ahead::LargestTenths), _CMP_LT_OQ));
        // whole modulo 3600, exact: the integers involved stay below 2^43. The rounded
        // quotient's floor may be one off next to a multiple; one correction either way mends it.
        const __m256d turns =
            _mm256_floor_pd(_mm256_mul_pd(whole, _mm256_set1_pd(1.0 / look_ahead::FullTurn)));
        __m256d index = _mm256_sub_pd(whole, _mm256_mul_pd(turns, fullTurn));
        index =
            _mm256_add_pd(index, _mm256_and_pd(_mm256_cmp_pd(index, zero, _CMP_LT_OQ), fullTurn));
        index = _mm256_sub_pd(
            index, _mm256_and_pd(_mm256_cmp_pd(index, fullTurn, _CMP_GE_OQ), fullTurn));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes.Phase + i),
                         _mm256_cvttpd_epi32(_mm256_and_pd(index, sure)));
        ahead.Sure |= static_cast<std::uint64_t>(_mm256_movemask_pd(sure)) << i;
    }
}

// m, where the extended m rounds to the same single.
[[gnu::target("avx2")]] void FieldFactors(const TTablePathLine& line, TLookAhead& ahead,
                                          int count, TLookAheadLanes& lanes) {
    const __m256d k = _mm256_set1_pd(line.K);
    std::uint64_t sure = 0;
    for (int i = 0; i < count; i += Lanes) {
        const std::int32_t* const phase = lanes.Phase + i;
        const __m256d radius = _mm256_cvtps_pd(_mm_loadu_ps(ahead.Radii + i));
        const __m256d quotient =
            _mm256_div_pd(_mm256_cvtps_pd(Load(SinTable, phase)), radius);
        const __m256d sum = _mm256_add_pd(
            quotient, _mm256_mul_pd(k, _mm256_cvtps_pd(Load(CosTable, phase))));
        const __m256d bound =
            _mm256_mul_pd(_mm256_add_pd(Abs(quotient), Abs(sum)),
                          _mm256_set1_pd(look_ahead::FieldFactorRelativeMargin));
        const __m128 low = _mm256_cvtpd_ps(_mm256_sub_pd(sum, bound));
        const __m128 high = _mm256_cvtpd_ps(_mm256_add_pd(sum, bound));
        _mm_storeu_ps(ahead.M + i, _mm_blendv_ps(low, _mm_set1_ps(ZeroFieldReplacement),
                                                 _mm_cmpeq_ps(low, _mm_setzero_ps())));
        sure |= static_cast<std::uint64_t>(_mm_movemask_ps(_mm_cmpeq_ps(low, high))) << i;
    }
    ahead.Sure &= sure;
}

// Whether each radius has a point, and the index of its direction (0 without one).
[[gnu::target("avx2")]] void Directions(const TTablePathLine& line, TLookAhead& ahead, int count,
                                        TLookAheadLanes& lanes) {
    const __m128 c = _mm_set1_ps(line.C);
    for (int i = 0; i < count; i += Lanes) {
        const __m128 q = _mm_div_ps(c, _mm_loadu_ps(ahead.M + i));
        const __m128 hasPoint = _mm_and_ps(_mm_cmpge_ps(q, _mm_setzero_ps()),
                                           _mm_cmple_ps(q, _mm_set1_ps(1.0f)));
        const __m128i direction = _mm256_cvttpd_epi32(_mm256_mul_pd(
            _mm256_cvtps_pd(q), _mm256_set1_pd(static_cast<double>(SqrtTableLast))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes.Direction + i),
                         _mm_and_si128(direction, _mm_castps_si128(hasPoint)));
        ahead.HasPoint |= static_cast<std::uint64_t>(_mm_movemask_ps(hasPoint)) << i;
    }
}

// The point's four pixels, formed as RoundSmallSum does, and whether its offsets are small
// enough for that. Only points are read: four radii without one are passed over, as most are
// where a line has no point for a stretch of radii.
[[gnu::target("avx2")]] void Pixels(const TTablePathLine& line, TLookAhead& ahead, int count,
                                    TLookAheadLanes& lanes) {
    const __m128 pixelsPerUnit = _mm_set1_ps(line.PixelsPerUnit);
    const __m128 limit = _mm_set1_ps(SmallSumLimit);
    const __m256d centreX = _mm256_set1_pd(line.CenterX);
    const __m256d centreY = _mm256_set1_pd(line.CenterY);
    for (int i = 0; i < count; i += Lanes) {
        if ((ahead.HasPoint >> i & 0xF) == 0) continue;
        const TTableDirection* const direction[Lanes] = {
            &TableDirections[lanes.Direction[i]], &TableDirections[lanes.Direction[i + 1]],
            &TableDirections[lanes.Direction[i + 2]], &TableDirections[lanes.Direction[i + 3]]};
        const __m128 sine = _mm_setr_ps(direction[0]->Sin, direction[1]->Sin, direction[2]->Sin,
                                        direction[3]->Sin);
        const __m128 cosine = _mm_setr_ps(direction[0]->Cos, direction[1]->Cos,
                                          direction[2]->Cos, direction[3]->Cos);
        ahead.OnEquator |= static_cast<std::uint64_t>(
                               direction[0]->OnEquator | direction[1]->OnEquator << 1 |
                               direction[2]->OnEquator << 2 | direction[3]->OnEquator << 3)
                           << i;
        const __m128 rho = _mm_mul_ps(pixelsPerUnit, _mm_loadu_ps(ahead.Radii + i));
        const __m128 x = _mm_mul_ps(rho, sine);
        const __m128 y = _mm_mul_ps(rho, cosine);
        const __m128 small = _mm_and_ps(_mm_cmplt_ps(Abs(x), limit), _mm_cmplt_ps(Abs(y), limit));
        const __m256d offsetX = _mm256_cvtps_pd(x);
        const __m256d offsetY = _mm256_cvtps_pd(y);
        // Conversions round to nearest, ties to even, as lrint does.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ahead.Right + i),
                         _mm256_cvtpd_epi32(_mm256_add_pd(centreX, offsetX)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ahead.Left + i),
                         _mm256_cvtpd_epi32(_mm256_sub_pd(centreX, offsetX)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ahead.Below + i),
                         _mm256_cvtpd_epi32(_mm256_add_pd(centreY, offsetY)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ahead.Above + i),
                         _mm256_cvtpd_epi32(_mm256_sub_pd(centreY, offsetY)));
        ahead.SmallOffset |= static_cast<std::uint64_t>(_mm_movemask_ps(small)) << i;
    }
}

}  // namespace

bool HasAvx2LookAhead() {
    return __builtin_cpu_supports("avx2");
}

void LookAheadAvx2(const TTablePathLine& line, TLookAhead& ahead) {
    LookAheadInSteps<Lanes>(line, ahead, PhaseIndices, FieldFactors, Directions, Pixels);
}

#endif
