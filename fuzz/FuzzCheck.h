#pragma once
// A property every fuzzed input must keep; a broken one aborts, and libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

inline void Require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}
