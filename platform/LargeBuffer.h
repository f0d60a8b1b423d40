#pragma once
// Memory for large buffers that are written all over right after they are made, such as a
// 4K picture. Where the system lends memory in huge pages (Linux), such a buffer asks for them:
// the first write to each page stops the program for a few microseconds, and a 4K picture has
// eight thousand 4 KB pages but only seventeen of 2 MB.

#include <cstddef>

// `bytes` of uninitialised memory, aligned for any type; nothing when there is none.
void* AllocateLargeBuffer(std::size_t bytes);

// Gives back what AllocateLargeBuffer returned.
void ReleaseLargeBuffer(void* buffer);
