#include "platform/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int SignificantDigits = 18;

// |value| as 18 significant decimal digits d0 d1 ... d17 and the power of ten of d0.
struct TDecimal {
    std::string Digits;
    int Exponent = 0;
};

TDecimal ToDecimal(long double magnitude) {
    TDecimal decimal;
    if (magnitude == 0) {
        decimal.Digits.assign(SignificantDigits, '0');
        return decimal;
    }
    char buffer[64];
    // Shortest-free, correctly rounded scientific form; unlike printf it ignores the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view text(buffer, result.ptr - buffer);
    const std::size_t e = text.find('e');
    decimal.Digits.reserve(SignificantDigits);
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') decimal.Digits.push_back(text[i]);
    }
    decimal.Exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return decimal;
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

const char* NonFinite(long double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatExponent(long double value, int digits) {
    if (!std::isfinite(value)) return NonFinite(value);
    TDecimal decimal = ToDecimal(std::fabs(value));
    std::string kept = decimal.Digits.substr(0, digits);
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

std::string FormatFixed(long double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    const TDecimal decimal = ToDecimal(std::fabs(value));
    // `scaled` holds value * 10^decimals as a whole number, rounded half up.
    const int kept = decimal.Exponent + 1 + decimals;
    std::string scaled;
    if (decimal.Digits == std::string(SignificantDigits, '0') || kept < 0) {
        scaled = "0";
    } else if (kept == 0) {
        scaled = decimal.Digits[0] >= '5' ? "1" : "0";
    } else if (kept >= SignificantDigits) {
        scaled = decimal.Digits + std::string(kept - SignificantDigits, '0');
    } else {
        scaled = decimal.Digits.substr(0, kept);
        if (decimal.Digits[kept] >= '5' && IncrementDigits(scaled)) scaled.insert(0, "1");
    }
    if (scaled.size() <= static_cast<std::size_t>(decimals)) {
        scaled.insert(0, decimals + 1 - scaled.size(), '0');
    }
    const bool zero = AllZero(scaled);

    std::string text;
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
