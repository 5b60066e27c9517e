/*
 * Owns a block of memory that can give back its used-up parts before it is destroyed. On Linux it
 * is an anonymous mapping, and Release and Prefault advise the system about whole pages of it;
 * elsewhere it comes from malloc and those two do nothing. Moving hands over the pointer and size
 * and leaves the source empty, so one object frees each block.
 */
#include "engine/platform/PageBuffer.h"

#include <cstdlib>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#define QV_PAGES_FROM_SYSTEM 1
#endif

namespace engine {
namespace {

#ifdef QV_PAGES_FROM_SYSTEM
size_t PageSize() {
    static const size_t page = [] {
        const long p = ::sysconf(_SC_PAGESIZE);
        return p > 0 ? static_cast<size_t>(p) : size_t{4096};
    }();
    return page;
}
#endif

} // namespace

PageBuffer::PageBuffer(size_t bytes) {
    // mmap refuses a length of zero, so an empty buffer stays null.
    if (bytes == 0) return;
#ifdef QV_PAGES_FROM_SYSTEM
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return;
    m_data = static_cast<uint8_t*>(p);
#else
    m_data = static_cast<uint8_t*>(std::malloc(bytes));
    if (!m_data) return;
#endif
    m_size = bytes;
}

PageBuffer::~PageBuffer() { Free(); }

PageBuffer::PageBuffer(PageBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)) {}

PageBuffer& PageBuffer::operator=(PageBuffer&& other) noexcept {
    if (this != &other) {
        // Drops the block held so far before the pointer is overwritten; the self-check above
        // keeps it from freeing the block being moved.
        Free();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

void PageBuffer::Free() {
    if (!m_data) return;
#ifdef QV_PAGES_FROM_SYSTEM
    ::munmap(m_data, m_size);
#else
    std::free(m_data);
#endif
    m_data = nullptr;
    m_size = 0;
}

void PageBuffer::Release(size_t from, size_t to) {
#ifdef QV_PAGES_FROM_SYSTEM
    if (!m_data || from >= to || from >= m_size) return;
    if (to > m_size) to = m_size;
    // Only pages wholly inside the range: the rest still holds bytes in use.
    const size_t page = PageSize();
    const size_t first = (from + page - 1) / page * page;
    // The start rounds up and the end rounds down: with 4096-byte pages, [5000, 20000) gives
    // [8192, 16384). At the buffer's end it rounds up instead, as the last page holds nothing
    // beyond m_size.
    const size_t last = to == m_size ? (to + page - 1) / page * page : to / page * page;
    if (first < last) ::madvise(m_data + first, last - first, MADV_DONTNEED);
#else
    (void)from;
    (void)to;
#endif
}

void PageBuffer::Prefault(void* p, size_t bytes) {
#if defined(QV_PAGES_FROM_SYSTEM) && defined(MADV_POPULATE_WRITE)
    if (!p || bytes == 0) return;
    const size_t page = PageSize();
    // Rounds outward, unlike Release, so partly covered pages at both ends are included; madvise
    // needs a page-aligned start.
    const auto start = reinterpret_cast<uintptr_t>(p) / page * page;
    const auto end = (reinterpret_cast<uintptr_t>(p) + bytes + page - 1) / page * page;
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)bytes;
#endif
}

} // namespace engine
