#pragma once
// Checked arithmetic: the operations whose overflow, division by zero or invalid operand must
// raise EFloatError instead of quietly producing an infinity or NaN.

#include <cstdint>

#include "platform/Extended.h"

// Rounds an extended value to single precision; a value beyond the single range raises
// Overflow, NaN raises InvalidOperation. Underflow passes silently (zero or subnormal).
float StoreSingle(Extended value);

// a / b in extended precision; b == 0 raises DivisionByZero (InvalidOperation for 0/0).
Extended Divide(Extended a, Extended b);

// Raises InvalidOperation; kept out of line so that the checks below stay small.
[[noreturn]] void RaiseInvalidOperation();

// To a 32-bit integer, nearest with ties to even. Out of range or NaN raises InvalidOperation.
// Inline: the tracer rounds every coordinate of every point through it.
inline std::int32_t Round(Extended value) {
    // Exactly the values that round into the 32-bit range; NaN fails too.
    if (!(value >= Extended(-2147483648.5) && value < Extended(2147483647.5))) {
        RaiseInvalidOperation();
    }
    return static_cast<std::int32_t>(RoundToInt64(value));
}

// To a 32-bit integer toward zero. Out of range or NaN raises InvalidOperation.
std::int32_t Trunc(Extended value);
