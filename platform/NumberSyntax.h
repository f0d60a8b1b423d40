#pragma once
// The one rule by which every entry field is read as a number: leading spaces, an optional
// sign, digits with at most one '.', an optional exponent, and nothing after.

#include <optional>
#include <string_view>

#include "platform/Extended.h"

// The value in extended precision, or nothing when the text is no number. Never NaN: values
// beyond the extended range read as infinity, values below it as zero.
std::optional<Extended> ReadNumber(std::string_view text);
