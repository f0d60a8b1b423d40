#include "platform/NumberSyntax.h"

#include "platform/ExtendedDecimal.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Past this the mantissa stops growing and further integer digits only raise the power of ten,
// so thousands of digits still give the right magnitude instead of infinity times a small scale.
constexpr Extended GatherLimit = VORTELIN_EXTENDED_CONSTANT(1e4900L, 0x7F94, 0xAE9204275937A4C1);
// Exponents are clamped here: anything larger already means infinity or zero.
constexpr long long ExponentLimit = 1000000;
// Powers of ten are applied in chunks that stay inside the extended range.
constexpr int ChunkPower = 4000;
constexpr Extended Chunk = VORTELIN_EXTENDED_CONSTANT(1e4000L, 0x73E6, 0xD1BA8323FE558C61);

Extended Scale(Extended mantissa, long long power) {
    if (mantissa == 0) return 0;  // zero with any exponent is zero, never 0 * infinity
    while (power > ChunkPower && IsFinite(mantissa)) {
        mantissa *= Chunk;
        power -= ChunkPower;
    }
    while (power < -ChunkPower && mantissa != 0) {
        mantissa /= Chunk;
        power += ChunkPower;
    }
    // Stopped early at infinity or zero, which no further power changes.
    if (!IsFinite(mantissa) || mantissa == 0) return mantissa;
    if (power > 0) return mantissa * PowerOfTen(static_cast<int>(power));
    if (power < 0) return mantissa / PowerOfTen(static_cast<int>(-power));
    return mantissa;
}

}  // namespace

std::optional<Extended> ReadNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n) return std::nullopt;

    Extended mantissa = 0;
    long long power = 0;
    bool seenPoint = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            if (mantissa < GatherLimit) {
                mantissa = mantissa * 10 + (c - '0');
                if (seenPoint) --power;
            } else if (!seenPoint) {
                ++power;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == n || !IsDigit(text[i])) return std::nullopt;
        long long exponent = 0;
        for (; i < n && IsDigit(text[i]); ++i) {
            if (exponent < ExponentLimit) exponent = exponent * 10 + (text[i] - '0');
        }
        power += negativeExponent ? -exponent : exponent;
    }
    if (i != n) return std::nullopt;

    const Extended value = Scale(mantissa, power);
    return negative ? -value : value;
}
