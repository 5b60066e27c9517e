#include "engine/platform/HeapPolicy.h"

// Any C library header defines __GLIBC__ where it is glibc; asking for it
// before one is included compiled both calls away.
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void HeapPolicy::ReturnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void HeapPolicy::GrowHeapsInLargeSteps() {
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, 1 << 20);
#endif
}

} // namespace engine
