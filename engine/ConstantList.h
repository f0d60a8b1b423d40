#pragma once
// The level constants of a run: up to ten, one line traced for each. A plain record.

#include <cstdint>

constexpr int ConstantCapacity = 10;

struct TConstantList {
    std::int32_t Count = 0;
    float Values[ConstantCapacity] = {};
};
