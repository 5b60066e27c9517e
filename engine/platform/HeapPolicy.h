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

    // The main heap grows by a megabyte or more at a time, and each
    // thread's heap starts with a megabyte (the C library grows those a few
    // pages at a time after that). Each growth is a call into the system
    // that the other threads' page faults queue behind, and the threads
    // starting the game together grew theirs a few pages at a time: the
    // display's start-up took about half a millisecond longer. Pages never
    // touched take no memory. Call first in main(), before any thread.
    static void GrowHeapsInLargeSteps();
};

} // namespace engine
