#pragma once
// Checked arithmetic: the operations whose overflow, division by zero or invalid operand must
// raise EFloatError instead of quietly producing an infinity or NaN.

#include <cstdint>

// Rounds an extended value to single precision; a value beyond the single range raises
// Overflow, NaN raises InvalidOperation. Underflow passes silently (zero or subnormal).
float StoreSingle(long double value);

// a / b in extended precision; b == 0 raises DivisionByZero (InvalidOperation for 0/0).
long double Divide(long double a, long double b);

// To a 32-bit integer: nearest with ties to even, or toward zero. Out of range or NaN raises
// InvalidOperation.
std::int32_t Round(long double value);
std::int32_t Trunc(long double value);
