#pragma once
// The x87 extended format in software, for processors whose long double is another format: a
// 64-bit significand with its explicit integer bit, a 15-bit exponent biased by 16383, subnormals,
// and every operation rounded once to nearest with ties to even, exactly as the x87 does with its
// precision control at 64 bits. Infinities, NaN, signed zeros and results at the range's edges
// are those of the hardware, so that a value computed here has the bits long double has on x86.
//
// Only integer arithmetic inside (never long double: on ARM and WebAssembly it is binary128).
// Everything but the square root is constexpr, as it is for long double. The common case, both
// operands normal, is inline and short; zeros, subnormals, infinities and NaN go out of line.
// A value is a plain copyable number owned by whoever holds it.

#include <cstdint>

#include "platform/BitCast.h"

class TSoftExtended {
  public:
    constexpr TSoftExtended() = default;
    // Exact, as the conversions to long double are.
    constexpr TSoftExtended(int value) : TSoftExtended(FromInt64(value)) {}
    constexpr TSoftExtended(long value) : TSoftExtended(FromInt64(value)) {}
    constexpr TSoftExtended(long long value) : TSoftExtended(FromInt64(value)) {}
    constexpr TSoftExtended(unsigned value) : TSoftExtended(FromUint64(false, value)) {}
    constexpr TSoftExtended(unsigned long value) : TSoftExtended(FromUint64(false, value)) {}
    constexpr TSoftExtended(unsigned long long value) : TSoftExtended(FromUint64(false, value)) {}
    constexpr TSoftExtended(float value) : TSoftExtended(FromFloat(value)) {}
    constexpr TSoftExtended(double value) : TSoftExtended(FromDouble(value)) {}

    // The value with these bits: the sign with the biased exponent, and the significand with its
    // integer bit, as the x87 stores them.
    static constexpr TSoftExtended FromBits(std::uint16_t signAndExponent,
                                            std::uint64_t significand) {
        TSoftExtended x;
        x.FSignExponent = signAndExponent;
        x.FSignificand = significand;
        return x;
    }
    constexpr std::uint16_t SignAndExponent() const { return FSignExponent; }
    constexpr std::uint64_t Significand() const { return FSignificand; }

    friend constexpr TSoftExtended operator+(TSoftExtended a, TSoftExtended b) {
        if (BothNormal(a, b)) [[likely]] {
            return AddFinite(Unpack(a), Unpack(b));
        }
        return AddSpecial(a, b);
    }
    friend constexpr TSoftExtended operator-(TSoftExtended a, TSoftExtended b) { return a + -b; }
    friend constexpr TSoftExtended operator*(TSoftExtended a, TSoftExtended b) {
        if (BothNormal(a, b)) [[likely]] {
            return MultiplyFinite(Unpack(a), Unpack(b));
        }
        return MultiplySpecial(a, b);
    }
    friend constexpr TSoftExtended operator/(TSoftExtended a, TSoftExtended b) {
        if (BothNormal(a, b)) [[likely]] {
            return DivideFinite(Unpack(a), Unpack(b));
        }
        return DivideSpecial(a, b);
    }
    friend constexpr TSoftExtended operator-(TSoftExtended a) {
        return FromBits(a.FSignExponent ^ SignMask, a.FSignificand);
    }
    friend constexpr TSoftExtended operator+(TSoftExtended a) { return a; }
    constexpr TSoftExtended& operator+=(TSoftExtended b) { return *this = *this + b; }
    constexpr TSoftExtended& operator-=(TSoftExtended b) { return *this = *this - b; }
    constexpr TSoftExtended& operator*=(TSoftExtended b) { return *this = *this * b; }
    constexpr TSoftExtended& operator/=(TSoftExtended b) { return *this = *this / b; }

    // IEEE comparisons: NaN is unordered (every comparison but != is false), -0 == +0.
    friend constexpr bool operator==(TSoftExtended a, TSoftExtended b) {
        if (a.IsNaNValue() || b.IsNaNValue()) return false;
        return (a.FSignExponent == b.FSignExponent && a.FSignificand == b.FSignificand) ||
               (a.IsZeroValue() && b.IsZeroValue());
    }
    friend constexpr bool operator!=(TSoftExtended a, TSoftExtended b) { return !(a == b); }
    friend constexpr bool operator<(TSoftExtended a, TSoftExtended b) { return Less(a, b); }
    friend constexpr bool operator>(TSoftExtended a, TSoftExtended b) { return Less(b, a); }
    friend constexpr bool operator<=(TSoftExtended a, TSoftExtended b) {
        return Less(a, b) || a == b;
    }
    friend constexpr bool operator>=(TSoftExtended a, TSoftExtended b) {
        return Less(b, a) || a == b;
    }

