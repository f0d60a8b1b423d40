#pragma once
// The colour of each role of the picture in each palette: Classic, the program's own black
// picture, and Projector, a white one whose colours keep their contrast on a projected screen.

#include <cstdint>

#include "frames/PictureItems.h"
#include "params/DisplayOptions.h"

struct TRgb {
    std::uint8_t R = 0, G = 0, B = 0;
    bool operator==(const TRgb&) const = default;
};

TRgb ColourOf(TPalette palette, TColourRole role);
