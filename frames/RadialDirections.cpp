#include "frames/RadialDirections.h"

#include <cmath>

#include "platform/ExtendedConstants.h"

// cosl and sinl of the extended theta of 0, 30, ..., 360 degrees, by their bits: neither is
// correctly rounded (cos 120 degrees is 0.5 less 2^-65, not -0.5), and a line's end pixel is
// length times them rounded, so a tie can tell them apart.
const TRadialDirection RadialTable[RadialTableLast + 1] = {
    {VORTELIN_EXTENDED_CONSTANT(1.0L, 0x3fff, 0x8000000000000000),
     VORTELIN_EXTENDED_CONSTANT(0.0L, 0x0000, 0x0000000000000000)},
    {VORTELIN_EXTENDED_CONSTANT(0.866025403784438646787L, 0x3ffe, 0xddb3d742c265539e),
     VORTELIN_EXTENDED_CONSTANT(0.5L, 0x3ffe, 0x8000000000000000)},
    {VORTELIN_EXTENDED_CONSTANT(0.5L, 0x3ffe, 0x8000000000000000),
     VORTELIN_EXTENDED_CONSTANT(0.866025403784438646733L, 0x3ffe, 0xddb3d742c265539d)},
    {VORTELIN_EXTENDED_CONSTANT(8.3337429185208783282e-20L, 0x3fbf, 0xc4c6628b80dc1cd1),
     VORTELIN_EXTENDED_CONSTANT(1.0L, 0x3fff, 0x8000000000000000)},
    {VORTELIN_EXTENDED_CONSTANT(-0.499999999999999999973L, 0xbffd, 0xffffffffffffffff),
     VORTELIN_EXTENDED_CONSTANT(0.866025403784438646787L, 0x3ffe, 0xddb3d742c265539e)},
    {VORTELIN_EXTENDED_CONSTANT(-0.866025403784438646787L, 0xbffe, 0xddb3d742c265539e),
     VORTELIN_EXTENDED_CONSTANT(0.5L, 0x3ffe, 0x8000000000000000)},
    {VORTELIN_EXTENDED_CONSTANT(-1.0L, 0xbfff, 0x8000000000000000),
     VORTELIN_EXTENDED_CONSTANT(1.66674858370417566564e-19L, 0x3fc0, 0xc4c6628b80dc1cd1)},
    {VORTELIN_EXTENDED_CONSTANT(-0.866025403784438646841L, 0xbffe, 0xddb3d742c265539f),
     VORTELIN_EXTENDED_CONSTANT(-0.499999999999999999892L, 0xbffd, 0xfffffffffffffffc)},
    {VORTELIN_EXTENDED_CONSTANT(-0.500000000000000000054L, 0xbffe, 0x8000000000000001),
     VORTELIN_EXTENDED_CONSTANT(-0.866025403784438646733L, 0xbffe, 0xddb3d742c265539d)},
    {VORTELIN_EXTENDED_CONSTANT(1.83668581438575423751e-19L, 0x3fc0, 0xd8d66c2ebeb5d4c6),
     VORTELIN_EXTENDED_CONSTANT(-1.0L, 0xbfff, 0x8000000000000000)},
    {VORTELIN_EXTENDED_CONSTANT(0.5L, 0x3ffe, 0x8000000000000000),
     VORTELIN_EXTENDED_CONSTANT(-0.866025403784438646733L, 0xbffe, 0xddb3d742c265539d)},
    {VORTELIN_EXTENDED_CONSTANT(0.866025403784438646678L, 0x3ffe, 0xddb3d742c265539c),
     VORTELIN_EXTENDED_CONSTANT(-0.500000000000000000163L, 0xbffe, 0x8000000000000003)},
    {VORTELIN_EXTENDED_CONSTANT(1.0L, 0x3fff, 0x8000000000000000),
     VORTELIN_EXTENDED_CONSTANT(-3.33349716740835133128e-19L, 0xbfc1, 0xc4c6628b80dc1cd1)},
};

TRadialDirection RadialDirection(float angle) {
    if (angle >= 0 && angle <= RadialTableLast * RadialTableStep) {
        const int turns = static_cast<int>(angle / RadialTableStep);
        // The product is exact: the table holds the angle only when it is that multiple.
        if (angle == static_cast<float>(turns * RadialTableStep)) return RadialTable[turns];
    }
    const Extended theta = Extended(angle) * (Extended(1) / Extended(180)) * Pi;
#if VORTELIN_HARDWARE_EXTENDED
    return {std::cos(theta), std::sin(theta)};
#else
    // Other angles only in the tests of other steps: the double functions, whose result may
    // differ from cosl's in its last bits and so move an end by a pixel at a tie.
    const double radians = ToDouble(theta);
    return {Extended(std::cos(radians)), Extended(std::sin(radians))};
#endif
}
