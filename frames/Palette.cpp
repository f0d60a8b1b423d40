/*
 * Maps a role to its colour with one switch per palette, keeping no state. Any palette other than
 * Projector takes the second switch.
 */
#include "frames/Palette.h"

TRgb ColourOf(TPalette palette, TColourRole role) {
    if (palette == TPalette::Projector) {
        switch (role) {
        case TColourRole::Background: return {255, 255, 255};
        case TColourRole::Lines: return {0xB0, 0x00, 0x00};
        case TColourRole::Grid: return {0x80, 0x80, 0x80};
        case TColourRole::Text: return {0, 0, 0};
        case TColourRole::Overlay: return {0x00, 0x50, 0xC0};
        }
    }
    switch (role) {
    case TColourRole::Background: return {0, 0, 0};
    case TColourRole::Lines: return {255, 0, 0};
    case TColourRole::Grid:
    case TColourRole::Text: return {255, 255, 255};
    case TColourRole::Overlay: return {255, 208, 0};
    }
    // Reached only by a role outside the enum: black, from TRgb's zero defaults.
    return {};
}
