#include "frames/ShortNumber.h"

#include <cstdlib>

#include "platform/NumberFormat.h"

std::string ShortNumber(Extended value) {
    const std::string exponent = FormatExponent(value, 3);
    const std::size_t e = exponent.find('E');
    if (e == std::string::npos) return exponent;  // not finite
    // The exponent after rounding to three digits: 0.9996 counts as 1.00.
    const int power = std::atoi(exponent.c_str() + e + 1);
    if (value == Extended(0)) return "0";
    if (power < -3 || power > 4) return exponent;
    return FormatFixed(value, power >= 2 ? 0 : 2 - power);
}
