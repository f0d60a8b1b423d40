#include "platform/SoftExtendedDecimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

using TWide = unsigned __int128;

// An unsigned integer of any size, 64-bit limbs from the lowest up, without leading zero limbs;
// only what the conversions need.
class TBigNatural {
  public:
    explicit TBigNatural(std::uint64_t value) {
        if (value != 0) FLimbs.push_back(value);
    }

    void Multiply(std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : FLimbs) {
            const TWide product = TWide{limb} * factor + carry;
            limb = static_cast<std::uint64_t>(product);
            carry = static_cast<std::uint64_t>(product >> 64);
        }
        if (carry != 0) FLimbs.push_back(carry);
    }

    void MultiplyByPowerOfFive(int power) {
        constexpr std::uint64_t fiveToThe27 = 7450580596923828125u;
        for (; power >= 27; power -= 27) Multiply(fiveToThe27);
        std::uint64_t rest = 1;
        for (; power > 0; --power) rest *= 5;
        Multiply(rest);
    }

    void ShiftLeft(int bits) {
        if (FLimbs.empty()) return;
        FLimbs.insert(FLimbs.begin(), bits / 64, 0);
        const int within = bits % 64;
        if (within == 0) return;
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : FLimbs) {
            const std::uint64_t next = limb >> (64 - within);
            limb = (limb << within) | carry;
            carry = next;
        }
        if (carry != 0) FLimbs.push_back(carry);
    }

    void HalveDown() {
        for (std::size_t i = 0; i < FLimbs.size(); ++i) {
            const std::uint64_t above = i + 1 < FLimbs.size() ? FLimbs[i + 1] : 0;
            FLimbs[i] = (FLimbs[i] >> 1) | (above << 63);
        }
        Trim();
    }

    int BitLength() const {
        if (FLimbs.empty()) return 0;
        return static_cast<int>(FLimbs.size()) * 64 - __builtin_clzll(FLimbs.back());
    }

    bool Bit(int index) const {
        if (index < 0 || index / 64 >= static_cast<int>(FLimbs.size())) return false;
        return (FLimbs[index / 64] >> (index % 64) & 1) != 0;
    }

    // Bits [from, from + 64) as a number.
    std::uint64_t Bits64(int from) const {
        std::uint64_t bits = 0;
        for (int i = 63; i >= 0; --i) bits = bits << 1 | (Bit(from + i) ? 1 : 0);
        return bits;
    }

    bool AnyBitBelow(int index) const {
        for (int i = 0; i < index / 64; ++i) {
            if (FLimbs[i] != 0) return true;
        }
        const int within = index % 64;
        return within != 0 && (FLimbs[index / 64] & ((std::uint64_t{1} << within) - 1)) != 0;
    }

    bool IsZero() const { return FLimbs.empty(); }

    // this / divisor for a quotient below 2^128, leaving the remainder in this.
    TWide DivideInPlace(TBigNatural divisor) {
        const int shift = BitLength() - divisor.BitLength();
        if (shift < 0) return 0;
        divisor.ShiftLeft(shift);
        TWide quotient = 0;
        for (int i = shift; i >= 0; --i) {
            quotient <<= 1;
            if (!Less(*this, divisor)) {
                Subtract(divisor);
                quotient |= 1;
            }
            divisor.HalveDown();
        }
        return quotient;
    }

  private:
    static bool Less(const TBigNatural& a, const TBigNatural& b) {
        if (a.FLimbs.size() != b.FLimbs.size()) return a.FLimbs.size() < b.FLimbs.size();
        for (std::size_t i = a.FLimbs.size(); i-- > 0;) {
            if (a.FLimbs[i] != b.FLimbs[i]) return a.FLimbs[i] < b.FLimbs[i];
        }
        return false;
    }

    // this -= smaller, smaller not above this.
    void Subtract(const TBigNatural& smaller) {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < FLimbs.size(); ++i) {
            const std::uint64_t take = i < smaller.FLimbs.size() ? smaller.FLimbs[i] : 0;
            const TWide difference = TWide{FLimbs[i]} - take - borrow;
            FLimbs[i] = static_cast<std::uint64_t>(difference);
            borrow = static_cast<std::uint64_t>(difference >> 64) != 0 ? 1 : 0;
        }
        Trim();
    }

    void Trim() {
        while (!FLimbs.empty() && FLimbs.back() == 0) FLimbs.pop_back();
    }

    std::vector<std::uint64_t> FLimbs;
};

