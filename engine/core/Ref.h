#pragma once
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to a scene object or component. It never keeps its target
// alive and reads empty once the target is destroyed, so a late callback to a
// closed panel finds nothing instead of freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::weak_ptr<T> w) : m_w(std::move(w)) {}
    explicit Ref(T* obj) {
        if (obj) m_w = std::static_pointer_cast<T>(static_cast<Object*>(obj)->shared_from_this());
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : m_w(other.Weak()) {}

    T* Get() const {
        auto p = m_w.lock();
        if (!p || static_cast<const Object*>(p.get())->IsDestroyed()) return nullptr;
        return p.get();
    }
    T* operator->() const {
        T* p = Get();
        assert(p && "dereferenced an empty Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { m_w.reset(); }
    const std::weak_ptr<T>& Weak() const { return m_w; }

private:
    std::weak_ptr<T> m_w;
};

} // namespace engine