    // The free functions of platform/Extended.h for this type; see there.
    friend constexpr bool IsNaN(TSoftExtended x);
    friend constexpr bool IsInf(TSoftExtended x);
    friend constexpr TSoftExtended RoundToWhole(TSoftExtended x);
    friend constexpr TSoftExtended TruncToWhole(TSoftExtended x);
    friend constexpr long long RoundToInt64(TSoftExtended x);
    friend constexpr TSoftExtended Fraction(TSoftExtended x, int& exponent);
    friend constexpr TSoftExtended ScaleBy2(TSoftExtended x, int exponent);
    friend constexpr float ToFloat(TSoftExtended x);
    friend constexpr double ToDouble(TSoftExtended x);
    friend constexpr std::uint64_t TruncToUint64(TSoftExtended x);
    friend TSoftExtended Sqrt(TSoftExtended x);

  private:
    using TWide = unsigned __int128;

    static constexpr std::uint16_t SignMask = 0x8000;
    // The biased exponent of infinities and NaN.
    static constexpr std::uint16_t MaxExponent = 0x7FFF;
    static constexpr int Bias = 16383;
    static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;

    // A finite nonzero value taken apart: significand * 2^(Exponent - Bias - 63) with the
    // significand's top bit set. Exponent is below 1 for the subnormals.
    struct TUnpacked {
        bool Negative;
        int Exponent;
        std::uint64_t Significand;
    };

    constexpr int BiasedExponent() const { return FSignExponent & MaxExponent; }
    constexpr bool IsNegative() const { return (FSignExponent & SignMask) != 0; }
    constexpr bool IsNaNValue() const {
        return BiasedExponent() == MaxExponent && (FSignificand << 1) != 0;
    }
    constexpr bool IsInfValue() const {
        return BiasedExponent() == MaxExponent && (FSignificand << 1) == 0;
    }
    constexpr bool IsZeroValue() const { return BiasedExponent() == 0 && FSignificand == 0; }

    static constexpr int LeadingZeros(std::uint64_t x) { return __builtin_clzll(x); }

    static constexpr bool BothNormal(TSoftExtended a, TSoftExtended b) {
        // Biased exponents 1..0x7FFE; the subtraction sends 0 to the top of the unsigned range.
        return static_cast<unsigned>(a.BiasedExponent() - 1) < MaxExponent - 1u &&
               static_cast<unsigned>(b.BiasedExponent() - 1) < MaxExponent - 1u;
    }
    static constexpr TUnpacked Unpack(TSoftExtended x) {
        return {x.IsNegative(), x.BiasedExponent(), x.FSignificand};
    }
    // For any finite nonzero value, subnormals included.
    static constexpr TUnpacked UnpackAny(TSoftExtended x) {
        if (x.BiasedExponent() != 0) return Unpack(x);
        const int shift = LeadingZeros(x.FSignificand);
        return {x.IsNegative(), 1 - shift, x.FSignificand << shift};
    }

    static constexpr TSoftExtended Zero(bool negative) {
        return FromBits(negative ? SignMask : 0, 0);
    }
    static constexpr TSoftExtended Infinity(bool negative) {
        return FromBits((negative ? SignMask : 0) | MaxExponent, IntegerBit);
    }
    // The x87's "real indefinite", its answer to an invalid operation.
    static constexpr TSoftExtended DefaultNaN() {
        return FromBits(SignMask | MaxExponent, IntegerBit | QuietBit);
    }
    static constexpr TSoftExtended Quieted(TSoftExtended nan) {
        return FromBits(nan.FSignExponent, nan.FSignificand | IntegerBit | QuietBit);
    }
    // The NaN an operation with a NaN operand returns.
    static constexpr TSoftExtended PropagateNaN(TSoftExtended a, TSoftExtended b) {
        return Quieted(a.IsNaNValue() ? a : b);
    }

