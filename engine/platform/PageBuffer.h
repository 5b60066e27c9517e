#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// Memory taken from the system in whole pages, so that the parts already
// used up can be handed back at once instead of all of it at the end.
class PageBuffer {
public:
    PageBuffer() = default;
    // Empty (data() is null) when the system has no memory to give.
    explicit PageBuffer(size_t bytes);
    ~PageBuffer();
    PageBuffer(PageBuffer&& other) noexcept;
    PageBuffer& operator=(PageBuffer&& other) noexcept;
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;

    uint8_t* data() const { return m_data; }
    size_t size() const { return m_size; }
    // Gives back the whole pages within [from, to); they read as zeros after.
    void Release(size_t from, size_t to);

    // Has the system back every page of [p, p + bytes) for writing now, in
    // one call, rather than one fault at a time as they are first written;
    // does nothing where that is not offered (the writes then fault as usual).
    static void Prefault(void* p, size_t bytes);

private:
    void Free();

    uint8_t* m_data = nullptr;
    size_t m_size = 0;
};

} // namespace engine
