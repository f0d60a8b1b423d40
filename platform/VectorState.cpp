#include "platform/VectorState.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace {

// Built for AVX alone, so that VZEROUPPER may be emitted here and only runs where AVX is.
[[gnu::target("avx")]] void ZeroUpperHalves() {
    _mm256_zeroupper();
}

}  // namespace

void CleanUpperVectorState() {
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) ZeroUpperHalves();
}

#else

void CleanUpperVectorState() {}

#endif