std::string DecimalText(TWide value) {
    std::string reversed;
    do {
        reversed.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return {reversed.rbegin(), reversed.rend()};
}

constexpr int Bias = 16383;

// The n in 1..4000 where glibc's powl(10, n) on x86-64 is one unit in the last place above the
// correctly rounded 10^n, and where it is one below; at every other n it is correctly rounded.
// powl is not correctly rounded and its own method cannot be repeated exactly here, so the way
// to its bits is to list where they differ. The list comes from comparing powl
// with the exact powers; SoftExtendedDecimalTest repeats that comparison for every n.
constexpr short PowlAbove[] = {
    43,   73,   104,  136,  143,  152,  158,  164,  216,  222,  247,  255,  257,  275,  282,  316,
    321,  324,  327,  334,  346,  355,  362,  365,  371,  376,  393,  401,  411,  415,  418,  425,
    446,  470,  510,  545,  578,  592,  611,  624,  626,  644,  673,  679,  686,  700,  713,  739,
    747,  785,  788,  794,  830,  831,  837,  843,  881,  884,  906,  955,  965,  977,  1001, 1006,
    1039, 1074, 1090, 1099, 1110, 1123, 1137, 1169, 1197, 1209, 1232, 1253, 1273, 1288, 1294, 1343,
    1350, 1356, 1368, 1383, 1384, 1387, 1412, 1452, 1461, 1468, 1531, 1543, 1563, 1580, 1583, 1622,
    1629, 1635, 1666, 1672, 1673, 1685, 1720, 1729, 1739, 1782, 1835, 1838, 1866, 1912, 1927, 1950,
    1993, 1996, 2011, 2012, 2028, 2040, 2061, 2071, 2084, 2104, 2139, 2158, 2180, 2186, 2203, 2230,
    2263, 2301, 2312, 2322, 2343, 2406, 2446, 2459, 2464, 2487, 2512, 2539, 2542, 2589, 2685, 2692,
    2709, 2710, 2714, 2717, 2760, 2844, 2865, 2905, 2906, 2943, 2968, 2987, 2991, 3024, 3083, 3090,
    3136, 3138, 3141, 3155, 3158, 3182, 3210, 3276, 3282, 3325, 3344, 3382, 3440, 3443, 3453, 3521,
    3531, 3586, 3593, 3601, 3608, 3642, 3645, 3655, 3677, 3704, 3748, 3780, 3847, 3864, 3875, 3877,
    3885, 3900, 3949, 3956, 3997,
};
constexpr short PowlBelow[] = {
    70,   95,   131,  141,  185,  192,  200,  251,  259,  262,  294,  359,  380,  387,  422,
    423,  439,  449,  458,  523,  524,  536,  558,  591,  638,  665,  685,  697,  715,  729,
    744,  775,  815,  818,  856,  866,  868,  869,  875,  890,  900,  911,  912,  931,  943,
    948,  970,  996,  1120, 1124, 1130, 1139, 1142, 1153, 1167, 1179, 1211, 1269, 1276, 1285,
    1297, 1310, 1316, 1340, 1352, 1422, 1447, 1462, 1502, 1515, 1522, 1554, 1582, 1620, 1648,
    1680, 1704, 1710, 1754, 1763, 1791, 1841, 1881, 1952, 1961, 1971, 1999, 2024, 2027, 2032,
    2074, 2077, 2087, 2095, 2126, 2130, 2141, 2142, 2154, 2173, 2188, 2209, 2222, 2245, 2297,
    2298, 2307, 2350, 2353, 2381, 2402, 2417, 2421, 2443, 2505, 2517, 2534, 2537, 2586, 2621,
    2638, 2639, 2652, 2680, 2683, 2701, 2725, 2729, 2791, 2806, 2831, 2838, 2841, 2854, 2868,
    2872, 2875, 2881, 2883, 2894, 2913, 2931, 2955, 3018, 3021, 3043, 3047, 3058, 3065, 3074,
    3110, 3112, 3201, 3205, 3214, 3217, 3222, 3226, 3273, 3279, 3295, 3301, 3307, 3329, 3351,
    3385, 3413, 3485, 3487, 3506, 3536, 3554, 3565, 3570, 3605, 3633, 3736, 3738, 3751, 3757,
    3762, 3773, 3782, 3785, 3809, 3814, 3829, 3845, 3850, 3872, 3909, 3924, 3925, 3938, 3994,
};

bool Listed(const short* begin, const short* end, int n) {
    return std::binary_search(begin, end, static_cast<short>(n));
}

}  // namespace