    static constexpr TSoftExtended FromUint64(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) return Zero(false);
        const int shift = LeadingZeros(magnitude);
        return FromBits((negative ? SignMask : 0) | (Bias + 63 - shift), magnitude << shift);
    }
    static constexpr TSoftExtended FromInt64(long long value) {
        const std::uint64_t bits = static_cast<std::uint64_t>(value);
        return FromUint64(value < 0, value < 0 ? 0 - bits : bits);
    }
    // An IEEE binary format's value, exactly: the sign in bit 63, `exponentBits` biased by `bias`
    // above `fractionBits` stored fraction bits.
    static constexpr TSoftExtended FromBinary(std::uint64_t bits, int exponentBits,
                                              int fractionBits, int bias) {
        const bool negative = (bits >> 63) != 0;
        const int topExponent = (1 << exponentBits) - 1;
        const int exponent = static_cast<int>((bits >> fractionBits) & topExponent);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << fractionBits) - 1);
        const std::uint16_t sign = negative ? SignMask : 0;
        if (exponent == topExponent) {
            if (fraction == 0) return Infinity(negative);
            return FromBits(sign | MaxExponent,
                            IntegerBit | QuietBit | (fraction << (63 - fractionBits)));
        }
        if (exponent == 0) {
            if (fraction == 0) return Zero(negative);
            const int shift = LeadingZeros(fraction);
            // The fraction's top bit is worth 2^(1 - bias - fractionBits + 63 - shift).
            return FromBits(sign | (Bias + 1 - bias - fractionBits + 63 - shift),
                            fraction << shift);
        }
        return FromBits(sign | (exponent - bias + Bias),
                        IntegerBit | (fraction << (63 - fractionBits)));
    }
    static constexpr TSoftExtended FromDouble(double value) {
        return FromBinary(BitCast<std::uint64_t>(value), 11, 52, 1023);
    }
    static constexpr TSoftExtended FromFloat(float value) {
        // The float's sign moved to bit 63 and its exponent and fraction kept below.
        const std::uint32_t bits = BitCast<std::uint32_t>(value);
        const std::uint64_t moved = (std::uint64_t{bits >> 31} << 63) | (bits & 0x7FFFFFFFu);
        return FromBinary(moved, 8, 23, 127);
    }

    // Rounds hi:lo * 2^(exponent - Bias - 63 - 64), hi's top bit set, once to nearest-even: to a
    // subnormal's precision below the normal range, to infinity above it. Bit 0 of lo may stand
    // for any nonzero bits further down.
    static constexpr TSoftExtended RoundAndPack(bool negative, int exponent, std::uint64_t hi,
                                                std::uint64_t lo) {
        if (exponent <= 0) [[unlikely]] {
            return RoundAndPackSubnormal(negative, exponent, hi, lo);
        }
        if (lo > IntegerBit || (lo == IntegerBit && (hi & 1) != 0)) {
            if (++hi == 0) {
                hi = IntegerBit;
                ++exponent;
            }
        }
        if (exponent >= MaxExponent) [[unlikely]] {
            return Infinity(negative);
        }
        return FromBits((negative ? SignMask : 0) | exponent, hi);
    }
    [[gnu::noinline]] static constexpr TSoftExtended RoundAndPackSubnormal(bool negative,
                                                                           int exponent,
                                                                           std::uint64_t hi,
                                                                           std::uint64_t lo) {
        const int shift = 1 - exponent;
        if (shift >= 128) {
            hi = 0;
            lo = 1;
        } else {
            TWide wide = (TWide{hi} << 64) | lo;
            const bool sticky = (wide << (128 - shift)) != 0;
            wide = (wide >> shift) | (sticky ? 1 : 0);
            hi = static_cast<std::uint64_t>(wide >> 64);
            lo = static_cast<std::uint64_t>(wide);
        }
        if (lo > IntegerBit || (lo == IntegerBit && (hi & 1) != 0)) ++hi;
        // Rounding up into the integer bit gives the smallest normal, biased exponent 1.
        return FromBits((negative ? SignMask : 0) | static_cast<std::uint16_t>(hi >> 63), hi);
    }

    static constexpr TSoftExtended AddFinite(TUnpacked a, TUnpacked b) {
        if (a.Exponent < b.Exponent ||
            (a.Exponent == b.Exponent && a.Significand < b.Significand)) {
            const TUnpacked larger = b;
            b = a;
            a = larger;
        }
        const int distance = a.Exponent - b.Exponent;
        const TWide large = TWide{a.Significand} << 64;
        TWide small = 1;  // far below: only a sticky bit
        if (distance < 128) {
            small = (TWide{b.Significand} << 64) >> distance;
            if (distance > 64 && (b.Significand << (128 - distance)) != 0) small |= 1;
        }
        int exponent = a.Exponent;
        TWide result;
        if (a.Negative == b.Negative) {
            result = large + small;
            if (result < large) {
                result = (result >> 1) | (result & 1) | (TWide{1} << 127);
                ++exponent;
            }
        } else {
            result = large - small;
            if (result == 0) return Zero(false);
            const std::uint64_t high = static_cast<std::uint64_t>(result >> 64);
            const int shift = high != 0 ? LeadingZeros(high)
                                        : 64 + LeadingZeros(static_cast<std::uint64_t>(result));
            result <<= shift;
            exponent -= shift;
        }
        return RoundAndPack(a.Negative, exponent, static_cast<std::uint64_t>(result >> 64),
                            static_cast<std::uint64_t>(result));
    }
    [[gnu::noinline]] static constexpr TSoftExtended AddSpecial(TSoftExtended a, TSoftExtended b) {
        if (a.IsNaNValue() || b.IsNaNValue()) return PropagateNaN(a, b);
        if (a.IsInfValue()) {
            return b.IsInfValue() && a.IsNegative() != b.IsNegative() ? DefaultNaN() : a;
        }
        if (b.IsInfValue()) return b;
        if (a.IsZeroValue()) {
            return b.IsZeroValue() ? Zero(a.IsNegative() && b.IsNegative()) : b;
        }
        if (b.IsZeroValue()) return a;
        return AddFinite(UnpackAny(a), UnpackAny(b));
    }

    static constexpr TSoftExtended MultiplyFinite(TUnpacked a, TUnpacked b) {
        TWide product = TWide{a.Significand} * b.Significand;
        int exponent = a.Exponent + b.Exponent - Bias + 1;
        if ((product >> 127) == 0) {
            product <<= 1;
            --exponent;
        }
        return RoundAndPack(a.Negative != b.Negative, exponent,
                            static_cast<std::uint64_t>(product >> 64),
                            static_cast<std::uint64_t>(product));
    }
    [[gnu::noinline]] static constexpr TSoftExtended MultiplySpecial(TSoftExtended a,
                                                                     TSoftExtended b) {
        if (a.IsNaNValue() || b.IsNaNValue()) return PropagateNaN(a, b);
        const bool negative = a.IsNegative() != b.IsNegative();
        if (a.IsInfValue() || b.IsInfValue()) {
            return a.IsZeroValue() || b.IsZeroValue() ? DefaultNaN() : Infinity(negative);
        }
        if (a.IsZeroValue() || b.IsZeroValue()) return Zero(negative);
        return MultiplyFinite(UnpackAny(a), UnpackAny(b));
    }

    static constexpr TSoftExtended DivideFinite(TUnpacked a, TUnpacked b) {
        // The quotient of the significands scaled into [2^63, 2^64), and its remainder.
        int exponent = a.Exponent - b.Exponent + Bias;
        TWide numerator = TWide{a.Significand} << 63;
        if (a.Significand < b.Significand) {
            numerator <<= 1;
            --exponent;
        }
        const std::uint64_t divisor = b.Significand;
        const std::uint64_t quotient = static_cast<std::uint64_t>(numerator / divisor);
        const std::uint64_t remainder = static_cast<std::uint64_t>(numerator % divisor);
        std::uint64_t below;
        if (exponent >= 1) [[likely]] {
            // Only whether the remainder is none, under, at or over half the divisor matters.
            const std::uint64_t rest = divisor - remainder;
            below = remainder == 0      ? 0
                    : remainder < rest  ? 1
                    : remainder == rest ? IntegerBit
                                        : IntegerBit | 1;
        } else {
            // A subnormal keeps fewer bits: the next 64 bits of the quotient decide.
            const TWide next = TWide{remainder} << 64;
            below = static_cast<std::uint64_t>(next / divisor) | (next % divisor != 0 ? 1 : 0);
        }
        return RoundAndPack(a.Negative != b.Negative, exponent, quotient, below);
    }
    [[gnu::noinline]] static constexpr TSoftExtended DivideSpecial(TSoftExtended a,
                                                                   TSoftExtended b) {
        if (a.IsNaNValue() || b.IsNaNValue()) return PropagateNaN(a, b);
        const bool negative = a.IsNegative() != b.IsNegative();
        if (a.IsInfValue()) return b.IsInfValue() ? DefaultNaN() : Infinity(negative);
        if (b.IsInfValue()) return Zero(negative);
        if (b.IsZeroValue()) return a.IsZeroValue() ? DefaultNaN() : Infinity(negative);
        if (a.IsZeroValue()) return Zero(negative);
        return DivideFinite(UnpackAny(a), UnpackAny(b));
    }

    static constexpr bool MagnitudeLess(TSoftExtended a, TSoftExtended b) {
        return a.BiasedExponent() < b.BiasedExponent() ||
               (a.BiasedExponent() == b.BiasedExponent() && a.FSignificand < b.FSignificand);
    }
    static constexpr bool Less(TSoftExtended a, TSoftExtended b) {
        if (a.IsNaNValue() || b.IsNaNValue()) return false;
        if (a.IsNegative() != b.IsNegative()) {
            return a.IsNegative() && !(a.IsZeroValue() && b.IsZeroValue());
        }
        return a.IsNegative() ? MagnitudeLess(b, a) : MagnitudeLess(a, b);
    }

    // Rounds a finite nonzero value once to an IEEE binary format with `precision` significand
    // bits and exponents emin..emax of its leading bit; returns the format's bits without sign.
    static constexpr std::uint64_t RoundToBinary(TUnpacked x, int precision, int emin, int emax) {
        const int exponent = x.Exponent - Bias;
        const int storedBias = emax;
        if (exponent > emax) return static_cast<std::uint64_t>(2 * emax + 1) << (precision - 1);
        const int dropped = 64 - precision + (exponent < emin ? emin - exponent : 0);
        if (dropped > 64) return 0;
        std::uint64_t kept = dropped == 64 ? 0 : x.Significand >> dropped;
        const std::uint64_t rest = dropped == 64 ? x.Significand : x.Significand << (64 - dropped);
        if (rest > IntegerBit || (rest == IntegerBit && (kept & 1) != 0)) ++kept;
        // A carry out of the significand lands in the exponent field, as it should; a subnormal's
        // significand is its whole encoding.
        if (exponent < emin) return kept;
        return (static_cast<std::uint64_t>(exponent + storedBias - 1) << (precision - 1)) + kept;
    }

    std::uint64_t FSignificand = 0;
    std::uint16_t FSignExponent = 0;
};

