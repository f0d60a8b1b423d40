#pragma once
// The colours of every GIF the program writes. Classic frames without overlays hold black, red
// and white only (nothing is antialiased), which get exact entries; a 6x6x6 colour cube catches
// anything else. The projector's colours and the overlays' take the entries after the cube, which
// stay black in a GIF that holds none of them, as its bytes always were.

#include <array>
#include <cstdint>

constexpr int GifPaletteSize = 256;
// The first entry of the cube, after black, red and white.
constexpr int GifCubeStart = 3;
// The first entry after the cube: the display colours #B00000, #808080, #0050C0 and #FFD000.
constexpr int GifDisplayColoursStart = GifCubeStart + 216;

// The global colour table as the file holds it: red, green and blue of each entry in turn; the
// entries after the cube hold the display colours when asked, the rest are black.
std::array<std::uint8_t, 3 * GifPaletteSize> GifPaletteBytes(bool displayColours = false);

// The entry that stands for `pixel` (0xAARRGGBB), whose alpha is ignored.
inline std::uint8_t GifPaletteIndex(std::uint32_t pixel) {
    switch (pixel & 0xFFFFFFu) {
        case 0x000000u:
            return 0;
        case 0xFF0000u:
            return 1;
        case 0xFFFFFFu:
            return 2;
        case 0xB00000u:
            return GifDisplayColoursStart;
        case 0x808080u:
            return GifDisplayColoursStart + 1;
        case 0x0050C0u:
            return GifDisplayColoursStart + 2;
        case 0xFFD000u:
            return GifDisplayColoursStart + 3;
        default:
            break;
    }
    const auto level = [](int c) { return (c + 25) / 51; };
    const auto channel = [pixel](int shift) { return static_cast<int>((pixel >> shift) & 0xFF); };
    return static_cast<std::uint8_t>(GifCubeStart + level(channel(16)) * 36 +
                                     level(channel(8)) * 6 + level(channel(0)));
}
