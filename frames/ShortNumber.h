#pragma once
// A value with three significant digits, as the overlays label their lengths and fields: fixed
// notation between 0.001 and 99999 ("0.333", "2.50", "133"), exponent notation beyond
// ("1.23E+002"), both formatted like the grid's labels; "NAN", "INF" or "-INF" when not finite.

#include <string>

#include "platform/Extended.h"

std::string ShortNumber(Extended value);
