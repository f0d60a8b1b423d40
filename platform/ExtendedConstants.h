#pragma once
// The extended constants no exact operation on small integers gives, by their x87 bits: pi and
// the values derived from it, each the correctly rounded result of one operation on pi as the
// compiler forms it (pi / 2 and 2 * pi are exact; 1 / pi is rounded once). ExtendedConstantsTest
// holds the bits to the literals where the x87 format is at hand.

#include <numbers>

#include "platform/Extended.h"

inline const Extended Pi =
    VORTELIN_EXTENDED_CONSTANT(std::numbers::pi_v<long double>, 0x4000, 0xc90fdaa22168c235);
inline const Extended HalfPi =
    VORTELIN_EXTENDED_CONSTANT(std::numbers::pi_v<long double> / 2, 0x3fff, 0xc90fdaa22168c235);
inline const Extended TwoPi =
    VORTELIN_EXTENDED_CONSTANT(2 * std::numbers::pi_v<long double>, 0x4001, 0xc90fdaa22168c235);
inline const Extended OneOverPi = VORTELIN_EXTENDED_CONSTANT(
    1.0L / std::numbers::pi_v<long double>, 0x3ffd, 0xa2f9836e4e44152a);