constexpr bool IsNaN(TSoftExtended x) {
    return x.IsNaNValue();
}
constexpr bool IsInf(TSoftExtended x) {
    return x.IsInfValue();
}
constexpr bool IsFinite(TSoftExtended x) {
    return (x.SignAndExponent() & 0x7FFF) != 0x7FFF;
}
constexpr bool SignBit(TSoftExtended x) {
    return (x.SignAndExponent() & 0x8000) != 0;
}
constexpr TSoftExtended Abs(TSoftExtended x) {
    return TSoftExtended::FromBits(x.SignAndExponent() & 0x7FFF, x.Significand());
}

// Correctly rounded; NaN for a negative operand other than -0.
TSoftExtended Sqrt(TSoftExtended x);

constexpr TSoftExtended TruncToWhole(TSoftExtended x) {
    if (x.BiasedExponent() == TSoftExtended::MaxExponent || x.IsZeroValue()) {
        return x.IsNaNValue() ? TSoftExtended::Quieted(x) : x;
    }
    const int exponent = x.BiasedExponent() - TSoftExtended::Bias;
    if (exponent >= 63) return x;
    if (exponent < 0) return TSoftExtended::Zero(x.IsNegative());
    const std::uint64_t fraction = (std::uint64_t{1} << (63 - exponent)) - 1;
    return TSoftExtended::FromBits(x.FSignExponent, x.FSignificand & ~fraction);
}

