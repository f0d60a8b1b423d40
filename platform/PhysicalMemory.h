#pragma once
// The machine's physical memory, for sizing work that holds large buffers.

#include <cstdint>

// Bytes of physical memory; 0 when the system does not say.
std::uint64_t PhysicalMemoryBytes();
