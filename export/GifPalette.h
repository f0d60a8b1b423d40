#pragma once
// The colours of every GIF the program writes. The frames hold black, red and white only
// (nothing is antialiased), which get exact entries; a 6x6x6 colour cube catches anything else.

#include <array>
#include <cstdint>

constexpr int GifPaletteSize = 256;
// The first entry of the cube, after black, red and white.
constexpr int GifCubeStart = 3;

// The global colour table as the file holds it: red, green and blue of each entry in turn; the
// entries after the cube are black.
std::array<std::uint8_t, 3 * GifPaletteSize> GifPaletteBytes();

// The entry that stands for `pixel` (0xAARRGGBB), whose alpha is ignored.
inline std::uint8_t GifPaletteIndex(std::uint32_t pixel) {
    switch (pixel & 0xFFFFFFu) {
        case 0x000000u:
            return 0;
        case 0xFF0000u:
            return 1;
        case 0xFFFFFFu:
            return 2;
        default:
            break;
    }
    const auto level = [](int c) { return (c + 25) / 51; };
    const auto channel = [pixel](int shift) { return static_cast<int>((pixel >> shift) & 0xFF); };
    return static_cast<std::uint8_t>(GifCubeStart + level(channel(16)) * 36 +
                                     level(channel(8)) * 6 + level(channel(0)));
}
