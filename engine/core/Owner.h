#pragma once
#include <memory>

#include "engine/core/NoOwner.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// The object a callback belongs to. The callback runs only while its owner
// lives: once the owner is destroyed it is skipped and dropped. An owner is
// always stated: an object (or a handle to one) or `noOwner`. A null or
// empty one counts as already destroyed, so a callback given it never runs.
class Owner {
public:
    Owner(NoOwner) {}
    Owner(const Object* obj) : m_key(obj), m_bound(true) {
        if (obj) m_w = obj->weak_from_this();
    }
    template <class T>
    Owner(const Ref<T>& ref) : Owner(static_cast<const Object*>(ref.Get())) {}

    // Not destroyed yet (always, for noOwner).
    bool Alive() const {
        if (!m_bound) return true;
        const auto p = m_w.lock();
        return p && !p->IsDestroyed();
    }
    // Bound to an object rather than stated as noOwner.
    bool Bound() const { return m_bound; }
    // The object it was made for, for comparison only (never dereference it).
    const Object* Key() const { return m_key; }

private:
    std::weak_ptr<const Object> m_w;
    const Object* m_key = nullptr;
    bool m_bound = false;
};

} // namespace engine
