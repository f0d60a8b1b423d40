/*
 * Supplies powers of ten and decimal digits through one of two bodies chosen at compile time:
 * library calls on long double, or the Soft functions for the software type.
 */
#include "platform/ExtendedDecimal.h"

#if VORTELIN_HARDWARE_EXTENDED

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

Extended PowerOfTen(int n) {
    return std::pow(10.0L, static_cast<long double>(n));
}

TDecimalDigits DecimalDigits(Extended magnitude, int digits) {
    TDecimalDigits decimal;
    if (magnitude == 0) {
        decimal.Digits.assign(digits, '0');
        return decimal;
    }
    char buffer[64];
    // Correctly rounded scientific form; unlike printf it ignores the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(magnitude),
                                      std::chars_format::scientific, digits - 1);
    // The precision counts the digits after the point, hence digits - 1. With digits = 3, 12.5 is
    // written "1.25e+01", giving Digits "125" and Exponent 1.
    const std::string_view text(buffer, result.ptr - buffer);
    const std::size_t e = text.find('e');
    decimal.Digits.reserve(digits);
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') decimal.Digits.push_back(text[i]);
    }
    // atoi needs a terminated string, which a string_view does not promise, so the exponent is
    // copied.
    decimal.Exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return decimal;
}

#else

Extended PowerOfTen(int n) {
    return SoftPowerOfTen(n);
}

TDecimalDigits DecimalDigits(Extended magnitude, int digits) {
    return SoftDecimalDigits(Abs(magnitude), digits);
}

#endif
