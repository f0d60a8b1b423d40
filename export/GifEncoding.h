#pragma once
// The bytes of an animated GIF that loops for ever: its start, each frame, its end. A frame is
// encoded on any thread, so that frames can be encoded side by side and written in their order
// by TGifWriter.

#include <cstdint>
#include <vector>

#include "frames/Pixels.h"

// The header, a screen of the given size with GifPaletteBytes(displayColours) as its global
// colour table, and the application extension that makes viewers loop the animation for ever.
std::vector<std::uint8_t> EncodeGifStart(int width, int height, bool displayColours = false);

// The bytes of the picture `frame` in a GIF whose screen has the frame's size and whose global colour table
// is GifPaletteBytes(): a graphics control extension (shown for `delayHundredths` hundredths of a
// second, 0 to 65535, then left in place; no transparent colour), an image descriptor over the
// whole screen and the LZW-compressed pixels, each mapped by GifPaletteIndex.
std::vector<std::uint8_t> EncodeGifFrame(const TConstPixels& frame, int delayHundredths);

// The byte that ends the file.
constexpr std::uint8_t GifTrailer = 0x3B;
