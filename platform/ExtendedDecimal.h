#pragma once
// The powers of ten and the decimal digits of the number layer, the same on every processor: on
// the hardware type from the x86-64 library as they always were (powl, std::to_chars), on the
// software type computed exactly to the same bits and digits (platform/SoftExtendedDecimal.h).

#include "platform/Extended.h"
#include "platform/SoftExtendedDecimal.h"

// 10^n for n in 1..4000, as glibc's powl(10, n) gives it on x86-64.
Extended PowerOfTen(int n);

// A finite value's magnitude to `digits` significant digits, correctly rounded with ties to even.
TDecimalDigits DecimalDigits(Extended magnitude, int digits);
