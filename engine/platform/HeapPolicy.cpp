#include "engine/platform/HeapPolicy.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void HeapPolicy::OneHeapForAllThreads() {
#if defined(__GLIBC__)
    // Refused only by allocators that stand in for the C library's (a
    // sanitizer's), which keep their own per-thread caches anyway.
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace engine
