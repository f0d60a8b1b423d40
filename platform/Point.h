#pragma once
// A pixel position: x grows to the right, y downward from the top-left corner.

#include <cstdint>

struct TPoint {
    std::int32_t X;
    std::int32_t Y;

    bool operator==(const TPoint&) const = default;
};
