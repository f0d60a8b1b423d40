#pragma once
// Whether this compiler's long double is the x87 format, whichever type Extended is: the tests
// that hold the program's constants and tables to what x86-64's own arithmetic and glibc give
// run where it is, also in a build that forces the software type.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/Extended.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define VORTELIN_X87_LONG_DOUBLE 1

// The sign with the biased exponent, and the significand with its integer bit.
struct TX87Bits {
    std::uint16_t SignAndExponent;
    std::uint64_t Significand;
    bool operator==(const TX87Bits&) const = default;
};

inline TX87Bits X87BitsOf(long double value) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    TX87Bits bits;
    std::memcpy(&bits.Significand, bytes, 8);
    std::memcpy(&bits.SignAndExponent, bytes + 8, 2);
    return bits;
}
// The same value as a long double, exactly: the double nearest and the remainder (at most 11
// bits, so a double holds it) added in extended.
inline long double ExactLongDouble(Extended value) {
    const double high = ToDouble(value);
    const double low = ToDouble(value - Extended(high));
    return static_cast<long double>(high) + low;
}

// A long double as an Extended, exactly, at any magnitude: its significand in [1/2, 1) split into
// the double nearest and the remainder, then scaled.
inline Extended ExtendedOf(long double value) {
    if (value == 0 || !std::isfinite(value)) return Extended(static_cast<double>(value));
    int exponent;
    const long double fraction = std::frexp(value, &exponent);
    const double high = static_cast<double>(fraction);
    const double low = static_cast<double>(fraction - high);
    return ScaleBy2(Extended(high) + Extended(low), exponent);
}

inline bool SameX87Bits(Extended a, long double b) {
    return X87BitsOf(ExactLongDouble(a)) == X87BitsOf(b);
}
#else
#define VORTELIN_X87_LONG_DOUBLE 0
#endif

// Whether glibc's own long double functions are at hand to hold the constants to: MinGW-w64's
// run-time library computes sinl and powl otherwise, so there only the arithmetic is compared.
#if VORTELIN_X87_LONG_DOUBLE && defined(__GLIBC__)
#define VORTELIN_X87_GLIBC 1
#else
#define VORTELIN_X87_GLIBC 0
#endif
