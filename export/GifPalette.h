#pragma once
// The colours of every GIF the program writes. The frames hold black, red and white only
// (nothing is antialiased), which get exact entries; a 6x6x6 colour cube catches anything else.

#include <QRgb>
#include <array>
#include <cstdint>

constexpr int GifPaletteSize = 256;
// The first entry of the cube, after black, red and white.
constexpr int GifCubeStart = 3;

// The global colour table as the file holds it: red, green and blue of each entry in turn; the
// entries after the cube are black.
std::array<std::uint8_t, 3 * GifPaletteSize> GifPaletteBytes();

// The entry that stands for `pixel`, whose alpha is ignored.
inline std::uint8_t GifPaletteIndex(QRgb pixel) {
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
    return static_cast<std::uint8_t>(GifCubeStart + level(qRed(pixel)) * 36 +
                                     level(qGreen(pixel)) * 6 + level(qBlue(pixel)));
}
