#pragma once
#include <memory>
#include <new>
#include <type_traits>

namespace engine {

// A vector allocator whose resize leaves new elements of a trivial type
// unwritten: for buffers every byte of which is about to be copied over,
// where zeroing first is a second pass over memory the system is still
// handing out page by page.
template <class T>
class UninitializedAllocator : public std::allocator<T> {
public:
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };

    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        std::construct_at(p, std::forward<Args>(args)...);
    }
};

} // namespace engine
