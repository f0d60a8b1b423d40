#pragma once
// A picture's 32-bit pixels in memory its owner keeps: 0xAARRGGBB words, row after row, the
// layout of Qt's RGB32 images and of a canvas's RGBA bytes read as little-endian words.

#include <cstddef>
#include <cstdint>

struct TPixels {
    std::uint32_t* Bits;
    int Width;
    int Height;
    int PixelsPerLine;
};

struct TConstPixels {
    const std::uint32_t* Bits;
    int Width;
    int Height;
    int PixelsPerLine;

    const std::uint32_t* Row(int y) const { return Bits + static_cast<std::ptrdiff_t>(y) * PixelsPerLine; }
};