TSoftExtended SoftPowerOfTen(int n) {
    // 10^n = 5^n * 2^n: round 5^n to 64 bits, nearest with ties to even.
    TBigNatural five(1);
    five.MultiplyByPowerOfFive(n);
    const int length = five.BitLength();
    std::uint64_t significand;
    int exponent = length - 1 + n;
    if (length <= 64) {
        significand = five.Bits64(0) << (64 - length);
    } else {
        const int dropped = length - 64;
        significand = five.Bits64(dropped);
        const bool half = five.Bit(dropped - 1);
        const bool below = five.AnyBitBelow(dropped - 1);
        if (half && (below || (significand & 1) != 0)) {
            if (++significand == 0) {
                significand = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
    }
    // None of the listed powers sits next to a power of two, so one unit never crosses it.
    if (Listed(std::begin(PowlAbove), std::end(PowlAbove), n)) ++significand;
    if (Listed(std::begin(PowlBelow), std::end(PowlBelow), n)) --significand;
    return TSoftExtended::FromBits(static_cast<std::uint16_t>(exponent + Bias), significand);
}

TDecimalDigits SoftDecimalDigits(TSoftExtended magnitude, int digits) {
    TDecimalDigits decimal;
    const std::uint64_t significand = magnitude.Significand();
    if (significand == 0) {
        decimal.Digits.assign(digits, '0');
        return decimal;
    }
    // magnitude = significand * 2^power exactly (a subnormal's exponent field 0 counts as 1),
    // between 2^top and 2^(top + 1), so its first digit's power of ten is log10(2) * top rounded
    // down or one more; the double product is far from an integer at every top in range.
    const int field = magnitude.SignAndExponent() & 0x7FFF;
    const int power = std::max(field, 1) - Bias - 63;
    const int top = power + 63 - __builtin_clzll(significand);
    const int estimate = static_cast<int>(std::floor(top * 0.30102999566398119521));
    // whole = magnitude * 10^scale rounded down has digits + 1 or digits + 2 digits, the ones
    // asked for and at least one more, and `inexact` says whether anything was cut off below.
    const int scale = digits - estimate;
    TBigNatural numerator(significand);
    TBigNatural denominator(1);
    if (scale >= 0) {
        numerator.MultiplyByPowerOfFive(scale);
    } else {
        denominator.MultiplyByPowerOfFive(-scale);
    }
    if (power + scale >= 0) {
        numerator.ShiftLeft(power + scale);
    } else {
        denominator.ShiftLeft(-(power + scale));
    }
    const TWide whole = numerator.DivideInPlace(denominator);
    const bool inexact = !numerator.IsZero();
    const std::string exact = DecimalText(whole);
    decimal.Exponent = static_cast<int>(exact.size()) - 1 - scale;
    decimal.Digits = exact.substr(0, digits);
    // Nearest, ties to even: the first digit cut off, and whether anything follows it.
    const char next = exact[digits];
    const bool beyond = inexact || exact.find_first_not_of('0', digits + 1) != std::string::npos;
    const bool odd = (decimal.Digits.back() - '0') % 2 != 0;
    if (next > '5' || (next == '5' && (beyond || odd))) {
        int i = digits - 1;
        while (i >= 0 && decimal.Digits[i] == '9') decimal.Digits[i--] = '0';
        if (i >= 0) {
            ++decimal.Digits[i];
        } else {
            decimal.Digits.insert(decimal.Digits.begin(), '1');
            decimal.Digits.pop_back();
            ++decimal.Exponent;
        }
    }
    return decimal;
}