constexpr TSoftExtended RoundToWhole(TSoftExtended x) {
    if (x.BiasedExponent() == TSoftExtended::MaxExponent || x.IsZeroValue()) {
        return x.IsNaNValue() ? TSoftExtended::Quieted(x) : x;
    }
    const int exponent = x.BiasedExponent() - TSoftExtended::Bias;
    if (exponent >= 63) return x;
    if (exponent < -1) return TSoftExtended::Zero(x.IsNegative());
    // 64 fraction bits when |x| is in [1/2, 1): then the whole part is 0.
    const int fractionBits = 63 - exponent;
    std::uint64_t whole = fractionBits == 64 ? 0 : x.FSignificand >> fractionBits;
    const std::uint64_t rest =
        fractionBits == 64 ? x.FSignificand : x.FSignificand << (64 - fractionBits);
    const std::uint64_t half = TSoftExtended::IntegerBit;
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    if (whole == 0) return TSoftExtended::Zero(x.IsNegative());
    return TSoftExtended::FromUint64(x.IsNegative(), whole);
}

// llrint: nearest, ties to even; beyond the 64-bit range and for NaN the x87's "integer
// indefinite", the most negative value.
constexpr long long RoundToInt64(TSoftExtended x) {
    constexpr long long indefinite = static_cast<long long>(std::uint64_t{1} << 63);
    if (x.BiasedExponent() == TSoftExtended::MaxExponent) return indefinite;
    if (x.BiasedExponent() - TSoftExtended::Bias >= 63) return indefinite;
    const TSoftExtended whole = RoundToWhole(x);
    if (whole.IsZeroValue()) return 0;
    const int shift = 63 - (whole.BiasedExponent() - TSoftExtended::Bias);
    if (shift == 0) return indefinite;  // rounded up to 2^63
    const std::uint64_t magnitude = whole.FSignificand >> shift;
    return whole.IsNegative() ? -static_cast<long long>(magnitude)
                              : static_cast<long long>(magnitude);
}

