#pragma once
// Checked arithmetic: the operations whose overflow, division by zero or invalid operand must
// raise EFloatError instead of quietly producing an infinity or NaN.

#include <cmath>
#include <cstdint>

// Rounds an extended value to single precision; a value beyond the single range raises
// Overflow, NaN raises InvalidOperation. Underflow passes silently (zero or subnormal).
float StoreSingle(long double value);

// a / b in extended precision; b == 0 raises DivisionByZero (InvalidOperation for 0/0).
long double Divide(long double a, long double b);

// Raises InvalidOperation; kept out of line so that the checks below stay small.
[[noreturn]] void RaiseInvalidOperation();

// To a 32-bit integer, nearest with ties to even. Out of range or NaN raises InvalidOperation.
// Inline: the tracer rounds every coordinate of every point through it.
inline std::int32_t Round(long double value) {
    // Exactly the values that round into the 32-bit range; NaN fails too. lrint then rounds in
    // the current mode, nearest-even, which the program never changes.
    if (!(value >= -2147483648.5L && value < 2147483647.5L)) RaiseInvalidOperation();
    return static_cast<std::int32_t>(std::lrint(value));
}

// To a 32-bit integer toward zero. Out of range or NaN raises InvalidOperation.
std::int32_t Trunc(long double value);
