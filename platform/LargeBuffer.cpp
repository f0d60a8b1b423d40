#include "platform/LargeBuffer.h"

#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

void* AllocateLargeBuffer(std::size_t bytes) {
#ifdef __linux__
    constexpr std::size_t hugePage = std::size_t{2} << 20;
    if (bytes >= hugePage) {
        const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
        void* const buffer = std::aligned_alloc(hugePage, rounded);
        // Advice only: without huge pages the buffer works the same, page by page.
        if (buffer != nullptr) madvise(buffer, rounded, MADV_HUGEPAGE);
        return buffer;
    }
#endif
    return std::malloc(bytes > 0 ? bytes : 1);
}

void ReleaseLargeBuffer(void* buffer) {
    std::free(buffer);
}