// frexp: zero, infinity and NaN come back unchanged with exponent 0.
constexpr TSoftExtended Fraction(TSoftExtended x, int& exponent) {
    exponent = 0;
    if (x.BiasedExponent() == TSoftExtended::MaxExponent || x.IsZeroValue()) {
        return x.IsNaNValue() ? TSoftExtended::Quieted(x) : x;
    }
    const TSoftExtended::TUnpacked parts = TSoftExtended::UnpackAny(x);
    exponent = parts.Exponent - TSoftExtended::Bias + 1;
    return TSoftExtended::FromBits((parts.Negative ? 0x8000 : 0) | (TSoftExtended::Bias - 1),
                                   parts.Significand);
}

// ldexp: exact, unless the result overflows (infinity) or is subnormal (rounded once).
constexpr TSoftExtended ScaleBy2(TSoftExtended x, int exponent) {
    if (x.BiasedExponent() == TSoftExtended::MaxExponent || x.IsZeroValue()) {
        return x.IsNaNValue() ? TSoftExtended::Quieted(x) : x;
    }
    // Past 2^17 in either direction the result is infinity or zero anyway.
    constexpr int limit = 1 << 17;
    exponent = exponent > limit ? limit : exponent < -limit ? -limit : exponent;
    const TSoftExtended::TUnpacked parts = TSoftExtended::UnpackAny(x);
    return TSoftExtended::RoundAndPack(parts.Negative, parts.Exponent + exponent, parts.Significand,
                                       0);
}

constexpr float ToFloat(TSoftExtended x) {
    const std::uint32_t sign = x.IsNegative() ? 0x80000000u : 0;
    if (x.IsNaNValue()) {
        return BitCast<float>(sign | 0x7FC00000u |
                              static_cast<std::uint32_t>((x.FSignificand << 2) >> 42));
    }
    if (x.IsInfValue()) return BitCast<float>(sign | 0x7F800000u);
    if (x.IsZeroValue()) return BitCast<float>(sign);
    const auto bits = TSoftExtended::RoundToBinary(TSoftExtended::UnpackAny(x), 24, -126, 127);
    return BitCast<float>(sign | static_cast<std::uint32_t>(bits));
}

constexpr double ToDouble(TSoftExtended x) {
    const std::uint64_t sign = x.IsNegative() ? std::uint64_t{1} << 63 : 0;
    if (x.IsNaNValue()) {
        return BitCast<double>(sign | 0x7FF8000000000000u | ((x.FSignificand << 2) >> 13));
    }
    if (x.IsInfValue()) return BitCast<double>(sign | 0x7FF0000000000000u);
    if (x.IsZeroValue()) return BitCast<double>(sign);
    return BitCast<double>(
        sign | TSoftExtended::RoundToBinary(TSoftExtended::UnpackAny(x), 53, -1022, 1023));
}

// Toward zero, for a value in [0, 2^64).
constexpr std::uint64_t TruncToUint64(TSoftExtended x) {
    const int exponent = x.BiasedExponent() - TSoftExtended::Bias;
    if (x.IsNegative() || exponent < 0 || exponent > 63) return 0;
    return x.FSignificand >> (63 - exponent);
}
