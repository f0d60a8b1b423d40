#pragma once
// Numbers shown as text: the value is first rounded to 18 significant digits, then the digits
// asked for are rounded half up (away from zero) on that decimal string. '.' is always the
// decimal separator, whatever the locale says.

#include <string>

#include "platform/Extended.h"

// Exponent notation with `digits` significant digits: "%4.5e" is digits = 5 ("1.8850E+001"),
// "%4.4e" is digits = 4 ("3.556E-008"). The exponent has its sign and at least three digits.
std::string FormatExponent(Extended value, int digits);

// Fixed notation with `decimals` digits after the point: "%1.1f" is decimals = 1 (0.25 -> "0.3").
std::string FormatFixed(Extended value, int decimals);

// "%d°": whole degrees followed by the degree sign, in UTF-8.
std::string FormatDegrees(int degrees);
