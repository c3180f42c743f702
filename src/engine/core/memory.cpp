/*
 * Tunes the C library's allocator to hold on to freed memory, and can release it on demand.
 */
#include "engine/core/memory.h"

#include <malloc.h>

namespace Engine {

void KeepFreedMemory() {
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 1024 * kMebibyte);
    mallopt(M_TOP_PAD, 64 * kMebibyte);
    // Larger blocks get a mapping of their own, which goes back to the system as soon as it is
    // freed.
    mallopt(M_MMAP_THRESHOLD, 32 * kMebibyte);
}

void HandBackFreedMemory() {
    malloc_trim(0);
}

} // namespace Engine
