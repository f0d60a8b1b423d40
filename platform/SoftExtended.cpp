#include "platform/SoftExtended.h"

#include <cmath>

namespace {

using TWide = unsigned __int128;

// floor(sqrt(n)) for n in [2^126, 2^128): a double's estimate, one Newton step, then the last
// unit settled exactly in integers.
std::uint64_t WholeSquareRoot(TWide n) {
    const double estimate = std::sqrt(static_cast<double>(n));
    // The estimate is within 2^12 of the root; 2^64 itself would not fit.
    TWide root = estimate >= 18446744073709551615.0 ? ~std::uint64_t{0}
                                                    : static_cast<std::uint64_t>(estimate);
    root = (root + n / root) / 2;
    if (root > ~std::uint64_t{0}) root = ~std::uint64_t{0};
    while (root * root > n) --root;
    while (root < ~std::uint64_t{0} && (root + 1) * (root + 1) <= n) ++root;
    return static_cast<std::uint64_t>(root);
}

}  // namespace

TSoftExtended Sqrt(TSoftExtended x) {
    if (x.IsNaNValue()) return TSoftExtended::Quieted(x);
    if (x.IsZeroValue()) return x;
    if (x.IsNegative()) return TSoftExtended::DefaultNaN();
    if (x.IsInfValue()) return x;
    const TSoftExtended::TUnpacked parts = TSoftExtended::UnpackAny(x);
    // x = significand * 2^(power - 63); an even power halves exactly.
    const int power = parts.Exponent - TSoftExtended::Bias;
    const TWide scaled = TWide{parts.Significand} << ((power & 1) != 0 ? 64 : 63);
    std::uint64_t root = WholeSquareRoot(scaled);
    const TWide remainder = scaled - TWide{root} * root;
    // The root is never halfway between two integers: round up exactly when the true root is
    // above root + 1/2, that is when the remainder exceeds root.
    int exponent = (power >> 1) + TSoftExtended::Bias;
    if (remainder > root) {
        if (++root == 0) {
            root = TSoftExtended::IntegerBit;
            ++exponent;
        }
    }
    return TSoftExtended::FromBits(static_cast<std::uint16_t>(exponent), root);
}
