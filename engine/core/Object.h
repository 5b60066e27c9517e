#pragma once
#include <memory>

namespace engine {

// Base of everything a scene owns. An object is alive until the end of the
// frame it was destroyed in; from then on every Ref to it reads empty.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return m_destroyed; }
    // Destroy was requested and will happen at the end of the frame.
    bool IsDestroying() const { return m_destroying || m_destroyed; }

protected:
    friend class ObjectTracker;
    bool m_destroyed = false;
    bool m_destroying = false;
};

} // namespace engine
