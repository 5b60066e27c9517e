#pragma once

namespace engine {

// How the C library's allocator is kept for this program's threads.
class HeapPolicy {
public:
    // Hands back to the system the pages that freed memory holds in every
    // thread's heap. Each thread that allocates has a heap of its own, so the
    // threads that start the game together never queue for one heap's lock
    // (sharing one made the display's start-up about a millisecond slower),
    // and each keeps the pages of what it freed: the workers that paint the
    // first frame ahead free most of it once that frame is shown, so call
    // this then. Nothing where the C library has no such call.
    static void ReturnFreedPages();
};

} // namespace engine
