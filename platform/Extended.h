#pragma once
// Extended precision: the x87 format (64-bit significand with its explicit integer bit, 15-bit
// exponent, subnormals), every operation rounded to nearest with ties to even. The traced points
// depend on every one of its roundings, so it must be this format on every processor: where the
// compiler's long double is it, Extended is long double; elsewhere, and on x86 when
// VORTELIN_SOFT_EXTENDED is defined, it is TSoftExtended, which gives the same bits in software.
//
// Every extended operation of the program is written with the operators and the functions below,
// so that it compiles to either type unchanged.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "platform/BitCast.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define VORTELIN_X87_LONG_DOUBLE 1
#else
#define VORTELIN_X87_LONG_DOUBLE 0
#endif

#if VORTELIN_X87_LONG_DOUBLE && !defined(VORTELIN_SOFT_EXTENDED)
#define VORTELIN_HARDWARE_EXTENDED 1
#else
#define VORTELIN_HARDWARE_EXTENDED 0
#endif

#if VORTELIN_X87_LONG_DOUBLE
// The literal of an extended constant, once the compiler has checked that it has the bits written
// beside it: a constant whose bits differ does not compile (the throw ends constant evaluation).
// So the software type, which uses the bits, has the value the hardware has.
consteval long double CheckedExtendedLiteral(long double literal, std::uint16_t signAndExponent,
                                             std::uint64_t significand) {
    struct TX87Bits {
        std::uint64_t Significand;
        std::uint16_t SignAndExponent;
    };
    const TX87Bits bits = BitCast<TX87Bits>(literal);
    if (bits.SignAndExponent != signAndExponent || bits.Significand != significand) {
        throw "an extended constant's bits differ from its literal";
    }
    return literal;
}
#endif

#if VORTELIN_HARDWARE_EXTENDED

using Extended = long double;

// A constant given by its bits, for the values no exact operation on small integers produces
// (pi, huge powers of ten): the sign with the biased exponent, and the significand with its
// integer bit. On this type the literal beside the bits is used; the compiler holds the bits to
// it wherever the x87 format is at hand (see CheckedExtendedLiteral below).
#define VORTELIN_EXTENDED_CONSTANT(literal, signAndExponent, significand) \
    (CheckedExtendedLiteral((literal), (signAndExponent), (significand)))

inline bool IsNaN(Extended x) { return std::isnan(x); }
inline bool IsInf(Extended x) { return std::isinf(x); }
inline bool IsFinite(Extended x) { return std::isfinite(x); }
inline bool SignBit(Extended x) { return std::signbit(x); }
inline Extended Abs(Extended x) { return std::fabs(x); }
// Correctly rounded square root; NaN for a negative operand.
inline Extended Sqrt(Extended x) { return std::sqrt(x); }
// Nearest whole number, ties to even, as an Extended.
inline Extended RoundToWhole(Extended x) { return std::nearbyint(x); }
// The whole part, toward zero, as an Extended.
inline Extended TruncToWhole(Extended x) { return std::trunc(x); }
// Nearest 64-bit integer, ties to even; only for |x| < 2^63.
inline long long RoundToInt64(Extended x) { return std::llrint(x); }
// x = fraction * 2^exponent with fraction in [1/2, 1), as frexp; ScaleBy2 is ldexp.
inline Extended Fraction(Extended x, int& exponent) { return std::frexp(x, &exponent); }
inline Extended ScaleBy2(Extended x, int exponent) { return std::ldexp(x, exponent); }
// Rounded once to single or double, nearest-even; beyond their range the infinity.
inline float ToFloat(Extended x) { return static_cast<float>(x); }
inline double ToDouble(Extended x) { return static_cast<double>(x); }
// Toward zero, as a static_cast of an in-range value.
inline std::uint64_t TruncToUint64(Extended x) { return static_cast<std::uint64_t>(x); }

#else

#include "platform/SoftExtended.h"

using Extended = TSoftExtended;

#if VORTELIN_X87_LONG_DOUBLE
#define VORTELIN_EXTENDED_CONSTANT(literal, signAndExponent, significand)                    \
    (static_cast<void>(CheckedExtendedLiteral((literal), (signAndExponent), (significand))), \
     TSoftExtended::FromBits((signAndExponent), (significand)))
#else
#define VORTELIN_EXTENDED_CONSTANT(literal, signAndExponent, significand) \
    (TSoftExtended::FromBits((signAndExponent), (significand)))
#endif

#endif
