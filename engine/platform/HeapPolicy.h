#pragma once

namespace engine {

// How the C library's allocator is set up for this program's threads.
class HeapPolicy {
public:
    // One heap for every thread. By default each thread that allocates gets
    // a heap of its own, and keeps the pages of what it freed: the workers
    // that paint ahead and set text free most of what they allocate once the
    // main thread has uploaded it, and their heaps held most of a megabyte
    // after start-up. Small allocations still come from each thread's own
    // cache without a lock. Call first in main(), before any thread starts;
    // nothing where the C library has no such setting.
    static void OneHeapForAllThreads();
};

} // namespace engine
