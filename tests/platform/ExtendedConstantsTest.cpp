// The extended constants given by their bits are those of the literals x86-64 compiles, and the
// ones formed by one division are the values of the literals first written in their place.

#include <gtest/gtest.h>

#include <numbers>

#include "platform/ExtendedConstants.h"
#include "tests/support/X87LongDouble.h"

namespace {

#if VORTELIN_X87_LONG_DOUBLE
TEST(ExtendedConstants, AreTheLiterals) {
    constexpr long double pi = std::numbers::pi_v<long double>;
    const struct {
        const char* Name;
        Extended Value;
        long double Literal;
    } cases[] = {
        {"pi", Pi, pi},
        {"pi/2", HalfPi, pi / 2},
        {"2 pi", TwoPi, 2 * pi},
        {"1/pi", OneOverPi, 1.0L / pi},
        {"1/1000", Extended(1) / Extended(1000), 0.001L},
        {"2/5", Extended(2) / Extended(5), 0.4L},
        {"999/1000", Extended(999) / Extended(1000), 0.999L},
        {"1/180", Extended(1) / Extended(180), 1.0L / 180},
        {"1/3e8", Extended(1) / Extended(300000000), 1.0L / 3.0e8L},
        {"1/1e8", Extended(1) / Extended(100000000), 1e-8L},
        {"5/1e6", Extended(5) / Extended(1000000), 5e-6L},
        {"2 pi", TwoPi, 6.283185307179586477L},
    };
    for (const auto& c : cases) EXPECT_TRUE(SameX87Bits(c.Value, c.Literal)) << c.Name;
}
#endif

}  // namespace
