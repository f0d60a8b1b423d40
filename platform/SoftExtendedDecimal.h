#pragma once
// Powers of ten and decimal digits of extended values computed exactly, in integers, for the
// software extended type: the results the x86-64 library gives the hardware type, reproduced bit
// for bit and digit for digit on any processor. They run on text entry and formatting only.

#include <string>

#include "platform/SoftExtended.h"

// |value| rounded to a number of significant decimal digits.
struct TDecimalDigits {
    // Exactly that many digits, the first nonzero unless the value is zero.
    std::string Digits;
    // The power of ten of the first digit.
    int Exponent = 0;
};

// 10^n for n in 1..4000 with the bits of glibc's powl(10, n) on x86-64: the correctly rounded
// power except for the n where powl is one unit in the last place off.
TSoftExtended SoftPowerOfTen(int n);

// A finite value's magnitude to `digits` (1 to 30) significant digits, correctly rounded with ties
// to even,
// as std::to_chars(value, std::chars_format::scientific, digits - 1) gives them.
TDecimalDigits SoftDecimalDigits(TSoftExtended magnitude, int digits);
