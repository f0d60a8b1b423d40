/*
 * Builds the 768-byte table that the results of GifPaletteIndex point into, so an entry moved here
 * has to move there as well.
 */
#include "export/GifPalette.h"

std::array<std::uint8_t, 3 * GifPaletteSize> GifPaletteBytes(bool displayColours) {
    std::array<std::uint8_t, 3 * GifPaletteSize> bytes{};
    const auto set = [&](int index, int r, int g, int b) {
        bytes[3 * index] = static_cast<std::uint8_t>(r);
        bytes[3 * index + 1] = static_cast<std::uint8_t>(g);
        bytes[3 * index + 2] = static_cast<std::uint8_t>(b);
    };
    set(0, 0, 0, 0);
    set(1, 255, 0, 0);
    set(2, 255, 255, 255);
    // The cube holds black, red and white again, where no pixel maps.
    int index = GifCubeStart;
    // Red turns slowest and blue fastest, matching the weights 36, 6 and 1 in GifPaletteIndex:
    // 0x336699 has levels 1, 2 and 3 and lands on entry 3 + 36 + 12 + 3 = 54.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) set(index++, r * 51, g * 51, b * 51);
    if (displayColours) {
        set(GifDisplayColoursStart, 0xB0, 0x00, 0x00);
        set(GifDisplayColoursStart + 1, 0x80, 0x80, 0x80);
        set(GifDisplayColoursStart + 2, 0x00, 0x50, 0xC0);
        set(GifDisplayColoursStart + 3, 0xFF, 0xD0, 0x00);
    }
    return bytes;
}
