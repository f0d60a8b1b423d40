/*
 * Formats numbers by working on decimal digit strings, not on the binary value. Both formatters
 * answer NaN and infinities first, take 18 digits of the magnitude, cut them to the length wanted
 * and let the first dropped digit decide the rounding. Sign and point are added last, once it is
 * known whether the result is zero.
 */
#include "platform/NumberFormat.h"

#include <cstdlib>

#include "platform/ExtendedDecimal.h"

namespace {

constexpr int SignificantDigits = 18;

// |value| as 18 significant decimal digits d0 d1 ... d17 and the power of ten of d0.
TDecimalDigits ToDecimal(Extended magnitude) {
    return DecimalDigits(magnitude, SignificantDigits);
}

// Increments a string of decimal digits by one unit in its last place; returns true when the
// carry runs out of the front ("999" becomes "000").
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

bool AllZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

const char* NonFinite(Extended value) {
    if (IsNaN(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatExponent(Extended value, int digits) {
    if (!IsFinite(value)) return NonFinite(value);
    TDecimalDigits decimal = ToDecimal(Abs(value));
    std::string kept = decimal.Digits.substr(0, digits);
    // `digits` must be 1 to 18. When the carry runs out, the length is kept and the exponent
    // grows: 9.996 to 3 digits goes from "999" to "000" to "100", shown as "1.00E+001".
    if (decimal.Digits[digits] >= '5' && IncrementDigits(kept)) {
        kept.insert(kept.begin(), '1');
        kept.pop_back();
        ++decimal.Exponent;
    }
    const bool zero = AllZero(kept);
    const int exponent = zero ? 0 : decimal.Exponent;

    std::string text;
    if (value < 0 && !zero) text += '-';
    text += kept[0];
    text += '.';
    text.append(kept, 1, std::string::npos);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    std::string exponentDigits = std::to_string(std::abs(exponent));
    if (exponentDigits.size() < 3) exponentDigits.insert(0, 3 - exponentDigits.size(), '0');
    return text + exponentDigits;
}

std::string FormatFixed(Extended value, int decimals) {
    if (!IsFinite(value)) return NonFinite(value);
    const TDecimalDigits decimal = ToDecimal(Abs(value));
    // `scaled` holds value * 10^decimals as a whole number, rounded half up.
    const int kept = decimal.Exponent + 1 + decimals;
    std::string scaled;
    // With `kept` below zero even the first digit lies two or more places past the last one shown,
    // too small to round up.
    if (decimal.Digits == std::string(SignificantDigits, '0') || kept < 0) {
        scaled = "0";
    } else if (kept == 0) {
        // The first digit lies just past the last place shown: 0.07 with one decimal has Exponent
        // -2, so `kept` is 0 and '7' rounds up to "0.1".
        scaled = decimal.Digits[0] >= '5' ? "1" : "0";
    } else if (kept >= SignificantDigits) {
        scaled = decimal.Digits + std::string(kept - SignificantDigits, '0');
    } else {
        scaled = decimal.Digits.substr(0, kept);
        // A carry out of the front adds a digit: 99.96 with one decimal goes from "999" to "1000",
        // shown as "100.0".
        if (decimal.Digits[kept] >= '5' && IncrementDigits(scaled)) scaled.insert(0, "1");
    }
    // Leaves at least one digit before the point: "1" with two decimals becomes "001", then
    // "0.01".
    if (scaled.size() <= static_cast<std::size_t>(decimals)) {
        scaled.insert(0, decimals + 1 - scaled.size(), '0');
    }
    const bool zero = AllZero(scaled);

    std::string text;
    // A negative value that rounds to zero loses its sign: -0.04 with one decimal is "0.0".
    if (value < 0 && !zero) text += '-';
    text.append(scaled, 0, scaled.size() - decimals);
    if (decimals > 0) {
        text += '.';
        text.append(scaled, scaled.size() - decimals, std::string::npos);
    }
    return text;
}

std::string FormatDegrees(int degrees) {
    return std::to_string(degrees) + "\u00B0";
}
