#pragma once
// The floating-point fault an operation raises, for tests of the number layer and its users.

#include <optional>

#include "platform/FloatError.h"

// Nothing when `operation` returns normally.
template <typename F>
std::optional<TFloatFault> FaultOf(F&& operation) {
    try {
        operation();
    } catch (const EFloatError& error) {
        return error.Fault();
    }
    return std::nullopt;
}
