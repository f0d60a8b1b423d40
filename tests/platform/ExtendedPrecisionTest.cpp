// On x86 the hardware extended type is long double: it must be the x87 80-bit format, and the
// FPU must compute with its full 64-bit mantissa. Both hold on Linux x86-64 and under MinGW-w64;
// a run-time library that lowers the x87 precision to 53 bits (as MSVC's does) would fail here.
// Other processors use the software type, held to these bits by its own tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

#if defined(__x86_64__) || defined(__i386__)
TEST(ExtendedPrecision, IsTheX87ExtendedFormat) {
    using Limits = std::numeric_limits<long double>;
    EXPECT_EQ(Limits::radix, 2);
    EXPECT_EQ(Limits::digits, 64);
    EXPECT_EQ(Limits::max_exponent, 16384);
    EXPECT_EQ(Limits::min_exponent, -16381);
    EXPECT_TRUE(Limits::has_denorm == std::denorm_present);
}

// Computed at run time (volatile), so that the FPU's precision control decides, not the compiler.
TEST(ExtendedPrecision, ArithmeticKeepsSixtyFourBits) {
    volatile long double one = 1;
    volatile long double tiny = std::ldexp(1.0L, -60);  // below double's resolution at 1
    const long double sum = one + tiny;
    EXPECT_EQ(sum - one, tiny);
    volatile long double three = 3;
    const long double third = one / three;
    EXPECT_NE(static_cast<double>(third), third);
}

TEST(ExtendedPrecision, FpuControlWordSelects64BitsRoundingToNearest) {
    std::uint16_t control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    EXPECT_EQ((control >> 8) & 3, 3)
        << "precision control (0: 24, 2: 53, 3: 64 bits), control word 0x" << std::hex << control;
    EXPECT_EQ((control >> 10) & 3, 0)
        << "rounding control (0: to nearest), control word 0x" << std::hex << control;
}
#endif

}  // namespace
